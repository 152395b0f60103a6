# Build rules every library of the toolkit-free core shares.

# The span breakdown is defined on the x87 extended format; a build where
# long double is anything else would show other seconds than the clock means to.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64);
int main() { return 0; }
]=] ORVANTA_HAS_X87_LONG_DOUBLE)
if(NOT ORVANTA_HAS_X87_LONG_DOUBLE)
  message(FATAL_ERROR "long double must have a 64-bit significand (x87 extended)")
endif()

if(ORVANTA_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ORVANTA_FUZZ needs clang++ (libFuzzer); configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
# The sanitizers of the ORVANTA_SANITIZE build and of the fuzzers.
set(ORVANTA_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

# orvanta_core_library(name sources...): a static library of the core, with
# its headers found from the project's root.
function(orvanta_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  # Exact rounding of every step matters: no contraction into fused
  # multiply-adds, no reassociation.
  target_compile_options(${name} PRIVATE -fno-fast-math -ffp-contract=off)
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  if(ORVANTA_FUZZ)
    # Coverage instrumentation without libFuzzer's main; whatever links the
    # core (the fuzzers, the replays, the unit tests) then needs the
    # sanitizer runtimes.
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link ${ORVANTA_SANITIZERS})
    target_link_options(${name} INTERFACE ${ORVANTA_SANITIZERS})
  endif()
endfunction()

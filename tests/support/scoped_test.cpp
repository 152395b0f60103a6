// The kit's promise: whatever a scoped object changes is back as it was once
// the object goes, also when objects nest.
#include "support/scoped.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

using namespace std::chrono;

// Copies the value at once, because the pointer from getenv can go stale when the variable is next
// changed. An unset variable gives nullopt, which keeps it distinct from one set to the empty
// string.
std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(Scoped, ClockComesBackThroughNesting) {
  ClockSource* const before = &CurrentClock();
  {
    ScopedSimulatedClock outer(year{1998} / March / 15, 0);
    EXPECT_EQ(CurrentClock().today(), year{1998} / March / 15);
    {
      // Installed first and set afterwards: the new date must show through CurrentClock() without
      // installing the clock again. 10 h is 10 * 3,600,000 = 36,000,000 ms.
      ScopedSimulatedClock inner;
      inner.set(year{2026} / December / 22, 10, 0, 0);
      EXPECT_EQ(CurrentClock().today(), year{2026} / December / 22);
      EXPECT_EQ(CurrentClock().millisecondsOfDay(), 36'000'000);
    }
    // Compares addresses, so a different clock that happens to show the same date would not pass.
    EXPECT_EQ(&CurrentClock(), &outer.source());
  }
  EXPECT_EQ(&CurrentClock(), before);
}

TEST(Scoped, LocaleValuesAndCLocaleComeBack) {
  const LocaleValues before = CurrentLocale();
  LocaleValues dayFirst;
  dayFirst.shortDateFormat = "dd.mm.yyyy";
  {
    const ScopedLocaleValues scope(dayFirst);
    EXPECT_EQ(CurrentLocale(), dayFirst);
  }
  EXPECT_EQ(CurrentLocale(), before);

  // A null locale only queries. The name is copied into a string because later setlocale calls may
  // overwrite the C library's buffer.
  const std::string global = std::setlocale(LC_ALL, nullptr);
  const locale_t thread = ::uselocale(locale_t{});
  {
    const ScopedCLocale c;
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    // LC_GLOBAL_LOCALE means the thread has no locale of its own and follows the process-wide one.
    EXPECT_EQ(::uselocale(locale_t{}), LC_GLOBAL_LOCALE);
  }
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), global);
  EXPECT_EQ(::uselocale(locale_t{}), thread);
}

TEST(Scoped, EnvironmentComesBackSetOrUnset) {
  ASSERT_EQ(Env("ORVANTA_KIT_TEST"), std::nullopt);
  {
    const ScopedEnv set("ORVANTA_KIT_TEST", "one");
    EXPECT_EQ(Env("ORVANTA_KIT_TEST"), "one");
    {
      const ScopedEnv unset("ORVANTA_KIT_TEST", std::nullopt);
      EXPECT_EQ(Env("ORVANTA_KIT_TEST"), std::nullopt);
      // Destroyed before unset, so the variable goes from empty to removed and then back to "one".
      const ScopedEnv empty("ORVANTA_KIT_TEST", "");
      EXPECT_EQ(Env("ORVANTA_KIT_TEST"), "");
    }
    EXPECT_EQ(Env("ORVANTA_KIT_TEST"), "one");
  }
  EXPECT_EQ(Env("ORVANTA_KIT_TEST"), std::nullopt);
  // setenv rejects a name containing '='.
  EXPECT_THROW(ScopedEnv("A=B", "x"), std::system_error);
}

TEST(Scoped, UmaskAndFileSizeLimitComeBack) {
  // umask can't be read without setting it, so a throwaway mask goes in and the old one is put
  // back at once.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  struct sigaction handler {};
  ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &handler), 0);
  {
    const ScopedUmask scope(077);
    // Sets the mask already expected, so the query leaves the scope's change in place.
    EXPECT_EQ(::umask(077), 077u);
    const ScopedFileSizeLimit small(16);
    rlimit now{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &now), 0);
    EXPECT_EQ(now.rlim_cur, 16u);
    struct sigaction action {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_IGN);
  }
  // Checks the restored mask and leaves it in force with the same call.
  EXPECT_EQ(::umask(mask), mask);
  rlimit after{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &after), 0);
  EXPECT_EQ(after.rlim_cur, limit.rlim_cur);
  struct sigaction action {};
  ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &action), 0);
  EXPECT_EQ(action.sa_handler, handler.sa_handler);
}

TEST(Scoped, TempDirIsFreshAndGoesWithWhatItHolds) {
  std::filesystem::path kept;
  {
    const TempDir a;
    const TempDir b;
    EXPECT_NE(a.path(), b.path());
    EXPECT_TRUE(std::filesystem::is_directory(a.path()));
    EXPECT_TRUE(std::filesystem::is_empty(a.path()));
    // Nested content makes a plain rmdir insufficient; removal has to be recursive.
    std::filesystem::create_directories(a / "x" / "y");
    kept = a.path();
  }
  EXPECT_FALSE(std::filesystem::exists(kept));
}

}  // namespace
}  // namespace orvanta::testing

/*
 * Swaps pieces of process-wide state in constructors and puts them back in destructors. Where the
 * old value can be asked for, it is taken before the change. Constructors report a refused system
 * call by throwing, except for a locale name, which is reported through ok(); destructors let no
 * such error out. Nothing here locks, so other threads see the changes too.
 */
#include "support/scoped.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace orvanta::testing {
namespace {

// Reads errno on entry, so call it directly after the call that failed.
[[noreturn]] void ThrowErrno(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

// Copied at once, since a later setenv may invalidate the pointer.
std::optional<std::string> GetEnv(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// nullopt removes the variable, while an empty string sets it to nothing. An empty name or one
// with '=' is refused.
void PutEnv(const std::string& name, const std::optional<std::string>& value) {
  const int rc = value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
  if (rc != 0) ThrowErrno("setenv");
}

}  // namespace

ScopedClock::ScopedClock(ClockSource& clock) : previous_(CurrentClock()) { SetClock(clock); }
ScopedClock::~ScopedClock() { SetClock(previous_); }

ScopedCLocale::ScopedCLocale(const char* name) : previousThread_(::uselocale(locale_t{})) {
  // The whole name, composite or not, is what setlocale takes back.
  const char* global = std::setlocale(LC_ALL, nullptr);
  // Copied, because the next setlocale may overwrite the string.
  previousGlobal_ = global != nullptr ? global : "C";
  // An unknown name leaves the global locale as it was.
  ok_ = std::setlocale(LC_ALL, name) != nullptr;
  // A thread locale would hide the global one from this thread.
  ::uselocale(LC_GLOBAL_LOCALE);
}
ScopedCLocale::~ScopedCLocale() {
  std::setlocale(LC_ALL, previousGlobal_.c_str());
  ::uselocale(previousThread_);
}

ScopedLocaleValues::ScopedLocaleValues(const LocaleValues& values) : previous_(CurrentLocale()) {
  SetCurrentLocale(values);
}
ScopedLocaleValues::~ScopedLocaleValues() { SetCurrentLocale(previous_); }

// Reads name_, not the moved-from parameter; this relies on name_ being declared before previous_.
ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)), previous_(GetEnv(name_)) {
  PutEnv(name_, value);
}
ScopedEnv::~ScopedEnv() {
  try {
    PutEnv(name_, previous_);
  } catch (const std::system_error&) {
    // Only when the name itself was refused, and then nothing was changed.
  }
}

ScopedUmask::ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
ScopedUmask::~ScopedUmask() { ::umask(previous_); }

// The signal is ignored before the limit drops, so no write in between can end the process.
ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes) {
  if (::getrlimit(RLIMIT_FSIZE, &previous_) != 0) ThrowErrno("getrlimit");
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  if (::sigaction(SIGXFSZ, &ignore, &previousAction_) != 0) ThrowErrno("sigaction");
  rlimit small = previous_;
  // Only the soft limit changes: without privileges, a lowered hard limit could not be raised
  // again.
  small.rlim_cur = bytes;
  if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
    // The destructor does not run after a throw here, so the handler is put back by hand, and
    // errno is kept first because sigaction may change it.
    const int error = errno;
    ::sigaction(SIGXFSZ, &previousAction_, nullptr);
    throw std::system_error(error, std::generic_category(), "setrlimit");
  }
}
// Limit first, then signal, the reverse of the constructor.
ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &previous_);
  ::sigaction(SIGXFSZ, &previousAction_, nullptr);
}

ScopedMeminfoSource::ScopedMeminfoSource(MeminfoSource source) { SetMeminfoSource(std::move(source)); }
ScopedMeminfoSource::~ScopedMeminfoSource() { ResetMeminfoSource(); }

}  // namespace orvanta::testing

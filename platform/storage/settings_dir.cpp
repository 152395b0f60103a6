/*
 * Builds the settings path from the first lookup that gives a usable answer, without creating the
 * directory or checking that it exists.
 */
#include "platform/storage/settings_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace orvanta {

std::string SettingsDirectory(const EnvLookup& env, const HomeLookup& passwordHome) {
  if (env) {
    if (const auto xdg = env("XDG_CONFIG_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
      return (std::filesystem::path(*xdg) / "orvanta").string();
    }
    if (const auto home = env("HOME"); home && !home->empty()) {
      return (std::filesystem::path(*home) / ".config" / "orvanta").string();
    }
  }
  // A relative home would put the settings wherever the program was started.
  if (const auto home = passwordHome ? passwordHome() : std::nullopt; home && !home->empty() && home->front() == '/') {
    return (std::filesystem::path(*home) / ".config" / "orvanta").string();
  }
  return {};
}

std::optional<std::string> PasswordDatabaseHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no limit, hence the fallback size.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // ERANGE means the entry did not fit, so the buffer doubles and the call repeats, up to 1 MiB:
  // six doublings from 16384.
  while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  if (found == nullptr || found->pw_dir == nullptr) return std::nullopt;
  // pw_dir points into buffer, so the text is copied out before buffer is destroyed.
  return std::string(found->pw_dir);
}

std::string SettingsDirectory() { return SettingsDirectory(ProcessEnvironment, PasswordDatabaseHome); }

}  // namespace orvanta

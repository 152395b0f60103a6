/*
 * Works out the settings path from an environment lookup and, as a separate step, creates a
 * directory. The overload without arguments only wraps getenv() as that lookup.
 */
#include "platform/settings_dir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace orvanta {

std::string SettingsDirectory(const EnvLookup& env) {
  // Calling an empty std::function would throw.
  if (!env) return {};
  if (const auto xdg = env("XDG_CONFIG_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
    return (std::filesystem::path(*xdg) / "orvanta").string();
  }
  if (const auto home = env("HOME"); home && !home->empty()) {
    return (std::filesystem::path(*home) / ".config" / "orvanta").string();
  }
  return {};
}

std::string SettingsDirectory() {
  return SettingsDirectory([](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // An unset variable must not reach std::string, which cannot be built from a null pointer.
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  });
}

bool EnsureDirectory(const std::string& path) {
  if (path.empty()) return false;
  try {
    std::error_code error;
    // The returned bool is also false for a directory that already exists, so only the error code
    // counts.
    std::filesystem::create_directories(path, error);
    if (error) return false;
    return std::filesystem::is_directory(path, error) && !error;
  } catch (...) {
    // Allocation failure inside the path code; the caller only asks yes or no.
    return false;
  }
}

}  // namespace orvanta

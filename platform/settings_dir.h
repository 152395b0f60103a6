// Where the settings live: $XDG_CONFIG_HOME/orvanta, else $HOME/.config/orvanta.
// Takes the environment as a lookup so tests never read the real home.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orvanta {

using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// An empty or relative XDG_CONFIG_HOME is ignored, as the XDG rules say.
// Returns an empty string when neither variable gives a directory.
std::string SettingsDirectory(const EnvLookup& env);
std::string SettingsDirectory();  // from the process environment

// Creates the directory and its parents when missing; false when it cannot.
bool EnsureDirectory(const std::string& path);

}  // namespace orvanta

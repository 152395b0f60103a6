// Where the settings live: $XDG_CONFIG_HOME/orvanta, else $HOME/.config/orvanta,
// else the same under the home the password database gives the user. Paths
// are bytes, as the system keeps them; nothing here decodes them. Takes the
// environment and the password database as lookups so tests never read the
// real home.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/env_lookup.h"

namespace orvanta {

// The running user's home directory in the password database.
using HomeLookup = std::function<std::optional<std::string>()>;

// An empty or relative XDG_CONFIG_HOME is ignored, as the XDG rules say; an
// unset or empty HOME gives way to the password database, as the C library
// and the XDG rules do. Returns an empty string when none gives a directory.
std::string SettingsDirectory(const EnvLookup& env, const HomeLookup& passwordHome = {});
std::optional<std::string> PasswordDatabaseHome();
std::string SettingsDirectory();  // from the process environment

}  // namespace orvanta

// The environment as a replaceable lookup, so tests hand in their own values
// and never read or change the real environment.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orvanta {

// A variable's value, or nullopt when it is unset (set but empty is "").
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment, as an EnvLookup reads it.
std::optional<std::string> ProcessEnvironment(const char* name);

}  // namespace orvanta

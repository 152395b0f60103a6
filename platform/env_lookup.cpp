/*
 * Wraps getenv, copying the value out because later environment changes may invalidate the
 * returned pointer.
 */
#include "platform/env_lookup.h"

#include <cstdlib>

namespace orvanta {

std::optional<std::string> ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace orvanta

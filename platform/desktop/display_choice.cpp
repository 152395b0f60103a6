#include "platform/desktop/display_choice.h"

namespace orvanta {
namespace {

bool IsSet(const EnvLookup& env, const char* name) {
  const auto value = env ? env(name) : std::nullopt;
  return value && !value->empty();
}

}  // namespace

DisplayChoice ChooseDisplay(const EnvLookup& env) {
  if (IsSet(env, "QT_QPA_PLATFORM")) return {DisplayChoice::Kind::UserChoice, {}};
  // An X server that is not there gives way to Wayland, when there is one.
  if (IsSet(env, "DISPLAY"))
    return {DisplayChoice::Kind::Platform, IsSet(env, "WAYLAND_DISPLAY") ? "xcb;wayland" : "xcb"};
  if (IsSet(env, "WAYLAND_DISPLAY")) return {DisplayChoice::Kind::Platform, "wayland"};
  return {DisplayChoice::Kind::NoDisplay, {}};
}

}  // namespace orvanta

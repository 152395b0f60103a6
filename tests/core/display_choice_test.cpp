/*
 * Checks which display platform ChooseDisplay picks from the environment. Each case holds a small
 * map in place of the real environment, and a lookup function over that map is all the chooser
 * gets, so results do not depend on the machine running the tests.
 */
#include "platform/desktop/display_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace orvanta {
namespace {

TEST(ChooseDisplay, X11WhereverThereIsOneAndTheUsersChoiceAlways) {
  using Env = std::map<std::string, std::string>;
  using Kind = DisplayChoice::Kind;
  struct Case {
    const char* name;
    Env env;
    DisplayChoice expected;
  };
  const Case cases[] = {
      {"X11 only", {{"DISPLAY", ":0"}}, {Kind::Platform, "xcb"}},
      {"X11 and Wayland: X11 first",
       {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       {Kind::Platform, "xcb;wayland"}},
      {"Wayland only", {{"WAYLAND_DISPLAY", "wayland-0"}}, {Kind::Platform, "wayland"}},
      {"empty DISPLAY", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}}, {Kind::Platform, "wayland"}},
      {"user's choice", {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, {Kind::UserChoice, ""}},
      {"user's choice without a display", {{"QT_QPA_PLATFORM", "offscreen"}}, {Kind::UserChoice, ""}},
      {"empty choice is none", {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":1"}}, {Kind::Platform, "xcb"}},
      {"nothing", {}, {Kind::NoDisplay, ""}},
      {"all empty", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, {Kind::NoDisplay, ""}},
  };
  for (const Case& c : cases) {
    // A variable set to "" comes back as an empty string and an unset one as nullopt. The cases
    // with empty values therefore show that ChooseDisplay itself treats both alike.
    const EnvLookup env = [&c](const char* name) -> std::optional<std::string> {
      const auto found = c.env.find(name);
      if (found == c.env.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(ChooseDisplay(env), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace orvanta

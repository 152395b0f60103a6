/*
 * Checks which directory the settings resolve to, first with made-up environments passed in as
 * lookup functions, then with the real process environment. An absolute XDG_CONFIG_HOME wins, then
 * HOME, then the password database's home, the last two with "/.config" added; with none usable
 * the result is an empty string. The process environment has to be set up before each call, as it
 * is read at that moment.
 */
#include "platform/storage/settings_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/env_lookup.h"
#include "support/scoped.h"

namespace orvanta {
namespace {

using testing::ScopedEnv;

TEST(SettingsDirectory, FollowsXdgThenHomeThenThePasswordDatabase) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    const char* name;
    Env env;
    std::optional<std::string> passwordHome;
    std::string expected;
  };
  // An unusable value falls through to the next source instead of failing: with XDG_CONFIG_HOME
  // "rel" and HOME empty, the password home "/home/p" gives "/home/p/.config/orvanta". The last
  // source has nothing behind it, so a relative "home" there gives "".
  const Case cases[] = {
      {"XDG set", {{"XDG_CONFIG_HOME", "/x/conf"}, {"HOME", "/home/u"}}, "/home/p", "/x/conf/orvanta"},
      {"XDG with trailing slash", {{"XDG_CONFIG_HOME", "/x/conf/"}}, std::nullopt, "/x/conf/orvanta"},
      {"XDG empty", {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}, "/home/p", "/home/u/.config/orvanta"},
      {"XDG relative", {{"XDG_CONFIG_HOME", "conf"}, {"HOME", "/home/u"}}, std::nullopt, "/home/u/.config/orvanta"},
      {"only HOME", {{"HOME", "/home/u"}}, "/home/p", "/home/u/.config/orvanta"},
      {"HOME empty", {{"XDG_CONFIG_HOME", "rel"}, {"HOME", ""}}, "/home/p", "/home/p/.config/orvanta"},
      {"HOME unset", {}, "/home/p", "/home/p/.config/orvanta"},
      {"no home anywhere", {{"HOME", ""}}, std::nullopt, ""},
      {"password home empty", {}, "", ""},
      {"password home relative", {}, "home", ""},
      // File names are bytes: a home that is not UTF-8 comes back unchanged.
      {"HOME not UTF-8", {{"HOME", "/home/j\xF6rg"}}, std::nullopt, "/home/j\xF6rg/.config/orvanta"},
      {"XDG not UTF-8", {{"XDG_CONFIG_HOME", "/c\xFF\xFE"}}, std::nullopt, "/c\xFF\xFE/orvanta"},
  };
  for (const Case& c : cases) {
    const EnvLookup env = [&c](const char* name) -> std::optional<std::string> {
      const auto found = c.env.find(name);
      if (found == c.env.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(SettingsDirectory(env, [&c] { return c.passwordHome; }), c.expected) << c.name;
  }
  // An empty lookup acts as an environment with nothing set. Without a second argument the
  // password database is not consulted, hence "".
  EXPECT_EQ(SettingsDirectory(EnvLookup{}), "");
  EXPECT_EQ(SettingsDirectory(EnvLookup{}, [] { return std::optional<std::string>("/home/p"); }),
            "/home/p/.config/orvanta");
}

// Needs an entry with a home for the user running the tests.
TEST(SettingsDirectory, ThePasswordDatabaseKnowsTheRunningUser) {
  const auto home = PasswordDatabaseHome();
  ASSERT_TRUE(home.has_value());
  EXPECT_FALSE(home->empty());
}

// The process environment read as the lookups read it: unset and empty are
// different answers, and SettingsDirectory() takes what is set now.
TEST(SettingsDirectory, ReadsTheProcessEnvironment) {
  const ScopedEnv unset("ORVANTA_TEST_VARIABLE", std::nullopt);
  EXPECT_EQ(ProcessEnvironment("ORVANTA_TEST_VARIABLE"), std::nullopt);
  {
    const ScopedEnv empty("ORVANTA_TEST_VARIABLE", "");
    EXPECT_EQ(ProcessEnvironment("ORVANTA_TEST_VARIABLE"), "");
  }
  // The equals sign, the space and the byte that is not UTF-8 must all come back as they were set.
  const ScopedEnv bytes("ORVANTA_TEST_VARIABLE", "a=b \xF6");
  EXPECT_EQ(ProcessEnvironment("ORVANTA_TEST_VARIABLE"), "a=b \xF6");

  {
    const ScopedEnv xdg("XDG_CONFIG_HOME", "/x/conf");
    EXPECT_EQ(SettingsDirectory(), "/x/conf/orvanta");
  }
  // Has to be unset first: a value inherited from whoever runs the tests would win over HOME.
  const ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
  const ScopedEnv home("HOME", "/home/u");
  EXPECT_EQ(SettingsDirectory(), "/home/u/.config/orvanta");
}

}  // namespace
}  // namespace orvanta

/*
 * Checks how a translation is picked from the language variables of the environment.
 * RequestedLanguages turns the variables into an ordered list of names, and ChooseTranslation
 * matches that list against the shipped translations, an empty result meaning English. The
 * variables come from a map behind a lookup function, so the locale of the machine running the
 * tests has no effect.
 */
#include "platform/desktop/translation_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvanta {
namespace {

// Without Swedish, sv can serve as the language that has no translation. The names with a
// territory match strictly: pt_PT and zh_TW find nothing, but a bare pt takes pt_BR.
const std::vector<std::string> kShipped = {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN"};

// The map is moved into the lambda, so the lookup owns its data and outlives this call. An unset
// variable gives nullopt, which differs from one set to an empty string.
EnvLookup Env(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

struct Case {
  std::map<std::string, std::string> env;
  std::string chosen;  // empty: the program's own English
};

TEST(TranslationChoice, ChoosesFromTheEnvironmentAsMessageCataloguesDo) {
  const std::vector<Case> cases = {
      {{}, ""},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_AT.UTF-8@euro"}}, "de"},
      {{{"LANG", "C"}}, ""},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LANG", "POSIX"}}, ""},
      {{{"LANG", "en_GB.UTF-8"}}, ""},
      {{{"LANG", "sv_SE.UTF-8"}}, ""},
      {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
      {{{"LANG", "pt_PT.UTF-8"}}, ""},
      {{{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
      {{{"LANG", "zh_TW.UTF-8"}}, ""},
      {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
      // LC_ALL over LC_MESSAGES over LANG.
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "ru_RU.UTF-8"}}, "ru"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "C"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, "de"},
      // The LANGUAGE list in order; an entry without a translation gives
      // way, English stops the search.
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}}, "fr"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:nl:de"}}, "nl"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, "de"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "::pt"}}, "pt_BR"},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "pl"}}, "pl"},
      // A C messages locale silences the list.
      {{{"LC_ALL", "C"}, {"LANGUAGE", "fr:de"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "POSIX"}, {"LANGUAGE", "fr"}}, ""},
      // A BCP 47 tag reads as a locale name does.
      {{{"LANGUAGE", "zh-CN"}}, "zh_CN"},
  };
  for (const Case& c : cases) {
    std::string label;
    // The rows have no names, so the variables themselves identify a failing one.
    for (const auto& [name, value] : c.env) label += name + "=" + value + " ";
    EXPECT_EQ(ChooseTranslation(RequestedLanguages(Env(c.env)), kShipped), c.chosen) << label;
  }
}

TEST(TranslationChoice, RequestedLanguagesKeepTheListsOrder) {
  // The empty entry between the colons is dropped, and LANG is not added after the list.
  EXPECT_EQ(RequestedLanguages(Env({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:ja::de"}})),
            (std::vector<std::string>{"fr", "ja", "de"}));
  // The name comes through uncut, codeset included; reducing it to de is left to
  // ChooseTranslation.
  EXPECT_EQ(RequestedLanguages(Env({{"LANG", "de_DE.UTF-8"}})), (std::vector<std::string>{"de_DE.UTF-8"}));
  EXPECT_TRUE(RequestedLanguages(Env({})).empty());
}

}  // namespace
}  // namespace orvanta

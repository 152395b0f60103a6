/*
 * Reads the user's language wishes from an environment lookup and settles on one shipped
 * translation or the built-in texts. RequestedLanguages gathers the raw entries in order of
 * preference, and ChooseTranslation walks that list and stops at the first entry it can answer.
 * Both split entries with ParseTag, so codeset and modifier play no part in the choice. No state
 * is kept between calls.
 */
#include "platform/desktop/translation_choice.h"

#include <algorithm>
#include <optional>

namespace orvanta {
namespace {

// A variable set to the empty text counts as unset, so an empty LC_ALL lets LANG decide.
std::optional<std::string> FirstSet(const EnvLookup& env, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    std::optional<std::string> value = env(name);
    if (value && !value->empty()) return value;
  }
  return std::nullopt;
}

// "de_DE.UTF-8@euro" → language "de", territory "DE"; a BCP 47 "de-DE" too.
struct LanguageTag {
  std::string language;
  std::string territory;
};

LanguageTag ParseTag(std::string_view entry) {
  // The codeset goes first because it may hold a hyphen itself: "de.UTF-8" cut at "-" would give
  // the language "de.UTF".
  entry = entry.substr(0, entry.find_first_of(".@"));
  const size_t cut = entry.find_first_of("_-");
  LanguageTag tag;
  tag.language = std::string(entry.substr(0, cut));
  if (cut != std::string_view::npos) tag.territory = std::string(entry.substr(cut + 1));
  return tag;
}

bool IsCLocale(const LanguageTag& tag) { return tag.language == "C" || tag.language == "POSIX"; }

bool IsProgramsOwn(const LanguageTag& tag) { return IsCLocale(tag) || tag.language == "en"; }

// What one entry asks for among the shipped translations; nullopt when it
// names none of them.
std::optional<std::string> MatchEntry(const LanguageTag& tag, const std::vector<std::string>& shipped) {
  const auto has = [&](const std::string& name) {
    return std::find(shipped.begin(), shipped.end(), name) != shipped.end();
  };
  // Rejoining with "_" lets "pt-BR" find the shipped "pt_BR"; case must match exactly.
  if (!tag.territory.empty() && has(tag.language + "_" + tag.territory)) return tag.language + "_" + tag.territory;
  if (has(tag.language)) return tag.language;
  if (tag.territory.empty()) {
    // With several territories shipped, the first in the list's order wins.
    for (const std::string& name : shipped)
      if (ParseTag(name).language == tag.language) return name;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> RequestedLanguages(const EnvLookup& env) {
  const std::optional<std::string> messages = FirstSet(env, {"LC_ALL", "LC_MESSAGES", "LANG"});
  // A C or POSIX messages locale silences LANGUAGE, so that a script run
  // with LC_ALL=C gets the program's own texts.
  if (messages && IsCLocale(ParseTag(*messages))) return {*messages};
  std::vector<std::string> requested;
  if (const std::optional<std::string> list = env("LANGUAGE")) {
    std::string_view rest = *list;
    while (!rest.empty()) {
      const size_t colon = rest.find(':');
      if (colon != 0) requested.emplace_back(rest.substr(0, colon));
      // Must come before the step past the colon: npos + 1 wraps to 0, and the loop would never
      // end.
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  if (requested.empty() && messages) requested.push_back(*messages);
  return requested;
}

std::vector<std::string> RequestedLanguages() { return RequestedLanguages(ProcessEnvironment); }

std::string ChooseTranslation(const std::vector<std::string>& requested, const std::vector<std::string>& shipped) {
  for (const std::string& entry : requested) {
    const LanguageTag tag = ParseTag(entry);
    if (tag.language.empty()) continue;
    // Tested before the shipped names, so "en:de" ends here and never reaches German.
    if (IsProgramsOwn(tag)) return {};
    if (std::optional<std::string> match = MatchEntry(tag, shipped)) return *match;
  }
  return {};
}

}  // namespace orvanta

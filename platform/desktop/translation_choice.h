// Which of the program's translations speaks to the user, chosen from the
// environment as the C library's message catalogues choose: the LANGUAGE
// list in order, unless the messages locale (LC_ALL, else LC_MESSAGES, else
// LANG) is C or POSIX; without a LANGUAGE list, that locale alone. The first
// entry the program can answer decides: English, C and POSIX are the
// program's own texts, a shipped translation is that translation, and a
// language without one gives way to the next entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/env_lookup.h"

namespace orvanta {

// The languages the user asks for, in order, each as the environment writes
// it ("de_DE.UTF-8", "fr", "pt_BR@euro"); empty when nothing is set.
std::vector<std::string> RequestedLanguages(const EnvLookup& env);
std::vector<std::string> RequestedLanguages();  // from the process environment

// The name of the translation to load, one of `shipped` ("de", "pt_BR"), or
// the empty text for the program's own English. An entry matches a shipped
// name with its language and territory, then with its language alone; an
// entry without a territory also takes a shipped name of its language with
// one ("pt" takes "pt_BR"), while one with another territory does not
// ("zh_TW" does not take "zh_CN").
std::string ChooseTranslation(const std::vector<std::string>& requested, const std::vector<std::string>& shipped);

}  // namespace orvanta

// The life tables' locations with the names a user knows them by: a
// country's ISO 3166-1 codes and its name in the user's language from
// Debian's iso-codes (the JSON list and the gettext domain iso_3166-1),
// matched by the numeric code; a location without an ISO entry (a region,
// Kosovo) keeps the UN's English name and has no codes.
#pragma once

#include <QString>
#include <vector>

namespace orvanta {

struct NamedLocation {
  int code = 0;         // the UN's numeric code
  QString alpha2;       // "DE"; empty without an ISO entry
  QString alpha3;       // "DEU"
  QString name;         // in the user's language (the messages locale)
  QString englishName;  // the UN's
};

// Where iso-codes keeps the list.
inline constexpr const char* kIsoCountriesFile = "/usr/share/iso-codes/json/iso_3166-1.json";

// Every location of the tables, sorted by code. A list that is missing or
// does not read leaves every location with its UN name and no codes.
std::vector<NamedLocation> NamedLocations(const QString& isoFile = QString::fromLatin1(kIsoCountriesFile));

// The location a text names: the UN code, the ISO alpha-2 or alpha-3 code,
// the UN's English name or the user's name for it, in any case. Nothing
// when none does.
const NamedLocation* FindNamedLocation(const std::vector<NamedLocation>& locations, const QString& text);

}  // namespace orvanta

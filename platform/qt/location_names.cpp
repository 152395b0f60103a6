/*
 * Joins the life tables' locations with the ISO country list by numeric code, then looks a user's
 * text up in the result. The list is read into a hash first, so each location costs one lookup;
 * the ISO name passes through gettext, while a location without an entry keeps its table name.
 */
#include "platform/qt/location_names.h"

#include <libintl.h>

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "lifetable/life_table.h"

namespace orvanta {

namespace {

constexpr const char* kIsoDomain = "iso_3166-1";

struct IsoEntry {
  QString alpha2, alpha3, name;
};

// Keyed by numeric code. A file that can't be opened or parsed yields an empty hash, not an error,
// and a repeated code keeps its last entry.
QHash<int, IsoEntry> ReadIsoCountries(const QString& isoFile) {
  QHash<int, IsoEntry> entries;
  QFile file(isoFile);
  if (!file.open(QIODevice::ReadOnly)) return entries;
  const QJsonArray countries =
      QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("3166-1")).toArray();
  for (const QJsonValue& value : countries) {
    const QJsonObject country = value.toObject();
    bool ok = false;
    // The list holds the code as text with leading zeros: "076" becomes 76, which is what
    // location.code is compared with.
    const int numeric = country.value(QLatin1String("numeric")).toString().toInt(&ok, 10);
    if (!ok) continue;
    // The short form people use ("Bolivia", not "Bolivia, Plurinational
    // State of") where the list has one; both are in the gettext domain.
    QString name = country.value(QLatin1String("common_name")).toString();
    if (name.isEmpty()) name = country.value(QLatin1String("name")).toString();
    entries.insert(numeric, {country.value(QLatin1String("alpha_2")).toString(),
                             country.value(QLatin1String("alpha_3")).toString(), name});
  }
  return entries;
}

// The name in the messages locale's language, as UTF-8 whatever its codeset.
QString Translated(const QString& englishName) {
  // Runs once, before the first lookup. Without it dgettext would answer in the locale's own
  // codeset and fromUtf8 would garble accented names.
  static const bool bound = [] {
    bind_textdomain_codeset(kIsoDomain, "UTF-8");
    return true;
  }();
  (void)bound;
  const QByteArray key = englishName.toUtf8();
  // Where there is no translation dgettext hands back the pointer it was given, so the English
  // name results and key must outlive the call.
  return QString::fromUtf8(dgettext(kIsoDomain, key.constData()));
}

}  // namespace

std::vector<NamedLocation> NamedLocations(const QString& isoFile) {
  const QHash<int, IsoEntry> iso = ReadIsoCountries(isoFile);
  std::vector<NamedLocation> named;
  named.reserve(Locations().size());
  for (const Location& location : Locations()) {
    NamedLocation entry;
    entry.code = location.code;
    entry.englishName = QString::fromUtf8(location.name.data(), static_cast<qsizetype>(location.name.size()));
    if (const auto it = iso.constFind(location.code); it != iso.constEnd()) {
      entry.alpha2 = it->alpha2;
      entry.alpha3 = it->alpha3;
      entry.name = Translated(it->name);
    } else {
      entry.name = entry.englishName;
    }
    named.push_back(std::move(entry));
  }
  return named;
}

// The result points into locations and holds only as long as that vector is neither changed nor
// destroyed. The first match in its order wins.
const NamedLocation* FindNamedLocation(const std::vector<NamedLocation>& locations, const QString& text) {
  const QString wanted = text.trimmed();
  if (wanted.isEmpty()) return nullptr;
  bool isNumber = false;
  const int code = wanted.toInt(&isNumber, 10);
  for (const NamedLocation& location : locations) {
    // The conditional binds looser than ||, so the names belong to its second branch: "276" is
    // compared with codes alone, " de " with the ISO codes and both names.
    if (isNumber ? location.code == code
                 : (!location.alpha2.isEmpty() && (wanted.compare(location.alpha2, Qt::CaseInsensitive) == 0 ||
                                                   wanted.compare(location.alpha3, Qt::CaseInsensitive) == 0)) ||
                       wanted.compare(location.englishName, Qt::CaseInsensitive) == 0 ||
                       wanted.compare(location.name, Qt::CaseInsensitive) == 0)
      return &location;
  }
  return nullptr;
}

}  // namespace orvanta

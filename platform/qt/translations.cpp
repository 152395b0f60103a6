/*
 * Turns the language the environment asks for into loaded translators, hands them to the
 * application and reads the date and time letters through them. The names found in the built-in
 * directory go to ChooseTranslation with the requested languages, and the single name it returns
 * decides which files are loaded. TranslatedFormatLetters asks the application, so it gives
 * translated letters only once InstallTranslations has run.
 */
#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/translation_choice.h"

namespace orvanta {
namespace {

const QString kTranslationsDir = QStringLiteral(":/i18n");
// Prefix and suffix frame the language name: ShippedTranslations cuts them off and
// LoadTranslations puts them back, so both must match the built-in file names.
const QString kPrefix = QStringLiteral("orvanta_");
const QString kSuffix = QStringLiteral(".qm");

// Qt's own words and context for the direction, so Qt's translation and the
// program's agree.
const char* const kDirectionContext = "QGuiApplication";
// The macro drops the context and leaves a braced pair, source text then comment, which fills
// these members in that order.
const struct {
  const char* source;
  const char* comment;
} kDirection =
    QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                       "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' "
                       "in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

std::unique_ptr<QTranslator> Load(const QString& file, const QString& directory) {
  auto translator = std::make_unique<QTranslator>();
  // When the full name is missing, load() cuts it at "_" or "." and tries again, so "qtbase_pt_BR"
  // can end at "qtbase_pt.qm".
  if (!translator->load(file, directory)) return nullptr;
  return translator;
}

}  // namespace

QStringList ShippedTranslations() {
  QStringList names;
  // Matched by hand: a name filter is a wildcard, which Qt compiles into a
  // regular expression, and that alone keeps half a megabyte of the regular
  // expression library in memory for the program's whole run.
  for (const QString& file : QDir(kTranslationsDir).entryList(QDir::Files)) {
    // Strictly longer, so "orvanta_.qm" gives no empty name; "orvanta_de.qm" has 13 characters,
    // less 8 and 3, which leaves "de".
    if (file.size() > kPrefix.size() + kSuffix.size() && file.startsWith(kPrefix) && file.endsWith(kSuffix))
      names << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
  }
  return names;
}

LoadedTranslations LoadTranslations() {
  std::vector<std::string> shipped;
  for (const QString& name : ShippedTranslations()) shipped.push_back(name.toStdString());
  const QString chosen = QString::fromStdString(ChooseTranslation(RequestedLanguages(), shipped));
  if (chosen.isEmpty()) return {};
  LoadedTranslations loaded;
  std::unique_ptr<QTranslator> own = Load(kPrefix + chosen + kSuffix, kTranslationsDir);
  // A chosen translation that will not load counts as English, and Qt's texts are then not loaded
  // either.
  if (!own) return {};
  loaded.language = chosen;
  // Asked of the translator itself, since nothing is installed yet, and before the move below
  // empties the pointer. A translation without this text stays left to right.
  if (own->translate(kDirectionContext, kDirection.source, kDirection.comment) == QLatin1String("RTL"))
    loaded.direction = Qt::RightToLeft;
  // Qt searches the translator installed last first, so with this order Qt's own file is asked
  // before the program's.
  loaded.translators.push_back(std::move(own));
  // Qt's own texts in the same language where the system has them; without
  // them those few texts stay in English.
  if (auto qt = Load(QStringLiteral("qtbase_") + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    loaded.translators.push_back(std::move(qt));
  return loaded;
}

QString InstallTranslations(QCoreApplication& app) {
  LoadedTranslations loaded = LoadTranslations();
  for (std::unique_ptr<QTranslator>& translator : loaded.translators) {
    // Released to the application before installing: still held by loaded, the translator would be
    // destroyed on return and its texts lost.
    QTranslator* owned = translator.release();
    owned->setParent(&app);
    QCoreApplication::installTranslator(owned);
  }
  // Set only for a right-to-left language, so that -reverse still mirrors
  // the others.
  if (loaded.direction == Qt::RightToLeft && qobject_cast<QGuiApplication*>(&app))
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  return loaded.language;
}

FormatLetters TranslatedFormatLetters() {
  FormatLetters letters;
  // toStdString() gives UTF-8, so a letter outside ASCII takes more than one byte.
  letters.day = QCoreApplication::translate("FormatLetters", "d",
                                            "the day in a date format such as m/d/yyyy, written once for each digit")
                    .toStdString();
  letters.month = QCoreApplication::translate(
                      "FormatLetters", "m", "the month in a date format such as m/d/yyyy, written once for each digit")
                      .toStdString();
  letters.year = QCoreApplication::translate("FormatLetters", "y",
                                             "the year in a date format such as m/d/yyyy, written once for each digit")
                     .toStdString();
  letters.hour = QCoreApplication::translate("FormatLetters", "h",
                                             "the hour in a time format such as h:nn:ss, written once for each digit")
                     .toStdString();
  letters.minute = QCoreApplication::translate(
                       "FormatLetters", "n", "the minute in a time format such as h:nn:ss, written once for each digit")
                       .toStdString();
  letters.second = QCoreApplication::translate(
                       "FormatLetters", "s", "the second in a time format such as h:nn:ss, written once for each digit")
                       .toStdString();
  letters.marker = QCoreApplication::translate("FormatLetters", "am/pm",
                                               "after a time format of a 12-hour clock, such as h:nn:ss am/pm")
                       .toStdString();
  return letters;
}

}  // namespace orvanta

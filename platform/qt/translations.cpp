#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <string>
#include <vector>

#include "platform/translation_choice.h"

namespace orvanta {
namespace {

const QString kTranslationsDir = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("orvanta_");
const QString kSuffix = QStringLiteral(".qm");

bool Install(QCoreApplication& app, const QString& file, const QString& directory) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(file, directory) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace

QStringList ShippedTranslations() {
  QStringList names;
  for (const QString& file : QDir(kTranslationsDir).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files))
    names << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
  return names;
}

QString InstallTranslations(QCoreApplication& app) {
  std::vector<std::string> shipped;
  for (const QString& name : ShippedTranslations()) shipped.push_back(name.toStdString());
  const QString chosen = QString::fromStdString(ChooseTranslation(RequestedLanguages(), shipped));
  if (chosen.isEmpty()) return {};
  if (!Install(app, kPrefix + chosen + kSuffix, kTranslationsDir)) return {};
  // Qt's own texts in the same language where the system has them; without
  // them those few texts stay in English.
  Install(app, QStringLiteral("qtbase_") + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return chosen;
}

}  // namespace orvanta

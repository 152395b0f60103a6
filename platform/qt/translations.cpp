#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QDir>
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
const QString kPrefix = QStringLiteral("orvanta_");
const QString kSuffix = QStringLiteral(".qm");

std::unique_ptr<QTranslator> Load(const QString& file, const QString& directory) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, directory)) return nullptr;
  return translator;
}

}  // namespace

QStringList ShippedTranslations() {
  QStringList names;
  for (const QString& file : QDir(kTranslationsDir).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files))
    names << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
  return names;
}

LoadedTranslations LoadTranslations() {
  std::vector<std::string> shipped;
  for (const QString& name : ShippedTranslations()) shipped.push_back(name.toStdString());
  const QString chosen = QString::fromStdString(ChooseTranslation(RequestedLanguages(), shipped));
  if (chosen.isEmpty()) return {};
  LoadedTranslations loaded;
  std::unique_ptr<QTranslator> own = Load(kPrefix + chosen + kSuffix, kTranslationsDir);
  if (!own) return {};
  loaded.language = chosen;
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
    QTranslator* owned = translator.release();
    owned->setParent(&app);
    QCoreApplication::installTranslator(owned);
  }
  return loaded.language;
}

}  // namespace orvanta

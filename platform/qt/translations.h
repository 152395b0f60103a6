// The program's texts in the user's language: its own translation, built
// into the program, and Qt's for the same language (the line edit's menu,
// the command line's help), from the system's Qt translations. The
// program's own English needs neither.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

class QCoreApplication;

namespace orvanta {

// The translations built into the program, by name ("de", "pt_BR").
QStringList ShippedTranslations();

// The translators for the language the environment asks for (see
// platform/desktop/translation_choice.h), loaded but not installed: the program's
// own, then Qt's where the system has it; none for English. A translator
// takes itself out of the application when it is destroyed.
struct LoadedTranslations {
  QString language;  // "de", "pt_BR"; empty for English
  std::vector<std::unique_ptr<QTranslator>> translators;
};
LoadedTranslations LoadTranslations();

// Installs the translators for the language the environment asks for (see
// platform/desktop/translation_choice.h) on the application, which owns them.
// Returns the language's name, or the empty text for English.
QString InstallTranslations(QCoreApplication& app);

}  // namespace orvanta

// The program's texts in the user's language: its own translation, built
// into the program, and Qt's for the same language (the line edit's menu,
// the command line's help), from the system's Qt translations. The
// program's own English needs neither.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace orvanta {

// The translations built into the program, by name ("de", "pt_BR").
QStringList ShippedTranslations();

// Installs the translators for the language the environment asks for (see
// platform/translation_choice.h) on the application, which owns them.
// Returns the language's name, or the empty text for English.
QString InstallTranslations(QCoreApplication& app);

}  // namespace orvanta

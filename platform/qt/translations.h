// The program's texts in the user's language: its own translation, built
// into the program, and Qt's for the same language (the line edit's menu,
// the command line's help), from the system's Qt translations. The
// program's own English needs neither.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <Qt>
#include <memory>
#include <vector>

#include "platform/dates/date_text.h"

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
  // Right to left where the program's own translation says so
  // (QT_LAYOUT_DIRECTION translated to "RTL"); never from the locale alone.
  Qt::LayoutDirection direction = Qt::LeftToRight;
  std::vector<std::unique_ptr<QTranslator>> translators;
};
LoadedTranslations LoadTranslations();

// Installs the translators for the language the environment asks for (see
// platform/desktop/translation_choice.h) on the application, which owns them,
// and in a language read right to left lays the windows out from the right
// (an application with windows only; -reverse still reverses English).
// Returns the language's name, or the empty text for English.
QString InstallTranslations(QCoreApplication& app);

// The letters the installed translation writes the parts of a date and a
// time in, for showing a format ("TT.MM.JJJJ"); the program's own without one.
FormatLetters TranslatedFormatLetters();

}  // namespace orvanta

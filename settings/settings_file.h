// Loads the nine settings entries into the windows that hold them during the
// run and writes them back from there. Which file, and how it is read and
// written, is the ini file's business.
#pragma once

#include <QString>

namespace orvanta {

class TMainForm1;
class TOptions_Setup;

// Missing file, entry or value: the default, nothing reported.
void LoadSettings(TMainForm1& mainForm, TOptions_Setup& setup, const QString& path);
// Throws Exception("Unable to write to <file name>"); entries after a failed
// one are not written.
void SaveSettings(TMainForm1& mainForm, TOptions_Setup& setup, const QString& path);

// orvanta.ini in the settings directory.
QString DefaultSettingsPath();

}  // namespace orvanta

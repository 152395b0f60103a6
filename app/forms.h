// The program's four windows, created once at start-up in this order and
// kept until exit, each reached through one program-wide reference.
#pragma once

namespace orvanta {

class MainWindow;
class SettingsDialog;
class AboutDialog;
class HelpDialog;

inline MainWindow* MainForm1 = nullptr;
inline SettingsDialog* Options_Setup = nullptr;
inline AboutDialog* AboutBox = nullptr;
inline HelpDialog* HelpBox = nullptr;

// Start-up: the application title goes empty, then the windows are created
// (main window first, so it owns the others) but not shown.
void CreateForms();
// Releases the windows in the opposite order.
void DestroyForms();

}  // namespace orvanta

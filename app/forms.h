// The program's four windows, created once at start-up in this order and
// kept until exit, each reached through one program-wide reference.
#pragma once

namespace orvanta {

class TMainForm1;
class TOptions_Setup;
class TAboutBox;
class THelpBox;

inline TMainForm1* MainForm1 = nullptr;
inline TOptions_Setup* Options_Setup = nullptr;
inline TAboutBox* AboutBox = nullptr;
inline THelpBox* HelpBox = nullptr;

// Start-up: the application title goes empty, then the windows are created
// (main window first, so it owns the others) but not shown.
void CreateForms();
// Releases the windows in the opposite order.
void DestroyForms();

}  // namespace orvanta

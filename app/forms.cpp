/*
 * Fills four program-wide window pointers and later clears them; between the two calls each points
 * to a live window, outside them to null.
 */
#include "app/forms.h"

#include "app/main_window.h"
#include "dialogs/about_dialog.h"
#include "dialogs/help_dialog.h"
#include "platform/qt/message_box.h"
#include "settings/settings_dialog.h"

namespace orvanta {

void CreateForms() {
  SetApplicationTitle(QString());
  MainForm1 = new MainWindow;
  Options_Setup = new SettingsDialog(MainForm1);
  AboutBox = new AboutDialog(MainForm1);
  HelpBox = new HelpDialog(MainForm1);
}

void DestroyForms() {
  // Dialogs go before their parent, which would otherwise delete them itself and leave these
  // deletes to free them twice.
  delete HelpBox;
  HelpBox = nullptr;
  delete AboutBox;
  AboutBox = nullptr;
  delete Options_Setup;
  Options_Setup = nullptr;
  delete MainForm1;
  MainForm1 = nullptr;
}

}  // namespace orvanta

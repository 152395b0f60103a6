#include "app/forms.h"

#include "app/main_form.h"
#include "dialogs/about_box.h"
#include "dialogs/help_box.h"
#include "platform/qt/message_box.h"
#include "settings/options_setup.h"

namespace orvanta {

void CreateForms() {
  SetApplicationTitle(QString());
  MainForm1 = new TMainForm1;
  Options_Setup = new TOptions_Setup(MainForm1);
  AboutBox = new TAboutBox(MainForm1);
  HelpBox = new THelpBox(MainForm1);
}

void DestroyForms() {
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

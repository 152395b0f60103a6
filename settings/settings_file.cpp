/*
 * Carries the nine settings between the ini file and the live controls; no copy is kept here.
 * LoadSettings sets the form's place and client size first, then the setup controls, then the
 * panel width. SaveSettings reads the same controls back under the same keys, so a key renamed in
 * one must be renamed in the other.
 */
#include "settings/settings_file.h"

#include <QFrame>

#include <cstdint>

#include "app/main_form.h"
#include "platform/date_text.h"
#include "platform/ini_file.h"
#include "platform/settings_dir.h"
#include "settings/controls.h"
#include "settings/options_setup.h"

namespace orvanta {
namespace {

constexpr const char* kSection = "";

// Positions and sizes keep the low 16 bits of what the file holds.
int Low16(int32_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }

}  // namespace

void LoadSettings(TMainForm1& mainForm, TOptions_Setup& setup, const QString& path) {
  // Today's date is worked out before the file is read, so the default is
  // ready whatever the file holds. The year is written in full so that the
  // text reads back as the same day.
  const std::string todayText = ShortDateTextFullYear(CurrentDate());
  const IniFile ini(path.toStdString());

  // Each setter takes a pair, so every entry goes in with the other half as the form has it now:
  // top with the current x, then left with the y just set. Low16 wraps and does not clamp: 65836
  // gives 300 and 40000 gives -25536.
  const int top = Low16(ini.readInteger(kSection, "window_top_posn", 300));
  mainForm.move(mainForm.x(), top);
  const int left = Low16(ini.readInteger(kSection, "window_left_posn", 250));
  mainForm.move(left, mainForm.y());
  const int clientWidth = Low16(ini.readInteger(kSection, "window_ClientWidth", 300));
  mainForm.setClientSize(clientWidth, mainForm.clientHeight());
  const int clientHeight = Low16(ini.readInteger(kSection, "window_ClientHeight", 150));
  mainForm.setClientSize(mainForm.clientWidth(), clientHeight);

  // The text goes to the box as the file gives it; nothing here checks that it is a date.
  setup.Date_of_Birth_EditBox->setText(QString::fromStdString(ini.readString(kSection, "date_of_birth", todayText)));
  setup.Life_Expectancy_SpinEdit->setValue(ini.readInteger(kSection, "life_expectancy", 75));
  setup.Colon_RadioButton->setChecked(ini.readBool(kSection, "Colon_RadioButton", true));
  setup.YDHMS_RadioButton->setChecked(ini.readBool(kSection, "YDHMS_RadioButton", false));

  const int panelWidth = Low16(ini.readInteger(kSection, "Panel1.Width", 180));
  mainForm.Panel1->resize(panelWidth, mainForm.Panel1->height());
}

void SaveSettings(TMainForm1& mainForm, TOptions_Setup& setup, const QString& path) {
  IniFile ini(path.toStdString());
  ini.writeInteger(kSection, "window_top_posn", mainForm.y());
  ini.writeInteger(kSection, "window_left_posn", mainForm.x());
  ini.writeInteger(kSection, "window_ClientWidth", mainForm.clientWidth());
  ini.writeInteger(kSection, "window_ClientHeight", mainForm.clientHeight());
  ini.writeString(kSection, "date_of_birth", setup.Date_of_Birth_EditBox->text().toStdString());
  ini.writeInteger(kSection, "life_expectancy", setup.Life_Expectancy_SpinEdit->value());
  ini.writeBool(kSection, "Colon_RadioButton", setup.Colon_RadioButton->isChecked());
  ini.writeBool(kSection, "YDHMS_RadioButton", setup.YDHMS_RadioButton->isChecked());
  ini.writeInteger(kSection, "Panel1.Width", mainForm.Panel1->width());
}

QString DefaultSettingsPath() {
  const std::string dir = SettingsDirectory();
  // Without a settings directory the name stands alone, a relative path that is resolved against
  // the working directory.
  return QString::fromStdString(dir.empty() ? std::string("orvanta.ini") : dir + "/orvanta.ini");
}

}  // namespace orvanta

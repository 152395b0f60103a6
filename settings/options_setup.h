// The settings dialog. Its controls are the program's record of the current
// settings for the whole run: the settings file loads into them and is
// written from them, and the tick reads the format from its radio buttons.
// It checks the date of birth on OK; it does not hand values to the clock.
#pragma once

#include <QString>

#include "dialogs/modal_box.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace orvanta {

class LimitedLineEdit;
class PairedRadioButton;
class SpinEdit;

class TOptions_Setup : public ModalBox {
  Q_OBJECT
 public:
  explicit TOptions_Setup(QWidget* parent = nullptr);

  QFrame* Bevel2;
  QLabel* Label2;
  LimitedLineEdit* Date_of_Birth_EditBox;
  QLabel* date_format_Label;
  QLabel* Label3;
  SpinEdit* Life_Expectancy_SpinEdit;
  QLabel* Label4;
  QGroupBox* RadioGroup1;
  PairedRadioButton* Colon_RadioButton;
  PairedRadioButton* YDHMS_RadioButton;
  QPushButton* OKBtn;

  const QString& snapshot() const { return snapshot_; }

  void FormActivate();
  void OKBtnClick();

 protected:
  void opened() override { FormActivate(); }

 private:
  QString snapshot_;
};

}  // namespace orvanta

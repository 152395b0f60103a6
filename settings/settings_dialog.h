// The settings dialog. It is the program's record of the current settings
// for the whole run: the settings file loads into it and is written from it,
// and the tick reads the format from its radio buttons. The date box and the
// number box are made when the dialog first opens; until then the dialog
// keeps their two values itself. However it is closed, it checks the date of
// birth and clamps the life expectancy as OK does; it does not hand values to
// the clock.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "clock/span.h"
#include "dialogs/modal_box.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace orvanta {

class LimitedLineEdit;
class PairedRadioButton;
class SpinEdit;
struct StoredSettings;

class SettingsDialog : public ModalBox {
  Q_OBJECT
 public:
  explicit SettingsDialog(QWidget* parent = nullptr);

  QString dateOfBirthText() const;
  // The text as given, never cut by the typing limit.
  void setDateOfBirthText(const QString& text);
  // The number box's value as read: its text parsed, not clamped.
  int32_t lifeExpectancy() const;
  // Clamped to 1..200, as the number box's own setter does.
  void setLifeExpectancy(int32_t years);
  // The format the radio buttons select; nullopt when neither is checked.
  std::optional<OutputFormat> outputFormat() const;
  // The short date format shown beside the date box.
  void showDateFormat(const QString& format);

  // The dialog's four entries, in the settings file's order: date of birth,
  // life expectancy (through the clamping setter), then the two buttons.
  // The date of birth collected is the one last confirmed: the file's, or
  // one that read when the dialog closed; a date box the clock filled with
  // today's date, or one still being typed in, does not replace it.
  void applySettings(const StoredSettings& settings);
  void collectSettings(StoredSettings& settings) const;

  const QString& snapshot() const { return snapshot_; }

  void rememberOpeningDate();
  void confirm();

  // Closing the window (Alt+F4, the title bar, the window manager) does
  // what OK does. Esc never gets here.
  void reject() override;

 protected:
  void opened() override { rememberOpeningDate(); }
  void layOutContents() override;

 private:
  void createDateOfBirthRow();
  void createLifeExpectancyRow();
  void createFormatButtons();
  void createOKButton();
  void createTextBoxes();
  void layOut();
  // OK's check, then the close; the modal result is OK whatever it finds.
  void confirmAndClose();

  QFrame* controlsFrame_;                       // the sunken frame round the controls
  QLabel* dateOfBirthCaption_;                  // caption "Date of Birth :"
  LimitedLineEdit* dateOfBirthEdit_ = nullptr;  // the date of birth as typed; made at the first opening
  QLabel* dateFormatLabel_;                     // the locale's short date format
  QLabel* lifeExpectancyCaption_;               // caption "Life Expectancy :"
  SpinEdit* lifeExpectancySpin_ = nullptr;      // years, 1..200 when set or stepped; made at the first opening
  QLabel* yearsLabel_;                          // "(Years)" after the number box
  QGroupBox* formatGroup_;                      // frame only: the buttons are the dialog's
  PairedRadioButton* colonRadio_;               // checked: years:days:hh:mm:ss
  PairedRadioButton* lettersRadio_;             // checked: 36y 291d 04h 14m 30s
  QPushButton* okButton_;                       // checks the date, then closes

  QString snapshot_;
  QString confirmedDateOfBirth_;
  // The boxes' values and the date box's description until the boxes are made.
  QString dateOfBirth_;
  int32_t lifeExpectancy_ = 75;
  QString dateFormat_;
};

}  // namespace orvanta

// The settings dialog. It edits a copy of the main window's settings: each
// change of the number or the format is told to the window as it happens
// (so the next tick shows a new format while the dialog is still open), and
// the copy with the date of birth it confirmed is handed back when the dialog
// closes. However it is closed, it checks the date of birth and clamps the
// life expectancy as OK does. The date box and the number box are made when
// the dialog first opens; until then the dialog keeps their two values itself.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "clock/span.h"
#include "platform/qt/modal_box.h"
#include "settings/store/stored_settings.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace orvanta {

class LifeTableDialog;
class LimitedLineEdit;
class GroupedRadioButton;
class SpinEdit;

class SettingsDialog : public ModalBox {
  Q_OBJECT
 public:
  // The title names the product.
  explicit SettingsDialog(const QString& productName, QWidget* parent = nullptr);

  QString dateOfBirthText() const;
  // The text as given, never cut by the typing limit.
  void setDateOfBirthText(const QString& text);
  // The clock's offer after a date of birth that does not read: the box
  // shows it, but it is no confirmation. Until the box's text changes again
  // (typed, pasted or set), a close keeps the date last confirmed.
  void offerDateOfBirth(const QString& text);
  // The number box's value as read: its text parsed, not clamped.
  int32_t lifeExpectancy() const;
  // Clamped to 1..200, as the number box's own setter does.
  void setLifeExpectancy(int32_t years);
  // The format the radio buttons select; nullopt when none is checked.
  std::optional<OutputFormat> outputFormat() const;
  // The short date format shown beside the date box.
  void showDateFormat(const QString& format);

  // The copy to edit: the number (through the clamping setter) and the
  // buttons take its values, and its date of birth is the confirmed one.
  // The date box keeps its text, which the window sets itself. Tells the
  // window nothing: the values are its own.
  void setSettings(ClockSettings settings);
  // The copy as it stands: the date of birth last confirmed (the window's,
  // or one that read when the dialog closed; a date box the clock filled
  // with today's date, or one still being typed in, does not replace it),
  // the number clamped, the format the buttons select.
  ClockSettings settings() const;

  void rememberOpeningDate();
  // OK's check: the number clamped, the date read or given back.
  void confirm();

  // Closing the window (Alt+F4, the title bar, the window manager) does
  // what OK does. Esc never gets here.
  void reject() override;

 signals:
  // The number or the format changed: the copy as it now stands.
  void settingsEdited(const ClockSettings& settings);
  // The dialog closed, by any means: the copy it hands back.
  void settingsConfirmed(const ClockSettings& settings);

 protected:
  void opened() override { rememberOpeningDate(); }
  void layOutContents() override;

 private:
  void createDateOfBirthRow();
  void createLifeExpectancyRow();
  void createFormatButtons();
  static QString formatButtonText(OutputFormat format);
  void createOKButton();
  void createSuggestButton();
  // Opens the life tables' suggestion for the date box's text as it stands;
  // Use puts its number into the number box and keeps its choices.
  void suggestFromLifeTables();
  void createTextBoxes();
  void layOut();
  // OK's check, then the close; the modal result is OK whatever it finds.
  void confirmAndClose();
  void tellEdited();

  QFrame* controlsFrame_;                       // the sunken frame round the controls
  QLabel* dateOfBirthCaption_;                  // caption "Date of Birth :"
  LimitedLineEdit* dateOfBirthEdit_ = nullptr;  // the date of birth as typed; made at the first opening
  QLabel* dateFormatLabel_;                     // the locale's short date format
  QLabel* lifeExpectancyCaption_;               // caption "Life Expectancy :"
  SpinEdit* lifeExpectancySpin_ = nullptr;      // years, 1..200 when set or stepped; made at the first opening
  QLabel* yearsLabel_;                          // "(Years)" after the number box
  QGroupBox* formatGroup_;                      // frame only: the buttons are the dialog's
  // One button per format, in kOutputFormats' order: "colonRadio" checked
  // writes years:days:hh:mm:ss, "lettersRadio" 36y 291d 04h 14m 30s.
  QList<GroupedRadioButton*> formatRadios_;
  QPushButton* okButton_;                       // checks the date, then closes
  QPushButton* suggestButton_;                  // opens the life tables' suggestion
  LifeTableDialog* lifeTableDialog_ = nullptr;  // made when first asked for

  QString snapshot_;
  // The box holds the clock's offer, untouched since; and so it did at the opening.
  bool dateOffered_ = false;
  bool snapshotOffered_ = false;
  QString confirmedDateOfBirth_;
  // The boxes' values and the date box's description until the boxes are made.
  QString dateOfBirth_;
  int32_t lifeExpectancy_ = 75;
  QString dateFormat_;
  // Where each control stands from the left, while a right-to-left layout
  // has it mirrored.
  QHash<QWidget*, int> designLefts_;
  // The choices of the last suggestion used, handed back with the rest once
  // the dialog has closed after it; until then, the one used while open.
  std::optional<LifeTableChoice> lifeTableChoice_;
  std::optional<LifeTableChoice> usedLifeTableChoice_;
  // Set while the window's values go in, which are no edit to tell it of.
  bool applying_ = false;
};

}  // namespace orvanta

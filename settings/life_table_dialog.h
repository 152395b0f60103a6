// "Life Expectancy from Life Tables": the UN's life tables' suggestion for
// the date of birth in the settings dialog's box as it stands, for a
// country or area, a sex and a basis the user chooses. The answer is
// rewritten at each change of a choice; Use hands back the expected age at
// death in whole years, Cancel nothing. The dialog saves nothing itself.
#pragma once

#include <QDialog>
#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/qt/location_names.h"
#include "settings/store/stored_settings.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace orvanta {

class LifeTableDialog : public QDialog {
  Q_OBJECT
 public:
  explicit LifeTableDialog(QWidget* parent = nullptr);

  // Takes the date of birth as the date box holds it (in the locale's short
  // date format) and the choices last used: without them, or where the
  // location is unknown, the locale's territory (see LocaleTerritory), else
  // the world; both sexes; the cohort basis.
  void setUp(const QString& dateOfBirthText, const std::optional<LifeTableChoice>& lastChoice);

  LifeTableChoice choice() const;
  // The expected age at death rounded to whole years, 1..200; nothing when
  // the date of birth gives no suggestion (and Use is disabled).
  std::optional<int32_t> suggestedYears() const { return suggested_; }
  QString answerText() const;

 private:
  void createChoices();
  void createAnswer();
  void createButtons();
  void fillLocations();
  int defaultLocation(const std::optional<LifeTableChoice>& lastChoice) const;
  void updateAnswer();

  QComboBox* locationCombo_;  // the user's names, in the user's order
  QComboBox* sexCombo_;       // not stated (both), female, male
  QComboBox* basisCombo_;     // cohort, period
  QLabel* answerLabel_;       // two to three sentences
  QLabel* sourceLabel_;       // the tables' source and licence
  QPushButton* useButton_;    // "&Use N"
  QPushButton* cancelButton_;

  std::vector<NamedLocation> locations_;  // read when the dialog is first set up
  QString dateOfBirthText_;
  std::optional<std::chrono::year_month_day> birth_;
  std::optional<int32_t> suggested_;
};

}  // namespace orvanta

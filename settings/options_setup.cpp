#include "settings/options_setup.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/date_text.h"
#include "platform/errors.h"
#include "platform/locale_values.h"
#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"
#include "settings/controls.h"
#include "settings/stored_settings.h"

namespace orvanta {
namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

}  // namespace

TOptions_Setup::TOptions_Setup(QWidget* parent)
    : ModalBox(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Options_Setup"));
  setWindowTitle(QStringLiteral("Setup :"));
  setFixedSize(324, 235);
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11, true));
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);

  Bevel2 = new QFrame(this);
  Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel2->setGeometry(8, 24, 305, 165);

  createDateOfBirthRow();
  createLifeExpectancyRow();
  createFormatButtons();
  createOKButton();

  setTabOrder(Date_of_Birth_EditBox, Life_Expectancy_SpinEdit);
  setTabOrder(Life_Expectancy_SpinEdit, Colon_RadioButton);
  setTabOrder(Colon_RadioButton, YDHMS_RadioButton);
  setTabOrder(YDHMS_RadioButton, OKBtn);
}

void TOptions_Setup::createDateOfBirthRow() {
  Label2 = MakeLabel(this, QStringLiteral("Date of Birth :"), 16, 40);
  Date_of_Birth_EditBox = new LimitedLineEdit(10, this);
  Date_of_Birth_EditBox->setObjectName(QStringLiteral("Date_of_Birth_EditBox"));
  Date_of_Birth_EditBox->setGeometry(120, 36, 81, 20);
  Date_of_Birth_EditBox->setAccessibleName(QStringLiteral("Date of birth"));
  Label2->setBuddy(Date_of_Birth_EditBox);
  date_format_Label = MakeLabel(this, QStringLiteral("(DD-MM-YYYY)"), 213, 40);
  date_format_Label->setObjectName(QStringLiteral("date_format_Label"));
  Date_of_Birth_EditBox->setAccessibleDescription(date_format_Label->text());
}

void TOptions_Setup::createLifeExpectancyRow() {
  Label3 = MakeLabel(this, QStringLiteral("Life Expectancy :"), 16, 80);
  Life_Expectancy_SpinEdit = new SpinEdit(kMinLifeExpectancy, kMaxLifeExpectancy, this);
  Life_Expectancy_SpinEdit->setObjectName(QStringLiteral("Life_Expectancy_SpinEdit"));
  Life_Expectancy_SpinEdit->setGeometry(121, 75, 56, 22);
  Life_Expectancy_SpinEdit->setValue(75);
  Life_Expectancy_SpinEdit->setDecimalSeparator(QLatin1Char(CurrentLocale().sDecimal));
  Life_Expectancy_SpinEdit->setAccessibleName(QStringLiteral("Life expectancy in years"));
  Label3->setBuddy(Life_Expectancy_SpinEdit);
  Label4 = MakeLabel(this, QStringLiteral("(Years)"), 213, 80);
  Life_Expectancy_SpinEdit->setAccessibleDescription(Label4->text());
}

void TOptions_Setup::createFormatButtons() {
  RadioGroup1 = new QGroupBox(QStringLiteral("Date Output Formats :"), this);
  RadioGroup1->setGeometry(16, 112, 289, 65);

  // The buttons belong to the dialog, drawn over the frame, so that the frame
  // does not make them exclusive.
  Colon_RadioButton = new PairedRadioButton(QStringLiteral("Seperate Date output with ':'."), this);
  Colon_RadioButton->setObjectName(QStringLiteral("Colon_RadioButton"));
  Colon_RadioButton->setGeometry(24, 132, 201, 17);
  YDHMS_RadioButton = new PairedRadioButton(QStringLiteral("Seperate Date output with 'y', 'd', 'h', 'm', 's'."), this);
  YDHMS_RadioButton->setObjectName(QStringLiteral("YDHMS_RadioButton"));
  YDHMS_RadioButton->setGeometry(24, 152, 273, 17);
  Colon_RadioButton->setPartner(YDHMS_RadioButton);
  YDHMS_RadioButton->setPartner(Colon_RadioButton);
  Colon_RadioButton->setGroupFrame(RadioGroup1);
  YDHMS_RadioButton->setGroupFrame(RadioGroup1);
}

void TOptions_Setup::createOKButton() {
  OKBtn = makeOKButton(128, 200);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    // The modal result is OK before the handler runs: the dialog closes
    // whatever the check finds.
    setResult(QDialog::Accepted);
    Guarded([this] { OKBtnClick(); });
    accept();
  });
}

QString TOptions_Setup::dateOfBirthText() const { return Date_of_Birth_EditBox->text(); }
void TOptions_Setup::setDateOfBirthText(const QString& text) { Date_of_Birth_EditBox->setText(text); }
int32_t TOptions_Setup::lifeExpectancy() const { return Life_Expectancy_SpinEdit->value(); }

std::optional<OutputFormat> TOptions_Setup::outputFormat() const {
  if (Colon_RadioButton->isChecked()) return OutputFormat::Colon;
  if (YDHMS_RadioButton->isChecked()) return OutputFormat::Letters;
  return std::nullopt;
}

void TOptions_Setup::showDateFormat(const QString& format) {
  date_format_Label->setText(format);
  date_format_Label->adjustSize();
  Date_of_Birth_EditBox->setAccessibleDescription(format);
}

void TOptions_Setup::applySettings(const StoredSettings& settings) {
  Date_of_Birth_EditBox->setText(QString::fromStdString(settings.dateOfBirth));
  Life_Expectancy_SpinEdit->setValue(settings.lifeExpectancy);
  Colon_RadioButton->setChecked(settings.colonChecked);
  YDHMS_RadioButton->setChecked(settings.ydhmsChecked);
}

void TOptions_Setup::collectSettings(StoredSettings& settings) const {
  settings.dateOfBirth = Date_of_Birth_EditBox->text().toStdString();
  settings.lifeExpectancy = Life_Expectancy_SpinEdit->value();
  settings.colonChecked = Colon_RadioButton->isChecked();
  settings.ydhmsChecked = YDHMS_RadioButton->isChecked();
}

void TOptions_Setup::FormActivate() { snapshot_ = Date_of_Birth_EditBox->text(); }

void TOptions_Setup::OKBtnClick() {
  try {
    ParseShortDate(Date_of_Birth_EditBox->text().toStdString());
  } catch (const EConvertError& error) {
    ShowPlainMessage(QString::fromStdString(error.message()));
    Date_of_Birth_EditBox->setText(snapshot_);
  }
}

}  // namespace orvanta

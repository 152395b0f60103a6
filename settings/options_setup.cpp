#include "settings/options_setup.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <algorithm>
#include <utility>

#include "platform/date_text.h"
#include "platform/errors.h"
#include "platform/locale_values.h"
#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"
#include "settings/controls.h"
#include "settings/store/stored_settings.h"

namespace orvanta {
namespace {

constexpr int kDesignWidth = 324;
constexpr int kDesignHeight = 235;

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->move(left, top);
  return label;
}

// As wide as its text in its font, whatever the style's margins make of it.
void FitToText(QLabel* label) {
  label->adjustSize();
  const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
  if (label->width() < textWidth) label->resize(textWidth, label->height());
}

// Fusion outlines a radio circle in a darker shade of the window colour and
// fills it with the base colour: on a dark desktop both are dark, and an
// unchecked circle all but vanishes. A ring half way between the window's
// text and its background keeps it visible on a light and a dark desktop.
class VisibleRadioStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorRadioButton) return;
    const QColor text = option->palette.color(QPalette::WindowText);
    const QColor window = option->palette.color(QPalette::Window);
    const QColor ring((text.red() + window.red()) / 2, (text.green() + window.green()) / 2,
                      (text.blue() + window.blue()) / 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(ring, 1));
    painter->setBrush(Qt::NoBrush);
    // Fusion's own circle: centred one pixel right of and below the
    // indicator's middle, one pixel inside it.
    painter->drawEllipse(QRectF(option->rect).adjusted(1.5, 1.5, -0.5, -0.5));
    painter->restore();
  }
};

}  // namespace

TOptions_Setup::TOptions_Setup(QWidget* parent)
    : ModalBox(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Options_Setup"));
  setWindowTitle(QStringLiteral("Setup :"));
  // Until it first opens, the dialog borrows its owner's font, which is
  // loaded already: a group box measures its title as soon as it has one.
  if (parent) setFont(parent->font());
  setFixedSize(kDesignWidth, kDesignHeight);

  Bevel2 = new QFrame(this);
  Bevel2->setObjectName(QStringLiteral("Bevel2"));
  Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel2->setGeometry(8, 24, 305, 165);

  createDateOfBirthRow();
  createLifeExpectancyRow();
  createFormatButtons();
  createOKButton();
}

void TOptions_Setup::layOutContents() {
  createTextBoxes();
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11, true));
  for (QLabel* label : {Label2, date_format_Label, Label3, Label4}) FitToText(label);
  layOut();
}

void TOptions_Setup::layOut() {
  // The design's places hold where the texts fit. A wider caption moves its
  // box over, and what stands right of the box moves by as much; a radio
  // button is as wide as its text; the frames and the dialog grow to hold
  // whatever got wider, and the OK button stays under the middle.
  const auto right = [](const QWidget* widget) { return widget->x() + widget->width(); };
  constexpr int kGap = 4;

  const int dateShift = std::max(0, right(Label2) + kGap - 120);
  Date_of_Birth_EditBox->move(120 + dateShift, 36);
  date_format_Label->move(213 + dateShift, 40);
  const int numberShift = std::max(0, right(Label3) + kGap - 121);
  Life_Expectancy_SpinEdit->move(121 + numberShift, 75);
  Label4->move(213 + numberShift, 80);

  Colon_RadioButton->resize(std::max(201, Colon_RadioButton->sizeHint().width()), 17);
  YDHMS_RadioButton->resize(std::max(273, YDHMS_RadioButton->sizeHint().width()), 17);

  const int groupRight = std::max({16 + 289, right(Colon_RadioButton) + 8, right(YDHMS_RadioButton) + 8,
                                   16 + RadioGroup1->minimumSizeHint().width()});
  RadioGroup1->resize(groupRight - 16, 65);
  const int bevelRight = std::max({8 + 305, groupRight + 8, right(date_format_Label) + 8, right(Label4) + 8});
  Bevel2->resize(bevelRight - 8, 165);
  const int width = std::max(kDesignWidth, bevelRight + 11);
  OKBtn->move(128 + (width - kDesignWidth) / 2, 200);
  setFixedSize(width, kDesignHeight);
}

void TOptions_Setup::createDateOfBirthRow() {
  Label2 = MakeLabel(this, QStringLiteral("Date of Birth :"), 16, 40);
  date_format_Label = MakeLabel(this, QStringLiteral("(DD-MM-YYYY)"), 213, 40);
  date_format_Label->setObjectName(QStringLiteral("date_format_Label"));
  dateFormat_ = date_format_Label->text();
}

void TOptions_Setup::createLifeExpectancyRow() {
  Label3 = MakeLabel(this, QStringLiteral("Life Expectancy :"), 16, 80);
  Label4 = MakeLabel(this, QStringLiteral("(Years)"), 213, 80);
}

void TOptions_Setup::createTextBoxes() {
  // Each box lays its text out in the desktop's font the moment it is made:
  // a font file the main window does not use, loaded here, when the dialog
  // first opens, rather than before the main window can show.
  Date_of_Birth_EditBox = new LimitedLineEdit(10, this);
  Date_of_Birth_EditBox->setObjectName(QStringLiteral("Date_of_Birth_EditBox"));
  Date_of_Birth_EditBox->setGeometry(120, 36, 81, 20);
  Date_of_Birth_EditBox->setAccessibleName(QStringLiteral("Date of birth"));
  Date_of_Birth_EditBox->setAccessibleDescription(dateFormat_);
  Date_of_Birth_EditBox->setText(std::exchange(dateOfBirth_, QString()));
  Label2->setBuddy(Date_of_Birth_EditBox);

  Life_Expectancy_SpinEdit = new SpinEdit(kMinLifeExpectancy, kMaxLifeExpectancy, this);
  Life_Expectancy_SpinEdit->setObjectName(QStringLiteral("Life_Expectancy_SpinEdit"));
  Life_Expectancy_SpinEdit->setGeometry(121, 75, 56, 22);
  Life_Expectancy_SpinEdit->setValue(lifeExpectancy_);
  Life_Expectancy_SpinEdit->setDecimalSeparator(QLatin1Char(CurrentLocale().sDecimal));
  Life_Expectancy_SpinEdit->setAccessibleName(QStringLiteral("Life expectancy in years"));
  Life_Expectancy_SpinEdit->setAccessibleDescription(Label4->text());
  Label3->setBuddy(Life_Expectancy_SpinEdit);

  setTabOrder(Date_of_Birth_EditBox, Life_Expectancy_SpinEdit);
  setTabOrder(Life_Expectancy_SpinEdit, Colon_RadioButton);
  setTabOrder(Colon_RadioButton, YDHMS_RadioButton);
  setTabOrder(YDHMS_RadioButton, OKBtn);
}

void TOptions_Setup::createFormatButtons() {
  RadioGroup1 = new QGroupBox(QStringLiteral("Date Output Formats :"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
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
  if (QApplication::style()->name() == QLatin1String("fusion")) {
    // Made after the buttons, so that it is released after them.
    auto* style = new VisibleRadioStyle;
    style->setParent(this);
    Colon_RadioButton->setStyle(style);
    YDHMS_RadioButton->setStyle(style);
  }
  Colon_RadioButton->setGroupFrame(RadioGroup1);
  YDHMS_RadioButton->setGroupFrame(RadioGroup1);
}

void TOptions_Setup::createOKButton() {
  OKBtn = makeOKButton(128, 200);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  connect(OKBtn, &QPushButton::clicked, this, &TOptions_Setup::confirmAndClose);
}

void TOptions_Setup::confirmAndClose() {
  // The modal result is OK before the handler runs: the dialog closes
  // whatever the check finds.
  setResult(QDialog::Accepted);
  Guarded([this] { OKBtnClick(); });
  accept();
}

void TOptions_Setup::reject() { confirmAndClose(); }

QString TOptions_Setup::dateOfBirthText() const {
  return Date_of_Birth_EditBox ? Date_of_Birth_EditBox->text() : dateOfBirth_;
}

void TOptions_Setup::setDateOfBirthText(const QString& text) {
  if (Date_of_Birth_EditBox)
    Date_of_Birth_EditBox->setText(text);
  else
    dateOfBirth_ = text;
}

int32_t TOptions_Setup::lifeExpectancy() const {
  return Life_Expectancy_SpinEdit ? Life_Expectancy_SpinEdit->value() : lifeExpectancy_;
}

void TOptions_Setup::setLifeExpectancy(int32_t years) {
  if (Life_Expectancy_SpinEdit)
    Life_Expectancy_SpinEdit->setValue(years);
  else
    lifeExpectancy_ = std::clamp(years, kMinLifeExpectancy, kMaxLifeExpectancy);
}

std::optional<OutputFormat> TOptions_Setup::outputFormat() const {
  if (Colon_RadioButton->isChecked()) return OutputFormat::Colon;
  if (YDHMS_RadioButton->isChecked()) return OutputFormat::Letters;
  return std::nullopt;
}

void TOptions_Setup::showDateFormat(const QString& format) {
  // The program writes dates of birth with the year in full; the label shows
  // the form the box holds.
  date_format_Label->setText(QString::fromStdString(FullYearDateFormat(format.toStdString())));
  dateFormat_ = format;
  if (contentsLaidOut()) {
    FitToText(date_format_Label);
    layOut();
    Date_of_Birth_EditBox->setAccessibleDescription(format);
  }
}

void TOptions_Setup::applySettings(const StoredSettings& settings) {
  setDateOfBirthText(QString::fromStdString(settings.dateOfBirth));
  confirmedDateOfBirth_ = dateOfBirthText();
  setLifeExpectancy(settings.lifeExpectancy);
  Colon_RadioButton->setChecked(settings.colonChecked);
  YDHMS_RadioButton->setChecked(settings.ydhmsChecked);
}

void TOptions_Setup::collectSettings(StoredSettings& settings) const {
  settings.dateOfBirth = confirmedDateOfBirth_.toStdString();
  // A save while the dialog is open may find a number still being typed.
  settings.lifeExpectancy = std::clamp(lifeExpectancy(), kMinLifeExpectancy, kMaxLifeExpectancy);
  settings.colonChecked = Colon_RadioButton->isChecked();
  settings.ydhmsChecked = YDHMS_RadioButton->isChecked();
}

void TOptions_Setup::FormActivate() { snapshot_ = dateOfBirthText(); }

namespace {

bool ReadsAsDate(const QString& text) {
  try {
    ParseShortDate(text.toStdString());
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

}  // namespace

void TOptions_Setup::OKBtnClick() {
  // As leaving the box for another control would: a close with the focus
  // still in it must not hand on a number outside the range.
  if (Life_Expectancy_SpinEdit) Life_Expectancy_SpinEdit->setValue(Life_Expectancy_SpinEdit->value());
  try {
    ParseShortDate(dateOfBirthText().toStdString());
  } catch (const EConvertError& error) {
    ShowPlainMessage(QString::fromStdString(error.message()));
    setDateOfBirthText(snapshot_);
  }
  // The text the box gives back may itself be one that does not read (the
  // file's, under another locale); then the last confirmed date stays.
  if (ReadsAsDate(dateOfBirthText())) confirmedDateOfBirth_ = dateOfBirthText();
}

}  // namespace orvanta

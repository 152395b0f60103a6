#include "settings/settings_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/dates/date_text.h"
#include "platform/dates/locale_values.h"
#include "platform/errors.h"
#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"
#include "platform/qt/translations.h"
#include "settings/controls.h"
#include "settings/life_table_dialog.h"

namespace orvanta {
namespace {

constexpr int kDesignWidth = 324;
constexpr int kDesignHeight = 235;

// Each format's button, in kOutputFormats' order: its name and the width the
// design gives it, which it keeps unless its text needs more.
struct FormatButtonDesign {
  const char* objectName;
  int designWidth;
};
constexpr FormatButtonDesign kFormatButtons[] = {{"colonRadio", 201}, {"lettersRadio", 273}};
static_assert(std::size(kFormatButtons) == kOutputFormats.size(), "one button per format");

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

// Styles size a group box's title to its ink, which for a title ending in a
// full-width colon (Chinese, Japanese) is narrower than the text's advance:
// the colon's far side would be cut. The title takes its whole advance.
class WholeTitleStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_GroupBox || part != SC_GroupBoxLabel) return rect;
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!group) return rect;
    const int advance = option->fontMetrics.horizontalAdvance(group->text);
    if (rect.width() >= advance) return rect;
    if (option->direction == Qt::RightToLeft)
      rect.setLeft(rect.right() + 1 - advance);
    else
      rect.setWidth(advance);
    return rect;
  }
};

}  // namespace

SettingsDialog::SettingsDialog(const QString& productName, QWidget* parent)
    : ModalBox(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("settingsDialog"));
  setWindowTitle(tr("%1 Setup ...").arg(productName));
  // Until it first opens, the dialog borrows its owner's font, which is
  // loaded already: a group box measures its title as soon as it has one.
  if (parent) setFont(parent->font());
  setFixedSize(kDesignWidth, kDesignHeight);

  controlsFrame_ = new QFrame(this);
  controlsFrame_->setObjectName(QStringLiteral("controlsFrame"));
  controlsFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
  controlsFrame_->setGeometry(8, 24, 305, 165);

  createDateOfBirthRow();
  createLifeExpectancyRow();
  createFormatButtons();
  createOKButton();
  createSuggestButton();
}

void SettingsDialog::layOutContents() {
  createTextBoxes();
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11, true));
  for (QLabel* label : {dateOfBirthCaption_, dateFormatLabel_, lifeExpectancyCaption_, yearsLabel_}) FitToText(label);
  suggestButton_->resize(suggestButton_->sizeHint());
  layOut();
}

void SettingsDialog::layOut() {
  // The design's places hold where the texts fit. A wider caption moves its
  // box over, and what stands right of the box moves by as much; a radio
  // button is as wide as its text; the frames and the dialog grow to hold
  // whatever got wider, and the OK button stays under the middle.
  // Placed from the left as the design measures, then mirrored in a
  // right-to-left layout: Qt mirrors layouts, not places given by hand.
  for (auto place = designLefts_.cbegin(); place != designLefts_.cend(); ++place)
    place.key()->move(place.value(), place.key()->y());
  designLefts_.clear();
  const auto right = [](const QWidget* widget) { return widget->x() + widget->width(); };
  constexpr int kGap = 4;

  const int dateShift = std::max(0, right(dateOfBirthCaption_) + kGap - 120);
  dateOfBirthEdit_->move(120 + dateShift, 36);
  dateFormatLabel_->move(213 + dateShift, 40);
  const int numberShift = std::max(0, right(lifeExpectancyCaption_) + kGap - 121);
  lifeExpectancySpin_->move(121 + numberShift, 75);
  yearsLabel_->move(213 + numberShift, 80);

  int groupRight = std::max(16 + 289, 16 + formatGroup_->minimumSizeHint().width());
  for (int i = 0; i < formatRadios_.size(); ++i) {
    GroupedRadioButton* radio = formatRadios_[i];
    radio->resize(std::max(kFormatButtons[i].designWidth, radio->sizeHint().width()), 17);
    groupRight = std::max(groupRight, right(radio) + 8);
  }
  formatGroup_->resize(groupRight - 16, 65);
  const int bevelRight = std::max({8 + 305, groupRight + 8, right(dateFormatLabel_) + 8, right(yearsLabel_) + 8});
  controlsFrame_->resize(bevelRight - 8, 165);
  const int width = std::max(kDesignWidth, bevelRight + 11);
  okButton_->move(128 + (width - kDesignWidth) / 2, 200);
  // The suggestion's button stands beside the number box's row, right of
  // the frame, which keeps its place and size as every other control does;
  // the dialog grows to hold it.
  suggestButton_->move(bevelRight + 8, 75 + (22 - suggestButton_->height()) / 2);
  const int dialogWidth = std::max(width, right(suggestButton_) + 8);
  setFixedSize(dialogWidth, kDesignHeight);
  if (!isRightToLeft()) return;
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isWindow()) continue;
    designLefts_.insert(control, control->x());
    control->move(dialogWidth - control->x() - control->width(), control->y());
  }
}

void SettingsDialog::createDateOfBirthRow() {
  dateOfBirthCaption_ = MakeLabel(this, tr("Date of Birth :"), 16, 40);
  // The design's text, never seen: the window's show handler puts the
  // locale's format in its place before the dialog can open.
  dateFormatLabel_ = MakeLabel(this, QStringLiteral("(DD-MM-YYYY)"), 213, 40);
  dateFormatLabel_->setObjectName(QStringLiteral("dateFormatLabel"));
  dateFormat_ = dateFormatLabel_->text();
}

void SettingsDialog::createLifeExpectancyRow() {
  lifeExpectancyCaption_ = MakeLabel(this, tr("Life Expectancy :"), 16, 80);
  yearsLabel_ = MakeLabel(this, tr("(Years)"), 213, 80);
}

void SettingsDialog::createTextBoxes() {
  // Each box lays its text out in the desktop's font the moment it is made:
  // a font file the main window does not use, loaded here, when the dialog
  // first opens, rather than before the main window can show.
  dateOfBirthEdit_ = new LimitedLineEdit(10, this);
  dateOfBirthEdit_->setObjectName(QStringLiteral("dateOfBirthEdit"));
  dateOfBirthEdit_->setGeometry(120, 36, 81, 20);
  dateOfBirthEdit_->setAccessibleName(tr("Date of birth"));
  dateOfBirthEdit_->setAccessibleDescription(dateFormat_);
  dateOfBirthEdit_->setText(std::exchange(dateOfBirth_, QString()));
  dateOfBirthCaption_->setBuddy(dateOfBirthEdit_);
  connect(dateOfBirthEdit_, &QLineEdit::textChanged, this, [this] { dateOffered_ = false; });

  lifeExpectancySpin_ = new SpinEdit(kMinLifeExpectancy, kMaxLifeExpectancy, this);
  lifeExpectancySpin_->setObjectName(QStringLiteral("lifeExpectancySpin"));
  lifeExpectancySpin_->setGeometry(121, 75, 56, 22);
  lifeExpectancySpin_->setValue(lifeExpectancy_);
  lifeExpectancySpin_->setDecimalSeparator(QLatin1Char(CurrentLocale().decimalSeparator));
  lifeExpectancySpin_->setAccessibleName(tr("Life expectancy in years"));
  lifeExpectancySpin_->setAccessibleDescription(yearsLabel_->text());
  lifeExpectancyCaption_->setBuddy(lifeExpectancySpin_);

  setTabOrder(dateOfBirthEdit_, lifeExpectancySpin_);
  setTabOrder(lifeExpectancySpin_, suggestButton_);
  QWidget* previous = suggestButton_;
  for (GroupedRadioButton* radio : formatRadios_) setTabOrder(std::exchange(previous, radio), radio);
  setTabOrder(previous, okButton_);
  connect(lifeExpectancySpin_, &SpinEdit::textChanged, this, &SettingsDialog::tellEdited);
}

void SettingsDialog::createFormatButtons() {
  formatGroup_ = new QGroupBox(tr("Date Output Formats :"), this);
  formatGroup_->setObjectName(QStringLiteral("formatGroup"));
  formatGroup_->setGeometry(16, 112, 289, 65);
  // Made after the group, so that it is released after it.
  auto* titleStyle = new WholeTitleStyle;
  titleStyle->setParent(this);
  formatGroup_->setStyle(titleStyle);

  // The buttons belong to the dialog, drawn over the frame, so that the frame
  // does not make them exclusive.
  for (int i = 0; i < int(kOutputFormats.size()); ++i) {
    auto* radio = new GroupedRadioButton(formatButtonText(kOutputFormats[i]), this);
    radio->setObjectName(QLatin1String(kFormatButtons[i].objectName));
    radio->setGeometry(24, 132 + 20 * i, kFormatButtons[i].designWidth, 17);
    radio->setGroupFrame(formatGroup_);
    formatRadios_.append(radio);
  }
  if (QApplication::style()->name() == QLatin1String("fusion")) {
    // Made after the buttons, so that it is released after them.
    auto* style = new VisibleRadioStyle;
    style->setParent(this);
    for (GroupedRadioButton* radio : formatRadios_) radio->setStyle(style);
  }
  for (GroupedRadioButton* radio : formatRadios_) {
    radio->setGroup(formatRadios_);
    connect(radio, &QAbstractButton::toggled, this, &SettingsDialog::tellEdited);
  }
}

QString SettingsDialog::formatButtonText(OutputFormat format) {
  switch (format) {
    case OutputFormat::Colon:
      return tr("Seperate Date output with ':'.");
    case OutputFormat::Letters:
      return tr("Seperate Date output with 'y', 'd', 'h', 'm', 's'.");
  }
  return {};
}

void SettingsDialog::createOKButton() {
  okButton_ = makeOKButton(128, 200);
  okButton_->setObjectName(QStringLiteral("okButton"));
  connect(okButton_, &QPushButton::clicked, this, &SettingsDialog::confirmAndClose);
}

void SettingsDialog::createSuggestButton() {
  suggestButton_ = new QPushButton(tr("&Suggest..."), this);
  suggestButton_->setObjectName(QStringLiteral("suggestButton"));
  suggestButton_->setAccessibleName(tr("Suggest a life expectancy"));
  suggestButton_->setAccessibleDescription(tr("From the United Nations' life tables"));
  suggestButton_->setAutoDefault(false);
  suggestButton_->move(8 + 305 + 8, 75);
  // From the event loop, after the click has returned: a screen reader's
  // press answers at once rather than when the suggestion closes.
  connect(suggestButton_, &QPushButton::clicked, this, &SettingsDialog::suggestFromLifeTables, Qt::QueuedConnection);
}

void SettingsDialog::suggestFromLifeTables() {
  // The tables and the countries' names are read now, not at start-up.
  if (!lifeTableDialog_) lifeTableDialog_ = new LifeTableDialog(this);
  lifeTableDialog_->setUp(dateOfBirthText(), usedLifeTableChoice_ ? usedLifeTableChoice_ : lifeTableChoice_);
  if (lifeTableDialog_->exec() != QDialog::Accepted) return;
  const std::optional<int32_t> years = lifeTableDialog_->suggestedYears();
  if (!years) return;
  usedLifeTableChoice_ = lifeTableDialog_->choice();
  setLifeExpectancy(*years);
}

void SettingsDialog::confirmAndClose() {
  // The modal result is OK before the handler runs: the dialog closes
  // whatever the check finds.
  setResult(QDialog::Accepted);
  Guarded([this] { confirm(); });
  // The choices of a suggestion used are kept from the close on.
  if (usedLifeTableChoice_) lifeTableChoice_ = std::exchange(usedLifeTableChoice_, std::nullopt);
  emit settingsConfirmed(settings());
  accept();
}

void SettingsDialog::reject() { confirmAndClose(); }

QString SettingsDialog::dateOfBirthText() const { return dateOfBirthEdit_ ? dateOfBirthEdit_->text() : dateOfBirth_; }

void SettingsDialog::setDateOfBirthText(const QString& text) {
  if (dateOfBirthEdit_) {
    dateOfBirthEdit_->setText(text);
  } else {
    // As the box's own change of text does.
    if (dateOfBirth_ != text) dateOffered_ = false;
    dateOfBirth_ = text;
  }
}

void SettingsDialog::offerDateOfBirth(const QString& text) {
  setDateOfBirthText(text);
  dateOffered_ = true;
}

int32_t SettingsDialog::lifeExpectancy() const {
  return lifeExpectancySpin_ ? lifeExpectancySpin_->value() : lifeExpectancy_;
}

void SettingsDialog::setLifeExpectancy(int32_t years) {
  if (lifeExpectancySpin_) {
    lifeExpectancySpin_->setValue(years);
  } else {
    lifeExpectancy_ = std::clamp(years, kMinLifeExpectancy, kMaxLifeExpectancy);
    tellEdited();
  }
}

void SettingsDialog::tellEdited() {
  if (!applying_) emit settingsEdited(settings());
}

std::optional<OutputFormat> SettingsDialog::outputFormat() const {
  for (int i = 0; i < formatRadios_.size(); ++i)
    if (formatRadios_[i]->isChecked()) return kOutputFormats[i];
  return std::nullopt;
}

void SettingsDialog::showDateFormat(const QString& format) {
  // The program writes dates of birth with the year in full; the label shows
  // the form the box holds, in the letters of the user's language.
  dateFormatLabel_->setText(
      QString::fromStdString(ReadableDateFormat(FullYearDateFormat(format.toStdString()), TranslatedFormatLetters())));
  dateFormat_ = dateFormatLabel_->text();
  if (contentsLaidOut()) {
    FitToText(dateFormatLabel_);
    layOut();
    dateOfBirthEdit_->setAccessibleDescription(dateFormat_);
  }
}

void SettingsDialog::setSettings(ClockSettings settings) {
  applying_ = true;
  confirmedDateOfBirth_ = QString::fromStdString(settings.dateOfBirth);
  lifeTableChoice_ = settings.lifeTableChoice;
  usedLifeTableChoice_.reset();
  setLifeExpectancy(settings.lifeExpectancy);
  // In order, unchecking as well: checking one button unchecks the others.
  for (int i = 0; i < formatRadios_.size(); ++i)
    formatRadios_[i]->setChecked(settings.outputFormat == kOutputFormats[i]);
  applying_ = false;
}

ClockSettings SettingsDialog::settings() const {
  ClockSettings settings;
  settings.dateOfBirth = confirmedDateOfBirth_.toStdString();
  // A save while the dialog is open may find a number still being typed.
  settings.lifeExpectancy = std::clamp(lifeExpectancy(), kMinLifeExpectancy, kMaxLifeExpectancy);
  settings.outputFormat = outputFormat();
  settings.lifeTableChoice = lifeTableChoice_;
  return settings;
}

void SettingsDialog::rememberOpeningDate() {
  snapshot_ = dateOfBirthText();
  snapshotOffered_ = dateOffered_;
}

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

void SettingsDialog::confirm() {
  // As leaving the box for another control would: a close with the focus
  // still in it must not hand on a number outside the range.
  if (lifeExpectancySpin_) lifeExpectancySpin_->setValue(lifeExpectancySpin_->value());
  try {
    ParseShortDate(dateOfBirthText().toStdString());
    // The clock's offer reads, but only the user's own date replaces theirs.
    if (!dateOffered_) confirmedDateOfBirth_ = dateOfBirthText();
    return;
  } catch (const EConvertError& error) {
    ShowPlainMessage(ErrorText(error));
    setDateOfBirthText(snapshot_);
    dateOffered_ = snapshotOffered_;
  }
  // The text the box gives back may itself be one that does not read (the
  // file's, under another locale) or the clock's offer; then the last
  // confirmed date stays.
  if (!dateOffered_ && ReadsAsDate(dateOfBirthText())) confirmedDateOfBirth_ = dateOfBirthText();
}

}  // namespace orvanta

// How the windows look in whatever fonts and colours the desktop has: no text
// cut or covered, and every text readable on its background under a light
// and a dark palette. Runs once with the machine's fonts and once with a
// fontconfig that knows only DejaVu; EXPECTED_FAMILY names the face the
// design's faces must map to in each run. Runs again at each of the scale
// factors desktops offer (QT_SCALE_FACTOR), started as the program starts,
// and in each shipped language: the translations for the language the
// environment names are installed, and EXPECTED_TRANSLATION names the one
// that must be (empty for the program's own English).
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/scale.h"
#include "app/value_label.h"
#include "dialogs/about_dialog.h"
#include "dialogs/help_dialog.h"
#include "fixture.h"
#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"
#include "settings/controls.h"
#include "settings/settings_dialog.h"
#include "settings/store/stored_settings.h"
#include "tests/e2e/contrast.h"

using namespace orvanta;
using orvanta::testing::aboutDialog;
using orvanta::testing::Child;
using orvanta::testing::Contrast;
using orvanta::testing::helpDialog;
using orvanta::testing::InkContrast;
using orvanta::testing::mainWindow;
using orvanta::testing::OnNextModal;
using orvanta::testing::Program;
using orvanta::testing::ScopedEnv;
using orvanta::testing::ScopedTranslations;
using orvanta::testing::settingsDialog;

namespace {

// What the window shows in the given rectangle of one of its widgets.
QImage Shot(QWidget* widget, const QRect& area) {
  QWidget* window = widget->window();
  return window->grab(QRect(widget->mapTo(window, area.topLeft()), area.size())).toImage();
}

// A whole window as it paints itself at its device's scale, in device
// pixels: the drawing the window system gets and a screenshot shows.
QImage AsPainted(QWidget* window) {
  if (!QTest::qWaitForWindowExposed(window)) return QImage();
  return window->grab().toImage();
}

// The given rectangle of a widget in its window's device pixels.
QRect DeviceArea(const QWidget* widget, const QRect& area) {
  const qreal ratio = widget->window()->devicePixelRatioF();
  const QRectF logical(widget->mapTo(widget->window(), area.topLeft()), area.size());
  return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
}

// A palette like the dark desktop themes: light text on a dark grey.
QPalette DarkPalette() {
  QPalette dark;
  const QColor window(0x35, 0x35, 0x35), text(0xee, 0xee, 0xec), base(0x2d, 0x2d, 0x2d);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, text);
    dark.setColor(group, QPalette::Base, base);
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, text);
    dark.setColor(group, QPalette::Button, window);
    dark.setColor(group, QPalette::ButtonText, text);
    dark.setColor(group, QPalette::Light, window.lighter(150));
    dark.setColor(group, QPalette::Midlight, window.lighter(125));
    dark.setColor(group, QPalette::Mid, window.darker(120));
    dark.setColor(group, QPalette::Dark, window.darker(150));
    dark.setColor(group, QPalette::Shadow, Qt::black);
    dark.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    dark.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  return dark;
}

// The application palette for as long as it lives.
class ScopedPalette {
 public:
  explicit ScopedPalette(const QPalette& palette) : old_(QApplication::palette()) { QApplication::setPalette(palette); }
  ~ScopedPalette() { QApplication::setPalette(old_); }

 private:
  QPalette old_;
};

QRect TextArea(QRadioButton* radio) {
  QStyleOptionButton option;
  option.initFrom(radio);
  option.text = radio->text();
  return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
}

QRect IndicatorArea(QRadioButton* radio) {
  QStyleOptionButton option;
  option.initFrom(radio);
  return radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
}

QRect TitleArea(QGroupBox* group) {
  QStyleOptionGroupBox option;
  option.initFrom(group);
  option.text = group->title();
  option.textAlignment = group->alignment();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  option.lineWidth = 1;
  return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
}

// The boxes set their fonts and sizes when they first open; they are looked
// at as the user first sees them.
void OpenBoxes() {
  for (QWidget* box :
       {static_cast<QWidget*>(settingsDialog), static_cast<QWidget*>(aboutDialog), static_cast<QWidget*>(helpDialog)})
    box->show();
}

// Every text of the three windows that stands on the window's own colour.
QList<QLabel*> PlainLabels() {
  QList<QLabel*> labels;
  for (QWidget* window : {static_cast<QWidget*>(mainWindow), static_cast<QWidget*>(settingsDialog),
                          static_cast<QWidget*>(aboutDialog), static_cast<QWidget*>(helpDialog)})
    for (QLabel* label : window->findChildren<QLabel*>())
      if (label->parentWidget() != Child<QWidget>(mainWindow, "valuePanel") && !label->text().isEmpty())
        labels << label;
  return labels;
}

QString Describe(const QWidget* widget) {
  const auto* label = qobject_cast<const QLabel*>(widget);
  return QStringLiteral("%1 '%2' at %3,%4 %5x%6")
      .arg(widget->metaObject()->className(), label ? label->text() : widget->objectName())
      .arg(widget->x())
      .arg(widget->y())
      .arg(widget->width())
      .arg(widget->height());
}

// Fails when two of the widgets share a pixel.
void CheckApart(const QList<QWidget*>& widgets) {
  for (qsizetype i = 0; i < widgets.size(); ++i)
    for (qsizetype j = i + 1; j < widgets.size(); ++j)
      QVERIFY2(!widgets[i]->geometry().intersects(widgets[j]->geometry()),
               qPrintable(Describe(widgets[i]) + QStringLiteral(" overlaps ") + Describe(widgets[j])));
}

void CheckInside(const QWidget* inner, const QRect& outer) {
  QVERIFY2(outer.contains(inner->geometry()),
           qPrintable(Describe(inner) + QStringLiteral(" sticks out of %1x%2").arg(outer.width()).arg(outer.height())));
}

// A label shows its whole text: a line as wide as the text and as tall as
// the font, a wrapping one as tall as its lines at its width.
void CheckWhole(const QLabel* label) {
  const QFontMetrics metrics = label->fontMetrics();
  if (label->wordWrap()) {
    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
             qPrintable(Describe(label) + QStringLiteral(" needs %1 high").arg(label->heightForWidth(label->width()))));
    return;
  }
  QVERIFY2(
      label->width() >= metrics.horizontalAdvance(label->text()) && label->height() >= metrics.height(),
      qPrintable(Describe(label) +
                 QStringLiteral(" needs %1x%2").arg(metrics.horizontalAdvance(label->text())).arg(metrics.height())));
}

// A button's caption, and its glyph, fit inside its frame.
void CheckButtonText(const QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
  const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) + glyph;
  QVERIFY2(contents.width() >= needed, qPrintable(Describe(button) + QStringLiteral(" needs %1").arg(needed)));
}

// The texts of a box's page whole, apart and on the page; the page and the
// OK button apart and in the box.
void CheckPage(QWidget* box, QWidget* page) {
  QList<QWidget*> parts;
  for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    CheckWhole(label);
    CheckInside(label, page->rect());
    parts << label;
  }
  CheckApart(parts);
  auto* ok = Child<QPushButton>(box, "okButton");
  CheckButtonText(ok);
  CheckApart({page, ok});
  CheckInside(page, box->rect());
  CheckInside(ok, box->rect());
}

}  // namespace

class LookTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase() { translations_.reset(); }
  void designFacesMapToTheExpectedFace();
  void mainWindowCaptionsAreWholeAndClearOfThePanel();
  void settingsDialogTextsAreWholeAndClearOfEachOther();
  void helpAndAboutTextsAreWholeAndClearOfEachOther();
  void messageBoxesShowTheirWholeTexts();
  void textsReadUnderALightAndADarkPalette_data();
  void textsReadUnderALightAndADarkPalette();
  void uncheckedRadioCirclesStayVisible_data();
  void uncheckedRadioCirclesStayVisible();
  void everyTextShowsWhereItsControlStands();
  void scaleFactorsQtCannotDrawAtAreHeldBack_data();
  void scaleFactorsQtCannotDrawAtAreHeldBack();
  void mainWindowSizeIsFixedAtTheSizeTheTickSets();
  void mainWindowKeepsItsSizeWhicheverDigitsTheTickShows();
  void dialogsHaveTheirCaptionBarButtonsAndOwner();
  void okButtonsDrawTheirCaptionsInside();

 public:
  // Before the application object, as the program's entry does.
  static void initMain() { KeepScaleDrawable(); }

 private:
  std::optional<ScopedTranslations> translations_;
};

void LookTest::initTestCase() {
  translations_.emplace();
  QCOMPARE(translations_->language(), qEnvironmentVariable("EXPECTED_TRANSLATION"));
  // Right to left in the languages read so and with -reverse; every check
  // below holds in either direction.
  QCOMPARE(QGuiApplication::layoutDirection() == Qt::RightToLeft,
           qEnvironmentVariable("EXPECTED_DIRECTION") == QLatin1String("RTL"));
}

void LookTest::designFacesMapToTheExpectedFace() {
  const QString named = qEnvironmentVariable("EXPECTED_FAMILY");
  QVERIFY2(!named.isEmpty(), "EXPECTED_FAMILY is not set");
  // Where the face has a name in the user's language, the font system gives
  // that one (WenQuanYi Micro Hei is "文泉驿微米黑" in Chinese).
  const QString expected = QFontInfo(QFont(named)).family();
  QVERIFY2(QFontDatabase::families().contains(expected), qPrintable(expected + QStringLiteral(" is not installed")));
  for (const char* design : {"Arial", "MS Sans Serif", "System"}) {
    QCOMPARE(DesignFamily(QString::fromLatin1(design)), expected);
    QCOMPARE(QFontInfo(DesignFont(QString::fromLatin1(design), 11, true)).family(), expected);
  }
}

void LookTest::mainWindowCaptionsAreWholeAndClearOfThePanel() {
  Program program;
  program.start();
  mainWindow->onTick();
  QList<QWidget*> row;
  for (const char* name : {"dateTimeCaption", "timeLeftCaption", "ageCaption"}) {
    auto* caption = Child<QLabel>(mainWindow, name);
    QVERIFY2(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()),
             qPrintable(Describe(caption)));
    row << caption;
  }
  auto* panel = Child<QWidget>(mainWindow, "valuePanel");
  row << panel;
  CheckApart(row);
  for (QWidget* widget : row) CheckInside(widget, mainWindow->centralWidget()->rect());
  // The captions stand before the panel in the reading direction, each value
  // whole in the panel, at the side a line of the window's direction starts.
  const bool mirrored = mainWindow->isRightToLeft();
  for (QWidget* caption : row.mid(0, 3)) QCOMPARE(caption->x() > panel->x(), mirrored);
  for (const char* name : {"dateTimeValue", "timeLeftValue", "ageValue"}) {
    auto* value = Child<ValueLabel>(mainWindow, name);
    CheckInside(value, panel->rect());
    const int start = mirrored ? panel->width() - value->x() - value->width() : value->x();
    QCOMPARE(start, 12);
    const QRect last = value->characterRect(int(value->text().size()) - 1);
    QVERIFY2(value->rect().contains(last), qPrintable(Describe(value)));
  }
}

void LookTest::settingsDialogTextsAreWholeAndClearOfEachOther() {
  Program program;
  program.start();  // the show handler puts the locale's format into its label
  OpenBoxes();
  QList<QWidget*> controls;
  for (QLabel* label : settingsDialog->findChildren<QLabel*>()) {
    QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), qPrintable(Describe(label)));
    controls << label;
  }
  auto* group = Child<QGroupBox>(settingsDialog, "formatGroup");
  for (const char* name : {"colonRadio", "lettersRadio"}) {
    auto* radio = Child<QRadioButton>(settingsDialog, name);
    QVERIFY2(TextArea(radio).width() >= radio->fontMetrics().horizontalAdvance(radio->text()),
             qPrintable(Describe(radio)));
    CheckInside(radio, group->geometry());
    controls << radio;
  }
  QVERIFY2(TitleArea(group).width() >= group->fontMetrics().horizontalAdvance(group->title()),
           qPrintable(QStringLiteral("group title %1 wide, needs %2 (%3)")
                          .arg(TitleArea(group).width())
                          .arg(group->fontMetrics().horizontalAdvance(group->title()))
                          .arg(group->title())));
  controls << Child<QWidget>(settingsDialog, "dateOfBirthEdit") << Child<QWidget>(settingsDialog, "lifeExpectancySpin")
           << Child<QWidget>(settingsDialog, "okButton");
  CheckApart(controls);
  const QRect bevel = Child<QWidget>(settingsDialog, "controlsFrame")->geometry();
  CheckInside(group, bevel);
  for (QWidget* control : controls)
    if (control->y() < bevel.bottom()) CheckInside(control, bevel);
  for (QWidget* control : controls) CheckInside(control, settingsDialog->rect());
  CheckInside(Child<QWidget>(settingsDialog, "controlsFrame"), settingsDialog->rect());
  QCOMPARE(settingsDialog->minimumSize(), settingsDialog->maximumSize());
}

void LookTest::helpAndAboutTextsAreWholeAndClearOfEachOther() {
  Program program;
  program.start();
  OpenBoxes();
  CheckPage(helpDialog, Child<QWidget>(helpDialog, "page"));
  CheckPage(aboutDialog, Child<QWidget>(aboutDialog, "contentPanel"));
}

// The boxes' own words in their buttons, and a sentence of the program's
// in the box's text, whole.
void LookTest::messageBoxesShowTheirWholeTexts() {
  Program program;
  program.start();
  const auto check = [](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    const auto* label = Child<QLabel>(box, "qt_msgbox_label");
    QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(Describe(label)));
    CheckInside(label, box->rect());
    for (QAbstractButton* button : box->buttons()) {
      CheckButtonText(button);
      CheckInside(button, box->rect());
    }
    box->buttons().first()->click();
  };
  OnNextModal(check);
  ShowInformation(QString::fromStdString(mainWindow->texts().dead));
  OnNextModal(check);
  ShowPlainMessage(QString::fromStdString(mainWindow->texts().invalidDate));
  // A save with nowhere to write: the error box.
  mainWindow->setSettingsFile(std::string());
  OnNextModal(check);
  Guarded([] { mainWindow->close(); });
}

void LookTest::textsReadUnderALightAndADarkPalette_data() {
  QTest::addColumn<bool>("dark");
  QTest::newRow("light") << false;
  QTest::newRow("dark") << true;
}

void LookTest::textsReadUnderALightAndADarkPalette() {
  QFETCH(bool, dark);
  ScopedPalette palette(dark ? DarkPalette() : QApplication::style()->standardPalette());
  Program program;
  program.start();
  settingsDialog->setDateOfBirthText(QString());
  settingsDialog->setSettings([] {
    ClockSettings settings;
    settings.outputFormat = std::nullopt;
    return settings;
  }());
  OpenBoxes();

  for (QLabel* label : PlainLabels())
    QVERIFY2(InkContrast(Shot(label, label->rect())) >= 4.5,
             qPrintable(Describe(label) + QStringLiteral(": %1").arg(InkContrast(Shot(label, label->rect())))));
  for (const char* name : {"colonRadio", "lettersRadio"}) {
    auto* radio = Child<QRadioButton>(settingsDialog, name);
    QVERIFY2(InkContrast(Shot(radio, TextArea(radio))) >= 4.5, qPrintable(Describe(radio)));
  }
  auto* group = Child<QGroupBox>(settingsDialog, "formatGroup");
  QVERIFY2(InkContrast(Shot(group, TitleArea(group))) >= 4.5,
           qPrintable(QStringLiteral("group title: %1").arg(InkContrast(Shot(group, TitleArea(group))))));
}

void LookTest::uncheckedRadioCirclesStayVisible_data() { textsReadUnderALightAndADarkPalette_data(); }

void LookTest::uncheckedRadioCirclesStayVisible() {
  QFETCH(bool, dark);
  ScopedPalette palette(dark ? DarkPalette() : QApplication::style()->standardPalette());
  Program program;
  program.start();
  auto* colon = Child<QRadioButton>(settingsDialog, "colonRadio");
  auto* letters = Child<QRadioButton>(settingsDialog, "lettersRadio");
  letters->setChecked(true);
  QVERIFY(!colon->isChecked());
  OpenBoxes();
  // A user interface part needs 3:1 against what surrounds it.
  const double contrast = InkContrast(Shot(colon, IndicatorArea(colon)));
  QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("unchecked circle: %1").arg(contrast)));
}

// Each text where its control stands, in the window's own picture: a
// control painted out of place or clipped away leaves only background there.
void LookTest::everyTextShowsWhereItsControlStands() {
  ScopedPalette palette(QApplication::style()->standardPalette());
  Program program;
  program.start();
  mainWindow->onTick();
  OpenBoxes();
  QList<QPair<QWidget*, QRect>> texts;
  for (const char* name :
       {"dateTimeCaption", "timeLeftCaption", "ageCaption", "dateTimeValue", "timeLeftValue", "ageValue"}) {
    auto* widget = Child<QWidget>(mainWindow, name);
    texts.append({widget, widget->rect()});
  }
  for (QLabel* label : settingsDialog->findChildren<QLabel*>()) texts.append({label, label->rect()});
  for (const char* name : {"colonRadio", "lettersRadio"}) {
    auto* radio = Child<QRadioButton>(settingsDialog, name);
    texts.append({radio, TextArea(radio)});
  }
  auto* group = Child<QGroupBox>(settingsDialog, "formatGroup");
  texts.append({group, TitleArea(group)});
  // The boxes' texts, on their own background, and the button's caption.
  for (const char* name : {"dateOfBirthEdit", "lifeExpectancySpin", "okButton"}) {
    auto* widget = Child<QWidget>(settingsDialog, name);
    texts.append({widget, widget->rect()});
  }
  QHash<QWidget*, QImage> pictures;
  for (QWidget* window : {static_cast<QWidget*>(mainWindow), static_cast<QWidget*>(settingsDialog)}) {
    pictures.insert(window, AsPainted(window));
    QVERIFY2(!pictures[window].isNull(), qPrintable(window->objectName() + QStringLiteral(" was not exposed")));
  }
  for (const auto& [widget, area] : texts) {
    const QImage& picture = pictures[widget->window()];
    const QRect device = DeviceArea(widget, area);
    QVERIFY2(picture.rect().contains(device), qPrintable(Describe(widget) + QStringLiteral(" is off the picture")));
    const double contrast = InkContrast(picture.copy(device));
    QVERIFY2(contrast >= 4.5, qPrintable(Describe(widget) + QStringLiteral(" shows at %1:1").arg(contrast)));
  }
}

void LookTest::scaleFactorsQtCannotDrawAtAreHeldBack_data() {
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<bool>("heldBack");
  QTest::newRow("unset") << QByteArray() << false;
  QTest::newRow("empty") << QByteArray("") << false;
  QTest::newRow("not a number") << QByteArray("small") << false;
  QTest::newRow("1") << QByteArray("1") << false;
  QTest::newRow("1.25") << QByteArray("1.25") << false;
  QTest::newRow("2") << QByteArray(" 2 ") << false;
  QTest::newRow("0.75") << QByteArray("0.75") << true;
  QTest::newRow("0.999") << QByteArray("0.999") << true;
  QTest::newRow("0") << QByteArray("0") << true;
  QTest::newRow("negative") << QByteArray("-1") << true;
  QTest::newRow("nan") << QByteArray("nan") << true;
}

void LookTest::scaleFactorsQtCannotDrawAtAreHeldBack() {
  QFETCH(QByteArray, value);
  QFETCH(bool, heldBack);
  QCOMPARE(UndrawableScaleFactor(value).has_value(), heldBack);
  // Held back only while an application object starts: the programs the
  // Help menu starts get the user's value.
  const ScopedEnv factor("QT_SCALE_FACTOR", value.isNull() ? std::nullopt : std::optional(value.toStdString()));
  KeepScaleDrawable();
  QCOMPARE(qgetenv("QT_SCALE_FACTOR"), value);
}

void LookTest::mainWindowSizeIsFixedAtTheSizeTheTickSets() {
  Program program;
  program.start();
  settingsDialog->setDateOfBirthText(QStringLiteral("1/1/1960"));
  mainWindow->onTick();
  const QSize colonSize = mainWindow->size();
  QCOMPARE(mainWindow->minimumSize(), colonSize);
  QCOMPARE(mainWindow->maximumSize(), colonSize);

  // A longer text: the fixed size follows.
  Child<QRadioButton>(settingsDialog, "lettersRadio")->setChecked(true);
  mainWindow->onTick();
  QVERIFY(mainWindow->width() > colonSize.width());
  QCOMPARE(mainWindow->minimumSize(), mainWindow->size());
  QCOMPARE(mainWindow->maximumSize(), mainWindow->size());
  const QFrame* panel = Child<QFrame>(mainWindow, "valuePanel");
  // The panel keeps the captions' margin from the window's far side.
  const int farMargin =
      mainWindow->isRightToLeft() ? panel->x() : mainWindow->clientWidth() - panel->x() - panel->width();
  QCOMPARE(farMargin, 8);
}

// In a 24-hour clock the date and time ends in the seconds' digit, whose ink
// differs from one digit to the next while its advance does not: over a
// minute of ticks, in both formats, the window keeps one size.
void LookTest::mainWindowKeepsItsSizeWhicheverDigitsTheTickShows() {
  struct Locale {
    const char* name;
    char separator;
    const char* shortDate;
    const char* dateOfBirth;
  };
  using namespace std::chrono;
  for (const Locale& locale :
       {Locale{"German", '.', "dd.MM.yyyy", "14.03.1990"}, Locale{"French", '/', "dd/MM/yyyy", "14/03/1990"}}) {
    LocaleValues values;
    values.dateSeparator = locale.separator;
    values.shortDateFormat = locale.shortDate;
    values.twentyFourHour = 1;
    values.leadingZeroHours = 1;
    Program program;
    // After the program's own default locale, so that this one wins.
    const orvanta::testing::ScopedLocaleValues scoped(values);
    program.clock.set(year{2027} / January / 2, 13, 45, 0);
    program.start();
    settingsDialog->setDateOfBirthText(QString::fromLatin1(locale.dateOfBirth));
    for (const char* format : {"colonRadio", "lettersRadio"}) {
      Child<QRadioButton>(settingsDialog, format)->setChecked(true);
      mainWindow->onTick();
      const QSize first = mainWindow->size();
      for (int second = 1; second < 60; ++second) {
        program.clock.set(year{2027} / January / 2, 13, 45, second);
        mainWindow->onTick();
        QVERIFY2(mainWindow->size() == first,
                 qPrintable(QStringLiteral("%1, %2: %3x%4 at %5, %6x%7 at 13:45:00")
                                .arg(QLatin1String(locale.name), QLatin1String(format))
                                .arg(mainWindow->width())
                                .arg(mainWindow->height())
                                .arg(Child<ValueLabel>(mainWindow, "dateTimeValue")->text())
                                .arg(first.width())
                                .arg(first.height())));
      }
    }
  }
}

void LookTest::dialogsHaveTheirCaptionBarButtonsAndOwner() {
  Program program;
  for (QWidget* box : {static_cast<QWidget*>(settingsDialog), static_cast<QWidget*>(helpDialog)}) {
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(box->parentWidget(), static_cast<QWidget*>(mainWindow));
  }
  const Qt::WindowFlags about = aboutDialog->windowFlags();
  QVERIFY(about & Qt::CustomizeWindowHint);
  QVERIFY(!(about & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                     Qt::WindowSystemMenuHint)));
  QCOMPARE(aboutDialog->parentWidget(), static_cast<QWidget*>(mainWindow));
}

// The glyph and the caption stand clear of the button's sides, in either
// direction: a caption placed for the other direction runs over one side.
void LookTest::okButtonsDrawTheirCaptionsInside() {
  ScopedPalette palette(QApplication::style()->standardPalette());
  Program program;
  program.start();
  OpenBoxes();
  for (QWidget* box :
       {static_cast<QWidget*>(settingsDialog), static_cast<QWidget*>(aboutDialog), static_cast<QWidget*>(helpDialog)}) {
    const QImage picture = AsPainted(box);
    QVERIFY2(!picture.isNull(), qPrintable(box->objectName() + QStringLiteral(" was not exposed")));
    auto* ok = Child<QPushButton>(box, "okButton");
    for (const int left : {3, ok->width() - 6}) {
      const double ink = InkContrast(picture.copy(DeviceArea(ok, QRect(left, 4, 3, ok->height() - 8))));
      QVERIFY2(ink < 2.0, qPrintable(Describe(ok) +
                                     QStringLiteral(" in %1: ink at its side, %2:1").arg(box->objectName()).arg(ink)));
    }
  }
}

QTEST_MAIN(LookTest)
#include "look_test.moc"

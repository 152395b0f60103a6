#include "app/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "app/forms.h"
#include "app/value_label.h"
#include "dialogs/about_box.h"
#include "dialogs/help_box.h"
#include "dialogs/text_files.h"
#include "platform/date_text.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locale_values.h"
#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"
#include "settings/options_setup.h"
#include "settings/stored_settings.h"

namespace orvanta {
namespace {

const QString kProductName = QStringLiteral("Orvanta v1.5");

QFont ArialFont(int pixels, bool bold) { return DesignFont(QStringLiteral("Arial"), pixels, bold); }

// The captions take the desktop's window text colour, like every other text
// on the window's own background. Each is at least as wide as its text
// measures in the font in use, so nothing of it is cut.
QLabel* MakeCaptionLabel(QWidget* parent, const QString& text, int top, const QString& hint) {
  auto* label = new QLabel(text, parent);
  label->setFont(ArialFont(11, false));
  label->move(8, top);
  label->adjustSize();
  const int textWidth = label->fontMetrics().horizontalAdvance(text);
  if (label->width() < textWidth) label->resize(textWidth, label->height());
  label->setToolTip(hint);
  return label;
}

// The design's panel stands 60 pixels right of the captions' left. A font
// that makes a caption wider moves the panel over by as much, and the
// caption keeps a few pixels clear of the panel's border.
constexpr int kDesignPanelLeft = 68;
constexpr int kCaptionGap = 4;

ValueLabel* MakeValueLabel(QWidget* panel, int top, const QString& hint, const QString& accessibleName) {
  auto* label = new ValueLabel(panel);
  label->setFont(ArialFont(13, true));
  label->setText(QStringLiteral("?????????"));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  label->setPalette(palette);
  label->move(12, top);
  label->setToolTip(hint);
  label->setAccessibleName(accessibleName);
  return label;
}

}  // namespace

TMainForm1::TMainForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainForm1"));
  // System menu, minimise and close; no maximise. Some window managers offer
  // maximise whatever the hints say; the fixed size (see setClientSize)
  // takes it away in all of them.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(DesignFont(QStringLiteral("System"), 13));
  setAttribute(Qt::WA_AlwaysShowToolTips);

  setCentralWidget(new QWidget(this));
  createCaptions();
  createValuePanel();
  createMenu();

  move(220, 274);
  setFixedSize(266, 135);
  lastCorner_ = pos();

  createTimer();
}

namespace {

const QString kTimeHint = QStringLiteral("How long you have to live in \"years:days:hh:mm:ss\" format.");
const QString kAgeHint = QStringLiteral("How old you are in \"years:days:hh:mm:ss\" format.");
const QString kDateHint = QStringLiteral("Current Date / Time in \"dd-mm-yy hh:mm:ss\" format.");

}  // namespace

void TMainForm1::createCaptions() {
  QWidget* client = centralWidget();
  Label1 = MakeCaptionLabel(client, QStringLiteral("Date / Time :"), 8, kDateHint);
  Time_Left_Label = MakeCaptionLabel(client, QStringLiteral("Time Left :"), 32, kTimeHint);
  Label3 = MakeCaptionLabel(client, QStringLiteral("Your Age :"), 56, kAgeHint);
  Label1->setObjectName(QStringLiteral("Label1"));
  Time_Left_Label->setObjectName(QStringLiteral("Time_Left_Label"));
  Label3->setObjectName(QStringLiteral("Label3"));
  Label1->setAccessibleName(QStringLiteral("Date and time"));
  Time_Left_Label->setAccessibleName(QStringLiteral("Time left"));
  Label3->setAccessibleName(QStringLiteral("Your age"));
}

void TMainForm1::createValuePanel() {
  Panel1 = new QFrame(centralWidget());
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setAutoFillBackground(true);
  QPalette black = Panel1->palette();
  black.setColor(QPalette::Window, Qt::black);
  Panel1->setPalette(black);
  int widestCaption = 0;
  for (const QLabel* caption : {Label1, Time_Left_Label, Label3})
    widestCaption = std::max(widestCaption, caption->x() + caption->width());
  Panel1->setGeometry(std::max(kDesignPanelLeft, widestCaption + kCaptionGap), 4, 180, 77);

  Current_Date_Label = MakeValueLabel(Panel1, 4, kDateHint, QStringLiteral("Date and time"));
  Time_Lable = MakeValueLabel(Panel1, 28, kTimeHint, QStringLiteral("Time left"));
  Age_Label = MakeValueLabel(Panel1, 52, kAgeHint, QStringLiteral("Your age"));
  Current_Date_Label->setObjectName(QStringLiteral("Current_Date_Label"));
  Time_Lable->setObjectName(QStringLiteral("Time_Lable"));
  Age_Label->setObjectName(QStringLiteral("Age_Label"));
  Label1->setBuddy(Current_Date_Label);
  Time_Left_Label->setBuddy(Time_Lable);
  Label3->setBuddy(Age_Label);
}

void TMainForm1::createTimer() {
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, [this, inErrorBox = false]() mutable {
    // Still one tick a second, but kept in step with the wall clock: a timer
    // left to itself drifts late and the shown seconds would now and then
    // jump by two. The next tick is set before this one runs: Qt fires no
    // timer again while its own timeout is being handled, so one set after a
    // tick that opens a box would stand the clock still until the box closes,
    // and a tick that took long would push the next one a second later.
    Timer1->start(NextTickDelayMs(CurrentClock().millisecondsOfDay()));
    // The general error box of one tick is enough: the ticks that run in its
    // loop do not pile more boxes on top of it.
    if (inErrorBox) return;
    try {
      Timer1Timer();
    } catch (...) {
      inErrorBox = true;
      Guarded([] { throw; });
      inErrorBox = false;
    }
  });
  Timer1->start();
}

void TMainForm1::createMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  Settings_Option = file->addAction(QStringLiteral("&Settings"));
  file->addSeparator();
  Exit_Option = file->addAction(QStringLiteral("E&xit"));

  QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
  Help_Option = help->addAction(QStringLiteral("&Help"));
  help->addSeparator();
  View_Readme_file_Option = help->addAction(QStringLiteral("&View Readme file"));
  View_Shareware_Catalog_Option = help->addAction(QStringLiteral("View &Shareware Catalog"));
  help->addSeparator();
  About_Option = help->addAction(QStringLiteral("&About"));
  Settings_Option->setObjectName(QStringLiteral("Settings_Option"));
  Exit_Option->setObjectName(QStringLiteral("Exit_Option"));
  Help_Option->setObjectName(QStringLiteral("Help_Option"));
  View_Readme_file_Option->setObjectName(QStringLiteral("View_Readme_file_Option"));
  View_Shareware_Catalog_Option->setObjectName(QStringLiteral("View_Shareware_Catalog_Option"));
  About_Option->setObjectName(QStringLiteral("About_Option"));

  // Each command runs from the event loop once whatever chose it has
  // returned: a menu click, a shortcut, or a screen reader's or test
  // driver's call through accessibility, which would otherwise get no answer
  // until the modal dialog the command opens had closed.
  const auto route = [this](QAction* action, void (TMainForm1::*handler)()) {
    connect(
        action, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); },
        Qt::QueuedConnection);
  };
  route(Settings_Option, &TMainForm1::SettingsOptionClick);
  route(Exit_Option, &TMainForm1::ExitOptionClick);
  route(Help_Option, &TMainForm1::HelpOptionClick);
  route(View_Readme_file_Option, &TMainForm1::View_Readme_file_OptionClick);
  route(View_Shareware_Catalog_Option, &TMainForm1::View_Shareware_Catalog_OptionClick);
  route(About_Option, &TMainForm1::AboutOptionClick);
}

int TMainForm1::clientWidth() const { return centralWidget()->width(); }
int TMainForm1::clientHeight() const { return centralWidget()->height(); }

void TMainForm1::setClientSize(int width, int height) {
  int menuHeight = menuBar()->heightForWidth(width);
  if (menuHeight < 0) menuHeight = menuBar()->sizeHint().height();
  const QSize wanted(width, height + menuHeight);
  // The size is the program's, set again at every tick: fixed, so that no
  // window manager offers a border to drag or a maximise that the next tick
  // would undo. Set only when it changes.
  if (size() != wanted || minimumSize() != wanted || maximumSize() != wanted) setFixedSize(wanted);
}

void TMainForm1::copySettingsToClock() {
  state_.dateOfBirthText = Options_Setup->dateOfBirthText().toStdString();
  state_.lifeExpectancy = static_cast<int16_t>(Options_Setup->lifeExpectancy());
}

void TMainForm1::setSettingsPath(const QString& path) { settingsFile_ = QFile::encodeName(path).toStdString(); }

namespace {

// Wayland tells a client neither where its window is nor lets it choose.
bool WindowPositionIsKnown() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

void TMainForm1::LoadSettings() {
  // Today's date is worked out before the file is read, so the default is
  // ready whatever the file holds. The year is written in full so that the
  // text reads back as the same day.
  const std::string todayText = ShortDateTextFullYear(CurrentDate());
  const StoredSettings stored = ReadStoredSettings(IniFile(settingsFile_), todayText);

  // The stored corner is the outer window's, frame included, as pos() reports
  // it when saving. The frame is not there yet while the window is being
  // shown, so the corner goes to the window system as the frame's, and the
  // window manager puts the frame there when it maps the window.
  move(x(), stored.windowTop);
  move(stored.windowLeft, y());
  setClientSize(stored.clientWidth, clientHeight());
  setClientSize(clientWidth(), stored.clientHeight);
  loadedPosition_ = QPoint(stored.windowLeft, stored.windowTop);
  if (QWindow* window = windowHandle()) window->setFramePosition(loadedPosition_);
  Options_Setup->applySettings(stored);
  Panel1->resize(stored.panelWidth, Panel1->height());
}

void TMainForm1::SaveSettings() {
  // Without a home there is no file to write: the same error as a file that
  // cannot be written, so the user learns the settings are not kept.
  if (settingsFile_.empty()) throw Exception("Unable to write to " + std::string(kSettingsFileName));
  StoredSettings stored;
  const QPoint corner = WindowPositionIsKnown() ? windowCorner() : loadedPosition_;
  stored.windowTop = corner.y();
  stored.windowLeft = corner.x();
  stored.clientWidth = clientWidth();
  stored.clientHeight = clientHeight();
  Options_Setup->collectSettings(stored);
  stored.panelWidth = Panel1->width();
  IniFile ini(settingsFile_);
  WriteStoredSettings(ini, stored);
}

void TMainForm1::FormShow() {
  LoadSettings();
  copySettingsToClock();

  SetApplicationTitle(kProductName);
  setWindowTitle(kProductName);
  setToolTip(QString());
  AboutBox->setWindowTitle(QStringLiteral("About ") + kProductName + QStringLiteral(" ..."));
  AboutBox->setProductName(kProductName);
  AboutBox->setToolTip(QString());
  // No start-up show command reaches a program here: the window opens normal.
  HelpBox->setWindowTitle(kProductName + QStringLiteral(" Help ..."));
  Options_Setup->setWindowTitle(kProductName + QStringLiteral(" Setup ..."));
  Options_Setup->showDateFormat(QString::fromStdString(CurrentLocale().sShortDate));
  state_.invalidDate = false;
}

void TMainForm1::showEvent(QShowEvent* event) {
  if (!formShown_) {
    formShown_ = true;
    Guarded([this] { FormShow(); });
  }
  QMainWindow::showEvent(event);
}

void TMainForm1::Timer1Timer() { RunTick(state_, *this); }

void TMainForm1::SettingsOptionClick() {
  Options_Setup->exec();
  copySettingsToClock();
  state_.invalidDate = false;
}

void TMainForm1::ExitOptionClick() { close(); }

void TMainForm1::HelpOptionClick() { HelpBox->exec(); }

void TMainForm1::AboutOptionClick() {
  // A stopped timer, not a zero interval: a Qt timer of interval 0 would fire
  // continuously.
  Timer1->stop();
  AboutBox->exec();
  copySettingsToClock();
  Timer1->start(1000);
}

void TMainForm1::View_Readme_file_OptionClick() { ViewTextFile(ReadmePath()); }

void TMainForm1::View_Shareware_Catalog_OptionClick() { ViewCatalog(AboutBox->productName()); }

bool TMainForm1::FormCloseQuery() {
  SaveSettings();
  return true;
}

void TMainForm1::FormClose() { SaveSettings(); }

void TMainForm1::closeEvent(QCloseEvent* event) {
  if (shuttingDown_) {
    event->accept();
    return;
  }
  // An error in either handler is shown and the window stays open.
  bool closing = false;
  Guarded([&] {
    if (!FormCloseQuery()) return;
    FormClose();
    closing = true;
  });
  if (closing)
    event->accept();
  else
    event->ignore();
}

std::string TMainForm1::saveForShutdown() {
  if (shuttingDown_) return shutdownError_;
  shuttingDown_ = true;
  // Until the window is first shown the controls hold their design values,
  // not the file's; writing them would wipe out what the user had.
  if (!formShown_) return shutdownError_;
  try {
    SaveSettings();
  } catch (const std::exception& error) {
    // Nobody is left to read a box: the caller tells it on standard error.
    // The old file stays whole.
    shutdownError_ = error.what();
  }
  return shutdownError_;
}

// Qt works the frame out afresh before it hands on a move or a resize, so
// the corner is taken then.
void TMainForm1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  lastCorner_ = pos();
}

void TMainForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  lastCorner_ = pos();
}

// A top-level window's x() and y() include the frame, and working the frame
// out may ask the X server; a shutdown save takes the corner last seen
// instead, since the server may be gone.
QPoint TMainForm1::windowCorner() const { return shuttingDown_ ? lastCorner_ : pos(); }

std::optional<OutputFormat> TMainForm1::outputFormat() { return Options_Setup->outputFormat(); }

// A label whose text is unchanged does nothing, so nothing repaints.
void TMainForm1::setTimeLeftText(const std::string& text) { Time_Lable->setText(QString::fromStdString(text)); }
void TMainForm1::setAgeText(const std::string& text) { Age_Label->setText(QString::fromStdString(text)); }
void TMainForm1::setCurrentDateText(const std::string& text) {
  Current_Date_Label->setText(QString::fromStdString(text));
}

void TMainForm1::setDateOfBirthBoxText(const std::string& text) {
  Options_Setup->setDateOfBirthText(QString::fromStdString(text));
}

void TMainForm1::showDateError(const std::string& message) { ShowPlainMessage(QString::fromStdString(message)); }

void TMainForm1::sizePanelToLabels() {
  int width = 0;
  for (const ValueLabel* label : {Current_Date_Label, Time_Lable, Age_Label})
    width = std::max(width, 2 * label->x() + label->width());
  if (Panel1->width() != width) Panel1->resize(width, Panel1->height());
}

void TMainForm1::sizeWindowToPanel() {
  setClientSize(Time_Left_Label->x() + Panel1->x() + Panel1->width(), 2 * Panel1->y() + Panel1->height());
}

}  // namespace orvanta

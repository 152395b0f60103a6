#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

#include "app/value_label.h"
#include "dialogs/about_dialog.h"
#include "dialogs/help_dialog.h"
#include "platform/dates/date_text.h"
#include "platform/dates/locale_values.h"
#include "platform/errors.h"
#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"
#include "platform/qt/text_files.h"
#include "platform/qt/translations.h"
#include "platform/storage/ini_file.h"
#include "settings/settings_dialog.h"
#include "settings/store/stored_settings.h"

namespace orvanta {
namespace {

const QString kProductName = QStringLiteral(ORVANTA_PRODUCT_NAME);

QFont ArialFont(int pixels, bool bold) { return DesignFont(QStringLiteral("Arial"), pixels, bold); }

// The design's lefts: the captions' in the client area, the values' in the
// panel.
constexpr int kCaptionLeft = 8;
constexpr int kValueLeft = 12;

// The captions take the desktop's window text colour, like every other text
// on the window's own background. Each is at least as wide as its text
// measures in the font in use, so nothing of it is cut.
QLabel* MakeCaptionLabel(QWidget* parent, const QString& text, int top) {
  auto* label = new QLabel(text, parent);
  label->setFont(ArialFont(11, false));
  label->move(kCaptionLeft, top);
  label->adjustSize();
  const int textWidth = label->fontMetrics().horizontalAdvance(text);
  if (label->width() < textWidth) label->resize(textWidth, label->height());
  return label;
}

// The design's panel stands 60 pixels right of the captions' left. A font
// that makes a caption wider moves the panel over by as much, and the
// caption keeps a few pixels clear of the panel's border.
constexpr int kDesignPanelLeft = 68;
constexpr int kCaptionGap = 4;

ValueLabel* MakeValueLabel(QWidget* panel, int top, const QString& accessibleName) {
  auto* label = new ValueLabel(panel);
  label->setFont(ArialFont(13, true));
  label->setText(MainWindow::tr("?????????"));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  label->setPalette(palette);
  label->move(kValueLeft, top);
  label->setAccessibleName(accessibleName);
  return label;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  // Message boxes go untitled until the window first shows.
  SetApplicationTitle(QString());
  setObjectName(QStringLiteral("mainWindow"));
  // System menu, minimise and close; no maximise. Some window managers offer
  // maximise whatever the hints say; the fixed size (see setClientSize)
  // takes it away in all of them.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(DesignFont(QStringLiteral("System"), 13));
  setAttribute(Qt::WA_AlwaysShowToolTips);

  setCentralWidget(new QWidget(this));
  createClockTexts();
  createCaptions();
  createValuePanel();
  createMenu();

  move(220, 274);
  setFixedSize(266, 135);
  lastCorner_ = pos();
  showDateTimeFormatInHint();
  showSpanFormatInHints();
  placeForLayoutDirection();

  createTimer();
  createDialogs();
}

void MainWindow::createClockTexts() {
  texts_.invalidDate = tr("Sorry, invalid date.").toStdString();
  texts_.dead = tr("Sorry, you are dead.").toStdString();
  texts_.units = {tr("y", "unit after the years in the letters format").toStdString(),
                  tr("d", "unit after the days in the letters format").toStdString(),
                  tr("h", "unit after the hours in the letters format").toStdString(),
                  tr("m", "unit after the minutes in the letters format").toStdString(),
                  tr("s", "unit after the seconds in the letters format").toStdString()};
}

// Released in the opposite order to their making, before the window.
MainWindow::~MainWindow() {
  delete helpDialog_;
  delete aboutDialog_;
  delete settingsDialog_;
}

void MainWindow::createDialogs() {
  settingsDialog_ = new SettingsDialog(kProductName, this);
  aboutDialog_ = new AboutDialog(kProductName, this);
  helpDialog_ = new HelpDialog(kProductName, this);
  // The format shows from the next tick, the dialog still open; the date of
  // birth and the number change only when the dialog hands its copy back.
  connect(settingsDialog_, &SettingsDialog::settingsEdited, this,
          [this](const ClockSettings& edited) { settings_.outputFormat = edited.outputFormat; });
  connect(settingsDialog_, &SettingsDialog::settingsConfirmed, this, [this](ClockSettings confirmed) {
    // The clock counts from the date as the box shows it. After the clock's
    // own offer that is the offered date, which the dialog does not take for
    // the user's: its copy, which a save writes, keeps theirs.
    confirmed.dateOfBirth = settingsDialog_->dateOfBirthText().toStdString();
    applySettings(confirmed);
  });
}

void MainWindow::applySettings(const ClockSettings& settings) {
  settings_ = settings;
  dateOfBirthInvalid_ = false;
}

// Each caption and its value share one hint. The date and time's names the
// locale's format in the reader's letters, so it is set again when the
// window first shows, the locale read.
void MainWindow::showDateTimeFormatInHint() {
  const QString dateTime =
      tr("Current Date / Time in \"%1\" format.")
          .arg(QString::fromStdString(ReadableDateTimeFormat(CurrentLocale(), TranslatedFormatLetters())));
  dateTimeCaption_->setToolTip(dateTime);
  dateTimeValue_->setToolTip(dateTime);
}

// The spans' follow the format selected, looked at each tick.
void MainWindow::showSpanFormatInHints() {
  const std::optional<OutputFormat> format = settings_.outputFormat;
  if (hintedFormat_ == format) return;
  hintedFormat_ = format;
  const bool letters = format.value_or(kFallbackFormat) == OutputFormat::Letters;
  const QString timeLeft = letters ? tr("How long you have to live in \"years'y' days'd' hh'h' mm'm' ss's'\" format.")
                                   : tr("How long you have to live in \"years:days:hh:mm:ss\" format.");
  const QString age = letters ? tr("How old you are in \"years'y' days'd' hh'h' mm'm' ss's'\" format.")
                              : tr("How old you are in \"years:days:hh:mm:ss\" format.");
  timeLeftCaption_->setToolTip(timeLeft);
  timeLeftValue_->setToolTip(timeLeft);
  ageCaption_->setToolTip(age);
  ageValue_->setToolTip(age);
}

void MainWindow::createCaptions() {
  QWidget* client = centralWidget();
  dateTimeCaption_ = MakeCaptionLabel(client, tr("Date / Time :"), 8);
  timeLeftCaption_ = MakeCaptionLabel(client, tr("Time Left :"), 32);
  ageCaption_ = MakeCaptionLabel(client, tr("Your Age :"), 56);
  dateTimeCaption_->setObjectName(QStringLiteral("dateTimeCaption"));
  timeLeftCaption_->setObjectName(QStringLiteral("timeLeftCaption"));
  ageCaption_->setObjectName(QStringLiteral("ageCaption"));
  dateTimeCaption_->setAccessibleName(tr("Date and time"));
  timeLeftCaption_->setAccessibleName(tr("Time left"));
  ageCaption_->setAccessibleName(tr("Your age"));
}

void MainWindow::createValuePanel() {
  valuePanel_ = new ValuePanel(centralWidget());
  valuePanel_->setObjectName(QStringLiteral("valuePanel"));
  valuePanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  QPalette black = valuePanel_->palette();
  black.setColor(QPalette::Window, Qt::black);
  valuePanel_->setPalette(black);
  int widestCaption = 0;
  for (const QLabel* caption : {dateTimeCaption_, timeLeftCaption_, ageCaption_})
    widestCaption = std::max(widestCaption, kCaptionLeft + caption->width());
  panelLeft_ = std::max(kDesignPanelLeft, widestCaption + kCaptionGap);
  valuePanel_->setGeometry(panelLeft_, 4, 180, 77);

  dateTimeValue_ = MakeValueLabel(valuePanel_, 4, tr("Date and time"));
  timeLeftValue_ = MakeValueLabel(valuePanel_, 28, tr("Time left"));
  ageValue_ = MakeValueLabel(valuePanel_, 52, tr("Your age"));
  dateTimeValue_->setObjectName(QStringLiteral("dateTimeValue"));
  timeLeftValue_->setObjectName(QStringLiteral("timeLeftValue"));
  ageValue_->setObjectName(QStringLiteral("ageValue"));
  // The spans' unit letters in the user's language, and the locale's marks
  // of the half of the day, stand in the labels as often as the numbers do.
  QString unitLetters;
  for (const std::string& unit : texts_.units) unitLetters += QString::fromStdString(unit);
  unitLetters += QString::fromStdString(CurrentLocale().morningText + CurrentLocale().eveningText);
  for (ValueLabel* value : {dateTimeValue_, timeLeftValue_, ageValue_}) value->setUnitLetters(unitLetters);
  dateTimeCaption_->setBuddy(dateTimeValue_);
  timeLeftCaption_->setBuddy(timeLeftValue_);
  ageCaption_->setBuddy(ageValue_);
}

void MainWindow::createTimer() {
  tickTimer_ = new QTimer(this);
  tickTimer_->setObjectName(QStringLiteral("tickTimer"));
  tickTimer_->setInterval(1000);
  tickTimer_->setTimerType(Qt::PreciseTimer);
  connect(tickTimer_, &QTimer::timeout, this, [this, inErrorBox = false]() mutable {
    // Still one tick a second, but kept in step with the wall clock: a timer
    // left to itself drifts late and the shown seconds would now and then
    // jump by two. The next tick is set before this one runs: Qt fires no
    // timer again while its own timeout is being handled, so one set after a
    // tick that opens a box would stand the clock still until the box closes,
    // and a tick that took long would push the next one a second later.
    tickTimer_->start(NextTickDelayMs(CurrentClock().millisecondsOfDay()));
    // The general error box of one tick is enough: the ticks that run in its
    // loop do not pile more boxes on top of it.
    if (inErrorBox) return;
    try {
      onTick();
    } catch (...) {
      inErrorBox = true;
      Guarded([] { throw; });
      inErrorBox = false;
    }
  });
  tickTimer_->start();
}

void MainWindow::createMenu() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  settingsAction_ = file->addAction(tr("&Settings"));
  file->addSeparator();
  exitAction_ = file->addAction(tr("E&xit"));

  QMenu* help = menuBar()->addMenu(tr("Help"));
  helpAction_ = help->addAction(tr("&Help"));
  help->addSeparator();
  readmeAction_ = help->addAction(tr("&View Readme file"));
  catalogAction_ = help->addAction(tr("View &Shareware Catalog"));
  help->addSeparator();
  aboutAction_ = help->addAction(tr("&About"));
  settingsAction_->setObjectName(QStringLiteral("settingsAction"));
  exitAction_->setObjectName(QStringLiteral("exitAction"));
  helpAction_->setObjectName(QStringLiteral("helpAction"));
  readmeAction_->setObjectName(QStringLiteral("readmeAction"));
  catalogAction_->setObjectName(QStringLiteral("catalogAction"));
  aboutAction_->setObjectName(QStringLiteral("aboutAction"));

  // Each command runs from the event loop once whatever chose it has
  // returned: a menu click, a shortcut, or a screen reader's or test
  // driver's call through accessibility, which would otherwise get no answer
  // until the modal dialog the command opens had closed.
  const auto route = [this](QAction* action, void (MainWindow::*handler)()) {
    connect(
        action, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); },
        Qt::QueuedConnection);
  };
  route(settingsAction_, &MainWindow::openSettings);
  route(exitAction_, &MainWindow::exitProgram);
  route(helpAction_, &MainWindow::showHelp);
  route(readmeAction_, &MainWindow::viewReadme);
  route(catalogAction_, &MainWindow::viewCatalog);
  route(aboutAction_, &MainWindow::showAbout);
}

int MainWindow::clientWidth() const { return centralWidget()->width(); }
int MainWindow::clientHeight() const { return centralWidget()->height(); }

void MainWindow::setClientSize(int width, int height) {
  int menuHeight = menuBar()->heightForWidth(width);
  if (menuHeight < 0) menuHeight = menuBar()->sizeHint().height();
  const QSize wanted(width, height + menuHeight);
  // The size is the program's, set again at every tick: fixed, so that no
  // window manager offers a border to drag or a maximise that the next tick
  // would undo. Set only when it changes.
  if (size() != wanted || minimumSize() != wanted || maximumSize() != wanted) setFixedSize(wanted);
}

void MainWindow::loadSettings() {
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
  // A size's low 16 bits may read as zero or less (100000 reads as -31072),
  // which no window can take: the window keeps its own, and the first tick
  // sizes it to the values as always.
  if (stored.clientWidth > 0) setClientSize(stored.clientWidth, clientHeight());
  if (stored.clientHeight > 0) setClientSize(clientWidth(), stored.clientHeight);
  placement_.open(*this, QPoint(stored.windowLeft, stored.windowTop));
  settings_ = ClockSettingsOf(stored);
  settingsDialog_->setDateOfBirthText(QString::fromStdString(settings_.dateOfBirth));
  settingsDialog_->setSettings(settings_);
  if (stored.panelWidth > 0) valuePanel_->resize(stored.panelWidth, valuePanel_->height());
  placeForLayoutDirection();
}

void MainWindow::saveSettings() {
  // Without a home there is no file to write: the same error as a file that
  // cannot be written, so the user learns the settings are not kept.
  if (settingsFile_.empty()) throw WriteError(std::string(kSettingsFileName));
  StoredSettings stored;
  const QPoint corner = placement_.cornerToSave(windowCorner());
  stored.windowTop = corner.y();
  stored.windowLeft = corner.x();
  stored.clientWidth = clientWidth();
  stored.clientHeight = clientHeight();
  // The dialog's copy: the settings in force with the edits of the number
  // and the format it has not handed back yet (its date of birth is the
  // confirmed one).
  PutClockSettings(stored, settingsDialog_->settings());
  stored.panelWidth = valuePanel_->width();
  IniFile ini(settingsFile_);
  WriteStoredSettings(ini, stored);
}

void MainWindow::onFirstShow() {
  loadSettings();

  SetApplicationTitle(kProductName);
  setWindowTitle(kProductName);
  setToolTip(QString());
  // No start-up show command reaches a program here: the window opens normal.
  settingsDialog_->showDateFormat(QString::fromStdString(CurrentLocale().shortDateFormat));
  showDateTimeFormatInHint();
  dateOfBirthInvalid_ = false;
}

void MainWindow::showEvent(QShowEvent* event) {
  if (!firstShown_) {
    firstShown_ = true;
    Guarded([this] { onFirstShow(); });
  }
  QMainWindow::showEvent(event);
}

void MainWindow::onTick() {
  // One reading of the clock serves the whole tick.
  const TDateTime now = CurrentDateTime();
  const TickInput input{settings_.dateOfBirth, static_cast<int16_t>(settings_.lifeExpectancy), settings_.outputFormat,
                        dateOfBirthInvalid_};
  // Into the last tick's result, whose texts' buffers serve again.
  ComputeTick(input, now, CurrentLocale(), texts_, tick_);
  showTick(tick_);
  showSpanFormatInHints();
}

// A label whose text is unchanged does nothing, so nothing repaints; none
// allocates for the text.
void MainWindow::showTick(const TickResult& result) {
  {
    // The values' changes are painted here, in one repaint, before any box
    // below opens its own loop.
    const ValuePanel::Changes changes(*valuePanel_);
    timeLeftValue_->setUtf8Text(result.timeLeft);
    if (result.age) ageValue_->setUtf8Text(*result.age);
    dateTimeValue_->setUtf8Text(result.dateTime);
    sizePanelToLabels();
    sizeWindowToPanel();
  }
  if (result.dateError) {
    // The flag goes up before the box opens: ticks that run inside the
    // box's own loop must not report the same text again.
    dateOfBirthInvalid_ = true;
    settingsDialog_->offerDateOfBirth(QString::fromStdString(result.offeredDate));
    // Nothing of result is read once the box is open: the ticks in its loop
    // write their own into the same buffers.
    ShowPlainMessage(ErrorText(*result.dateError));
  }
}

void MainWindow::openSettings() {
  // The dialog edits a copy of the window's settings and hands it back as
  // it closes (applySettings).
  settingsDialog_->setSettings(settings_);
  settingsDialog_->exec();
}

void MainWindow::exitProgram() { close(); }

void MainWindow::showHelp() { helpDialog_->exec(); }

void MainWindow::showAbout() {
  // A stopped timer, not a zero interval: a Qt timer of interval 0 would fire
  // continuously.
  tickTimer_->stop();
  aboutDialog_->exec();
  tickTimer_->start(1000);
}

void MainWindow::viewReadme() { ViewTextFile(ReadmePath()); }

void MainWindow::viewCatalog() { ViewCatalog(aboutDialog_->productName()); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (shuttingDown_) {
    event->accept();
    return;
  }
  // The close writes the settings; an error is shown and the window stays
  // open, so that nothing is lost without the user knowing.
  bool closing = false;
  Guarded([&] {
    saveSettings();
    closing = true;
  });
  if (closing)
    event->accept();
  else
    event->ignore();
}

std::string MainWindow::saveForShutdown() {
  if (shuttingDown_) return shutdownError_;
  shuttingDown_ = true;
  // Until the window is first shown the controls hold their design values,
  // not the file's; writing them would wipe out what the user had.
  if (!firstShown_) return shutdownError_;
  try {
    saveSettings();
  } catch (const Exception& error) {
    // Nobody is left to read a box: the caller tells it on standard error.
    // The old file stays whole.
    shutdownError_ = ErrorText(error).toStdString();
  } catch (const std::exception& error) {
    shutdownError_ = error.what();
  }
  return shutdownError_;
}

// Qt works the frame out afresh before it hands on a move or a resize, so
// the corner is taken then.
void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  lastCorner_ = pos();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  lastCorner_ = pos();
}

// A top-level window's x() and y() include the frame, and working the frame
// out may ask the X server; a shutdown save takes the corner last seen
// instead, since the server may be gone.
QPoint MainWindow::windowCorner() const { return shuttingDown_ ? lastCorner_ : pos(); }

void MainWindow::sizePanelToLabels() {
  int width = 0;
  for (const ValueLabel* label : {dateTimeValue_, timeLeftValue_, ageValue_})
    width = std::max(width, 2 * kValueLeft + label->width());
  if (valuePanel_->width() != width) valuePanel_->resize(width, valuePanel_->height());
}

void MainWindow::sizeWindowToPanel() {
  setClientSize(kCaptionLeft + panelLeft_ + valuePanel_->width(), 2 * valuePanel_->y() + valuePanel_->height());
  placeForLayoutDirection();
  placement_.recheck(*this);
}

void MainWindow::placeForLayoutDirection() {
  // Run at every tick: a widget already in place is not moved again.
  const auto place = [](QWidget* widget, int x) {
    if (widget->x() != x) widget->move(x, widget->y());
  };
  const bool mirrored = isRightToLeft();
  // The main window is as wide as its client area.
  const int client = width();
  for (QLabel* caption : {dateTimeCaption_, timeLeftCaption_, ageCaption_})
    place(caption, mirrored ? client - kCaptionLeft - caption->width() : kCaptionLeft);
  place(valuePanel_, mirrored ? client - panelLeft_ - valuePanel_->width() : panelLeft_);
  for (ValueLabel* value : {dateTimeValue_, timeLeftValue_, ageValue_})
    place(value, mirrored ? valuePanel_->width() - kValueLeft - value->width() : kValueLeft);
}

}  // namespace orvanta

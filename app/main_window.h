// The main window: three caption labels, the black value panel with its three
// self-sizing labels, the menu and the one-second timer. It routes the menu
// commands, runs the show and close sequences and implements the tick's view;
// the tick's arithmetic lives in the clock library.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <string>

#include "clock/clock_tick.h"
#include "settings/store/stored_settings.h"

class QAction;
class QFrame;
class QLabel;
class QTimer;

namespace orvanta {

class AboutDialog;
class HelpDialog;
class SettingsDialog;
class ValueLabel;

class MainWindow : public QMainWindow, public TickView {
  Q_OBJECT
 public:
  // Made at start-up with its three dialogs, none of them shown.
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  ClockState& clockState() { return state_; }
  // Where the settings file lives; set before the window is shown. The file
  // name is kept as the bytes the system gives, which need not be UTF-8; an
  // empty one means there is nowhere to keep the settings.
  void setSettingsPath(const QString& path);
  void setSettingsFile(std::string path) { settingsFile_ = std::move(path); }
  const std::string& settingsFile() const { return settingsFile_; }

  int clientWidth() const;
  int clientHeight() const;
  void setClientSize(int width, int height);

  // The settings file into the window, its panel and its settings value,
  // and back; the entries keep the file's order both ways.
  void loadSettings();
  void saveSettings();

  void onFirstShow();
  void onTick();
  void openSettings();
  void exitProgram();
  void showHelp();
  void showAbout();
  void viewReadme();
  void viewCatalog();

  // The desktop session is ending, a termination signal came or the display
  // went away: save once, without the window's own close sequence and without
  // asking the window system anything. Gives the failure's message, or the
  // empty text when the file was written.
  std::string saveForShutdown();

  // TickView
  const ClockTexts& texts() const override { return texts_; }
  std::optional<OutputFormat> outputFormat() override;
  void setTimeLeftText(const std::string& text) override;
  void setAgeText(const std::string& text) override;
  void setCurrentDateText(const std::string& text) override;
  void setDateOfBirthBoxText(const std::string& text) override;
  void showDateError(const EConvertError& error) override;
  void sizePanelToLabels() override;
  void sizeWindowToPanel() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void createClockTexts();
  void createCaptions();
  void createValuePanel();
  void createMenu();
  void createTimer();
  void createDialogs();
  // The hints name the format each line is written in: the date and time in
  // the locale's, the spans in the one selected.
  void showDateTimeFormatInHint();
  void showSpanFormatInHints();
  // In a right-to-left layout the captions stand at the right and the panel
  // left of them, each value at the panel's right: the design's places
  // measured from the other side. Qt mirrors layouts, not places given by
  // hand.
  void placeForLayoutDirection();
  void copySettingsToClock();
  QPoint windowCorner() const;
  void keepInReach();

  QLabel* dateTimeCaption_;    // caption "Date / Time :"
  QLabel* timeLeftCaption_;    // caption "Time Left :"; its left starts the window's width rule
  QLabel* ageCaption_;         // caption "Your Age :"
  QFrame* valuePanel_;         // the black panel that sizes itself to the values
  ValueLabel* dateTimeValue_;  // value: the current date and time
  ValueLabel* timeLeftValue_;  // value beside "Time Left :": the time left to live
  ValueLabel* ageValue_;       // value: the age
  QTimer* tickTimer_;          // one tick a second, kept in step with the wall clock

  QAction* settingsAction_;
  QAction* exitAction_;
  QAction* helpAction_;
  QAction* readmeAction_;
  QAction* catalogAction_;
  QAction* aboutAction_;

  SettingsDialog* settingsDialog_;
  AboutDialog* aboutDialog_;
  HelpDialog* helpDialog_;

  // The settings as the user last confirmed them, with the dialog's edits
  // of the number and the format as they happen; what a save writes.
  ClockSettings settings_;
  // The tick's words and unit letters in the user's language, read once.
  ClockTexts texts_;
  ClockState state_;
  std::string settingsFile_;
  // The outer corner the settings file gave, written back unchanged where the
  // window system cannot say where the window is.
  QPoint loadedPosition_;
  // The panel's left, from the client area's left as the design measures.
  int panelLeft_ = 0;
  // The format the span hints name; none until the first tick.
  std::optional<std::optional<OutputFormat>> hintedFormat_;
  // Ticks left that check the opening place against the window's real frame.
  int reachChecksLeft_ = 0;
  bool firstShown_ = false;
  bool shuttingDown_ = false;
  std::string shutdownError_;
  // The outer corner as it was after the last move or resize, for a save
  // that may not ask the window system.
  QPoint lastCorner_;
};

}  // namespace orvanta

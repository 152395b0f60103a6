// The main window: three caption labels, the black value panel with its three
// self-sizing labels, the menu and the one-second timer. It routes the menu
// commands, runs the show and close sequences, owns the settings in force and
// applies each tick's result; the tick's arithmetic lives in the clock
// library.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <string>

#include "app/window_placement.h"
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
class ValuePanel;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Made at start-up with its three dialogs, none of them shown.
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The settings in force: what the clock counts with. A save writes the
  // settings dialog's copy of them, with the edits it has not handed back
  // and the date of birth the user gave (not the clock's offer).
  const ClockSettings& settings() const { return settings_; }
  // The settings the dialog hands back: in force from the next tick, and
  // the date of birth is read afresh.
  void applySettings(const ClockSettings& settings);
  // The date of birth in force did not read and was reported; the clock
  // shows the invalid-date text until the settings are next applied.
  bool dateOfBirthInvalid() const { return dateOfBirthInvalid_; }
  // Where the settings file lives; set before the window is shown. The file
  // name is kept as the bytes the system gives, which need not be UTF-8; an
  // empty one means there is nowhere to keep the settings.
  void setSettingsFile(std::string path) { settingsFile_ = std::move(path); }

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

  // The tick's words and unit letters in the user's language.
  const ClockTexts& texts() const { return texts_; }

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
  void showTick(const TickResult& result);
  void sizePanelToLabels();
  void sizeWindowToPanel();
  // In a right-to-left layout the captions stand at the right and the panel
  // left of them, each value at the panel's right: the design's places
  // measured from the other side. Qt mirrors layouts, not places given by
  // hand.
  void placeForLayoutDirection();
  QPoint windowCorner() const;

  QLabel* dateTimeCaption_;    // caption "Date / Time :"
  QLabel* timeLeftCaption_;    // caption "Time Left :"; its left starts the window's width rule
  QLabel* ageCaption_;         // caption "Your Age :"
  ValuePanel* valuePanel_;     // the black panel that sizes itself to the values and paints them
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

  // The settings the clock counts with: as the file gave them or the dialog
  // last handed them back (the date as its box showed it), with the dialog's
  // choice of format as it happens.
  ClockSettings settings_;
  bool dateOfBirthInvalid_ = false;
  // The tick's words and unit letters in the user's language, read once.
  ClockTexts texts_;
  TickResult tick_;  // the last tick's texts, whose buffers the next one reuses
  std::string settingsFile_;
  WindowPlacement placement_;
  // The panel's left, from the client area's left as the design measures.
  int panelLeft_ = 0;
  // The format the span hints name; none until the first tick.
  std::optional<std::optional<OutputFormat>> hintedFormat_;
  bool firstShown_ = false;
  bool shuttingDown_ = false;
  std::string shutdownError_;
  // The outer corner as it was after the last move or resize, for a save
  // that may not ask the window system.
  QPoint lastCorner_;
};

}  // namespace orvanta

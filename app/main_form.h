// The main window: three caption labels, the black value panel with its three
// self-sizing labels, the menu and the one-second timer. It routes the menu
// commands, runs the show and close sequences and implements the tick's view;
// the tick's arithmetic lives in the clock library.
#pragma once

#include <QMainWindow>
#include <QString>

#include "clock/clock_tick.h"

class QAction;
class QFrame;
class QLabel;
class QTimer;

namespace orvanta {

class TMainForm1 : public QMainWindow, public TickView {
  Q_OBJECT
 public:
  explicit TMainForm1(QWidget* parent = nullptr);

  QLabel* Label1;
  QLabel* Time_Left_Label;
  QLabel* Label3;
  QFrame* Panel1;
  QLabel* Current_Date_Label;
  QLabel* Time_Lable;
  QLabel* Age_Label;
  QTimer* Timer1;

  QAction* Settings_Option;
  QAction* Exit_Option;
  QAction* Help_Option;
  QAction* View_Readme_file_Option;
  QAction* View_Shareware_Catalog_Option;
  QAction* About_Option;

  ClockState& clockState() { return state_; }
  // Where the settings file lives; set before the window is shown.
  void setSettingsPath(const QString& path) { settingsPath_ = path; }
  const QString& settingsPath() const { return settingsPath_; }

  int clientWidth() const;
  int clientHeight() const;
  void setClientSize(int width, int height);

  void FormShow();
  void Timer1Timer();
  void SettingsOptionClick();
  void ExitOptionClick();
  void HelpOptionClick();
  void AboutOptionClick();
  void View_Readme_file_OptionClick();
  void View_Shareware_Catalog_OptionClick();
  // Both close handlers write the settings; FormCloseQuery never refuses.
  bool FormCloseQuery();
  void FormClose();

  // The desktop session is ending or a termination signal came: save once and
  // quit without the window's own close sequence.
  void saveForShutdown();

  // TickView
  std::optional<OutputFormat> outputFormat() override;
  void setTimeLeftText(const std::string& text) override;
  void setAgeText(const std::string& text) override;
  void setCurrentDateText(const std::string& text) override;
  void setDateOfBirthBoxText(const std::string& text) override;
  void showDateError(const std::string& message) override;
  void sizePanelToLabels() override;
  void sizeWindowToPanel() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void createMenu();
  void copySettingsToClock();

  ClockState state_;
  QString settingsPath_;
  bool formShown_ = false;
  bool shuttingDown_ = false;
};

}  // namespace orvanta

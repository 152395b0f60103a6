// The about box: the program's name and picture, four text lines and the
// share of memory free, read anew at each opening. It does not stop or start
// the clock; the main window does that around showing it.
#pragma once

#include <QString>

#include "dialogs/modal_box.h"

class QLabel;
class QPushButton;

namespace orvanta {

class BevelPanel;

class TAboutBox : public ModalBox {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  void setProductName(const QString& name);
  QString productName() const;

  // Shows the free-memory figure, or "Free %" when there is none to read.
  void FormActivate();
  void OKButtonClick();

 protected:
  void opened() override;
  void layOutContents() override;

 private:
  void createTextLines();
  void createResourcesLine();

  BevelPanel* Panel1;       // the framed panel holding everything but OK
  QLabel* ProgramIcon;      // the program's picture, drawn at first opening
  QLabel* ProductName;      // "Orvanta v1.5", set at start-up
  QLabel* Author_and_Date;  // the four text lines of fixed size
  QLabel* Developed_using;
  QLabel* Copyright;
  QLabel* Comments;
  QLabel* Label3;         // caption "Free System Resources :"
  QLabel* Label4;         // the free-memory figure, e.g. "67%"
  QPushButton* OKButton;  // closes the box
};

}  // namespace orvanta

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

  BevelPanel* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Author_and_Date;
  QLabel* Developed_using;
  QLabel* Copyright;
  QLabel* Comments;
  QLabel* Label3;
  QLabel* Label4;
  QPushButton* OKButton;

  void setProductName(const QString& name);
  QString productName() const;

  // Shows the free-memory figure, or "Free %" when there is none to read.
  void FormActivate();
  void OKButtonClick();

 protected:
  void opened() override;
};

}  // namespace orvanta

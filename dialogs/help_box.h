// The help box: a fixed page saying what the window shows, and an OK button
// that closes it. It does not touch the clock, which ticks on while it is open.
#pragma once

#include "dialogs/modal_box.h"

class QPushButton;

namespace orvanta {

class BevelPanel;

class THelpBox : public ModalBox {
  Q_OBJECT
 public:
  explicit THelpBox(QWidget* parent = nullptr);

  void OKButtonClick();

 protected:
  void layOutContents() override;

 private:
  void createPage();

  BevelPanel* Panel1;     // the framed page of text
  QPushButton* OKButton;  // closes the box
};

}  // namespace orvanta

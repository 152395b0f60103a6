// The help box: a fixed page saying what the window shows, and an OK button
// that closes it. It does not touch the clock, which ticks on while it is open.
#pragma once

#include <QString>

#include "dialogs/modal_box.h"

class QPushButton;

namespace orvanta {

class BevelPanel;

class HelpDialog : public ModalBox {
  Q_OBJECT
 public:
  // The title names the product.
  explicit HelpDialog(const QString& productName, QWidget* parent = nullptr);

 protected:
  void layOutContents() override;

 private:
  void createPage();

  BevelPanel* page_;       // the framed page of text
  QPushButton* okButton_;  // closes the box
};

}  // namespace orvanta

// The help box: a fixed page saying what the window shows, and an OK button
// that closes it. In the program's own English the page keeps its lines as
// they were drawn; in another language each item is a paragraph that wraps
// to the page, and the box grows to hold them. It does not touch the clock,
// which ticks on while it is open.
#pragma once

#include <QString>

#include "platform/qt/modal_box.h"

class QLabel;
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
  void layOutParagraphs();

  BevelPanel* page_;         // the framed page of text
  QLabel* intro_;            // "This program displays :"
  QLabel* bullets_[2];       // the items' "*"
  QLabel* items_[2];         // the items, or the second's first line in English
  bool paragraphs_ = false;  // a translation: each item one wrapping paragraph
  QPushButton* okButton_;    // closes the box
};

}  // namespace orvanta

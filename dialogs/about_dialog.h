// The about box: the program's name and picture, four text lines and the
// share of memory free, read anew at each opening. It does not stop or start
// the clock; the main window does that around showing it.
#pragma once

#include <QString>

#include "platform/qt/modal_box.h"

class QLabel;
class QPushButton;

namespace orvanta {

class BevelPanel;

class AboutDialog : public ModalBox {
  Q_OBJECT
 public:
  // The title and the first line name the product.
  explicit AboutDialog(const QString& productName, QWidget* parent = nullptr);

  QString productName() const;

  // Shows the free-memory figure, or "Free %" when there is none to read.
  void showFreeMemory();

 protected:
  void opened() override;
  void layOutContents() override;

 private:
  // The free-memory line when there is no figure to read.
  static QString noFigure() { return tr("Free %"); }
  void createTextLines();
  void createResourcesLine();
  void placeFreeMemoryValue();

  BevelPanel* contentPanel_;  // the framed panel holding everything but OK
  QLabel* picture_;           // the program's picture, drawn at first opening
  QLabel* productNameLine_;   // the product name
  QLabel* authorLine_;        // the four text lines, of the design's size where their text fits
  QLabel* toolsLine_;
  QLabel* copyrightLine_;
  QLabel* commentsLine_;
  QLabel* freeMemoryCaption_;  // caption "Free System Resources :"
  QLabel* freeMemoryValue_;    // the free-memory figure, e.g. "67%"
  QPushButton* okButton_;      // closes the box
};

}  // namespace orvanta

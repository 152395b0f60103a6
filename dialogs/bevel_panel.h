// A panel framed by two one-pixel bevels, a lowered one outside and a raised
// one inside it, as both boxes draw theirs. It only paints the frame; its
// children are placed by the caller relative to its outer corner.
#pragma once

#include <QWidget>

namespace orvanta {

class BevelPanel : public QWidget {
  Q_OBJECT
 public:
  explicit BevelPanel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvanta

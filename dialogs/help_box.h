// The help box: a fixed page saying what the window shows.
#pragma once

#include <QDialog>

namespace orvanta {

class THelpBox : public QDialog {
  Q_OBJECT
 public:
  explicit THelpBox(QWidget* parent = nullptr);
};

}  // namespace orvanta

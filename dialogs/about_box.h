// The about box: the program's name and picture, four text lines and the
// share of memory free. It does not stop or start the clock; the main window
// does that around showing it.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace orvanta {

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QLabel* ProductName;

  void setProductName(const QString& name);
  QString productName() const;
};

}  // namespace orvanta

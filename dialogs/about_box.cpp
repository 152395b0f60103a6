#include "dialogs/about_box.h"

#include <QLabel>

namespace orvanta {

// FIXME: only the product name so far; the picture, text lines and the free
// memory figure are still to come.
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  setFixedSize(339, 284);
  ProductName = new QLabel(this);
  ProductName->setGeometry(88, 16, 217, 13);
}

void TAboutBox::setProductName(const QString& name) { ProductName->setText(name); }
QString TAboutBox::productName() const { return ProductName->text(); }

}  // namespace orvanta

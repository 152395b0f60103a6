#include "platform/qt/fonts.h"

#include <QStringList>

namespace orvanta {

QFont DesignFont(const QString& family, int pixelSize, bool bold) {
  QFont font(family);
  font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                    QStringLiteral("Helvetica")});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace orvanta

#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace orvanta {
namespace {

QString ChooseSansSerif() {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")})
    if (installed.contains(family)) return family;
  QFont arial(QStringLiteral("Arial"));
  arial.setStyleHint(QFont::SansSerif);
  return QFontInfo(arial).family();
}

}  // namespace

QString DesignFamily(const QString&) {
  // Every design face is a plain sans-serif of Arial's widths; one choice
  // serves them all and is made only once, so windows never mix faces.
  static const QString family = ChooseSansSerif();
  return family;
}

QFont DesignFont(const QString& family, int pixelSize, bool bold) {
  QFont font(DesignFamily(family));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace orvanta

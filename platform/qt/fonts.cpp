/*
 * Picks one installed sans-serif family on first use and builds each requested font from it,
 * varying just size and weight.
 */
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
  // QFontInfo reports the family the system matched; arial.family() would merely repeat the name
  // asked for.
  return QFontInfo(arial).family();
}

}  // namespace

QString DesignFamily(const QString& /*designFace: see the header*/) {
  // Needs a running QGuiApplication, as the first call queries the font database.
  static const QString family = ChooseSansSerif();
  return family;
}

QFont DesignFont(const QString& designFace, int pixelSize, bool bold) {
  QFont font(DesignFamily(designFace));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace orvanta

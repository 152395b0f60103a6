// The value label against the QLabel it stands in for: the same size for the
// same text, the same pixels when drawn, and no ink left behind when a text
// replaces another and only its changed part is repainted.
#include "app/value_label.h"

#include <QFontDatabase>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <type_traits>

#include "platform/qt/fonts.h"

using namespace orvanta;

namespace {

QPalette RedOnBlack() {
  QPalette palette;
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::red);
  return palette;
}

template <typename Label>
void Style(Label& label, const QFont& font = DesignFont(QStringLiteral("Arial"), 13, true)) {
  label.setFont(font);
  label.setPalette(RedOnBlack());
  // The value label fills its own background, as it does in the window.
  if constexpr (std::is_same_v<Label, QLabel>) label.setAutoFillBackground(true);
}

QImage Drawn(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  widget.render(&image);
  return image;
}

const QStringList kTexts{QStringLiteral("?????????"),
                         QStringLiteral("3/15/98 1:45:30 pm"),
                         QStringLiteral("74:364:04:14:30"),
                         QStringLiteral("36y 291d 04h 14m 30s"),
                         QStringLiteral("Sorry, you are dead."),
                         QStringLiteral("1/1/35"),
                         QStringLiteral("199y 364d 10h 14m 30s")};

}  // namespace

class ValueLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void measuresAndDrawsAsAQLabel_data();
  void measuresAndDrawsAsAQLabel();
  void aChangedTextLeavesNoInkBehind();
};

// The label's own face, and faces whose advances do not place every glyph
// where the shaper does (kerning the advances lack, a bold made by the
// rasteriser), where they are on the machine.
void ValueLabelTest::measuresAndDrawsAsAQLabel_data() {
  QTest::addColumn<QFont>("font");
  QTest::newRow("the value face") << DesignFont(QStringLiteral("Arial"), 13, true);
  const QStringList families = QFontDatabase::families();
  for (const char* family : {"DejaVu Sans", "Liberation Serif", "Nimbus Sans", "DejaVu Math TeX Gyre"}) {
    if (!families.contains(QLatin1String(family))) continue;
    for (const int pixels : {11, 16}) {
      for (const bool bold : {false, true}) {
        QFont font{QString::fromLatin1(family)};
        font.setPixelSize(pixels);
        font.setBold(bold);
        QTest::addRow("%s %d%s", family, pixels, bold ? " bold" : "") << font;
      }
    }
  }
}

void ValueLabelTest::measuresAndDrawsAsAQLabel() {
  QFETCH(QFont, font);
  for (const QString& text : kTexts) {
    ValueLabel value;
    Style(value, font);
    value.show();  // as in the window: a shown label lays clock texts out from the face's advances
    value.setText(text);
    QLabel plain(text);
    Style(plain, font);
    plain.adjustSize();
    QCOMPARE(value.sizeHint(), plain.sizeHint());
    QCOMPARE(value.size(), value.sizeHint());
    QCOMPARE(Drawn(value), Drawn(plain));
  }
}

void ValueLabelTest::aChangedTextLeavesNoInkBehind() {
  QWidget window;
  window.setPalette(RedOnBlack());
  window.setAutoFillBackground(true);
  window.resize(300, 40);
  auto* value = new ValueLabel(&window);
  Style(*value);
  value->move(12, 4);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Each text after the one before it, as the ticks write them, including
  // ones of the same width that repaint from their first new character.
  QStringList sequence = kTexts;
  sequence << QStringLiteral("74:364:04:14:31") << QStringLiteral("74:364:04:14:38")
           << QStringLiteral("74:364:04:15:11");
  for (const QString& text : sequence) {
    value->setText(text);
    QCoreApplication::processEvents();
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QLabel plain(text);
    Style(plain);
    plain.adjustSize();
    QImage expected(window.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    plain.render(&expected, QPoint(12, 4));
    QVERIFY2(shown == expected, qPrintable(text));
  }

  // Right-to-left text (an Arabic afternoon mark), whose changed characters
  // need not stand on the right: the repaint matches the whole text drawn
  // afresh. (Drawn with a fallback face, it stands a pixel higher than in a
  // QLabel, which centres on the main face's height.)
  for (const QString& text : {QStringLiteral("3/15/98 1:45:30 \u0645"), QStringLiteral("3/15/98 1:45:31 \u0645"),
                              QStringLiteral("3/15/98 1:46:00 \u0645")}) {
    value->setText(text);
    QCoreApplication::processEvents();
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ValueLabel fresh;
    Style(fresh);
    fresh.setText(text);
    QImage expected(window.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    fresh.render(&expected, QPoint(12, 4));
    QVERIFY2(shown == expected, qPrintable(text));
  }
}

QTEST_MAIN(ValueLabelTest)
#include "value_label_test.moc"

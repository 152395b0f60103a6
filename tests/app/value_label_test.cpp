// The value label against the QLabel it stands in for: the same height and
// the same pixels when drawn, a width that holds the QLabel's and follows
// the text's advances alone, and no ink left behind when a text replaces
// another and only its changed part is repainted.
#include "app/value_label.h"

#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QRawFont>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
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

// The widget drawn on the panel's black, in an area of the given size.
QImage Drawn(QWidget& widget, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  widget.render(&image);
  return image;
}

// A QLabel's size and pixels; for a text that ends in a digit, a width at
// least the QLabel's and no more than the widest ink a digit puts past its
// advance wider, about a pixel at these sizes.
void CompareWithQLabel(ValueLabel& value, const QString& text, const QFont& font) {
  QLabel plain(text);
  Style(plain, font);
  plain.adjustSize();
  QCOMPARE(value.size(), value.sizeHint());
  QCOMPARE(value.height(), plain.sizeHint().height());
  const int plainWidth = plain.sizeHint().width();
  if (text.back().isDigit())
    QVERIFY2(
        value.width() >= plainWidth && value.width() <= plainWidth + 2,
        qPrintable(QStringLiteral("%1: %2 pixels wide, a QLabel %3").arg(text).arg(value.width()).arg(plainWidth)));
  else
    QVERIFY2(
        value.width() == plainWidth,
        qPrintable(QStringLiteral("%1: %2 pixels wide, a QLabel %3").arg(text).arg(value.width()).arg(plainWidth)));
  // As wide as the value label, the QLabel clips none of the ink its own
  // width might.
  plain.resize(value.size());
  QVERIFY2(Drawn(value, value.size()) == Drawn(plain, value.size()), qPrintable(text));
}

// The advances of a line of the text as the shaper lays it out.
qreal Advances(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(100000);
  layout.endLayout();
  return line.horizontalAdvance();
}

const QStringList kTexts{QStringLiteral("?????????"),
                         QStringLiteral("3/15/98 1:45:30 pm"),
                         QStringLiteral("74:364:04:14:30"),
                         QStringLiteral("36y 291d 04h 14m 30s"),
                         QStringLiteral("Sorry, you are dead."),
                         QStringLiteral("1/1/35"),
                         QStringLiteral("199y 364d 10h 14m 30s")};

// Spans in the letters of other languages, with those letters.
const QList<std::pair<QString, QString>> kUnitTexts{
    {QStringLiteral("JThms"), QStringLiteral("36J 291T 04h 14m 30s")},
    {QStringLiteral("гдчмс"), QStringLiteral("36г 291д 04ч 14м 30с")},
    {QStringLiteral("年日時分秒"), QStringLiteral("36年 291日 04時 14分 30秒")},
};

}  // namespace

class ValueLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void measuresAndDrawsAsAQLabel_data();
  void measuresAndDrawsAsAQLabel();
  void theWidthFollowsTheAdvancesNotTheInk_data();
  void theWidthFollowsTheAdvancesNotTheInk();
  void aChangedTextLeavesNoInkBehind();
  void aPanelPaintsItsLabelsAsTheyPaintThemselves();
  void anAreaPaintedAgainIsCopiedWithTheSamePixels();
  void utf8TextsReadAsQtReadsThem();
  void unitLettersOfTheFaceTakeTheFastPath_data();
  void unitLettersOfTheFaceTakeTheFastPath();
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
    CompareWithQLabel(value, text, font);
  }
  for (const auto& [letters, text] : kUnitTexts) {
    ValueLabel value;
    Style(value, font);
    value.setUnitLetters(letters);
    value.show();
    value.setText(text);
    CompareWithQLabel(value, text, font);
  }
}

// Texts that differ in their last digit (the seconds) and advance as far are
// as wide, whatever ink the last glyph has: the window sized to them does not
// change with the seconds.
void ValueLabelTest::theWidthFollowsTheAdvancesNotTheInk_data() { measuresAndDrawsAsAQLabel_data(); }

void ValueLabelTest::theWidthFollowsTheAdvancesNotTheInk() {
  QFETCH(QFont, font);
  const QStringList stems{QStringLiteral("02.01.2027 13:45:0"), QStringLiteral("74:364:04:14:3"),
                          QStringLiteral("36y 291d 04h 14m 3")};
  QStringList texts;
  for (const QString& stem : stems)
    for (const QChar last : QStringLiteral("0123456789")) texts << stem + last;
  for (const QChar last : QStringLiteral("0123456789")) texts << QStringLiteral("36\u5e74 291\u65e5 04:14:3") + last;
  ValueLabel value;
  Style(value, font);
  value.setUnitLetters(QStringLiteral("JT"));
  value.show();
  QHash<qreal, std::pair<QString, int>> widthOf;  // by the texts' advances
  for (const QString& text : texts) {
    value.setText(text);
    const qreal advances = Advances(text, font);
    const auto [first, width] = widthOf.value(advances, {text, value.width()});
    QVERIFY2(
        value.width() == width,
        qPrintable(
            QStringLiteral("\"%1\" %2 pixels wide, \"%3\" %4").arg(text).arg(value.width()).arg(first).arg(width)));
    widthOf.insert(advances, {first, width});
  }
}

// A span in the letters of the user's language is laid out from the face's
// advances, as the English one is, where the face holds those letters; where
// it does not, the span goes to the shaper and the numbers keep their path.
void ValueLabelTest::unitLettersOfTheFaceTakeTheFastPath_data() {
  QTest::addColumn<QString>("letters");
  QTest::addColumn<QString>("span");
  QTest::addColumn<bool>("fast");
  for (const auto& [letters, text] : kUnitTexts) {
    // The face itself, not the fallback faces the font system would add.
    const bool inFace =
        QRawFont::fromFont(DesignFont(QStringLiteral("Arial"), 13, true)).supportsCharacter(letters.front());
    QTest::newRow(qPrintable(letters)) << letters << text << inFace;
  }
}

void ValueLabelTest::unitLettersOfTheFaceTakeTheFastPath() {
  QFETCH(QString, letters);
  QFETCH(QString, span);
  QFETCH(bool, fast);
  ValueLabel value;
  Style(value);
  value.show();
  value.setText(span);
  QVERIFY(!value.laidOutFromAdvances());  // not the clock's own letters
  value.setUnitLetters(letters);
  QCOMPARE(value.laidOutFromAdvances(), fast);
  value.setText(QStringLiteral("74:364:04:14:30"));
  QVERIFY(value.laidOutFromAdvances());
  value.setText(QStringLiteral("36y 291d 04h 14m 30s"));
  QVERIFY(value.laidOutFromAdvances());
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
  // Changes before an end that stays (repainted up to it), and in it.
  sequence << QStringLiteral("3/15/98 1:45:31 pm") << QStringLiteral("3/15/98 1:45:38 pm")
           << QStringLiteral("3/15/98 1:46:00 pm") << QStringLiteral("3/15/98 1:46:00 am")
           << QStringLiteral("36y 291d 04h 14m 31s") << QStringLiteral("36y 291d 04h 14m 38s")
           << QStringLiteral("36y 291d 04h 15m 00s");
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

// Labels on a ValuePanel are painted by it, in one repaint for the texts a
// tick changes: what the window shows after each tick is, pixel for pixel,
// what the same labels show on a plain frame where each paints itself.
void ValueLabelTest::aPanelPaintsItsLabelsAsTheyPaintThemselves() {
  const auto makeLabels = [](QFrame& frame) {
    frame.setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame.setPalette(RedOnBlack());
    frame.resize(260, 77);
    QList<ValueLabel*> labels;
    for (const int top : {4, 28, 52}) {
      auto* label = new ValueLabel(&frame);
      Style(*label);
      label->move(12, top);
      labels.append(label);
    }
    return labels;
  };
  ValuePanel panel;
  const QList<ValueLabel*> painted = makeLabels(panel);
  QFrame plain;
  plain.setAutoFillBackground(true);
  const QList<ValueLabel*> selfPainted = makeLabels(plain);
  panel.show();
  plain.show();
  QVERIFY(QTest::qWaitForWindowExposed(&panel));
  QVERIFY(QTest::qWaitForWindowExposed(&plain));
  // Ticks as the window's: each value a little on, the seconds carrying,
  // one text growing (the window's panel follows the widest label).
  const QStringList dates{QStringLiteral("02.01.2027 03:21:07"), QStringLiteral("02.01.2027 03:21:08"),
                          QStringLiteral("02.01.2027 03:21:59"), QStringLiteral("02.01.2027 03:22:00")};
  const QStringList spans{QStringLiteral("43y 364d 20h 38m 53s"), QStringLiteral("43y 364d 20h 38m 52s"),
                          QStringLiteral("43y 364d 20h 38m 01s"), QStringLiteral("43y 364d 20h 38m 00s")};
  const QStringList ages{QStringLiteral("36:291:04:14:29"), QStringLiteral("36:291:04:14:30"),
                         QStringLiteral("36:291:04:14:39"), QStringLiteral("136:291:04:14:40")};
  for (qsizetype i = 0; i < dates.size(); ++i) {
    for (const auto& labels : {painted, selfPainted}) {
      labels[0]->setText(dates[i]);
      labels[1]->setText(spans[i]);
      labels[2]->setText(ages[i]);
    }
    QCoreApplication::processEvents();
    const auto shown = [](const QWidget& window) {
      return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    QVERIFY2(shown(panel) == shown(plain), qPrintable(dates[i]));
    // And as the whole panel painted afresh.
    QVERIFY2(shown(panel) == plain.grab().toImage().convertToFormat(QImage::Format_RGB32), qPrintable(dates[i]));
  }
}

// A tick's small area, painted again for the same glyphs at the same
// places, is copied from its first painting: the pixels are those of a
// fresh paint, after a change of colours and a move too, which the copies
// made before must not serve.
void ValueLabelTest::anAreaPaintedAgainIsCopiedWithTheSamePixels() {
  ValuePanel panel;
  panel.setPalette(RedOnBlack());
  panel.resize(260, 77);
  QList<ValueLabel*> labels;
  for (const int top : {4, 28, 52}) {
    auto* label = new ValueLabel(&panel);
    Style(*label);
    label->move(12, top);
    labels.append(label);
  }
  panel.show();
  QVERIFY(QTest::qWaitForWindowExposed(&panel));
  const auto shown = [&] {
    return panel.screen()->grabWindow(panel.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const auto fresh = [&] { return panel.grab().toImage().convertToFormat(QImage::Format_RGB32); };
  const auto copied = [&] {
    quint64 n = 0;
    for (const ValueLabel* label : labels) n += label->areasCopied();
    return n;
  };
  // Seconds that come round again, as in a tick, each label's change
  // repainted as the tick ends; a seconds digit that carries too.
  const auto tick = [&](int second) {
    const ValuePanel::Changes changes(panel);
    const QString ss = QStringLiteral("%1").arg(second, 2, 10, QLatin1Char('0'));
    labels[0]->setText(QStringLiteral("02.01.2027 03:21:") + ss);
    labels[1]->setText(QStringLiteral("43y 364d 20h 38m ") + ss + QLatin1Char('s'));
    labels[2]->setText(QStringLiteral("36:291:04:14:") + ss);
  };
  tick(6);
  QCoreApplication::processEvents();
  const auto round = [&](const char* when) {
    for (const int second : {7, 8, 9, 10, 7, 8, 9, 10}) {
      tick(second);
      const QImage now = shown();
      QVERIFY2(now == fresh(), qPrintable(QStringLiteral("%1, second %2").arg(QLatin1String(when)).arg(second)));
    }
  };
  round("first colours");
  const quint64 afterFirst = copied();
  QVERIFY2(afterFirst > 0, "no area was copied");
  // Other colours, then another place: the same texts again.
  QPalette other = RedOnBlack();
  other.setColor(QPalette::WindowText, Qt::yellow);
  other.setColor(QPalette::Window, Qt::darkBlue);
  for (ValueLabel* label : labels) label->setPalette(other);
  QCoreApplication::processEvents();
  round("other colours");
  for (ValueLabel* label : labels) label->move(label->x() + 1, label->y());
  QCoreApplication::processEvents();
  round("moved");
  QVERIFY(copied() > afterFirst);
}

// The tick's texts come as UTF-8 into the label's own buffer: each reads as
// QString::fromUtf8 reads it, a shorter one after a longer included, and a
// byte sequence cut short at the end does not reach into the next text.
void ValueLabelTest::utf8TextsReadAsQtReadsThem() {
  ValueLabel value;
  Style(value);
  value.show();
  for (const QByteArray& text :
       {QByteArray("36y 291d 04h 14m 30s"), QByteArray("74:364:04:14:30"), QByteArray("36\xd0\xb3 291\xd0\xb4"),
        QByteArray("\xef\xbb\xbf"
                   "36\xe5\xb9\xb4"),
        QByteArray("1:45:30 \xd0"), QByteArray("\xb3 1:45:31"), QByteArray("")}) {
    value.setUtf8Text(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(value.text(), QString::fromUtf8(text));
    QCOMPARE(value.laidOutFromAdvances(), value.text() == QLatin1String(text) && !text.isEmpty());
  }
}

QTEST_MAIN(ValueLabelTest)
#include "value_label_test.moc"

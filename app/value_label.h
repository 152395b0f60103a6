// One of the main window's three value labels: a line of text that sizes
// itself to its text, like a plain QLabel but never to the ink of a last
// digit (see sizeHint()), and that lays its text out once per change and
// keeps the laid-out line, so a tick lays nothing out twice. The clock's own
// characters are laid out from tables of the face, without the shaper, a
// look-up in the font or an allocation. A new text repaints from the first
// character that differs, a repaint draws only the glyphs that reach the
// repainted area, and the widget is resized only when its size changes.
// Labels made on a ValuePanel are painted by the panel (see there).
//
// Screen readers read it through the text interface (the current text, its
// length, characters and words at an offset) and hear of each change through
// a text-changed event; its accessible name stays fixed, so nothing
// announces a name change every second.
#pragma once

#include <QFrame>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QRegion>
#include <QString>
#include <QStringDecoder>
#include <QTextLayout>
#include <QWidget>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class QPainter;

namespace orvanta {

struct ClockFace;
class ValuePanel;

class ValueLabel : public QWidget {
  Q_OBJECT
 public:
  explicit ValueLabel(QWidget* parent = nullptr);

  QString text() const { return text_; }
  // The letters the clock writes its units in, in the user's language ("J",
  // "T" in German); texts of them and the clock's own characters are laid
  // out from the face's advances too, where the face places them as the
  // shaper does.
  void setUnitLetters(const QString& letters);
  // Whether the text was laid out from the face's advances rather than by
  // the shaper; for the tests and benchmarks.
  bool laidOutFromAdvances() const { return fromAdvances_; }
  // Nothing happens when the text is unchanged.
  void setText(const QString& text);
  // The same for a text in UTF-8, decoded into a buffer the label keeps, so
  // that a tick's texts cost no allocation; invalid bytes read as U+FFFD.
  void setUtf8Text(std::string_view text);

  // The size a QLabel with the same font and text would ask for (the text's
  // width and the font's height, rounded up), except that once the label
  // has been shown a text that ends in a digit is as wide as its advances
  // and the widest ink any digit puts past its advance: the label keeps its
  // size from one second to the next whichever digit ends the text, and is
  // never narrower than the QLabel.
  QSize sizeHint() const override { return size_; }
  QSize minimumSizeHint() const override { return size_; }

  // Where the character at offset stands and which one stands at a point,
  // in the label's coordinates, for assistive technology.
  QRect characterRect(int offset) const;
  int offsetAt(const QPoint& point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  friend class ValuePanel;
  // Fills area (in the label's coordinates) and draws the glyphs that reach
  // it, the label standing at offset in the painter's coordinates; the
  // painter is clipped to the area. Where whole, nothing but area is
  // repainted of the label, and a tick's small area may be copied from its
  // pixels painted before (see paintedAreas_).
  void paintText(QPainter& painter, const QRect& area, QPoint offset = {}, bool whole = false) const;
  // The painted area's key, into areaKey_; false where the area is not
  // kept: not a tick's few glyphs, or a painter that does not copy pixels
  // one to one.
  bool makeAreaKey(const QPainter& painter, const QRect& area, int from, const QColor& pen,
                   const QBrush& background) const;
  // Has area repainted: the label's own, or the panel's that paints it.
  void updateArea(const QRect& area);
  // Lays the new text out and repaints what changed of oldText.
  void textChanged(const QString& oldText);
  void layOut();
  // Lays a text of the clock's own characters out from the font's advances;
  // false, and nothing done, for any other text.
  bool layOutFromAdvances();
  void setSize(const QSize& size);
  // Where the text's offset stands in the laid-out text.
  int shownOffset(int offset) const;
  // The cursor position nearest x.
  int nearestBoundary(qreal x) const;
  qreal xOf(int offset) const;
  // Where the drawing starts: a QLabel centres the text's exact height in its
  // rounded-up one.
  QPointF origin() const;
  // The first and last pixel rows the glyphs' ink may cover, in the label's
  // coordinates, where the text is laid out from the face's tables.
  std::optional<std::pair<int, int>> inkRows() const;
  // The first character whose glyph may reach x or the right of it.
  int firstCharacterReaching(int x) const;

  QString text_;
  QString incoming_;  // the buffer setUtf8Text() decodes into
  QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
  QString alphabet_;  // the clock's own characters and the unit letters
  // Texts of the clock's own characters: one glyph each, at boundaries_.
  std::shared_ptr<const ClockFace> face_;  // set at the first layout in a font once shown
  bool fromAdvances_ = false;
  QList<int> slots_;  // each character's place in the face's tables
  QList<quint32> glyphIndexes_;
  QList<QPointF> glyphPositions_;
  QList<qreal> boundaries_;
  mutable QGlyphRun tail_;  // a repaint's glyphs, pointing into the arrays above
  // Any other text, laid out with its right-to-left runs isolated in a
  // reading; shownAt_[i] is where the text's character i stands in the
  // layout's, empty when at i.
  QTextLayout layout_;
  QList<int> shownAt_;
  qreal lineHeight_ = 0;
  // No right-to-left characters: the characters stand left to right in the
  // order of the text.
  bool leftToRight_ = true;
  QSize size_;
  bool paintedByPanel_ = false;
  // The pixels of the small areas ticks repainted, by what was painted
  // there (face, colours, place on the device, glyphs and their places):
  // the same key paints the same pixels, so a second painting copies them
  // where glyphs would be blended anew. Blending is most of a tick's
  // drawing, and a minute's seconds are 60 such areas a label.
  struct PaintedArea {
    size_t hash = 0;
    QList<quint64> key;
    QImage pixels;
    quint64 used = 0;  // paintings_ when last painted
  };
  mutable std::vector<PaintedArea> paintedAreas_;
  mutable QList<quint64> areaKey_;  // reused: no allocation for a key
  mutable quint64 paintings_ = 0;
  mutable quint64 areasCopied_ = 0;

 public:
  // How many repaints were copies of pixels painted before; for the tests
  // and benchmarks.
  quint64 areasCopied() const { return areasCopied_; }
};

// The black panel the value labels stand on. It paints the labels made on
// it itself, with the one painter that paints its background and frame: a
// tick's changed texts are one repaint of the panel, where each label
// painting itself would set a painter of its own up. The pixels are those
// of each label painting itself.
//
// A tick's changes are repainted at once, as the tick ends: while a Changes
// lives, what the labels change is gathered, and its end repaints it there
// and then. A repaint request posted to the event loop instead would wake
// the loop a second time each second, through its wake-up descriptor. Where
// a label changed size, the window's layout follows, and the repaint is
// left to Qt's request as usual.
class ValuePanel : public QFrame {
  Q_OBJECT
 public:
  explicit ValuePanel(QWidget* parent = nullptr);

  class Changes {
   public:
    explicit Changes(ValuePanel& panel);
    ~Changes();
    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;

   private:
    ValuePanel& panel_;
  };

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class ValueLabel;
  // Area, in the panel's coordinates, is to be repainted: now or, while
  // changes are gathered, as they end.
  void updateLabelArea(const QRect& area);
  void labelResized();

  int gathering_ = 0;  // Changes alive
  QRegion gathered_;
  bool resizedWhileGathering_ = false;
};

}  // namespace orvanta

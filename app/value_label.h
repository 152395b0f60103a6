// One of the main window's three value labels: a line of text that sizes
// itself to its text, like a plain QLabel, but that shapes its text once per
// change and keeps the laid-out line, so a tick lays nothing out twice. A new
// text repaints from the first character that differs, a repaint draws only
// the glyphs that reach the repainted area, and the widget is resized only
// when its size changes.
//
// Screen readers read it through the text interface (the current text, its
// length, characters and words at an offset) and hear of each change through
// a text-changed event; its accessible name stays fixed, so nothing
// announces a name change every second.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <QWidget>
#include <memory>

namespace orvanta {

struct ClockFace;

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
  bool laidOutFromAdvances() const { return !glyphs_.isEmpty(); }
  // Nothing happens when the text is unchanged.
  void setText(const QString& text);

  // The size a QLabel with the same font and text would ask for: the text's
  // width and the font's height, rounded up.
  QSize sizeHint() const override { return size_; }
  QSize minimumSizeHint() const override { return size_; }

  // Where the character at offset stands and which one stands at a point,
  // in the label's coordinates, for assistive technology.
  QRect characterRect(int offset) const;
  int offsetAt(const QPoint& point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void layOut();
  // Lays a text of the clock's own characters out from the font's advances;
  // false, and nothing done, for any other text.
  bool layOutFromAdvances();
  // Where the text's offset stands in the laid-out text.
  int shownOffset(int offset) const;
  // The cursor position nearest x.
  int nearestBoundary(qreal x) const;
  qreal xOf(int offset) const;
  // Where the drawing starts: a QLabel centres the text's exact height in its
  // rounded-up one.
  QPointF origin() const;
  // The first character whose glyph may reach x or the right of it.
  int firstCharacterReaching(int x) const;

  QString text_;
  QString alphabet_;  // the clock's own characters and the unit letters
  // Texts of the clock's own characters: one glyph each, at boundaries_.
  std::shared_ptr<const ClockFace> face_;  // set at the first layout in a font
  QGlyphRun glyphs_;
  QList<qreal> boundaries_;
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
};

}  // namespace orvanta

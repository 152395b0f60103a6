#include "app/value_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <memory>
#include <numeric>
#include <utility>

namespace orvanta {
namespace {

// A glyph may reach left of its advance (a negative left bearing); a repaint
// from a character on starts this many pixels before it so none of that ink
// is left behind.
constexpr int kInkMargin = 2;

// The label as assistive technology sees it: a fixed name, the text as its
// value and through the text interface, the caption that names it.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ValueLabelAccessible(ValueLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return label()->accessibleName();
      case QAccessible::Value:
        return label()->text();
      case QAccessible::Description:
        return label()->toolTip();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  // The caption whose buddy the label is; it sits outside the panel, where
  // the widget's own search among its siblings does not look.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label) {
      for (QLabel* caption : label()->window()->findChildren<QLabel*>())
        if (caption->buddy() == label())
          found.append({QAccessible::queryAccessibleInterface(caption), QAccessible::Label});
    }
    return found;
  }

  // Read-only text: no selection, the caret at the start.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}

  QString text(int start, int end) const override { return label()->text().mid(start, end - start); }
  int characterCount() const override { return int(label()->text().size()); }
  QRect characterRect(int offset) const override {
    const QRect local = label()->characterRect(offset);
    return local.isNull() ? QRect() : QRect(label()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override { return label()->offsetAt(label()->mapFromGlobal(point)); }
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

 private:
  ValueLabel* label() const { return static_cast<ValueLabel*>(widget()); }
};

QAccessibleInterface* ValueLabelFactory(const QString&, QObject* object) {
  if (auto* label = qobject_cast<ValueLabel*>(object)) return new ValueLabelAccessible(label);
  return nullptr;
}

bool HasRightToLeft(const QString& text) {
  for (const QChar c : text) {
    switch (c.direction()) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirAN:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirRLI:
        return true;
      default:
        break;
    }
  }
  return false;
}

// The characters the clock's own texts are made of (numbers, the separators
// of both formats and of the date, the letters of the English unit marks and
// of am/pm; a label adds those of the user's language). None of them joins,
// reorders or forms a ligature with another, so such a text is laid out from
// the font's kerned advances alone, without the shaper, where the check of
// the face finds it so; any other text goes through QTextLayout.
constexpr QLatin1StringView kClockAlphabet(" -./0123456789:?AMPadhmpsy");

// The clock's alphabet with the letters the user's language writes its units
// in, each once; a character that is half of a surrogate pair is left out.
QString ClockAlphabetWith(const QString& letters) {
  QString alphabet = kClockAlphabet;
  for (const QChar c : letters)
    if (!c.isSurrogate() && !alphabet.contains(c)) alphabet.append(c);
  return alphabet;
}

}  // namespace

struct ClockFace {
  QRawFont raw;      // invalid: the shaper lays the font's texts out
  QString alphabet;  // the characters checked in this face
  QHash<char16_t, qreal> overhang;
};

namespace {

bool InAlphabet(const QString& text, const QString& alphabet) {
  for (const QChar c : text)
    if (!alphabet.contains(c)) return false;
  return true;
}

// The text with each run of right-to-left letters (a unit in Arabic,
// Hebrew or Persian) between a first-strong isolate and its end: the
// isolate is neutral to what stands around it, so the number after such a
// unit stays a left-to-right number where it is rather than joining the
// letters' run. shownAt[i] is where text[i] stands in the result.
bool IsRightToLeftLetter(QChar c) {
  const QChar::Direction direction = c.direction();
  return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirNSM;
}

QString IsolateRightToLeftRuns(const QString& text, QList<int>& shownAt) {
  QString shown;
  shownAt.resize(text.size() + 1);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool rightToLeft = IsRightToLeftLetter(text.at(i));
    if (rightToLeft && (i == 0 || !IsRightToLeftLetter(text.at(i - 1)))) shown.append(QChar(0x2068));
    shownAt[i] = int(shown.size());
    shown.append(text.at(i));
    if (rightToLeft && (i + 1 == text.size() || !IsRightToLeftLetter(text.at(i + 1)))) shown.append(QChar(0x2069));
  }
  shownAt[text.size()] = int(shown.size());
  return shown;
}

// A text in which every ordered pair of the alphabet's characters stands
// side by side once (a de Bruijn sequence of order 2).
QString EveryPair(const QString& alphabet) {
  const qsizetype k = alphabet.size();
  QString text;
  for (qsizetype first = 0; first < k; ++first) {
    text.append(alphabet.at(first));
    for (qsizetype second = first + 1; second < k; ++second)
      text.append(alphabet.at(first)).append(alphabet.at(second));
  }
  text.append(alphabet.at(0));
  return text;
}

// Shapes a line of text as a QLabel would, without wrapping.
QTextLine ShapeLine(QTextLayout& layout) {
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(100000);
  layout.endLayout();
  return line;
}

// Checked once per font: whether its kerned advances place every glyph of
// the clock's texts exactly where the shaper does (not so for a face
// emboldened by the rasteriser, or kerning the advances do not carry), on
// a text holding every pair of the clock's characters, since kerning goes
// by pairs; and how much wider than its advance the shaper makes a line
// that ends in each character (the ink a last glyph puts past its advance).
std::shared_ptr<const ClockFace> CheckedClockFace(const QFont& font, const QString& alphabet) {
  static QHash<QString, std::shared_ptr<const ClockFace>> known;
  const QString key = font.key() + QChar(0x1f) + alphabet;
  if (const auto found = known.constFind(key); found != known.cend()) return *found;
  auto face = std::make_shared<ClockFace>();
  face->alphabet = alphabet;
  const QString probe = EveryPair(alphabet);
  QTextLayout layout(probe, font);
  const QTextLine line = ShapeLine(layout);
  const QList<QGlyphRun> runs = layout.glyphRuns();
  QRawFont raw = runs.size() == 1 ? runs.first().rawFont() : QRawFont();
  const QList<quint32> indexes = raw.isValid() ? raw.glyphIndexesForString(probe) : QList<quint32>();
  bool same = raw.isValid() && runs.first().glyphIndexes() == indexes && line.ascent() == raw.ascent() &&
              line.descent() == raw.descent();
  if (same) {
    const QList<QPointF> positions = runs.first().positions();
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
    qreal x = 0;
    for (qsizetype i = 0; same && i < positions.size(); ++i) {
      same = positions[i] == QPointF(x, raw.ascent());
      x += advances[i].x();
    }
  }
  for (qsizetype i = 0; same && i < alphabet.size(); ++i) {
    const QChar c = alphabet.at(i);
    QTextLayout single(QString(c), font);
    const qreal width = ShapeLine(single).naturalTextWidth();
    const QList<quint32> glyph = raw.glyphIndexesForString(QString(c));
    face->overhang.insert(c.unicode(),
                          width - raw.advancesForGlyphIndexes(glyph, QRawFont::KernedAdvances).first().x());
  }
  if (same) face->raw = raw;
  known.insert(key, face);
  return face;
}

int CommonPrefixLength(const QString& a, const QString& b) {
  const auto n = std::min(a.size(), b.size());
  qsizetype i = 0;
  while (i < n && a.at(i) == b.at(i)) ++i;
  return int(i);
}

}  // namespace

ValueLabel::ValueLabel(QWidget* parent) : QWidget(parent), alphabet_(kClockAlphabet) {
  static const bool factoryInstalled = (QAccessible::installFactory(ValueLabelFactory), true);
  (void)factoryInstalled;
  // Filled with the panel's colour by Qt, so the panel beneath is not
  // repainted with it.
  setAutoFillBackground(true);
  layOut();
}

void ValueLabel::setUnitLetters(const QString& letters) {
  const QString alphabet = ClockAlphabetWith(letters);
  if (alphabet == alphabet_) return;
  alphabet_ = alphabet;
  face_.reset();
  layOut();
  update();
}

void ValueLabel::setText(const QString& text) {
  if (text == text_) return;
  const int same = CommonPrefixLength(text_, text);
  const qreal oldX = xOf(same);
  const QString oldText = std::exchange(text_, text);
  const QSize oldSize = size_;
  layOut();
  if (size_ == oldSize) {
    // Resizing repaints everything by itself; otherwise only from the first
    // new character on.
    const int left = std::max(0, qFloor(std::min(oldX, xOf(same))) - kInkMargin);
    update(QRect(left, 0, width() - left, height()));
  }
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent event(this, same, oldText.mid(same), text_.mid(same));
    QAccessible::updateAccessibility(&event);
  }
}

void ValueLabel::layOut() {
  if (layOutFromAdvances()) return;
  glyphs_ = QGlyphRun();
  leftToRight_ = !HasRightToLeft(text_);
  // As a QLabel measures a line of plain text: no wrapping, the natural
  // width and the line's height, each rounded up.
  layout_.setFont(font());
  // Only a text with right-to-left letters can read in either direction.
  const bool reading = !leftToRight_ && InAlphabet(text_, alphabet_);
  shownAt_.clear();
  layout_.setText(reading ? IsolateRightToLeftRuns(text_, shownAt_) : text_);
  layout_.setCacheEnabled(true);
  // A clock reading (a date and time or a span, its unit letters in the
  // user's language included) is one left-to-right run in any window, so no
  // number of it changes places; any other text, as a QLabel, takes the
  // direction of its first strong character.
  QTextOption option = layout_.textOption();
  option.setTextDirection(!reading && text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  layout_.setTextOption(option);
  const QTextLine line = ShapeLine(layout_);
  lineHeight_ = line.ascent() + line.descent();
  size_ = QSize(qCeil(line.naturalTextWidth()), qCeil(lineHeight_));
  if (size() != size_) resize(size_);
}

bool ValueLabel::layOutFromAdvances() {
  // The face is checked once the window is up: the check shapes a few
  // hundred characters, work the first map need not wait for.
  if (text_.isEmpty() || !isVisible() || !InAlphabet(text_, alphabet_)) return false;
  if (!face_) {
    face_ = CheckedClockFace(font(), alphabet_);
    // Unit letters the face does not hold (drawn from another face) or lays
    // out otherwise leave the numbers and separators their fast path.
    if (!face_->raw.isValid() && alphabet_ != kClockAlphabet) face_ = CheckedClockFace(font(), kClockAlphabet);
  }
  const QRawFont& face = face_->raw;
  if (!face.isValid() || !InAlphabet(text_, face_->alphabet)) return false;
  const QList<quint32> indexes = face.glyphIndexesForString(text_);
  if (indexes.size() != text_.size() || indexes.contains(0)) return false;
  const QList<QPointF> advances = face.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
  const qreal ascent = face.ascent();
  QList<QPointF> positions;
  positions.reserve(indexes.size());
  boundaries_.resize(text_.size() + 1);
  qreal x = 0;
  for (qsizetype i = 0; i < indexes.size(); ++i) {
    boundaries_[i] = x;
    positions.append(QPointF(x, ascent));
    x += advances[i].x();
  }
  boundaries_[text_.size()] = x;
  const qreal width = x + face_->overhang.value(text_.back().unicode());
  glyphs_ = QGlyphRun();
  glyphs_.setRawFont(face);
  glyphs_.setGlyphIndexes(indexes);
  glyphs_.setPositions(positions);
  leftToRight_ = true;
  lineHeight_ = ascent + face.descent();
  size_ = QSize(qCeil(width), qCeil(lineHeight_));
  if (size() != size_) resize(size_);
  return true;
}

int ValueLabel::shownOffset(int offset) const {
  const int clamped = std::clamp(offset, 0, int(text_.size()));
  return shownAt_.isEmpty() ? clamped : shownAt_[clamped];
}

int ValueLabel::nearestBoundary(qreal x) const {
  if (!glyphs_.isEmpty()) {
    for (qsizetype i = 0; i + 1 < boundaries_.size(); ++i)
      if (x < (boundaries_[i] + boundaries_[i + 1]) / 2) return int(i);
    return int(text_.size());
  }
  const QTextLine line = layout_.lineAt(0);
  if (!line.isValid()) return 0;
  // Back from the laid-out text to the label's own.
  const int shown = line.xToCursor(x);
  if (shownAt_.isEmpty()) return shown;
  return int(std::upper_bound(shownAt_.cbegin(), shownAt_.cend(), shown) - shownAt_.cbegin()) - 1;
}

qreal ValueLabel::xOf(int offset) const {
  if (!glyphs_.isEmpty()) return boundaries_[std::clamp<qsizetype>(offset, 0, text_.size())];
  const QTextLine line = layout_.lineAt(0);
  return line.isValid() ? line.cursorToX(shownOffset(offset)) : 0;
}

QPointF ValueLabel::origin() const { return QPointF(0, (height() - lineHeight_) / 2); }

QRect ValueLabel::characterRect(int offset) const {
  if (offset < 0 || offset >= text_.size()) return QRect();
  const int left = qFloor(xOf(offset));
  return QRect(left, 0, qCeil(xOf(offset + 1)) - left, height());
}

int ValueLabel::offsetAt(const QPoint& point) const {
  if (text_.isEmpty() || !rect().contains(point)) return -1;
  return std::min(nearestBoundary(point.x()), int(text_.size()) - 1);
}

int ValueLabel::firstCharacterReaching(int x) const {
  if (!leftToRight_ || x <= 0) return 0;
  // One character more on the left: its ink may reach past its advance.
  return std::max(0, nearestBoundary(x - kInkMargin) - 1);
}

void ValueLabel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  const QPointF at = origin();
  // A tick repaints the changed tail of the text; the glyphs left of it
  // would only be clipped away.
  const int from = firstCharacterReaching(event->rect().left());
  if (!glyphs_.isEmpty()) {
    QGlyphRun tail = glyphs_;
    tail.setGlyphIndexes(glyphs_.glyphIndexes().mid(from));
    tail.setPositions(glyphs_.positions().mid(from));
    painter.drawGlyphRun(at, tail);
    return;
  }
  for (const QGlyphRun& run : layout_.glyphRuns(shownOffset(from), -1)) painter.drawGlyphRun(at, run);
}

void ValueLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    face_.reset();
    layOut();
    update();
  }
  QWidget::changeEvent(event);
}

}  // namespace orvanta

#include "app/value_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QMoveEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>
#include <QtMath>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

namespace orvanta {
namespace {

// A glyph may reach left of its advance (a negative left bearing); a repaint
// from a character on starts this many pixels before it so none of that ink
// is left behind.
constexpr int kInkMargin = 2;

// A tick's repaint draws a few glyphs: its changed digits and the ones whose
// ink may reach them. Those areas are kept, at most this many a label: a
// minute's seconds and the carries into the minutes.
constexpr int kMostKeptGlyphs = 8;
constexpr size_t kKeptAreas = 80;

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

// A face checked for the clock's texts. Its tables answer, for each
// character of the alphabet, whether a text may hold it, which glyph it is
// and how far it advances before each other character, without a look-up
// in the font or an allocation.
struct ClockFace {
  QRawFont raw;      // invalid: the shaper lays the font's texts out
  QString alphabet;  // the characters checked in this face
  // The place of each character in the alphabet: a table for Latin-1, the
  // few others (unit letters of another script) in their order after it.
  std::array<qint8, 256> latinSlot;
  QString otherCharacters;
  QList<int> otherSlot;
  QList<quint32> glyph;  // by place
  QList<qreal> advance;  // by place: the advance of a text's last character
  QList<qreal> kerned;   // by pair of places, first * size + second: the advance before the second
  // The ink each character puts past its advance as a line's last, as the
  // shaper measures it, by place.
  QList<qreal> overhang;
  // The most ink any digit puts past its advance. The digits are what a
  // tick changes in place, and they advance alike while their ink differs:
  // a text that ends in one is as wide as its advances and this, whichever
  // digit it is.
  qreal widestDigitOverhang = 0;
  // The most ink any character puts past its advance.
  qreal widestOverhang = 0;
  // How far any of the glyphs' ink reaches above and below the baseline
  // (negative above), as the font's outlines bound it.
  qreal inkTop = 0;
  qreal inkBottom = 0;

  // The character's place in the alphabet, or -1.
  int slotOf(QChar c) const {
    if (c.unicode() < latinSlot.size()) return latinSlot[c.unicode()];
    const qsizetype at = otherCharacters.indexOf(c);
    return at < 0 ? -1 : otherSlot[at];
  }
};

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Shapes a line of text as a QLabel would, without wrapping.
QTextLine ShapeLine(QTextLayout& layout) {
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(100000);
  layout.endLayout();
  return line;
}

// Whether the text is made of the alphabet's characters alone: a clock
// reading, not one of the clock's sentences.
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

// The tables' places: the alphabet's own order.
void IndexAlphabet(ClockFace& face) {
  face.latinSlot.fill(-1);
  // qint8 holds the clock's alphabet and a language's few unit letters.
  int slot = 0;
  for (const QChar c : face.alphabet) {
    if (c.unicode() < face.latinSlot.size()) {
      face.latinSlot[c.unicode()] = qint8(slot);
    } else {
      face.otherCharacters.append(c);
      face.otherSlot.append(slot);
    }
    ++slot;
  }
}

// Where a face places glyphs as the shaper does, the tables of its glyphs
// and advances, taken from the probe that holds every pair.
void FillAdvanceTables(ClockFace& face, const QString& probe, const QList<quint32>& indexes) {
  const qsizetype k = face.alphabet.size();
  face.glyph.resize(k);
  face.advance.resize(k);
  face.kerned.resize(k * k);
  const QList<QPointF> kerned = face.raw.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
  for (qsizetype i = 0; i + 1 < probe.size(); ++i)
    face.kerned[face.alphabet.indexOf(probe.at(i)) * k + face.alphabet.indexOf(probe.at(i + 1))] = kerned[i].x();
  for (qsizetype i = 0; i < k; ++i) {
    const QList<quint32> glyph = face.raw.glyphIndexesForString(QString(face.alphabet.at(i)));
    face.glyph[i] = glyph.first();
    face.advance[i] = face.raw.advancesForGlyphIndexes(glyph, QRawFont::KernedAdvances).first().x();
    const QRectF ink = face.raw.boundingRect(face.glyph[i]);
    face.inkTop = std::min(face.inkTop, ink.top());
    face.inkBottom = std::max(face.inkBottom, ink.bottom());
  }
}

// Checked once per font: whether its kerned advances place every glyph of
// the clock's texts exactly where the shaper does (not so for a face
// emboldened by the rasteriser, or kerning the advances do not carry), on
// a text holding every pair of the clock's characters, since kerning goes
// by pairs; and the widest ink a last character puts past its advance in
// the shaper's line, in any face.
std::shared_ptr<const ClockFace> CheckedClockFace(const QFont& font, const QString& alphabet) {
  static QHash<QString, std::shared_ptr<const ClockFace>> known;
  const QString key = font.key() + QChar(0x1f) + alphabet;
  if (const auto found = known.constFind(key); found != known.cend()) return *found;
  auto face = std::make_shared<ClockFace>();
  face->alphabet = alphabet;
  IndexAlphabet(*face);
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
  // A QLabel's line is as wide as the advances and the ink its last glyph
  // puts past them; none is narrower than its advances.
  for (const QChar c : alphabet) {
    QTextLayout single(QString(c), font);
    const QTextLine shaped = ShapeLine(single);
    face->overhang.append(shaped.naturalTextWidth() - shaped.horizontalAdvance());
    if (IsDigit(c)) face->widestDigitOverhang = std::max(face->widestDigitOverhang, face->overhang.back());
    face->widestOverhang = std::max(face->widestOverhang, face->overhang.back());
  }
  if (same) {
    face->raw = raw;
    FillAdvanceTables(*face, probe, indexes);
  }
  known.insert(key, face);
  return face;
}

int CommonPrefixLength(const QString& a, const QString& b) {
  const auto n = std::min(a.size(), b.size());
  qsizetype i = 0;
  while (i < n && a.at(i) == b.at(i)) ++i;
  return int(i);
}

// The length of the end two texts of the same length share, past their
// first `from` characters.
int CommonSuffixLength(const QString& a, const QString& b, int from) {
  qsizetype n = 0;
  while (n < a.size() - from && a.at(a.size() - 1 - n) == b.at(b.size() - 1 - n)) ++n;
  return int(n);
}

}  // namespace

ValueLabel::ValueLabel(QWidget* parent) : QWidget(parent), alphabet_(kClockAlphabet) {
  static const bool factoryInstalled = (QAccessible::installFactory(ValueLabelFactory), true);
  (void)factoryInstalled;
  if (qobject_cast<ValuePanel*>(parent)) {
    // The panel paints the label: Qt leaves a widget whose updates are off
    // out of its parent's repaint, and the label's changes go to the panel.
    paintedByPanel_ = true;
    setUpdatesEnabled(false);
  } else {
    // Opaque: the widget beneath is not repainted with it. The label fills
    // its background itself, with the same painter that draws the text,
    // where Qt's own fill would set up a painter of its own at each repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  layOut();
}

void ValueLabel::setUnitLetters(const QString& letters) {
  const QString alphabet = ClockAlphabetWith(letters);
  if (alphabet == alphabet_) return;
  alphabet_ = alphabet;
  face_.reset();
  paintedAreas_.clear();
  layOut();
  updateArea(rect());
}

void ValueLabel::setText(const QString& text) {
  if (text == text_) return;
  QString oldText = std::exchange(text_, text);
  textChanged(oldText);
}

void ValueLabel::setUtf8Text(std::string_view text) {
  // A UTF-8 text never has more UTF-16 units than bytes.
  incoming_.resize(qsizetype(text.size()));
  const QChar* end = utf8_.appendToBuffer(incoming_.data(), QByteArrayView(text.data(), qsizetype(text.size())));
  incoming_.truncate(end - incoming_.constData());
  if (incoming_ == text_) return;
  // The old text's buffer takes the next one.
  text_.swap(incoming_);
  textChanged(incoming_);
}

void ValueLabel::textChanged(const QString& oldText) {
  const int same = CommonPrefixLength(oldText, text_);
  const qreal oldX = xOf(same);
  // A tick's text is as long as the last one and often ends as it did (" AM",
  // the seconds' "s"): where that end stays in place, the repaint stops at
  // the ink of the last changed character.
  const bool sameLength = fromAdvances_ && oldText.size() == text_.size();
  const int sameEnd = sameLength ? CommonSuffixLength(oldText, text_, same) : 0;
  const qreal oldEndX = sameLength ? xOf(int(text_.size()) - sameEnd) : 0;
  const QSize oldSize = size_;
  layOut();
  if (size_ == oldSize) {
    // Resizing repaints everything by itself; otherwise only from the first
    // new character on.
    const int left = std::max(0, qFloor(std::min(oldX, xOf(same))) - kInkMargin);
    int right = width();
    if (sameEnd > 0 && fromAdvances_ && xOf(int(text_.size()) - sameEnd) == oldEndX)
      right = std::clamp(qCeil(oldEndX + face_->widestOverhang) + kInkMargin, left, width());
    updateArea(QRect(left, 0, right - left, height()));
  }
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent event(this, same, oldText.mid(same), text_.mid(same));
    QAccessible::updateAccessibility(&event);
  }
}

void ValueLabel::layOut() {
  if (layOutFromAdvances()) return;
  fromAdvances_ = false;
  leftToRight_ = !HasRightToLeft(text_);
  // As a QLabel measures a line of plain text: no wrapping, the line's
  // height rounded up; the width, see sizeHint().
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
  // As a QLabel does it, the advances and the ink the last glyph puts past
  // them; for a last digit, once the face is checked, at least the widest
  // digit's ink.
  qreal width = line.naturalTextWidth();
  if (face_ && !text_.isEmpty() && IsDigit(text_.back()))
    width = std::max(width, line.horizontalAdvance() + face_->widestDigitOverhang);
  setSize(QSize(qCeil(width), qCeil(lineHeight_)));
}

void ValueLabel::setSize(const QSize& size) {
  size_ = size;
  if (this->size() == size_) return;
  // The panel repaints what the label covered and covers; the label's own
  // resize repaints it.
  if (paintedByPanel_) updateArea(rect());
  resize(size_);
  if (paintedByPanel_) {
    updateArea(rect());
    static_cast<ValuePanel*>(parentWidget())->labelResized();
  }
}

void ValueLabel::updateArea(const QRect& area) {
  if (paintedByPanel_)
    static_cast<ValuePanel*>(parentWidget())->updateLabelArea(area.intersected(rect()).translated(pos()));
  else
    update(area);
}

bool ValueLabel::layOutFromAdvances() {
  // The face is checked once the window is up: the check shapes a few
  // hundred characters, work the first map need not wait for.
  if (text_.isEmpty() || !isVisible()) return false;
  if (!face_) {
    face_ = CheckedClockFace(font(), alphabet_);
    // Unit letters the face does not hold (drawn from another face) or lays
    // out otherwise leave the numbers and separators their fast path.
    if (!face_->raw.isValid() && alphabet_ != kClockAlphabet) face_ = CheckedClockFace(font(), kClockAlphabet);
  }
  const ClockFace& face = *face_;
  if (!face.raw.isValid()) return false;
  // Reused from one text to the next: no allocation once they hold the
  // longest text. Written through plain pointers, which check for sharing
  // once rather than at every element.
  const qsizetype n = text_.size();
  slots_.resize(n);
  glyphIndexes_.resize(n);
  glyphPositions_.resize(n);
  boundaries_.resize(n + 1);
  int* slot = slots_.data();
  quint32* glyph = glyphIndexes_.data();
  QPointF* position = glyphPositions_.data();
  qreal* boundary = boundaries_.data();
  const QChar* c = text_.constData();
  const quint32* faceGlyph = face.glyph.constData();
  // Each character's place in the tables, all of them in the face.
  for (qsizetype i = 0; i < n; ++i) {
    slot[i] = face.slotOf(c[i]);
    if (slot[i] < 0 || faceGlyph[slot[i]] == 0) return false;
    glyph[i] = faceGlyph[slot[i]];
  }
  const qreal ascent = face.raw.ascent();
  const qsizetype k = face.alphabet.size();
  const qreal* kerned = face.kerned.constData();
  qreal x = 0;
  for (qsizetype i = 0; i + 1 < n; ++i) {
    boundary[i] = x;
    position[i] = QPointF(x, ascent);
    x += kerned[slot[i] * k + slot[i + 1]];
  }
  boundary[n - 1] = x;
  position[n - 1] = QPointF(x, ascent);
  x += face.advance[slot[n - 1]];
  boundary[n] = x;
  fromAdvances_ = true;
  leftToRight_ = true;
  lineHeight_ = ascent + face.raw.descent();
  const int last = slot[n - 1];
  x += IsDigit(c[n - 1]) ? face.widestDigitOverhang : face.overhang[last];
  setSize(QSize(qCeil(x), qCeil(lineHeight_)));
  return true;
}

int ValueLabel::shownOffset(int offset) const {
  const int clamped = std::clamp(offset, 0, int(text_.size()));
  return shownAt_.isEmpty() ? clamped : shownAt_[clamped];
}

int ValueLabel::nearestBoundary(qreal x) const {
  if (fromAdvances_) {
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
  if (fromAdvances_) return boundaries_[std::clamp<qsizetype>(offset, 0, text_.size())];
  const QTextLine line = layout_.lineAt(0);
  return line.isValid() ? line.cursorToX(shownOffset(offset)) : 0;
}

QPointF ValueLabel::origin() const { return QPointF(0, (height() - lineHeight_) / 2); }

std::optional<std::pair<int, int>> ValueLabel::inkRows() const {
  if (!fromAdvances_) return std::nullopt;
  const qreal baseline = origin().y() + face_->raw.ascent();
  // The rasteriser's antialiasing may reach a pixel past the outlines.
  return std::pair(qFloor(baseline + face_->inkTop) - kInkMargin, qCeil(baseline + face_->inkBottom) + kInkMargin);
}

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
  paintText(painter, event->rect());
}

bool ValueLabel::makeAreaKey(const QPainter& painter, const QRect& area, int from, const QColor& pen,
                             const QBrush& background) const {
  const int glyphs = int(glyphIndexes_.size()) - from;
  if (glyphs > kMostKeptGlyphs || background.style() != Qt::SolidPattern) return false;
  // Pixels copied one to one: no scale, a whole-pixel place, and a device
  // whose pixels can be read back.
  // FIXME: at a whole scale above 1 (2 on a high-density screen) a copy
  // would be one to one too, drawn with the image's pixel ratio; nothing is
  // kept there yet.
  const QTransform& device = painter.deviceTransform();
  if (device.type() > QTransform::TxTranslate || device.dx() != std::trunc(device.dx()) ||
      device.dy() != std::trunc(device.dy()))
    return false;
  const QPaintEngine* engine = painter.paintEngine();
  if (!engine || !engine->paintDevice() || engine->paintDevice()->devType() != QInternal::Image) return false;
  if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1) return false;
  const auto bits = [](qreal value) { return std::bit_cast<quint64>(double(value)); };
  const auto pair = [](int high, int low) { return quint64(quint32(high)) << 32 | quint32(low); };
  const QPointF at = origin();
  constexpr int kFixed = 6;
  areaKey_.resize(kFixed + 3 * glyphs);
  quint64* key = areaKey_.data();
  *key++ = quint64(quintptr(face_.get()));
  *key++ = pen.rgba64();
  *key++ = background.color().rgba64();
  *key++ = pair(area.width(), area.height());
  // The glyphs' places from the area's corner, to the fraction of a pixel
  // that decides how they are drawn; the corner is on a whole pixel of the
  // device, so where the area stands changes nothing.
  *key++ = bits(at.x() - area.x());
  *key++ = bits(at.y() - area.y());
  for (int i = from; i < glyphIndexes_.size(); ++i) {
    *key++ = glyphIndexes_[i];
    *key++ = bits(glyphPositions_[i].x());
    *key++ = bits(glyphPositions_[i].y());
  }
  return true;
}

void ValueLabel::paintText(QPainter& painter, const QRect& area, QPoint offset, bool whole) const {
  // A tick repaints the changed tail of the text; the glyphs left of it
  // would only be clipped away.
  const int from = firstCharacterReaching(area.left());
  // One look-up of the palette: each resolves the window's active state.
  const QPalette& colours = palette();
  const QBrush& background = colours.brush(backgroundRole());
  const QColor& pen = colours.color(foregroundRole());
  const QRect target = area.translated(offset);
  ++paintings_;
  PaintedArea* keep = nullptr;
  size_t hash = 0;
  if (whole && fromAdvances_ && makeAreaKey(painter, area, from, pen, background)) {
    hash = qHashBits(areaKey_.constData(), size_t(areaKey_.size()) * sizeof(quint64));
    for (PaintedArea& painted : paintedAreas_) {
      if (painted.hash != hash || painted.key != areaKey_) continue;
      painted.used = paintings_;
      ++areasCopied_;
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(target.topLeft(), painted.pixels);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      return;
    }
    // A new area takes the place of the one painted longest ago.
    if (paintedAreas_.size() < kKeptAreas)
      keep = &paintedAreas_.emplace_back();
    else
      keep = &*std::min_element(paintedAreas_.begin(), paintedAreas_.end(),
                                [](const PaintedArea& a, const PaintedArea& b) { return a.used < b.used; });
  }
  painter.fillRect(target, background);
  painter.setPen(pen);
  const QPointF at = origin() + offset;
  if (fromAdvances_) {
    // The run points into the label's own arrays: nothing is copied.
    tail_.setRawFont(face_->raw);
    tail_.setRawData(glyphIndexes_.constData() + from, glyphPositions_.constData() + from,
                     int(glyphIndexes_.size() - from));
    painter.drawGlyphRun(at, tail_);
  } else {
    for (const QGlyphRun& run : layout_.glyphRuns(shownOffset(from), -1)) painter.drawGlyphRun(at, run);
  }
  if (keep) {
    const auto* image = static_cast<const QImage*>(painter.paintEngine()->paintDevice());
    const QTransform& device = painter.deviceTransform();
    const QRect onDevice = target.translated(int(device.dx()), int(device.dy()));
    if (!image->rect().contains(onDevice)) {
      // Not all on the device: nothing to keep, and the place given back.
      *keep = PaintedArea();
      return;
    }
    keep->hash = hash;
    keep->key = areaKey_;
    keep->pixels = image->copy(onDevice);
    keep->used = paintings_;
  }
}

void ValueLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    face_.reset();
    paintedAreas_.clear();
    layOut();
    updateArea(rect());
  } else if (event->type() == QEvent::PaletteChange && paintedByPanel_) {
    // The label's own updates are off: the panel repaints it in its new
    // colours.
    updateArea(rect());
  }
  QWidget::changeEvent(event);
}

ValuePanel::ValuePanel(QWidget* parent) : QFrame(parent) {
  // The panel fills its background itself, with the painter that draws the
  // frame and the labels.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ValueLabel::moveEvent(QMoveEvent* event) {
  // The panel repaints where the label stood and where it stands.
  if (paintedByPanel_) {
    auto* panel = static_cast<ValuePanel*>(parentWidget());
    panel->updateLabelArea(QRect(event->oldPos(), size()));
    panel->updateLabelArea(geometry());
  }
  QWidget::moveEvent(event);
}

ValuePanel::Changes::Changes(ValuePanel& panel) : panel_(panel) { ++panel_.gathering_; }

ValuePanel::Changes::~Changes() {
  if (--panel_.gathering_ > 0) return;
  const QRegion gathered = std::exchange(panel_.gathered_, QRegion());
  const bool resized = std::exchange(panel_.resizedWhileGathering_, false);
  if (gathered.isEmpty()) return;
  // A hidden panel is painted whole when shown.
  if (resized)
    panel_.update(gathered);
  else if (panel_.isVisible())
    panel_.repaint(gathered);
}

void ValuePanel::updateLabelArea(const QRect& area) {
  if (gathering_ > 0)
    gathered_ += area;
  else
    update(area);
}

void ValuePanel::labelResized() {
  if (gathering_ > 0) resizedWhileGathering_ = true;
}

void ValuePanel::paintEvent(QPaintEvent* event) {
  // No allocation for the window's three.
  QVarLengthArray<ValueLabel*, 4> labels;
  for (QObject* child : children()) {
    auto* label = qobject_cast<ValueLabel*>(child);
    if (label && label->paintedByPanel_ && !label->isHidden()) labels.append(label);
  }
  const QRegion& region = event->region();
  // A tick repaints parts of the labels only, which fill what they cover
  // themselves: the panel's own background and frame are left alone then.
  // Filled under a clip of several rectangles, the background would cost
  // more than the labels' drawing.
  const QRect inside = contentsRect();
  const bool labelsOnly = std::all_of(region.begin(), region.end(), [&](const QRect& part) {
    return std::any_of(labels.cbegin(), labels.cend(),
                       [&](const ValueLabel* label) { return (label->geometry() & inside).contains(part); });
  });
  QPainter painter(this);
  if (!labelsOnly) {
    painter.fillRect(event->rect(), palette().brush(backgroundRole()));
    drawFrame(&painter);
  }
  bool clipped = false;
  for (ValueLabel* label : labels) {
    // What the label would have been asked to repaint: the repainted
    // area's part of it, as one rectangle.
    const QRect geometry = label->geometry();
    QRect area;
    int parts = 0;
    for (const QRect& part : region) {
      const QRect inLabel = part & geometry;
      if (inLabel.isEmpty()) continue;
      area |= inLabel;
      ++parts;
    }
    if (area.isEmpty()) continue;
    // Clipped to that area, as the label's own painter would be; but where
    // the repaint is of labels' parts only and the glyphs' ink stays clear
    // of the rows of every other label, none of it can reach a repainted
    // pixel outside the area, and the clip, a good part of a tick's
    // painting, is left off.
    bool clear = false;
    if (labelsOnly) {
      if (const auto rows = label->inkRows()) {
        const int top = geometry.top() + rows->first;
        const int bottom = geometry.top() + rows->second;
        clear = std::none_of(labels.cbegin(), labels.cend(), [&](const ValueLabel* other) {
          return other != label && other->y() <= bottom && top <= other->geometry().bottom();
        });
      }
    }
    if (!clear) {
      painter.setClipRect(area);
      clipped = true;
    } else if (clipped) {
      painter.setClipping(false);
      clipped = false;
    }
    // Whole (one part): the area is all that repaints of the label, so
    // every pixel of it is painted afresh.
    label->paintText(painter, area.translated(-geometry.topLeft()), geometry.topLeft(), parts == 1);
  }
}

}  // namespace orvanta

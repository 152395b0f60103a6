#include "app/value_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGlyphRun>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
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

int CommonPrefixLength(const QString& a, const QString& b) {
  const auto n = std::min(a.size(), b.size());
  qsizetype i = 0;
  while (i < n && a.at(i) == b.at(i)) ++i;
  return int(i);
}

}  // namespace

ValueLabel::ValueLabel(QWidget* parent) : QWidget(parent) {
  static const bool factoryInstalled = (QAccessible::installFactory(ValueLabelFactory), true);
  (void)factoryInstalled;
  // Filled with the panel's colour by Qt, so the panel beneath is not
  // repainted with it.
  setAutoFillBackground(true);
  layOut();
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
  // As a QLabel measures a line of plain text: no wrapping, the natural
  // width and the line's height, each rounded up.
  layout_.setFont(font());
  layout_.setText(text_);
  layout_.setCacheEnabled(true);
  // A QLabel takes the direction of its text's first strong character.
  QTextOption option = layout_.textOption();
  option.setTextDirection(text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  layout_.setTextOption(option);
  layout_.beginLayout();
  QTextLine line = layout_.createLine();
  line.setLineWidth(2000);
  line.setPosition(QPointF(0, 0));
  layout_.endLayout();
  leftToRight_ = !HasRightToLeft(text_);
  size_ = QSize(qCeil(line.naturalTextWidth()), qCeil(line.ascent() + line.descent()));
  if (size() != size_) resize(size_);
}

qreal ValueLabel::xOf(int offset) const {
  const QTextLine line = layout_.lineAt(0);
  return line.isValid() ? line.cursorToX(offset) : 0;
}

QPointF ValueLabel::origin() const {
  const QTextLine line = layout_.lineAt(0);
  return QPointF(0, line.isValid() ? (height() - (line.ascent() + line.descent())) / 2 : 0);
}

QRect ValueLabel::characterRect(int offset) const {
  if (offset < 0 || offset >= text_.size()) return QRect();
  const int left = qFloor(xOf(offset));
  return QRect(left, 0, qCeil(xOf(offset + 1)) - left, height());
}

int ValueLabel::offsetAt(const QPoint& point) const {
  const QTextLine line = layout_.lineAt(0);
  if (!line.isValid() || !rect().contains(point)) return -1;
  return std::min(line.xToCursor(point.x()), int(text_.size()) - 1);
}

int ValueLabel::firstCharacterReaching(int x) const {
  const QTextLine line = layout_.lineAt(0);
  if (!line.isValid() || !leftToRight_ || x <= 0) return 0;
  // One character more on the left: its ink may reach past its advance.
  return std::max(0, line.xToCursor(x - kInkMargin) - 1);
}

void ValueLabel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  const QPointF at = origin();
  // A tick repaints the changed tail of the text; the glyphs left of it
  // would only be clipped away.
  for (const QGlyphRun& run : layout_.glyphRuns(firstCharacterReaching(event->rect().left()), -1))
    painter.drawGlyphRun(at, run);
}

void ValueLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    layOut();
    update();
  }
  QWidget::changeEvent(event);
}

}  // namespace orvanta

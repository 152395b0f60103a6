#include "platform/qt/modal_box.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOption>

#include "platform/qt/glyphs.h"

namespace orvanta {
namespace {

// Qt 6.4's styles place a glyph button's caption right to left already
// (the room left of the glyph, aligned to its right), and the painter, right
// to left too, mirrors that alignment once more: the caption runs over the
// button's left side. Taken as it is given, the caption stands beside its
// glyph, as the left-to-right label mirrored.
class GlyphButtonStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    mirroredCaption_ = element == CE_PushButtonLabel && button && button->direction == Qt::RightToLeft &&
                       !button->icon.isNull() && !button->text.isEmpty();
    QProxyStyle::drawControl(element, option, painter, widget);
    mirroredCaption_ = false;
  }
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole role) const override {
    if (mirroredCaption_) flags |= Qt::AlignAbsolute;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
  }

 private:
  mutable bool mirroredCaption_ = false;
};

}  // namespace

ModalBox::ModalBox(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) { setModal(true); }

void ModalBox::setVisible(bool visible) {
  // Before Qt sizes and places the window, so that it is made at the size
  // its contents take.
  if (visible && !contentsLaidOut_) {
    contentsLaidOut_ = true;
    layOutContents();
  }
  QDialog::setVisible(visible);
}

void ModalBox::mirrorPlaces(std::initializer_list<QWidget*> containers) {
  if (!isRightToLeft()) return;
  placesMirrored_ = true;
  for (QWidget* container : containers)
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->isWindow()) child->move(container->width() - child->x() - child->width(), child->y());
}

QPushButton* ModalBox::makeOKButton(int left, int top) {
  // The glyph is put on when the box first opens: drawing its round strokes
  // at start-up would page in maths code and tables the running clock never
  // uses again.
  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName(QStringLiteral("okButton"));
  okButton_->setGeometry(left, top, 77, 27);
  okButton_->setDefault(true);
  okButton_->setAutoDefault(true);
  if (isRightToLeft()) {
    // Made after the button, so that it is released after it.
    auto* style = new GlyphButtonStyle;
    style->setParent(this);
    okButton_->setStyle(style);
  }
  return okButton_;
}

void ModalBox::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system (a box restored
  // along with its owner), not from an opening.
  if (!event->spontaneous()) {
    if (!shownBefore_) {
      shownBefore_ = true;
      if (okButton_) {
        okButton_->setIcon(OkButtonGlyph());
        // A caption the design's button has no room for beside the glyph
        // ("Aceptar" in DejaVu) widens it about its middle.
        const int needed = okButton_->sizeHint().width();
        if (needed > okButton_->width())
          okButton_->setGeometry(okButton_->x() - (needed - okButton_->width()) / 2, okButton_->y(), needed,
                                 okButton_->height());
      }
      // The whole window, frame included, is centred.
      if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
      }
    }
    if (okButton_) okButton_->setFocus(Qt::OtherFocusReason);
    opened();
  }
  QDialog::showEvent(event);
}

void ModalBox::keyPressEvent(QKeyEvent* event) {
  // Neither box has a cancel: Esc is swallowed here rather than in reject(),
  // which the window's own close still uses.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace orvanta

#include "platform/qt/modal_box.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include "platform/qt/glyphs.h"

namespace orvanta {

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

QPushButton* ModalBox::makeOKButton(int left, int top) {
  // The glyph is put on when the box first opens: drawing its round strokes
  // at start-up would page in maths code and tables the running clock never
  // uses again.
  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName(QStringLiteral("okButton"));
  okButton_->setGeometry(left, top, 77, 27);
  okButton_->setDefault(true);
  okButton_->setAutoDefault(true);
  return okButton_;
}

void ModalBox::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system (a box restored
  // along with its owner), not from an opening.
  if (!event->spontaneous()) {
    if (!shownBefore_) {
      shownBefore_ = true;
      if (okButton_) okButton_->setIcon(OkButtonGlyph());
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

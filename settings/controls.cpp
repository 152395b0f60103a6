#include "settings/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "platform/storage/ini_integer.h"

namespace orvanta {

LimitedLineEdit::LimitedLineEdit(int typingLimit, QWidget* parent) : QLineEdit(parent), typingLimit_(typingLimit) {
  setAcceptDrops(false);
}

int LimitedLineEdit::room() const {
  return std::max(0, typingLimit_ - (int(text().size()) - int(selectedText().size())));
}

void LimitedLineEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    pasteWithinLimit();
    event->accept();
    return;
  }
  const QString typed = event->text();
  const bool inserts =
      !typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
  if (inserts && int(typed.size()) > room()) {
    QApplication::beep();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void LimitedLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The stock paste would insert past the limit; route it through ours.
  for (QAction* action : menu->actions()) {
    if (action->objectName() == QLatin1String("edit-paste")) {
      action->disconnect();
      connect(action, &QAction::triggered, this, [this] { pasteWithinLimit(); });
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// The X selection pasted with the middle button, which QLineEdit would insert
// whole. As there, it goes in at the cursor the press has just placed, in
// place of nothing: the selection is given up first.
void LimitedLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() && !isReadOnly()) {
    deselect();
    pasteWithinLimit(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// An input method's committed text obeys the limit like typing; what it is
// still composing is only shown, not yet in the text.
void LimitedLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  const int replaced = std::min<int>(event->replacementLength(), int(text().size()));
  const QString fits = fitted(commit, room() + (hasSelectedText() ? 0 : replaced));
  if (fits == commit) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  if (fits.size() < commit.size()) QApplication::beep();
  QInputMethodEvent cut(event->preeditString(), event->attributes());
  cut.setCommitString(fits, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&cut);
  event->accept();
}

QString LimitedLineEdit::fitted(QString text, int room) const {
  text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
  if (int(text.size()) > room) text.truncate(std::max(0, room));
  return text;
}

void LimitedLineEdit::pasteWithinLimit(QClipboard::Mode mode) {
  const QString clip = QApplication::clipboard()->text(mode);
  const QString fits = fitted(clip, room());
  if (fits.size() < clip.size()) QApplication::beep();
  if (!fits.isEmpty() || hasSelectedText()) insert(fits);
}

bool ParseSpinEditText(const QString& text, int32_t& value) {
  // Decimal or "$" hexadecimal only: the "0x" spelling is a settings-file
  // form, not one the number box reads.
  QString rest = text;
  qsizetype i = 0;
  while (i < rest.size() && rest.at(i) == QLatin1Char(' ')) ++i;
  if (i < rest.size() && (rest.at(i) == QLatin1Char('+') || rest.at(i) == QLatin1Char('-'))) ++i;
  if (i + 1 < rest.size() && rest.at(i) == QLatin1Char('0') &&
      (rest.at(i + 1) == QLatin1Char('x') || rest.at(i + 1) == QLatin1Char('X')))
    return false;
  const auto parsed = ParseIniInteger(text.toStdString());
  if (!parsed) return false;
  value = *parsed;
  return true;
}

SpinEdit::SpinEdit(int32_t minimum, int32_t maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
  setAccelerated(false);
  setFrame(true);
  lineEdit()->setAcceptDrops(true);
  connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
    lastText_ = text;
    emit textChanged(text);
  });
}

int32_t SpinEdit::value() const {
  int32_t parsed = 0;
  return ParseSpinEditText(text(), parsed) ? parsed : minimum_;
}

void SpinEdit::setValue(int32_t value) { setText(QString::number(std::clamp(value, minimum_, maximum_))); }

QString SpinEdit::text() const { return lineEdit()->text(); }

void SpinEdit::setText(const QString& text) {
  if (lineEdit()->text() == text) return;
  settingText_ = true;
  lineEdit()->setText(text);
  settingText_ = false;
}

void SpinEdit::stepBy(int steps) {
  const int64_t next = int64_t(value()) + steps;
  setValue(int32_t(std::clamp<int64_t>(next, minimum_, maximum_)));
  lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

bool SpinEdit::typedCharacter(QChar c) const {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('-') ||
         c == decimalSeparator_;
}

// Every change to the text passes here before the text is laid out, so a
// long paste of characters no font of the box has costs nothing: they are
// gone before Qt would look through the system's fonts for them.
QValidator::State SpinEdit::validate(QString& input, int& pos) const {
  // Any text the program sets may stand in the box; value() decides what it
  // means.
  if (settingText_) return QValidator::Acceptable;
  // What the change put in: the part between what it left alone at either end.
  const QString& before = lastText_;
  const qsizetype shorter = std::min(before.size(), input.size());
  qsizetype head = 0;
  while (head < shorter && before.at(head) == input.at(head)) ++head;
  qsizetype tail = 0;
  while (tail < shorter - head && before.at(before.size() - 1 - tail) == input.at(input.size() - 1 - tail)) ++tail;
  const QStringView added = QStringView(input).mid(head, input.size() - head - tail);

  QString taken;
  for (const QChar c : added)
    if (typedCharacter(c)) taken.append(c);
  // A key typed is one character already checked; no length limit there.
  if (!typing_) taken.truncate(std::max<qsizetype>(0, kLongestNumber - head - tail));
  if (taken.size() == added.size()) return QValidator::Acceptable;
  QApplication::beep();
  input = input.left(head) + taken + input.right(tail);
  pos = int(head + taken.size());
  return QValidator::Acceptable;
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      stepBy(1);
      event->accept();
      return;
    case Qt::Key_Down:
      stepBy(-1);
      event->accept();
      return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      QApplication::beep();
      event->accept();
      return;
    default:
      break;
  }
  if (event->matches(QKeySequence::Paste)) {
    lineEdit()->paste();
    event->accept();
    return;
  }
  const QString typed = event->text();
  const bool control =
      typed.isEmpty() || !typed.at(0).isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
  if (!control && (typed.size() != 1 || !typedCharacter(typed.at(0)))) {
    QApplication::beep();
    event->accept();
    return;
  }
  typing_ = !control;
  QAbstractSpinBox::keyPressEvent(event);
  typing_ = false;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  // Only a move to another control of the dialog clamps; switching to
  // another window or closing the dialog leaves the text as typed.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) setValue(value());
}

namespace {

class GroupedRadioButtonAccessible : public QAccessibleWidget {
 public:
  explicit GroupedRadioButtonAccessible(GroupedRadioButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {
    addControllingSignal(QStringLiteral("toggled(bool)"));
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
      // The caption as shown, without its mnemonic marks.
      QString name = button()->text();
      name.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
      return name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Label) && button()->groupFrame())
      found.append({QAccessible::queryAccessibleInterface(button()->groupFrame()), QAccessible::Label});
    return found;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (button()->isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }
  // As a click: checks the button, never unchecks it.
  void doAction(const QString& action) override {
    if (action == toggleAction() || action == pressAction()) {
      if (button()->isEnabled()) button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  GroupedRadioButton* button() const { return static_cast<GroupedRadioButton*>(widget()); }
};

QAccessibleInterface* GroupedRadioButtonFactory(const QString&, QObject* object) {
  if (auto* button = qobject_cast<GroupedRadioButton*>(object)) return new GroupedRadioButtonAccessible(button);
  return nullptr;
}

}  // namespace

GroupedRadioButton::GroupedRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
  static const bool factoryInstalled = (QAccessible::installFactory(GroupedRadioButtonFactory), true);
  (void)factoryInstalled;
  setAutoExclusive(false);
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    if (!checked) return;
    for (GroupedRadioButton* other : group_)
      if (other != this) other->setChecked(false);
  });
}

void GroupedRadioButton::setGroup(QList<GroupedRadioButton*> group) { group_ = std::move(group); }

void GroupedRadioButton::nextCheckState() { setChecked(true); }

}  // namespace orvanta

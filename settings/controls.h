// The settings dialog's three kinds of control, each keeping the rules of the
// old desktop's stock controls where Qt's own would not: a line edit that
// limits only typing, a number box that holds any text and clamps only when
// set, stepped or left, and radio buttons the program may leave all unchecked.
#pragma once

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <cstdint>

namespace orvanta {

// Typing and pasting stop at the limit, whichever way the text comes: keys,
// the clipboard, the X selection under the middle button, an input method.
// Line breaks in pasted text become blanks. setText() never cuts.
class LimitedLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit LimitedLineEdit(int typingLimit, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void pasteWithinLimit(QClipboard::Mode mode = QClipboard::Clipboard);
  // What may still be put in: at most room() characters, no line breaks.
  QString fitted(QString text, int room) const;
  int room() const;

  int typingLimit_;
};

// Reads its value from its text every time; see value(). What the user puts
// in by any other means than a key (the clipboard, the X selection under the
// middle button, a drop, an input method, assistive technology) keeps only
// the characters typing takes, and only as many as the longest number
// holds; text the program sets stays whole. Its range and
// value are properties, which is where Qt's accessibility for spin boxes
// reads them: a screen reader gets 1, the value, 200 and step 1, and setting
// the value through it clamps and rewrites the text as setValue() does.
class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT
  Q_PROPERTY(int value READ value WRITE setValue USER true)
  Q_PROPERTY(int minimum READ minimum CONSTANT)
  Q_PROPERTY(int maximum READ maximum CONSTANT)
  Q_PROPERTY(int stepSize READ singleStep CONSTANT)
 public:
  SpinEdit(int32_t minimum, int32_t maximum, QWidget* parent = nullptr);

  // The text as a whole number (leading blanks, sign, decimal or "$" hex);
  // the minimum when it does not parse. Never clamped.
  int32_t value() const;
  // Clamps to the range and rewrites the text.
  void setValue(int32_t value);
  int32_t minimum() const { return minimum_; }
  int32_t maximum() const { return maximum_; }
  int32_t singleStep() const { return 1; }
  QString text() const;
  void setText(const QString& text);

  void stepBy(int steps) override;
  // The decimal separator typing accepts besides digits and signs.
  void setDecimalSeparator(QChar separator) { decimalSeparator_ = separator; }

  // A sign and the ten digits of the widest 32-bit number.
  static constexpr int kLongestNumber = 11;

 signals:
  // Typed, pasted, stepped or set: whatever changed the text.
  void textChanged(const QString& text);

 protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool typedCharacter(QChar c) const;

  int32_t minimum_;
  int32_t maximum_;
  QChar decimalSeparator_ = QLatin1Char('.');
  // The text before the change under validation, and who makes the change.
  QString lastText_;
  bool settingText_ = false;
  bool typing_ = false;
};

// Parses a number box's text; nullopt-like failure is reported as false.
bool ParseSpinEditText(const QString& text, int32_t& value);

// One of a group: checking a button unchecks the others of its group; a
// click never unchecks, but the program may uncheck them all. Not exclusive
// to Qt, which would make assistive technology call it a check box: it is
// announced as the radio button it looks like, labelled by the captioned
// frame drawn around it.
class GroupedRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit GroupedRadioButton(const QString& text, QWidget* parent = nullptr);
  // The buttons it is one of; it may be among them.
  void setGroup(QList<GroupedRadioButton*> group);
  void setGroupFrame(QWidget* frame) { groupFrame_ = frame; }
  QWidget* groupFrame() const { return groupFrame_; }

 protected:
  void nextCheckState() override;

 private:
  QList<GroupedRadioButton*> group_;
  QWidget* groupFrame_ = nullptr;
};

}  // namespace orvanta

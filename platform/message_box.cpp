#include "platform/message_box.h"

#include "platform/fonts.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

namespace orvanta {
namespace {

QString& TitleHolder() {
  static QString title;
  return title;
}

struct Wrapped {
  QString text;
  int width = 0;  // of the widest line
};

// Breaks text into lines no wider than maxWidth in font: at blanks where it
// can, inside a word only when the word alone is wider. Lines the caller
// wrote stay lines.
Wrapped WrapText(const QString& text, const QFont& font, int maxWidth) {
  Wrapped wrapped;
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    bool any = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(maxWidth);
      QString piece = paragraph.mid(line.textStart(), line.textLength());
      while (piece.endsWith(QLatin1Char(' '))) piece.chop(1);
      lines << piece;
      wrapped.width = std::max(wrapped.width, static_cast<int>(std::ceil(line.naturalTextWidth())));
      any = true;
    }
    layout.endLayout();
    if (!any) lines << QString();
  }
  wrapped.text = lines.join(QLatin1Char('\n'));
  return wrapped;
}

// A message box that wraps its text at half the screen's width and stands
// centred on the screen. Both happen at the show event, where the font is
// final and the box lays itself out: a size taken before it is not the size
// shown. The toolkit would wrap at its own 500 px and cut a long word at the
// right edge, so the lines are broken here and the label asked to be as
// wide as the widest of them.
class ScreenMessageBox final : public QMessageBox {
 public:
  ScreenMessageBox(Icon icon, const QString& title, const QString& text)
      : QMessageBox(icon, title, text, QMessageBox::NoButton), text_(text) {
    // The text is shown as written: a date of birth with "<b>" in it is no markup.
    setTextFormat(Qt::PlainText);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (screen != nullptr && label != nullptr) {
      const Wrapped wrapped = WrapText(text_, label->font(), screen->availableGeometry().width() / 2);
      label->setText(wrapped.text);
      // The label wraps again at its own width, measured its own way; a
      // blank's width to spare keeps it from breaking a line twice.
      label->setMinimumWidth(wrapped.width + QFontMetrics(label->font()).horizontalAdvance(QLatin1Char(' ')));
    }
    QMessageBox::showEvent(event);
    if (screen != nullptr) move(screen->availableGeometry().center() - rect().center());
  }

 private:
  QString text_;
};

}  // namespace

QString ApplicationTitle() { return TitleHolder(); }
void SetApplicationTitle(const QString& title) { TitleHolder() = title; }

QString ProgramFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

void ShowPlainMessage(const QString& text) {
  ScreenMessageBox box(QMessageBox::NoIcon, ProgramFileName(), text);
  box.setObjectName(QStringLiteral("PlainMessageBox"));
  box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
  const QFont font = DesignFont(QStringLiteral("MS Sans Serif"), 11, true);
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setFont(font);
  box.exec();
}

void ShowInformation(const QString& text) {
  ScreenMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text);
  box.setObjectName(QStringLiteral("InformationBox"));
  box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
  box.exec();
}

void ShowApplicationError(const QString& message) {
  ScreenMessageBox box(QMessageBox::Critical, ApplicationTitle().left(63), message + QLatin1Char('.'));
  box.setObjectName(QStringLiteral("ApplicationErrorBox"));
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace orvanta

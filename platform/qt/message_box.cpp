#include "platform/qt/message_box.h"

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
#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/qt/fonts.h"

namespace orvanta {
namespace {

QString& TitleHolder() {
  static QString title;
  return title;
}

// Lets a piece of text wider than maxWidth break anywhere: a zero-width
// space after each of its characters. The label wraps only where the
// line-breaking rules allow (at blanks, after a path's slashes) and would
// cut such a piece at its right edge. Only those pieces change, so a long
// path, which breaks after its slashes, is shown and copied as it is.
QString BreakableText(const QString& text, const QFontMetrics& metrics, int maxWidth) {
  QString out;
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  for (qsizetype end = lines.toNextBoundary(); end != -1; end = lines.toNextBoundary()) {
    const QString piece = text.mid(start, end - start);
    start = end;
    if (metrics.horizontalAdvance(piece.trimmed()) <= maxWidth) {
      out += piece;
      continue;
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, piece);
    qsizetype from = 0;
    for (qsizetype to = characters.toNextBoundary(); to != -1; to = characters.toNextBoundary()) {
      out += piece.mid(from, to - from);
      if (!piece.at(from).isSpace()) out += QChar(0x200B);
      from = to;
    }
  }
  return out;
}

// A message box that wraps its text at half the screen's width and stands
// centred on the screen. Both happen at the show event, where the font is
// final and the box lays itself out: a size taken before it is not the size
// shown. Left alone, the toolkit wraps at its own 500 px.
class ScreenMessageBox final : public QMessageBox {
 public:
  ScreenMessageBox(Icon icon, const QString& title, const QString& text)
      : QMessageBox(icon, title, text, QMessageBox::NoButton) {
    // The text is shown as written: a date of birth with "<b>" in it is no markup.
    setTextFormat(Qt::PlainText);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (screen != nullptr && label != nullptr) {
      const int wrapWidth = screen->availableGeometry().width() / 2;
      const QFontMetrics metrics(label->font());
      const QString shown = BreakableText(text(), metrics, wrapWidth);
      if (shown != text()) label->setText(shown);
      int natural = 0;
      for (const QString& line : shown.split(QLatin1Char('\n')))
        natural = std::max(natural, metrics.horizontalAdvance(line));
      label->setWordWrap(true);
      label->setMinimumWidth(std::min(natural, wrapWidth));
    }
    QMessageBox::showEvent(event);
    if (screen != nullptr) move(screen->availableGeometry().center() - rect().center());
  }
};

}  // namespace

QString ApplicationTitle() { return TitleHolder(); }
void SetApplicationTitle(const QString& title) { TitleHolder() = title; }

QString ProgramFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

void ShowPlainMessage(const QString& text) {
  ScreenMessageBox box(QMessageBox::NoIcon, ProgramFileName(), text);
  box.setObjectName(QStringLiteral("PlainMessageBox"));
  box.addButton(QCoreApplication::translate("MessageBox", "&OK"), QMessageBox::AcceptRole);
  const QFont font = DesignFont(QStringLiteral("MS Sans Serif"), 11, true);
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setFont(font);
  box.exec();
}

void ShowInformation(const QString& text) {
  ScreenMessageBox box(QMessageBox::Information, QCoreApplication::translate("MessageBox", "Information"), text);
  box.setObjectName(QStringLiteral("InformationBox"));
  box.addButton(QCoreApplication::translate("MessageBox", "&OK"), QMessageBox::AcceptRole);
  box.exec();
}

QString ErrorText(const Exception& error) {
  const QString subject = QString::fromStdString(error.subject());
  switch (error.kind()) {
    case ErrorKind::NotADate:
      return QCoreApplication::translate("Errors", "'%1' is not a valid date").arg(subject);
    case ErrorKind::CannotWrite:
      return QCoreApplication::translate("Errors", "Unable to write to %1").arg(subject);
    case ErrorKind::Other:
      break;
  }
  return QString::fromStdString(error.message());
}

void ShowApplicationError(const QString& message) {
  ScreenMessageBox box(QMessageBox::Critical, ApplicationTitle().left(63),
                       QCoreApplication::translate("MessageBox", "%1.").arg(message));
  box.setObjectName(QStringLiteral("ApplicationErrorBox"));
  box.addButton(QCoreApplication::translate("MessageBox", "OK"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace orvanta

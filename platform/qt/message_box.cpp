#include "platform/qt/message_box.h"

#include "platform/qt/fonts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace orvanta {
namespace {

QString& TitleHolder() {
  static QString title;
  return title;
}

void CentreOnScreen(QWidget& box) {
  box.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    box.move(area.center() - box.rect().center());
  }
}

void RunBox(QMessageBox& box) {
  CentreOnScreen(box);
  box.exec();
}

}  // namespace

QString ApplicationTitle() { return TitleHolder(); }
void SetApplicationTitle(const QString& title) { TitleHolder() = title; }

QString ProgramFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

void ShowPlainMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, ProgramFileName(), text, QMessageBox::NoButton);
  box.setObjectName(QStringLiteral("PlainMessageBox"));
  box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
  const QFont font = DesignFont(QStringLiteral("MS Sans Serif"), 11, true);
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    label->setFont(font);
    // Wrap at half the screen's width, as long messages did on the old desktop.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      label->setMaximumWidth(screen->availableGeometry().width() / 2);
    label->setWordWrap(true);
  }
  RunBox(box);
}

void ShowInformation(const QString& text) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::NoButton);
  box.setObjectName(QStringLiteral("InformationBox"));
  box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
  RunBox(box);
}

void ShowApplicationError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle().left(63), message + QLatin1Char('.'),
                  QMessageBox::NoButton);
  box.setObjectName(QStringLiteral("ApplicationErrorBox"));
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  RunBox(box);
}

}  // namespace orvanta

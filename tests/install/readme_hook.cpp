// Preloaded into the installed program by the install test: once the main
// window is up, chooses Help | View Readme file from its menu and closes the
// window, so the program runs its own code from start-up to exit.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>

namespace {

void ChooseReadmeThenClose() {
  // The program reads its command line with a QCoreApplication of its own
  // before the real one; only the one with windows is driven.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  // The viewer the program starts should not load this library too.
  qunsetenv("LD_PRELOAD");
  auto* poll = new QTimer(QCoreApplication::instance());
  QObject::connect(poll, &QTimer::timeout, [poll] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* main = qobject_cast<QMainWindow*>(window);
      if (!main || !main->isVisible()) continue;
      poll->stop();
      poll->deleteLater();
      for (QAction* action : main->findChildren<QAction*>())
        if (action->text() == QStringLiteral("&View Readme file")) action->trigger();
      // The command runs from the event loop; the close is queued behind it.
      QMetaObject::invokeMethod(main, &QWidget::close, Qt::QueuedConnection);
      return;
    }
  });
  poll->start(50);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ChooseReadmeThenClose)

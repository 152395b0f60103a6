// The display-loss guard in a child process, since it ends the process: the
// warning that Qt gives when the display goes away, said on the main thread
// or on another one as the Wayland plugin does, with a save that works, one
// that fails and a main thread too busy to take over.
#include "app/display_loss.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr const char* kLost = "The Wayland connection broke. Did the Wayland compositor die?";

// What Qt's Wayland plugin does on its event thread: warn, then end the
// process at once.
void LoseDisplayOnAnotherThread() {
  std::thread([] {
    qWarning("%s", kLost);
    ::_exit(1);
  }).detach();
}

int RunChild(int argc, char** argv, const QByteArray& mode) {
  QGuiApplication app(argc, argv);
  const orvanta::DisplayLossGuard guard([mode] {
    std::printf("saved on the %s thread\n",
                QThread::currentThread() == QCoreApplication::instance()->thread() ? "main" : "wrong");
    return mode == "failing" ? std::string("Unable to write to orvanta.ini") : std::string();
  });
  QTimer::singleShot(0, [mode] {
    if (mode == "other") {
      qWarning("an ordinary warning");
      QCoreApplication::exit(0);
    } else if (mode == "main" || mode == "failing") {
      qWarning("%s", kLost);
    } else if (mode == "thread") {
      LoseDisplayOnAnotherThread();
    } else if (mode == "busy") {
      LoseDisplayOnAnotherThread();
      std::this_thread::sleep_for(std::chrono::seconds(8));
    }
  });
  return app.exec();
}

}  // namespace

class DisplayLossTest : public QObject {
  Q_OBJECT

 private slots:
  void warningEndsTheProgramWithOneLine_data();
  void warningEndsTheProgramWithOneLine();
};

void DisplayLossTest::warningEndsTheProgramWithOneLine_data() {
  QTest::addColumn<QString>("mode");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QByteArray>("out");
  QTest::addColumn<QByteArray>("err");
  const QByteArray lost = QByteArray("display_loss_test: ") + kLost;
  QTest::newRow("on the main thread") << "main" << 1 << QByteArray("saved on the main thread\n")
                                      << lost + " The settings were saved.\n";
  QTest::newRow("on another thread") << "thread" << 1 << QByteArray("saved on the main thread\n")
                                     << lost + " The settings were saved.\n";
  QTest::newRow("the save fails") << "failing" << 1 << QByteArray("saved on the main thread\n")
                                  << lost + " The settings were not saved. Unable to write to orvanta.ini.\n";
  // The main thread never comes back to its loop: after a while the other
  // thread lets the process end, unsaved, and says so.
  QTest::newRow("main thread busy") << "busy" << 1 << QByteArray() << lost + " The settings were not saved.\n";
  QTest::newRow("other warnings pass") << "other" << 0 << QByteArray() << QByteArray("an ordinary warning\n");
}

void DisplayLossTest::warningEndsTheProgramWithOneLine() {
  QFETCH(QString, mode);
  QFETCH(int, exitCode);
  QFETCH(QByteArray, out);
  QFETCH(QByteArray, err);
  QTemporaryDir runtime;  // private, as Qt wants it, so that Qt says nothing of it
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{message}"));
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode});
  QVERIFY(child.waitForFinished(20000));
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), exitCode);
  QCOMPARE(child.readAllStandardOutput(), out);
  QCOMPARE(child.readAllStandardError(), err);
}

int main(int argc, char** argv) {
  if (argc == 3 && qstrcmp(argv[1], "--child") == 0) return RunChild(argc, argv, argv[2]);
  QCoreApplication app(argc, argv);
  DisplayLossTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "display_loss_test.moc"

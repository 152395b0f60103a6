// The floor the program is measured against: the least a Qt Widgets window
// showing the same thing can do. A menu bar, a black panel with three bold
// red labels and a one-second timer that sets their texts and resizes the
// window, with none of the program's own logic.
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Floor"));
  window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
  window.menuBar()->addMenu(QStringLiteral("Help"));

  auto* client = new QWidget(&window);
  window.setCentralWidget(client);
  auto* panel = new QWidget(client);
  panel->setAutoFillBackground(true);
  QPalette black = panel->palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::WindowText, Qt::red);
  panel->setPalette(black);
  panel->setGeometry(68, 4, 180, 77);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setBold(true);
  QLabel* labels[3];
  for (int i = 0; i < 3; ++i) {
    labels[i] = new QLabel(QStringLiteral("?????????"), panel);
    labels[i]->setFont(font);
    labels[i]->move(12, 4 + 24 * i);
  }

  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const QDateTime now = QDateTime::currentDateTime();
    labels[0]->setText(now.toString(QStringLiteral("M/d/yy h:mm:ss ap")));
    labels[1]->setText(now.toString(QStringLiteral("'36:291:'hh:mm:ss")));
    labels[2]->setText(now.toString(QStringLiteral("'38:74:'hh:mm:ss")));
    int width = 0;
    for (QLabel* label : labels) {
      label->adjustSize();
      width = std::max(width, 24 + label->width());
    }
    panel->resize(width, 77);
    window.resize(76 + width, 85 + window.menuBar()->sizeHint().height());
  });
  timer.start(1000);
  window.move(250, 300);
  window.show();
  return app.exec();
}

// Every text the windows show goes through the translations: with a
// translator that marks whatever it is asked for, no unmarked text is left,
// and the texts built from pieces are whole sentences with their values in.

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "fixture.h"
#include "platform/qt/message_box.h"

using namespace orvanta;
using orvanta::testing::aboutDialog;
using orvanta::testing::Child;
using orvanta::testing::helpDialog;
using orvanta::testing::mainWindow;
using orvanta::testing::OnNextModal;
using orvanta::testing::Program;
using orvanta::testing::settingsDialog;

namespace {

// Puts each text it is asked for between brackets, whatever the context.
class MarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
  }
};

// One marked text, or several on lines of their own.
bool Marked(const QString& text) {
  static const QRegularExpression kMarked(QStringLiteral("^\\[[^][]*\\](\\n\\[[^][]*\\])*$"));
  return kMarked.match(text).hasMatch();
}

// Each text of a window a user sees or a screen reader reads, with where it
// stands. The texts that are not the program's words are left out: the
// product name and the locale's date pattern.
QList<std::pair<QString, QString>> TextsOf(QWidget* window) {
  QList<std::pair<QString, QString>> texts;
  const auto add = [&texts](const QObject* owner, const char* what, const QString& text) {
    if (!text.isEmpty()) texts.append({owner->objectName() + QLatin1Char(' ') + QLatin1String(what), text});
  };
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    if (widget->objectName() == QLatin1String("productName") ||
        widget->objectName() == QLatin1String("dateFormatLabel"))
      continue;
    add(widget, "tooltip", widget->toolTip());
    add(widget, "accessible name", widget->accessibleName());
    if (widget->objectName() != QLatin1String("dateOfBirthEdit"))
      add(widget, "accessible description", widget->accessibleDescription());
    // The help page's lines are read as the page, one after another: a
    // text that spans lines is marked at its first and its last.
    if (widget->parentWidget() && widget->parentWidget()->objectName() == QLatin1String("page")) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) add(widget, "text", label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) add(widget, "text", button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) add(widget, "title", group->title());
    if (const auto* menu = qobject_cast<const QMenu*>(widget)) add(widget, "title", menu->title());
  }
  if (auto* page = window->findChild<QWidget*>(QStringLiteral("page"))) {
    QStringList lines;
    for (const QLabel* line : page->findChildren<QLabel*>()) lines << line->text();
    add(page, "lines", lines.join(QLatin1Char('\n')));
  }
  for (const QAction* action : window->findChildren<QAction*>())
    if (!action->isSeparator()) add(action, "text", action->text());
  return texts;
}

}  // namespace

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QCoreApplication::installTranslator(&translator_); }
  void cleanup() { QCoreApplication::removeTranslator(&translator_); }

  void everyTextOfTheWindowsIsTranslated();
  void titlesAndBuiltTextsAreWholeSentences();
  void messageBoxesSpeakTheTranslation();

 private:
  MarkingTranslator translator_;
};

void TranslationTest::everyTextOfTheWindowsIsTranslated() {
  Program program;
  program.start();
  // The boxes are made, and the dialogs' last texts set, at the first opening.
  for (QWidget* dialog :
       {static_cast<QWidget*>(settingsDialog), static_cast<QWidget*>(aboutDialog), static_cast<QWidget*>(helpDialog)})
    dialog->show();
  int seen = 0;
  for (QWidget* window : {static_cast<QWidget*>(mainWindow), static_cast<QWidget*>(settingsDialog),
                          static_cast<QWidget*>(aboutDialog), static_cast<QWidget*>(helpDialog)}) {
    for (const auto& [where, text] : TextsOf(window)) {
      // A format named in a hint is made of the translation's letters, each
      // marked, between its quotes (see below).
      static const QRegularExpression kFormat(QStringLiteral("\"(\\[[^][]*\\]|[^][\"])*\""));
      const QString sentence = QString(text).replace(kFormat, QStringLiteral("\"\""));
      QVERIFY2(Marked(sentence), qPrintable(where + QStringLiteral(": ") + text));
      ++seen;
    }
  }
  // The walk found the windows' texts at all.
  QVERIFY2(seen > 40, qPrintable(QString::number(seen)));
}

void TranslationTest::titlesAndBuiltTextsAreWholeSentences() {
  Program program;
  program.start();
  // The product name stays as it is, inside each dialog's own title.
  QCOMPARE(mainWindow->windowTitle(), QStringLiteral(ORVANTA_PRODUCT_NAME));
  QCOMPARE(settingsDialog->windowTitle(), QStringLiteral("[" ORVANTA_PRODUCT_NAME " Setup ...]"));
  QCOMPARE(helpDialog->windowTitle(), QStringLiteral("[" ORVANTA_PRODUCT_NAME " Help ...]"));
  QCOMPARE(aboutDialog->windowTitle(), QStringLiteral("[About " ORVANTA_PRODUCT_NAME " ...]"));
  QCOMPARE(Child<QLabel>(aboutDialog, "productName")->text(), QStringLiteral(ORVANTA_PRODUCT_NAME));

  // The date and time's hint names the locale's format in the translation's
  // letters, the separators and the order the locale's.
  QCOMPARE(Child<QLabel>(mainWindow, "dateTimeCaption")->toolTip(),
           QStringLiteral("[Current Date / Time in \"[m]/[d]/[y][y] [h]:[n][n]:[s][s] [am/pm]\" format.]"));
  settingsDialog->show();
  QCOMPARE(Child<QLabel>(settingsDialog, "dateFormatLabel")->text(), QStringLiteral("[m]/[d]/[y][y][y][y]"));

  // The help page's four lines are one text for translators, shown
  // translated as one paragraph.
  helpDialog->show();
  QStringList page;
  for (const QLabel* line : Child<QWidget>(helpDialog, "page")->findChildren<QLabel*>()) page << line->text();
  QVERIFY2(page.contains(QStringLiteral("[the amount of time you have left to live based on the settings in the "
                                        "Setup Screen (see File | Settings menu).]")),
           qPrintable(page.join(u'|')));

  // The free-memory figure is one text with the number in it.
  aboutDialog->show();
  const QString figure = Child<QLabel>(aboutDialog, "freeMemoryValue")->text();
  QVERIFY2(figure == QStringLiteral("[Free %]") || (Marked(figure) && figure.endsWith(QStringLiteral("%]"))),
           qPrintable(figure));
}

void TranslationTest::messageBoxesSpeakTheTranslation() {
  Program program;
  QString title;
  QString text;
  QStringList buttons;
  const auto read = [&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    title = box->windowTitle();
    text = box->text();
    buttons.clear();
    for (const QAbstractButton* button : box->buttons()) buttons << button->text();
    box->buttons().first()->click();
  };
  OnNextModal(read);
  ShowInformation(QStringLiteral("x"));
  QCOMPARE(title, QStringLiteral("[Information]"));
  QCOMPARE(buttons, QStringList{QStringLiteral("[&OK]")});

  OnNextModal(read);
  ShowPlainMessage(QStringLiteral("y"));
  QCOMPARE(buttons, QStringList{QStringLiteral("[&OK]")});

  OnNextModal(read);
  ShowApplicationError(QStringLiteral("Unable to write"));
  QCOMPARE(text, QStringLiteral("[Unable to write.]"));
  QCOMPARE(buttons, QStringList{QStringLiteral("[OK]")});

  // A save with nowhere to write says so in a whole sentence.
  mainWindow->setSettingsFile(std::string());
  OnNextModal(read);
  Guarded([] { mainWindow->close(); });
  QCOMPARE(text, QStringLiteral("[[Unable to write to orvanta.ini].]"));
}

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"

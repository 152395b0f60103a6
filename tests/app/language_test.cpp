// The windows in the language the environment names, as a user of each
// shipped translation sees them: the menus, captions, the settings dialog,
// a message box and the names a screen reader reads, each the translation
// its .ts file gives; and the program's own English, exactly as it is
// without any translation, wherever the environment asks for English, C or
// a language the program does not speak.

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>
#include <optional>
#include <string>

#include "fixture.h"
#include "platform/dates/date_text.h"
#include "platform/dates/locale_values.h"
#include "platform/qt/message_box.h"
#include "platform/qt/translations.h"

using namespace orvanta;
using orvanta::testing::aboutDialog;
using orvanta::testing::Child;
using orvanta::testing::helpDialog;
using orvanta::testing::mainWindow;
using orvanta::testing::OnNextModal;
using orvanta::testing::Program;
using orvanta::testing::ScopedEnv;
using orvanta::testing::ScopedTranslations;
using orvanta::testing::settingsDialog;

namespace {

// One language's .ts file: each translation by its context, source and
// comment.
class TsFile {
 public:
  explicit TsFile(const QString& language) {
    QFile file(QStringLiteral(ORVANTA_TRANSLATIONS_DIR "/orvanta_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) return;
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    while (xml.readNextStartElement() || !xml.atEnd()) {
      if (!xml.isStartElement()) continue;
      const auto name = xml.name();
      if (name == QLatin1String("TS") || name == QLatin1String("context")) continue;
      if (name == QLatin1String("message")) {
        source.clear();
        comment.clear();
        continue;
      }
      const QString text = xml.readElementText();
      if (name == QLatin1String("name")) context = text;
      if (name == QLatin1String("source")) source = text;
      if (name == QLatin1String("comment")) comment = text;
      if (name == QLatin1String("translation")) translations_.insert(key(context, source, comment), text);
    }
  }

  int size() const { return int(translations_.size()); }

  // The translation, or a text no window shows when the file has none.
  QString operator()(const char* context, const char* source, const char* comment = "") const {
    return translations_.value(key(QString::fromUtf8(context), QString::fromUtf8(source), QString::fromUtf8(comment)),
                               QStringLiteral("<no translation of %1>").arg(QString::fromUtf8(source)));
  }

  // Whether text is one of the translations, with anything in place of
  // their placeholders; a paragraph made of a text of several lines is one.
  bool holds(const QString& text) const {
    for (const QString& translation : translations_) {
      static const QRegularExpression kPlaceholder(QStringLiteral("%\\d"));
      QStringList pieces = QString(translation).replace(QLatin1Char('\n'), QLatin1Char(' ')).split(kPlaceholder);
      for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
      const QString pattern = pieces.join(QStringLiteral(".*"));
      if (QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch()) return true;
    }
    return false;
  }

 private:
  static QString key(const QString& context, const QString& source, const QString& comment) {
    return context + QChar(0x1f) + source + QChar(0x1f) + comment;
  }
  QHash<QString, QString> translations_;
};

// Every text of the four windows a user sees or a screen reader reads, by
// where it stands, after each box's first opening. The product name and the
// locale's date pattern are not the program's words and are left out.
QList<std::pair<QString, QString>> ProgramTexts() {
  QList<std::pair<QString, QString>> texts;
  const auto add = [&texts](const QObject* owner, const char* what, const QString& text) {
    if (!text.isEmpty()) texts.append({owner->objectName() + QLatin1Char(' ') + QLatin1String(what), text});
  };
  for (QWidget* window : {static_cast<QWidget*>(mainWindow), static_cast<QWidget*>(settingsDialog),
                          static_cast<QWidget*>(aboutDialog), static_cast<QWidget*>(helpDialog)}) {
    window->show();
    // The main window's title is the product name alone.
    if (window != mainWindow) add(window, "title", window->windowTitle());
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      const QString name = widget->objectName();
      // The free-memory figure changes as it is read.
      if (name == QLatin1String("productName") || name == QLatin1String("dateFormatLabel") ||
          name == QLatin1String("freeMemoryValue"))
        continue;
      add(widget, "tooltip", widget->toolTip());
      add(widget, "accessible name", widget->accessibleName());
      if (name != QLatin1String("dateOfBirthEdit"))
        add(widget, "accessible description", widget->accessibleDescription());
      if (const auto* label = qobject_cast<const QLabel*>(widget)) add(widget, "text", label->text());
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) add(widget, "text", button->text());
      if (const auto* group = qobject_cast<const QGroupBox*>(widget)) add(widget, "title", group->title());
      if (const auto* menu = qobject_cast<const QMenu*>(widget)) add(widget, "title", menu->title());
    }
    for (const QAction* action : window->findChildren<QAction*>())
      if (!action->isSeparator()) add(action, "text", action->text());
  }
  return texts;
}

// The title, text and buttons of the next message box, which it closes.
struct BoxTexts {
  QString title;
  QString text;
  QStringList buttons;
  bool rightToLeft = false;
};

template <typename Show>
BoxTexts ReadBox(Show show) {
  BoxTexts read;
  OnNextModal([&read](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    read.title = box->windowTitle();
    read.rightToLeft = box->isRightToLeft();
    read.text = box->text();
    for (const QAbstractButton* button : box->buttons()) read.buttons << button->text();
    box->buttons().first()->click();
  });
  show();
  return read;
}

// The environment a desktop session gives, each variable set or unset.
struct SessionLanguage {
  SessionLanguage(const char* language, const char* all, const char* messages, const char* lang)
      : language_("LANGUAGE", Value(language)),
        all_("LC_ALL", Value(all)),
        messages_("LC_MESSAGES", Value(messages)),
        lang_("LANG", Value(lang)) {}
  static std::optional<std::string> Value(const char* value) {
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  ScopedEnv language_, all_, messages_, lang_;
};

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void windowsSpeakTheLanguageAsked_data();
  void windowsSpeakTheLanguageAsked();
  void qtsOwnTextsMatchTheLanguage();
  void installingATranslationSetsItsDirection();
  void everyTranslationIsBuiltIn();

 private:
  void checkTranslated(const QString& language, const QString& exitText);
  // The windows' texts with no translation installed at all.
  QList<std::pair<QString, QString>> english_;
};

void LanguageTest::initTestCase() {
  Program program;
  program.start();
  english_ = ProgramTexts();
  // The design's words, as they have always read.
  for (const char* design : {"&File", "E&xit", "Time Left :", "Seperate Date output with ':'.", "Date Output Formats :",
                             "Life Expectancy :", "This program displays :", "Free System Resources :"}) {
    const QString text = QString::fromUtf8(design);
    QVERIFY2(std::any_of(english_.cbegin(), english_.cend(), [&](const auto& entry) { return entry.second == text; }),
             design);
  }
}

void LanguageTest::windowsSpeakTheLanguageAsked_data() {
  QTest::addColumn<QByteArray>("languageList");  // LANGUAGE
  QTest::addColumn<QByteArray>("all");           // LC_ALL
  QTest::addColumn<QByteArray>("messages");      // LC_MESSAGES
  QTest::addColumn<QByteArray>("lang");          // LANG
  QTest::addColumn<QString>("expected");         // the translation; empty for English
  QTest::addColumn<QString>("exitText");         // File | Exit in it

  const QByteArray unset;
  const struct {
    const char* name;
    const char* locale;
    const char* exit;
  } shipped[] = {
      {"de", "de_DE.UTF-8", "&Beenden"},    {"fr", "fr_FR.UTF-8", "&Quitter"}, {"es", "es_ES.UTF-8", "&Salir"},
      {"it", "it_IT.UTF-8", "&Esci"},       {"pt_BR", "pt_BR.UTF-8", "&Sair"}, {"nl", "nl_NL.UTF-8", "&Afsluiten"},
      {"pl", "pl_PL.UTF-8", "&Zakończ"},    {"ru", "ru_RU.UTF-8", "&Выход"},   {"ja", "ja_JP.UTF-8", "終了(&X)"},
      {"zh_CN", "zh_CN.UTF-8", "退出(&X)"}, {"ar", "ar_EG.UTF-8", "&خروج"},    {"he", "he_IL.UTF-8", "&יציאה"},
      {"fa", "fa_IR.UTF-8", "&خروج"},
  };
  for (const auto& language : shipped)
    QTest::newRow(language.name) << unset << unset << unset << QByteArray(language.locale)
                                 << QString::fromLatin1(language.name) << QString::fromUtf8(language.exit);

  QTest::newRow("LANGUAGE in order") << QByteArray("fr:de") << unset << unset << QByteArray("de_DE.UTF-8")
                                     << QStringLiteral("fr") << QStringLiteral("&Quitter");
  QTest::newRow("LANGUAGE passes over a language without a translation")
      << QByteArray("sv:de") << unset << unset << QByteArray("fr_FR.UTF-8") << QStringLiteral("de")
      << QStringLiteral("&Beenden");
  QTest::newRow("LC_ALL over LANG") << unset << QByteArray("ru_RU.UTF-8") << unset << QByteArray("de_DE.UTF-8")
                                    << QStringLiteral("ru") << QStringLiteral("&Выход");
  QTest::newRow("C") << unset << QByteArray("C") << unset << unset << QString() << QString();
  QTest::newRow("C silences LANGUAGE") << QByteArray("de") << QByteArray("C") << unset << QByteArray("de_DE.UTF-8")
                                       << QString() << QString();
  // The direction comes with the translation, not with the locale.
  QTest::newRow("Arabic locale, English texts")
      << unset << unset << QByteArray("C") << QByteArray("ar_EG.UTF-8") << QString() << QString();
  QTest::newRow("LC_MESSAGES=C") << unset << unset << QByteArray("C") << QByteArray("de_DE.UTF-8") << QString()
                                 << QString();
  QTest::newRow("POSIX") << unset << unset << unset << QByteArray("POSIX") << QString() << QString();
  QTest::newRow("English") << unset << unset << unset << QByteArray("en_GB.UTF-8") << QString() << QString();
  QTest::newRow("untranslated language") << unset << unset << unset << QByteArray("sv_SE.UTF-8") << QString()
                                         << QString();
  QTest::newRow("nothing set") << unset << unset << unset << unset << QString() << QString();
}

void LanguageTest::windowsSpeakTheLanguageAsked() {
  QFETCH(QByteArray, languageList);
  QFETCH(QByteArray, all);
  QFETCH(QByteArray, messages);
  QFETCH(QByteArray, lang);
  QFETCH(QString, expected);
  QFETCH(QString, exitText);
  const auto value = [](const QByteArray& v) { return v.isNull() ? nullptr : v.constData(); };
  const SessionLanguage session(value(languageList), value(all), value(messages), value(lang));
  const ScopedTranslations translations;
  QCOMPARE(translations.language(), expected);
  if (!expected.isEmpty()) {
    checkTranslated(expected, exitText);
    return;
  }
  // English byte for byte: every text as it is with nothing installed.
  Program program;
  program.start();
  QCOMPARE(ProgramTexts(), english_);
  const BoxTexts box = ReadBox([] { ShowInformation(QStringLiteral("x")); });
  QCOMPARE(box.title, QStringLiteral("Information"));
  QCOMPARE(box.buttons, QStringList{QStringLiteral("&OK")});
  QVERIFY(!mainWindow->isRightToLeft());
  QVERIFY(!box.rightToLeft);
}

void LanguageTest::checkTranslated(const QString& language, const QString& exitText) {
  const TsFile ts(language);
  QVERIFY2(ts.size() > 50, qPrintable(QString::number(ts.size())));
  Program program;
  program.start();

  // The menus, their commands and the captions, each the .ts file's words.
  const char* const kMain = "orvanta::MainWindow";
  QStringList menus;
  for (const QAction* menu : mainWindow->menuBar()->actions()) menus << menu->text();
  QCOMPARE(menus, (QStringList{ts(kMain, "&File"), ts(kMain, "Help")}));
  QCOMPARE(Child<QAction>(mainWindow, "exitAction")->text(), exitText);
  QCOMPARE(Child<QAction>(mainWindow, "exitAction")->text(), ts(kMain, "E&xit"));
  QCOMPARE(Child<QAction>(mainWindow, "settingsAction")->text(), ts(kMain, "&Settings"));
  QCOMPARE(Child<QAction>(mainWindow, "aboutAction")->text(), ts(kMain, "&About"));
  QCOMPARE(Child<QLabel>(mainWindow, "timeLeftCaption")->text(), ts(kMain, "Time Left :"));
  QCOMPARE(Child<QLabel>(mainWindow, "ageCaption")->text(), ts(kMain, "Your Age :"));
  QCOMPARE(Child<QLabel>(mainWindow, "dateTimeCaption")->text(), ts(kMain, "Date / Time :"));
  // What a screen reader reads.
  QCOMPARE(Child<QWidget>(mainWindow, "timeLeftValue")->accessibleName(), ts(kMain, "Time left"));
  QCOMPARE(Child<QWidget>(mainWindow, "ageCaption")->accessibleName(), ts(kMain, "Your age"));

  // The settings dialog, with the product name in its title.
  const char* const kSettings = "orvanta::SettingsDialog";
  settingsDialog->show();
  QCOMPARE(settingsDialog->windowTitle(), ts(kSettings, "%1 Setup ...").arg(QStringLiteral(ORVANTA_PRODUCT_NAME)));
  QCOMPARE(Child<QGroupBox>(settingsDialog, "formatGroup")->title(), ts(kSettings, "Date Output Formats :"));
  QCOMPARE(Child<QAbstractButton>(settingsDialog, "colonRadio")->text(),
           ts(kSettings, "Seperate Date output with ':'."));
  QCOMPARE(Child<QAbstractButton>(settingsDialog, "lettersRadio")->text(),
           ts(kSettings, "Seperate Date output with 'y', 'd', 'h', 'm', 's'."));
  QCOMPARE(Child<QAbstractButton>(settingsDialog, "okButton")->text(), ts("orvanta::ModalBox", "OK"));
  QCOMPARE(Child<QWidget>(settingsDialog, "dateOfBirthEdit")->accessibleName(), ts(kSettings, "Date of birth"));
  QCOMPARE(Child<QWidget>(settingsDialog, "lifeExpectancySpin")->accessibleName(),
           ts(kSettings, "Life expectancy in years"));

  // The tick's words.
  QCOMPARE(QString::fromStdString(mainWindow->texts().dead), ts(kMain, "Sorry, you are dead."));
  QCOMPARE(QString::fromStdString(mainWindow->texts().units[0]),
           ts(kMain, "y", "unit after the years in the letters format"));

  // The hints name the format each line is in: the date and time's in the
  // translation's letters, the spans' the one selected.
  const LocaleValues& locale = CurrentLocale();
  FormatLetters letters;
  letters.day =
      ts("FormatLetters", "d", "the day in a date format such as m/d/yyyy, written once for each digit").toStdString();
  letters.month = ts("FormatLetters", "m", "the month in a date format such as m/d/yyyy, written once for each digit")
                      .toStdString();
  letters.year =
      ts("FormatLetters", "y", "the year in a date format such as m/d/yyyy, written once for each digit").toStdString();
  letters.hour =
      ts("FormatLetters", "h", "the hour in a time format such as h:nn:ss, written once for each digit").toStdString();
  letters.minute = ts("FormatLetters", "n", "the minute in a time format such as h:nn:ss, written once for each digit")
                       .toStdString();
  letters.second = ts("FormatLetters", "s", "the second in a time format such as h:nn:ss, written once for each digit")
                       .toStdString();
  letters.marker =
      ts("FormatLetters", "am/pm", "after a time format of a 12-hour clock, such as h:nn:ss am/pm").toStdString();
  QCOMPARE(Child<QWidget>(mainWindow, "dateTimeValue")->toolTip(),
           ts(kMain, "Current Date / Time in \"%1\" format.")
               .arg(QString::fromStdString(ReadableDateTimeFormat(locale, letters))));
  QCOMPARE(Child<QLabel>(settingsDialog, "dateFormatLabel")->text(),
           QString::fromStdString(ReadableDateFormat(FullYearDateFormat(locale.shortDateFormat), letters)));
  mainWindow->onTick();
  QCOMPARE(Child<QWidget>(mainWindow, "timeLeftCaption")->toolTip(),
           ts(kMain, "How long you have to live in \"years:days:hh:mm:ss\" format."));
  Child<QAbstractButton>(settingsDialog, "lettersRadio")->click();
  mainWindow->onTick();
  QCOMPARE(Child<QWidget>(mainWindow, "ageValue")->toolTip(),
           ts(kMain, "How old you are in \"years'y' days'd' hh'h' mm'm' ss's'\" format."));

  // Right to left in the languages read so, and only in them: the menus from
  // the right, the captions right of the values, the settings dialog's
  // controls mirrored. Each reading stays one run left to right, its units
  // the language's own, its numbers in the order and digits of the English.
  const bool rightToLeft =
      QStringList{QStringLiteral("ar"), QStringLiteral("he"), QStringLiteral("fa")}.contains(language);
  QCOMPARE(ts("QGuiApplication", "QT_LAYOUT_DIRECTION",
              "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left "
              "languages (such as Hebrew and Arabic) to get proper widget layout."),
           rightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR"));
  QCOMPARE(mainWindow->isRightToLeft(), rightToLeft);
  QCOMPARE(mainWindow->menuBar()->isRightToLeft(), rightToLeft);
  const QWidget* panel = Child<QWidget>(mainWindow, "valuePanel");
  QCOMPARE(Child<QWidget>(mainWindow, "ageCaption")->x() > panel->x(), rightToLeft);
  QCOMPARE(
      Child<QWidget>(settingsDialog, "dateFormatLabel")->x() < Child<QWidget>(settingsDialog, "dateOfBirthEdit")->x(),
      rightToLeft);
  aboutDialog->show();
  QCOMPARE(Child<QWidget>(aboutDialog, "picture")->x() > Child<QWidget>(aboutDialog, "authorLine")->x(), rightToLeft);
  aboutDialog->hide();
  const QString years = ts(kMain, "y", "unit after the years in the letters format");
  const QString seconds = ts(kMain, "s", "unit after the seconds in the letters format");
  for (const char* name : {"dateTimeValue", "timeLeftValue", "ageValue"}) {
    const auto* value = Child<ValueLabel>(mainWindow, name);
    const QString text = value->text();
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("^[0-9]"))), qPrintable(text));
    if (value->objectName() != QLatin1String("dateTimeValue")) {
      static const QRegularExpression kNumbers(QStringLiteral("[0-9]+"));
      QCOMPARE(QString(text).replace(kNumbers, QString()),
               years + QLatin1Char(' ') + ts(kMain, "d", "unit after the days in the letters format") +
                   QLatin1Char(' ') + ts(kMain, "h", "unit after the hours in the letters format") + QLatin1Char(' ') +
                   ts(kMain, "m", "unit after the minutes in the letters format") + QLatin1Char(' ') + seconds);
    }
    // Each digit right of the one before it: no number moved. (A unit of
    // several Hebrew or Persian letters reads right to left within itself.)
    int lastLeft = -1;
    for (int i = 0; i < text.size(); ++i) {
      if (!text.at(i).isDigit()) continue;
      QVERIFY2(value->characterRect(i).left() > lastLeft,
               qPrintable(QStringLiteral("%1: character %2 stands left of the digit before it").arg(text).arg(i)));
      lastLeft = value->characterRect(i).left();
    }
    QVERIFY2(value->rect().contains(value->characterRect(text.size() - 1)), qPrintable(text));
  }
  QVERIFY(Child<QWidget>(mainWindow, "ageValue")->x() + Child<QWidget>(mainWindow, "ageValue")->width() <=
          panel->width());

  // Every other text of the windows is one of the file's translations too.
  for (const auto& [where, text] : ProgramTexts())
    QVERIFY2(ts.holds(text), qPrintable(where + QStringLiteral(": ") + text));

  // A message box and an error, in the same words.
  const BoxTexts info = ReadBox([] { ShowInformation(QStringLiteral("x")); });
  QCOMPARE(info.title, ts("MessageBox", "Information"));
  QCOMPARE(info.buttons, QStringList{ts("MessageBox", "&OK")});
  // With nowhere to keep the settings, a save names the file it could not write.
  mainWindow->setSettingsFile(std::string());
  const BoxTexts error = ReadBox([] { Guarded([] { mainWindow->close(); }); });
  QCOMPARE(error.text,
           ts("MessageBox", "%1.").arg(ts("Errors", "Unable to write to %1").arg(QStringLiteral("orvanta.ini"))));
  QCOMPARE(error.buttons, QStringList{ts("MessageBox", "OK")});
  QCOMPARE(info.rightToLeft, rightToLeft);
  QCOMPARE(error.rightToLeft, rightToLeft);
  // A sentence about what the user typed reads in the language's direction,
  // whatever the typed text begins with.
  QCOMPARE(ErrorText(EConvertError("x")).isRightToLeft(), rightToLeft);
}

// The line edit's own menu comes from Qt's translation of the same language.
void LanguageTest::qtsOwnTextsMatchTheLanguage() {
  const struct {
    const char* lang;
    const char* undo;
  } cases[] = {{"de_DE.UTF-8", "&Rückgängig"}, {"C", "&Undo"}};
  for (const auto& [lang, undo] : cases) {
    const SessionLanguage session(nullptr, nullptr, nullptr, lang);
    const ScopedTranslations translations;
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QVERIFY(!menu->actions().isEmpty());
    // The command, then a tab and its shortcut.
    QCOMPARE(menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0), QString::fromUtf8(undo));
  }
}

// As the program starts: the translation it installs decides the direction,
// the locale alone does not.
void LanguageTest::installingATranslationSetsItsDirection() {
  const struct {
    const char* messages;
    const char* lang;
    Qt::LayoutDirection direction;
  } cases[] = {{nullptr, "he_IL.UTF-8", Qt::RightToLeft},
               {nullptr, "fa_IR.UTF-8", Qt::RightToLeft},
               {"C", "ar_EG.UTF-8", Qt::LeftToRight},
               {nullptr, "de_DE.UTF-8", Qt::LeftToRight}};
  for (const auto& [messages, lang, direction] : cases) {
    const SessionLanguage session(nullptr, nullptr, messages, lang);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    InstallTranslations(*qApp);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
  }
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QTEST_MAIN(LanguageTest)
// The program lists the translations built into it by their names: each of
// the source's translation files, and nothing else.
void LanguageTest::everyTranslationIsBuiltIn() {
  QStringList sources;
  for (const QString& file :
       QDir(QStringLiteral(ORVANTA_TRANSLATIONS_DIR)).entryList({QStringLiteral("orvanta_*.ts")}, QDir::Files))
    sources << file.mid(8, file.size() - 8 - 3);
  QVERIFY(sources.size() >= 9);
  QStringList shipped = ShippedTranslations();
  shipped.sort();
  sources.sort();
  QCOMPARE(shipped, sources);
}

#include "language_test.moc"

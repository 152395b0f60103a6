<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop clock showing the date and time, the time you have left and your age.</source>
        <translation>Eine Desktop-Uhr, die Datum und Uhrzeit, Ihre verbleibende Lebenszeit und Ihr Alter anzeigt.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>FormatLetters</name>
    <message>
        <source>d</source>
        <comment>the day in a date format such as m/d/yyyy, written once for each digit</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>m</source>
        <comment>the month in a date format such as m/d/yyyy, written once for each digit</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>y</source>
        <comment>the year in a date format such as m/d/yyyy, written once for each digit</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>h</source>
        <comment>the hour in a time format such as h:nn:ss, written once for each digit</comment>
        <translation>h</translation>
    </message>
    <message>
        <source>n</source>
        <comment>the minute in a time format such as h:nn:ss, written once for each digit</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <comment>the second in a time format such as h:nn:ss, written once for each digit</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>am/pm</source>
        <comment>after a time format of a 12-hour clock, such as h:nn:ss am/pm</comment>
        <translation>am/pm</translation>
    </message>
</context>
<context>
    <name>Locale</name>
    <message>
        <source>win.ini&apos;s short date format &quot;%1&quot; does not read back its own dates; using &quot;%2&quot;.</source>
        <translation>Das kurze Datumsformat „%1“ aus win.ini liest die eigenen Daten nicht zurück; verwendet wird „%2“.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Shutdown</name>
    <message>
        <source>The settings were saved.</source>
        <translation>Die Einstellungen wurden gespeichert.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>Die Einstellungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings were not saved. %1.</source>
        <translation>Die Einstellungen wurden nicht gespeichert. %1.</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>there was an error in its command line</source>
        <translation>der Befehlsaufruf fehlerhaft war</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei nicht existiert</translation>
    </message>
    <message>
        <source>a tool it needs could not be found</source>
        <translation>ein benötigtes Werkzeug nicht gefunden wurde</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translation>die Aktion fehlgeschlagen ist</translation>
    </message>
    <message>
        <source>No program to show text files was found: %1 (package xdg-utils) is not installed.</source>
        <translation>Es wurde kein Programm zum Anzeigen von Textdateien gefunden: %1 (Paket xdg-utils) ist nicht installiert.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 could not be started (%3).</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2 konnte nicht gestartet werden (%3).</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 ended with exit code %3.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2 endete mit dem Exit-Code %3.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 says %3 (exit code %4).</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2 meldet, dass %3 (Exit-Code %4).</translation>
    </message>
    <message>
        <source>Quellan&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <translation>Quellans Shareware-Katalog befindet sich nicht im selben Verzeichnis wie %1. Die benötigte Datei „catalog.txt“ war in der ZIP-Datei der Distribution enthalten. Bitte entpacken Sie diese Datei und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutDialog</name>
    <message>
        <source>About %1 ...</source>
        <translation>Über %1 ...</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>He, stupsen Sie mich da nicht an!!</translation>
    </message>
    <message>
        <source>By the Orvanta developers, 2026</source>
        <translation>Von den Orvanta-Entwicklern, 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 Widgets.</source>
        <translation>Entwickelt mit C++20 und Qt 6 Widgets.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Orvanta developers.</source>
        <translation>Copyright © 2026 die Orvanta-Entwickler.</translation>
    </message>
    <message>
        <source>Questions and ideas: the project&apos;s issue tracker.</source>
        <translation>Fragen und Ideen: der Issue-Tracker des Projekts.</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <translation>Freie Systemressourcen:</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Free %</source>
        <translation>Frei %</translation>
    </message>
</context>
<context>
    <name>orvanta::HelpDialog</name>
    <message>
        <source>%1 Help ...</source>
        <translation>Hilfe zu %1 ...</translation>
    </message>
    <message>
        <source>This program displays :</source>
        <translation>Dieses Programm zeigt Folgendes an:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>the current date / time, and,</source>
        <translation>das aktuelle Datum und die Uhrzeit sowie</translation>
    </message>
    <message>
        <source>the amount of time you have left to
live based on the settings in the
Setup Screen (see File | Settings
menu).</source>
        <translation>die Zeit, die Ihnen noch zu leben bleibt, nach den Einstellungen im Einrichtungsfenster (siehe Menü Datei | Einstellungen).</translation>
    </message>
</context>
<context>
    <name>orvanta::MainWindow</name>
    <message>
        <source>?????????</source>
        <translation>?????????</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>Wie lange Sie noch zu leben haben, im Format „Jahre:Tage:hh:mm:ss“.</translation>
    </message>
    <message>
        <source>How old you are in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>Wie alt Sie sind, im Format „Jahre:Tage:hh:mm:ss“.</translation>
    </message>
    <message>
        <source>Date / Time :</source>
        <translation>Datum/Uhrzeit:</translation>
    </message>
    <message>
        <source>Time Left :</source>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <source>Your Age :</source>
        <translation>Ihr Alter:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>Ihr Alter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <translation>&amp;Readme-Datei anzeigen</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <translation>&amp;Shareware-Katalog anzeigen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Orvanta</translation>
    </message>
    <message>
        <source>Sorry, invalid date.</source>
        <translation>Ungültiges Datum.</translation>
    </message>
    <message>
        <source>Sorry, you are dead.</source>
        <translation>Sie sind leider tot.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit after the years in the letters format</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>d</source>
        <comment>unit after the days in the letters format</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>h</source>
        <comment>unit after the hours in the letters format</comment>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <comment>unit after the minutes in the letters format</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <comment>unit after the seconds in the letters format</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Current Date / Time in &quot;%1&quot; format.</source>
        <translation>Aktuelles Datum und aktuelle Uhrzeit im Format „%1“.</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Wie lange Sie noch zu leben haben, im Format „Jahre&apos;J&apos; Tage&apos;T&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;“.</translation>
    </message>
    <message>
        <source>How old you are in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Wie alt Sie sind, im Format „Jahre&apos;J&apos; Tage&apos;T&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;“.</translation>
    </message>
</context>
<context>
    <name>orvanta::ModalBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orvanta::SettingsDialog</name>
    <message>
        <source>%1 Setup ...</source>
        <translation>%1 einrichten ...</translation>
    </message>
    <message>
        <source>Date of Birth :</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Life Expectancy :</source>
        <translation>Lebenserwartung:</translation>
    </message>
    <message>
        <source>(Years)</source>
        <translation>(Jahre)</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Life expectancy in years</source>
        <translation>Lebenserwartung in Jahren</translation>
    </message>
    <message>
        <source>Date Output Formats :</source>
        <translation>Ausgabeformate:</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;:&apos;.</source>
        <translation>Ausgabe mit „:“ trennen.</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;y&apos;, &apos;d&apos;, &apos;h&apos;, &apos;m&apos;, &apos;s&apos;.</source>
        <translation>Ausgabe mit „J“, „T“, „h“, „m“, „s“ trennen.</translation>
    </message>
</context>
</TS>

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
    <message>
        <source>unknown location &apos;%1&apos;; &apos;orvanta --locations&apos; lists the codes and names</source>
        <translation>unbekannter Ort „%1“; „orvanta --locations“ listet die Codes und Namen auf</translation>
    </message>
    <message>
        <source>unknown sex &apos;%1&apos;; it is female, male or both</source>
        <translation>unbekanntes Geschlecht „%1“; möglich sind female, male oder both</translation>
    </message>
    <message>
        <source>unknown basis &apos;%1&apos;; it is cohort or period</source>
        <translation>unbekannte Grundlage „%1“; möglich sind cohort oder period</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of birth written YYYY-MM-DD</source>
        <translation>„%1“ ist kein Geburtsdatum der Form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the date of birth %1 is after today</source>
        <translation>das Geburtsdatum %1 liegt nach dem heutigen Tag</translation>
    </message>
    <message>
        <source>the year %1 is outside the tables&apos; 1950 to 2100</source>
        <translation>das Jahr %1 liegt außerhalb der Tafeln (1950 bis 2100)</translation>
    </message>
    <message>
        <source>--life-table takes LOCATION SEX YEAR; see &apos;orvanta --help&apos;</source>
        <translation>--life-table erwartet LOCATION SEX YEAR; siehe „orvanta --help“</translation>
    </message>
    <message>
        <source>the year &apos;%1&apos; is not a number from 1950 to 2100</source>
        <translation>das Jahr „%1“ ist keine Zahl von 1950 bis 2100</translation>
    </message>
    <message>
        <source>--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see &apos;orvanta --help&apos;</source>
        <translation>--suggest erwartet LOCATION SEX BIRTHDATE [cohort|period]; siehe „orvanta --help“</translation>
    </message>
    <message>
        <source>Print the UN&apos;s period life table of a location (a code or name from --locations), a sex (female, male or both) and a year from 1950 to 2100.</source>
        <translation>Die Periodensterbetafel der UN für einen Ort (Code oder Name aus --locations), ein Geschlecht (female, male oder both) und ein Jahr von 1950 bis 2100 ausgeben.</translation>
    </message>
    <message>
        <source>Print the remaining years, the expected age at death and its quartiles for someone born on BIRTHDATE (YYYY-MM-DD), today, from the death rates projected for the years ahead (cohort, the default) or those of today (period).</source>
        <translation>Die verbleibenden Jahre, das erwartete Sterbealter und seine Quartile für jemanden, der am BIRTHDATE (YYYY-MM-DD) geboren ist, heute ausgeben, nach den für die kommenden Jahre vorausberechneten Sterberaten (cohort, die Vorgabe) oder den heutigen (period).</translation>
    </message>
    <message>
        <source>List the life tables&apos; locations: the UN code, the ISO 3166 code and the name.</source>
        <translation>Die Orte der Sterbetafeln auflisten: UN-Code, ISO-3166-Code und Name.</translation>
    </message>
    <message>
        <source>--life-table, --suggest and --locations go one at a time; see &apos;orvanta --help&apos;</source>
        <translation>--life-table, --suggest und --locations gehen nur einzeln; siehe „orvanta --help“</translation>
    </message>
    <message>
        <source>--locations takes no arguments; see &apos;orvanta --help&apos;</source>
        <translation>--locations erwartet keine Argumente; siehe „orvanta --help“</translation>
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
    <name>orvanta::LifeTableDialog</name>
    <message>
        <source>Life Expectancy from Life Tables</source>
        <translation>Lebenserwartung aus Sterbetafeln</translation>
    </message>
    <message>
        <source>Country or area</source>
        <translation>Land oder Gebiet</translation>
    </message>
    <message>
        <source>&amp;Country or area:</source>
        <translation>&amp;Land oder Gebiet:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Not stated (both sexes)</source>
        <translation>Keine Angabe (beide Geschlechter)</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>&amp;Geschlecht:</translation>
    </message>
    <message>
        <source>Death rates</source>
        <translation>Sterberaten</translation>
    </message>
    <message>
        <source>As projected for the years ahead (cohort)</source>
        <translation>Wie für die kommenden Jahre vorausberechnet (Kohorte)</translation>
    </message>
    <message>
        <source>Of the present period only (period)</source>
        <translation>Nur die der jetzigen Periode (Periode)</translation>
    </message>
    <message>
        <source>&amp;Death rates:</source>
        <translation>&amp;Sterberaten:</translation>
    </message>
    <message>
        <source>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</source>
        <translation>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>%1 &amp;übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The date of birth &apos;%1&apos; does not read as a date, so there is nothing to suggest.</source>
        <translation>Das Geburtsdatum „%1“ ist kein gültiges Datum, daher gibt es keinen Vorschlag.</translation>
    </message>
    <message>
        <source>The date of birth is after today, so there is nothing to suggest.</source>
        <translation>Das Geburtsdatum liegt nach dem heutigen Tag, daher gibt es keinen Vorschlag.</translation>
    </message>
    <message>
        <source>The life tables hold the years 1950 to 2100 only, so there is nothing to suggest.</source>
        <translation>Die Sterbetafeln umfassen nur die Jahre 1950 bis 2100, daher gibt es keinen Vorschlag.</translation>
    </message>
    <message>
        <source>At %1, people like you live on average %2 more years, to the age of %3.</source>
        <translation>Mit %1 leben Menschen wie Sie im Durchschnitt noch %2 Jahre, bis zum Alter von %3.</translation>
    </message>
    <message>
        <source>A quarter of them die before %1, half of them live past %2, and a quarter live past %3.</source>
        <translation>Ein Viertel von ihnen stirbt vor %1, die Hälfte lebt über %2 hinaus, und ein Viertel über %3 hinaus.</translation>
    </message>
    <message>
        <source>You have lived %1% of that life.</source>
        <translation>Sie haben %1 % dieses Lebens gelebt.</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Übernehmen</translation>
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
    <message>
        <source>&amp;Suggest...</source>
        <translation>&amp;Vorschlagen...</translation>
    </message>
    <message>
        <source>Suggest a life expectancy</source>
        <translation>Eine Lebenserwartung vorschlagen</translation>
    </message>
    <message>
        <source>From the United Nations&apos; life tables</source>
        <translation>Aus den Sterbetafeln der Vereinten Nationen</translation>
    </message>
</context>
</TS>

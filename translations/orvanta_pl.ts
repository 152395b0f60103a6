<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop clock showing the date and time, the time you have left and your age.</source>
        <translation>Zegar na pulpit, który pokazuje datę i godzinę, pozostały Ci czas i Twój wiek.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Polecenie „%1 --help” wyświetli więcej informacji.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1” nie jest prawidłową datą</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
</context>
<context>
    <name>FormatLetters</name>
    <message>
        <source>d</source>
        <comment>the day in a date format such as m/d/yyyy, written once for each digit</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>m</source>
        <comment>the month in a date format such as m/d/yyyy, written once for each digit</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>y</source>
        <comment>the year in a date format such as m/d/yyyy, written once for each digit</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>h</source>
        <comment>the hour in a time format such as h:nn:ss, written once for each digit</comment>
        <translation>g</translation>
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
        <translation>Krótki format daty „%1” z win.ini nie odczytuje własnych dat; używany jest „%2”.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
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
        <translation>Ustawienia zostały zapisane.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>Ustawienia nie zostały zapisane.</translation>
    </message>
    <message>
        <source>The settings were not saved. %1.</source>
        <translation>Ustawienia nie zostały zapisane. %1.</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>there was an error in its command line</source>
        <translation>w jego wierszu poleceń był błąd</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>a tool it needs could not be found</source>
        <translation>nie znaleziono potrzebnego narzędzia</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translation>działanie się nie powiodło</translation>
    </message>
    <message>
        <source>No program to show text files was found: %1 (package xdg-utils) is not installed.</source>
        <translation>Nie znaleziono programu do wyświetlania plików tekstowych: %1 (pakiet xdg-utils) nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 could not be started (%3).</source>
        <translation>Nie można otworzyć pliku %1: nie można uruchomić %2 (%3).</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 ended with exit code %3.</source>
        <translation>Nie można otworzyć pliku %1: %2 zakończył działanie z kodem wyjścia %3.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 says %3 (exit code %4).</source>
        <translation>Nie można otworzyć pliku %1: %2 zgłasza, że %3 (kod wyjścia %4).</translation>
    </message>
    <message>
        <source>Quellan&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <translation>Katalog shareware Quellana nie znajduje się w tym samym folderze co %1. Wymagany plik „catalog.txt” był dołączony do pliku ZIP dystrybucji. Rozpakuj ten plik i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutDialog</name>
    <message>
        <source>About %1 ...</source>
        <translation>O programie %1 ...</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>Hej, nie szturchaj mnie tam!!</translation>
    </message>
    <message>
        <source>By the Orvanta developers, 2026</source>
        <translation>Twórcy programu Orvanta, 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 Widgets.</source>
        <translation>Opracowano w C++20 i Qt 6 Widgets.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Orvanta developers.</source>
        <translation>Copyright © 2026 twórcy programu Orvanta.</translation>
    </message>
    <message>
        <source>Questions and ideas: the project&apos;s issue tracker.</source>
        <translation>Pytania i pomysły: system zgłoszeń projektu.</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <translation>Wolne zasoby systemu:</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Free %</source>
        <translation>Wolne %</translation>
    </message>
</context>
<context>
    <name>orvanta::HelpDialog</name>
    <message>
        <source>%1 Help ...</source>
        <translation>Pomoc – %1 ...</translation>
    </message>
    <message>
        <source>This program displays :</source>
        <translation>Ten program wyświetla:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>the current date / time, and,</source>
        <translation>bieżącą datę i godzinę oraz</translation>
    </message>
    <message>
        <source>the amount of time you have left to
live based on the settings in the
Setup Screen (see File | Settings
menu).</source>
        <translation>ile czasu zostało Ci do życia według wartości w oknie ustawień (zobacz menu Plik | Ustawienia).</translation>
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
        <translation>Ile czasu zostało Ci do życia, w formacie „lata:dni:gg:mm:ss”.</translation>
    </message>
    <message>
        <source>How old you are in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>Ile masz lat, w formacie „lata:dni:gg:mm:ss”.</translation>
    </message>
    <message>
        <source>Date / Time :</source>
        <translation>Data i godzina:</translation>
    </message>
    <message>
        <source>Time Left :</source>
        <translation>Pozostało:</translation>
    </message>
    <message>
        <source>Your Age :</source>
        <translation>Twój wiek:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostało</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>Twój wiek</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <translation>&amp;Wyświetl plik Readme</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <translation>Wyświetl katalog &amp;shareware</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Sorry, invalid date.</source>
        <translation>Niestety, nieprawidłowa data.</translation>
    </message>
    <message>
        <source>Sorry, you are dead.</source>
        <translation>Niestety, nie żyjesz.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit after the years in the letters format</comment>
        <translation>r</translation>
    </message>
    <message>
        <source>d</source>
        <comment>unit after the days in the letters format</comment>
        <translation>d</translation>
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
        <translation>Bieżąca data i godzina w formacie „%1”.</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Ile czasu zostało Ci do życia, w formacie „lata&apos;r&apos; dni&apos;d&apos; gg&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;”.</translation>
    </message>
    <message>
        <source>How old you are in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Ile masz lat, w formacie „lata&apos;r&apos; dni&apos;d&apos; gg&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;”.</translation>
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
        <translation>Ustawienia programu %1 ...</translation>
    </message>
    <message>
        <source>Date of Birth :</source>
        <translation>Data urodzenia:</translation>
    </message>
    <message>
        <source>Life Expectancy :</source>
        <translation>Oczekiwana długość życia:</translation>
    </message>
    <message>
        <source>(Years)</source>
        <translation>(lat)</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Data urodzenia</translation>
    </message>
    <message>
        <source>Life expectancy in years</source>
        <translation>Oczekiwana długość życia w latach</translation>
    </message>
    <message>
        <source>Date Output Formats :</source>
        <translation>Format wyświetlania:</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;:&apos;.</source>
        <translation>Rozdzielaj wartości dwukropkiem „:”.</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;y&apos;, &apos;d&apos;, &apos;h&apos;, &apos;m&apos;, &apos;s&apos;.</source>
        <translation>Rozdzielaj wartości literami „r”, „d”, „h”, „m”, „s”.</translation>
    </message>
</context>
</TS>

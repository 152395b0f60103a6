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
    <message>
        <source>unknown location &apos;%1&apos;; &apos;orvanta --locations&apos; lists the codes and names</source>
        <translation>nieznane miejsce „%1”; „orvanta --locations” wypisuje kody i nazwy</translation>
    </message>
    <message>
        <source>unknown sex &apos;%1&apos;; it is female, male or both</source>
        <translation>nieznana płeć „%1”; dozwolone są female, male lub both</translation>
    </message>
    <message>
        <source>unknown basis &apos;%1&apos;; it is cohort or period</source>
        <translation>nieznana podstawa „%1”; dozwolone są cohort lub period</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of birth written YYYY-MM-DD</source>
        <translation>„%1” nie jest datą urodzenia w postaci YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the date of birth %1 is after today</source>
        <translation>data urodzenia %1 jest późniejsza niż dzisiaj</translation>
    </message>
    <message>
        <source>the year %1 is outside the tables&apos; 1950 to 2100</source>
        <translation>rok %1 leży poza tablicami (1950–2100)</translation>
    </message>
    <message>
        <source>--life-table takes LOCATION SEX YEAR; see &apos;orvanta --help&apos;</source>
        <translation>--life-table przyjmuje LOCATION SEX YEAR; zob. „orvanta --help”</translation>
    </message>
    <message>
        <source>the year &apos;%1&apos; is not a number from 1950 to 2100</source>
        <translation>rok „%1” nie jest liczbą od 1950 do 2100</translation>
    </message>
    <message>
        <source>--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see &apos;orvanta --help&apos;</source>
        <translation>--suggest przyjmuje LOCATION SEX BIRTHDATE [cohort|period]; zob. „orvanta --help”</translation>
    </message>
    <message>
        <source>Print the UN&apos;s period life table of a location (a code or name from --locations), a sex (female, male or both) and a year from 1950 to 2100.</source>
        <translation>Wypisz okresową tablicę trwania życia ONZ dla miejsca (kod lub nazwa z --locations), płci (female, male lub both) i roku od 1950 do 2100.</translation>
    </message>
    <message>
        <source>Print the remaining years, the expected age at death and its quartiles for someone born on BIRTHDATE (YYYY-MM-DD), today, from the death rates projected for the years ahead (cohort, the default) or those of today (period).</source>
        <translation>Wypisz pozostałe lata, oczekiwany wiek w chwili śmierci i jego kwartyle dla osoby urodzonej BIRTHDATE (YYYY-MM-DD), dziś, według współczynników zgonów prognozowanych na nadchodzące lata (cohort, domyślnie) lub dzisiejszych (period).</translation>
    </message>
    <message>
        <source>List the life tables&apos; locations: the UN code, the ISO 3166 code and the name.</source>
        <translation>Wypisz miejsca tablic: kod ONZ, kod ISO 3166 i nazwę.</translation>
    </message>
    <message>
        <source>--life-table, --suggest and --locations go one at a time; see &apos;orvanta --help&apos;</source>
        <translation>--life-table, --suggest i --locations podaje się pojedynczo; zob. „orvanta --help”</translation>
    </message>
    <message>
        <source>--locations takes no arguments; see &apos;orvanta --help&apos;</source>
        <translation>--locations nie przyjmuje argumentów; zob. „orvanta --help”</translation>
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
    <name>orvanta::LifeTableDialog</name>
    <message>
        <source>Life Expectancy from Life Tables</source>
        <translation>Oczekiwana długość życia z tablic trwania życia</translation>
    </message>
    <message>
        <source>Country or area</source>
        <translation>Kraj lub obszar</translation>
    </message>
    <message>
        <source>&amp;Country or area:</source>
        <translation>&amp;Kraj lub obszar:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>Not stated (both sexes)</source>
        <translation>Nie podano (obie płcie)</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kobieta</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mężczyzna</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>&amp;Płeć:</translation>
    </message>
    <message>
        <source>Death rates</source>
        <translation>Współczynniki zgonów</translation>
    </message>
    <message>
        <source>As projected for the years ahead (cohort)</source>
        <translation>Według prognozy na nadchodzące lata (kohorta)</translation>
    </message>
    <message>
        <source>Of the present period only (period)</source>
        <translation>Tylko z obecnego okresu (okres)</translation>
    </message>
    <message>
        <source>&amp;Death rates:</source>
        <translation>&amp;Współczynniki zgonów:</translation>
    </message>
    <message>
        <source>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</source>
        <translation>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>&amp;Użyj %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The date of birth &apos;%1&apos; does not read as a date, so there is nothing to suggest.</source>
        <translation>Data urodzenia „%1” nie jest poprawną datą, więc nie ma czego zaproponować.</translation>
    </message>
    <message>
        <source>The date of birth is after today, so there is nothing to suggest.</source>
        <translation>Data urodzenia jest późniejsza niż dzisiaj, więc nie ma czego zaproponować.</translation>
    </message>
    <message>
        <source>The life tables hold the years 1950 to 2100 only, so there is nothing to suggest.</source>
        <translation>Tablice obejmują tylko lata 1950–2100, więc nie ma czego zaproponować.</translation>
    </message>
    <message>
        <source>At %1, people like you live on average %2 more years, to the age of %3.</source>
        <translation>W wieku %1 lat osoby takie jak Ty żyją średnio jeszcze %2 lat, do wieku %3.</translation>
    </message>
    <message>
        <source>A quarter of them die before %1, half of them live past %2, and a quarter live past %3.</source>
        <translation>Jedna czwarta z nich umiera przed %1, połowa żyje dłużej niż %2, a jedna czwarta dłużej niż %3.</translation>
    </message>
    <message>
        <source>You have lived %1% of that life.</source>
        <translation>Przeżyłeś już %1% tego życia.</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Użyj</translation>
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
    <message>
        <source>&amp;Suggest...</source>
        <translation>&amp;Zaproponuj...</translation>
    </message>
    <message>
        <source>Suggest a life expectancy</source>
        <translation>Zaproponuj oczekiwaną długość życia</translation>
    </message>
    <message>
        <source>From the United Nations&apos; life tables</source>
        <translation>Z tablic trwania życia ONZ</translation>
    </message>
</context>
</TS>

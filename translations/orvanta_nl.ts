<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop clock showing the date and time, the time you have left and your age.</source>
        <translation>Een bureaubladklok die de datum en tijd, uw resterende levenstijd en uw leeftijd toont.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Probeer ‘%1 --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>unknown location &apos;%1&apos;; &apos;orvanta --locations&apos; lists the codes and names</source>
        <translation>onbekende locatie &apos;%1&apos;; &apos;orvanta --locations&apos; toont de codes en namen</translation>
    </message>
    <message>
        <source>unknown sex &apos;%1&apos;; it is female, male or both</source>
        <translation>onbekend geslacht &apos;%1&apos;; het is female, male of both</translation>
    </message>
    <message>
        <source>unknown basis &apos;%1&apos;; it is cohort or period</source>
        <translation>onbekende basis &apos;%1&apos;; het is cohort of period</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of birth written YYYY-MM-DD</source>
        <translation>&apos;%1&apos; is geen geboortedatum in de vorm YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the date of birth %1 is after today</source>
        <translation>de geboortedatum %1 ligt na vandaag</translation>
    </message>
    <message>
        <source>the year %1 is outside the tables&apos; 1950 to 2100</source>
        <translation>het jaar %1 valt buiten de tafels (1950 tot 2100)</translation>
    </message>
    <message>
        <source>--life-table takes LOCATION SEX YEAR; see &apos;orvanta --help&apos;</source>
        <translation>--life-table verwacht LOCATION SEX YEAR; zie &apos;orvanta --help&apos;</translation>
    </message>
    <message>
        <source>the year &apos;%1&apos; is not a number from 1950 to 2100</source>
        <translation>het jaar &apos;%1&apos; is geen getal van 1950 tot 2100</translation>
    </message>
    <message>
        <source>--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see &apos;orvanta --help&apos;</source>
        <translation>--suggest verwacht LOCATION SEX BIRTHDATE [cohort|period]; zie &apos;orvanta --help&apos;</translation>
    </message>
    <message>
        <source>Print the UN&apos;s period life table of a location (a code or name from --locations), a sex (female, male or both) and a year from 1950 to 2100.</source>
        <translation>De periodesterftetafel van de VN tonen voor een locatie (code of naam uit --locations), een geslacht (female, male of both) en een jaar van 1950 tot 2100.</translation>
    </message>
    <message>
        <source>Print the remaining years, the expected age at death and its quartiles for someone born on BIRTHDATE (YYYY-MM-DD), today, from the death rates projected for the years ahead (cohort, the default) or those of today (period).</source>
        <translation>De resterende jaren, de verwachte leeftijd bij overlijden en de kwartielen daarvan tonen voor iemand geboren op BIRTHDATE (YYYY-MM-DD), vandaag, uit de sterftecijfers voorspeld voor de komende jaren (cohort, standaard) of die van vandaag (period).</translation>
    </message>
    <message>
        <source>List the life tables&apos; locations: the UN code, the ISO 3166 code and the name.</source>
        <translation>De locaties van de tafels tonen: VN-code, ISO 3166-code en naam.</translation>
    </message>
    <message>
        <source>--life-table, --suggest and --locations go one at a time; see &apos;orvanta --help&apos;</source>
        <translation>--life-table, --suggest en --locations gaan één tegelijk; zie &apos;orvanta --help&apos;</translation>
    </message>
    <message>
        <source>--locations takes no arguments; see &apos;orvanta --help&apos;</source>
        <translation>--locations neemt geen argumenten; zie &apos;orvanta --help&apos;</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>‘%1’ is geen geldige datum</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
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
        <translation>J</translation>
    </message>
    <message>
        <source>h</source>
        <comment>the hour in a time format such as h:nn:ss, written once for each digit</comment>
        <translation>u</translation>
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
        <translation>De korte datumnotatie ‘%1’ uit win.ini leest haar eigen datums niet terug; ‘%2’ wordt gebruikt.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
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
        <translation>De instellingen zijn opgeslagen.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>De instellingen zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>The settings were not saved. %1.</source>
        <translation>De instellingen zijn niet opgeslagen. %1.</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>there was an error in its command line</source>
        <translation>de opdrachtregel een fout bevatte</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand niet bestaat</translation>
    </message>
    <message>
        <source>a tool it needs could not be found</source>
        <translation>een benodigd hulpprogramma niet werd gevonden</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translation>de actie is mislukt</translation>
    </message>
    <message>
        <source>No program to show text files was found: %1 (package xdg-utils) is not installed.</source>
        <translation>Er is geen programma gevonden om tekstbestanden te tonen: %1 (pakket xdg-utils) is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 could not be started (%3).</source>
        <translation>Het bestand %1 kon niet worden geopend: %2 kon niet worden gestart (%3).</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 ended with exit code %3.</source>
        <translation>Het bestand %1 kon niet worden geopend: %2 eindigde met afsluitcode %3.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 says %3 (exit code %4).</source>
        <translation>Het bestand %1 kon niet worden geopend: %2 meldt dat %3 (afsluitcode %4).</translation>
    </message>
    <message>
        <source>Quellan&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <translation>De sharewarecatalogus van Quellan staat niet in dezelfde map als %1. Het benodigde bestand ‘catalog.txt’ zat in het ZIP-bestand van de distributie. Pak dat bestand uit en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutDialog</name>
    <message>
        <source>About %1 ...</source>
        <translation>Over %1 ...</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>Hé, daar niet prikken!!</translation>
    </message>
    <message>
        <source>By the Orvanta developers, 2026</source>
        <translation>Door de ontwikkelaars van Orvanta, 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 Widgets.</source>
        <translation>Ontwikkeld met C++20 en Qt 6 Widgets.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Orvanta developers.</source>
        <translation>Copyright © 2026 de ontwikkelaars van Orvanta.</translation>
    </message>
    <message>
        <source>Questions and ideas: the project&apos;s issue tracker.</source>
        <translation>Vragen en ideeën: de issuetracker van het project.</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <translation>Vrije systeembronnen:</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Free %</source>
        <translation>Vrij %</translation>
    </message>
</context>
<context>
    <name>orvanta::HelpDialog</name>
    <message>
        <source>%1 Help ...</source>
        <translation>Hulp bij %1 ...</translation>
    </message>
    <message>
        <source>This program displays :</source>
        <translation>Dit programma toont:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>the current date / time, and,</source>
        <translation>de huidige datum en tijd, en</translation>
    </message>
    <message>
        <source>the amount of time you have left to
live based on the settings in the
Setup Screen (see File | Settings
menu).</source>
        <translation>hoeveel tijd u nog te leven hebt, op basis van de instellingen in het instelvenster (zie het menu Bestand | Instellingen).</translation>
    </message>
</context>
<context>
    <name>orvanta::LifeTableDialog</name>
    <message>
        <source>Life Expectancy from Life Tables</source>
        <translation>Levensverwachting uit sterftetafels</translation>
    </message>
    <message>
        <source>Country or area</source>
        <translation>Land of gebied</translation>
    </message>
    <message>
        <source>&amp;Country or area:</source>
        <translation>&amp;Land of gebied:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Not stated (both sexes)</source>
        <translation>Niet opgegeven (beide geslachten)</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>&amp;Geslacht:</translation>
    </message>
    <message>
        <source>Death rates</source>
        <translation>Sterftecijfers</translation>
    </message>
    <message>
        <source>As projected for the years ahead (cohort)</source>
        <translation>Zoals voor de komende jaren voorspeld (cohort)</translation>
    </message>
    <message>
        <source>Of the present period only (period)</source>
        <translation>Alleen die van de huidige periode (periode)</translation>
    </message>
    <message>
        <source>&amp;Death rates:</source>
        <translation>&amp;Sterftecijfers:</translation>
    </message>
    <message>
        <source>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</source>
        <translation>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>%1 &amp;overnemen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The date of birth &apos;%1&apos; does not read as a date, so there is nothing to suggest.</source>
        <translation>De geboortedatum &apos;%1&apos; is geen geldige datum, dus er is niets voor te stellen.</translation>
    </message>
    <message>
        <source>The date of birth is after today, so there is nothing to suggest.</source>
        <translation>De geboortedatum ligt na vandaag, dus er is niets voor te stellen.</translation>
    </message>
    <message>
        <source>The life tables hold the years 1950 to 2100 only, so there is nothing to suggest.</source>
        <translation>De sterftetafels beslaan alleen de jaren 1950 tot 2100, dus er is niets voor te stellen.</translation>
    </message>
    <message>
        <source>At %1, people like you live on average %2 more years, to the age of %3.</source>
        <translation>Op %1-jarige leeftijd leven mensen zoals u gemiddeld nog %2 jaar, tot de leeftijd van %3.</translation>
    </message>
    <message>
        <source>A quarter of them die before %1, half of them live past %2, and a quarter live past %3.</source>
        <translation>Een kwart van hen sterft voor %1, de helft wordt ouder dan %2 en een kwart ouder dan %3.</translation>
    </message>
    <message>
        <source>You have lived %1% of that life.</source>
        <translation>U hebt %1% van dat leven geleefd.</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Overnemen</translation>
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
        <translation>Hoelang u nog te leven hebt, in de notatie ‘jaar:dagen:uu:mm:ss’.</translation>
    </message>
    <message>
        <source>How old you are in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>Hoe oud u bent, in de notatie ‘jaar:dagen:uu:mm:ss’.</translation>
    </message>
    <message>
        <source>Date / Time :</source>
        <translation>Datum / tijd:</translation>
    </message>
    <message>
        <source>Time Left :</source>
        <translation>Resterende tijd:</translation>
    </message>
    <message>
        <source>Your Age :</source>
        <translation>Uw leeftijd:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>Uw leeftijd</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <translation>&amp;Leesmij-bestand bekijken</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <translation>&amp;Sharewarecatalogus bekijken</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Sorry, invalid date.</source>
        <translation>Helaas, ongeldige datum.</translation>
    </message>
    <message>
        <source>Sorry, you are dead.</source>
        <translation>Helaas, u bent overleden.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit after the years in the letters format</comment>
        <translation>j</translation>
    </message>
    <message>
        <source>d</source>
        <comment>unit after the days in the letters format</comment>
        <translation>d</translation>
    </message>
    <message>
        <source>h</source>
        <comment>unit after the hours in the letters format</comment>
        <translation>u</translation>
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
        <translation>Huidige datum en tijd in de notatie ‘%1’.</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Hoelang u nog te leven hebt, in de notatie ‘jaar&apos;j&apos; dagen&apos;d&apos; uu&apos;u&apos; mm&apos;m&apos; ss&apos;s&apos;’.</translation>
    </message>
    <message>
        <source>How old you are in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Hoe oud u bent, in de notatie ‘jaar&apos;j&apos; dagen&apos;d&apos; uu&apos;u&apos; mm&apos;m&apos; ss&apos;s&apos;’.</translation>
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
        <translation>%1 instellen ...</translation>
    </message>
    <message>
        <source>Date of Birth :</source>
        <translation>Geboortedatum:</translation>
    </message>
    <message>
        <source>Life Expectancy :</source>
        <translation>Levensverwachting:</translation>
    </message>
    <message>
        <source>(Years)</source>
        <translation>(jaar)</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Life expectancy in years</source>
        <translation>Levensverwachting in jaren</translation>
    </message>
    <message>
        <source>Date Output Formats :</source>
        <translation>Weergave:</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;:&apos;.</source>
        <translation>Waarden scheiden met ‘:’.</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;y&apos;, &apos;d&apos;, &apos;h&apos;, &apos;m&apos;, &apos;s&apos;.</source>
        <translation>Waarden scheiden met ‘j’, ‘d’, ‘u’, ‘m’, ‘s’.</translation>
    </message>
    <message>
        <source>&amp;Suggest...</source>
        <translation>&amp;Voorstellen...</translation>
    </message>
    <message>
        <source>Suggest a life expectancy</source>
        <translation>Een levensverwachting voorstellen</translation>
    </message>
    <message>
        <source>From the United Nations&apos; life tables</source>
        <translation>Uit de sterftetafels van de Verenigde Naties</translation>
    </message>
</context>
</TS>

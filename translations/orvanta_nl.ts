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
</context>
</TS>

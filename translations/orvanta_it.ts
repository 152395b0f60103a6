<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop clock showing the date and time, the time you have left and your age.</source>
        <translation>Un orologio da scrivania che mostra la data e l’ora, il tempo che ti resta e la tua età.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Usa «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>unknown location &apos;%1&apos;; &apos;orvanta --locations&apos; lists the codes and names</source>
        <translation>luogo sconosciuto «%1»; «orvanta --locations» elenca i codici e i nomi</translation>
    </message>
    <message>
        <source>unknown sex &apos;%1&apos;; it is female, male or both</source>
        <translation>sesso sconosciuto «%1»; è female, male o both</translation>
    </message>
    <message>
        <source>unknown basis &apos;%1&apos;; it is cohort or period</source>
        <translation>base sconosciuta «%1»; è cohort o period</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of birth written YYYY-MM-DD</source>
        <translation>«%1» non è una data di nascita nella forma YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the date of birth %1 is after today</source>
        <translation>la data di nascita %1 è successiva a oggi</translation>
    </message>
    <message>
        <source>the year %1 is outside the tables&apos; 1950 to 2100</source>
        <translation>l&apos;anno %1 è fuori dalle tavole (dal 1950 al 2100)</translation>
    </message>
    <message>
        <source>--life-table takes LOCATION SEX YEAR; see &apos;orvanta --help&apos;</source>
        <translation>--life-table richiede LOCATION SEX YEAR; vedere «orvanta --help»</translation>
    </message>
    <message>
        <source>the year &apos;%1&apos; is not a number from 1950 to 2100</source>
        <translation>l&apos;anno «%1» non è un numero dal 1950 al 2100</translation>
    </message>
    <message>
        <source>--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see &apos;orvanta --help&apos;</source>
        <translation>--suggest richiede LOCATION SEX BIRTHDATE [cohort|period]; vedere «orvanta --help»</translation>
    </message>
    <message>
        <source>Print the UN&apos;s period life table of a location (a code or name from --locations), a sex (female, male or both) and a year from 1950 to 2100.</source>
        <translation>Stampare la tavola di mortalità del periodo dell&apos;ONU per un luogo (codice o nome da --locations), un sesso (female, male o both) e un anno dal 1950 al 2100.</translation>
    </message>
    <message>
        <source>Print the remaining years, the expected age at death and its quartiles for someone born on BIRTHDATE (YYYY-MM-DD), today, from the death rates projected for the years ahead (cohort, the default) or those of today (period).</source>
        <translation>Stampare gli anni rimanenti, l&apos;età attesa alla morte e i suoi quartili per chi è nato il BIRTHDATE (YYYY-MM-DD), oggi, dai tassi di mortalità proiettati per gli anni a venire (cohort, predefinito) o da quelli di oggi (period).</translation>
    </message>
    <message>
        <source>List the life tables&apos; locations: the UN code, the ISO 3166 code and the name.</source>
        <translation>Elencare i luoghi delle tavole: codice ONU, codice ISO 3166 e nome.</translation>
    </message>
    <message>
        <source>--life-table, --suggest and --locations go one at a time; see &apos;orvanta --help&apos;</source>
        <translation>--life-table, --suggest e --locations vanno usati uno alla volta; vedere «orvanta --help»</translation>
    </message>
    <message>
        <source>--locations takes no arguments; see &apos;orvanta --help&apos;</source>
        <translation>--locations non accetta argomenti; vedere «orvanta --help»</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» non è una data valida</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere su %1</translation>
    </message>
</context>
<context>
    <name>FormatLetters</name>
    <message>
        <source>d</source>
        <comment>the day in a date format such as m/d/yyyy, written once for each digit</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>m</source>
        <comment>the month in a date format such as m/d/yyyy, written once for each digit</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>y</source>
        <comment>the year in a date format such as m/d/yyyy, written once for each digit</comment>
        <translation>A</translation>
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
        <translation>Il formato di data breve «%1» di win.ini non rilegge le proprie date; si usa «%2».</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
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
        <translation>Le impostazioni sono state salvate.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>Le impostazioni non sono state salvate.</translation>
    </message>
    <message>
        <source>The settings were not saved. %1.</source>
        <translation>Le impostazioni non sono state salvate. %1.</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>there was an error in its command line</source>
        <translation>la sua riga di comando contiene un errore</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>a tool it needs could not be found</source>
        <translation>uno strumento necessario non è stato trovato</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translation>l’azione non è riuscita</translation>
    </message>
    <message>
        <source>No program to show text files was found: %1 (package xdg-utils) is not installed.</source>
        <translation>Non è stato trovato alcun programma per mostrare i file di testo: %1 (pacchetto xdg-utils) non è installato.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 could not be started (%3).</source>
        <translation>Impossibile aprire il file %1: impossibile avviare %2 (%3).</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 ended with exit code %3.</source>
        <translation>Impossibile aprire il file %1: %2 è terminato con il codice di uscita %3.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 says %3 (exit code %4).</source>
        <translation>Impossibile aprire il file %1: %2 segnala che %3 (codice di uscita %4).</translation>
    </message>
    <message>
        <source>Quellan&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <translation>Il catalogo shareware di Quellan non si trova nella stessa cartella di %1. Il file necessario «catalog.txt» era incluso nel file ZIP della distribuzione. Estrai il file e riprova.</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutDialog</name>
    <message>
        <source>About %1 ...</source>
        <translation>Informazioni su %1 ...</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>Ehi, non toccarmi lì!!</translation>
    </message>
    <message>
        <source>By the Orvanta developers, 2026</source>
        <translation>Dagli sviluppatori di Orvanta, 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 Widgets.</source>
        <translation>Sviluppato con C++20 e Qt 6 Widgets.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Orvanta developers.</source>
        <translation>Copyright © 2026 gli sviluppatori di Orvanta.</translation>
    </message>
    <message>
        <source>Questions and ideas: the project&apos;s issue tracker.</source>
        <translation>Domande e idee: il sistema di segnalazione del progetto.</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <translation>Risorse di sistema libere:</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Free %</source>
        <translation>Libera %</translation>
    </message>
</context>
<context>
    <name>orvanta::HelpDialog</name>
    <message>
        <source>%1 Help ...</source>
        <translation>Guida di %1 ...</translation>
    </message>
    <message>
        <source>This program displays :</source>
        <translation>Questo programma mostra:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>the current date / time, and,</source>
        <translation>la data e l’ora attuali e</translation>
    </message>
    <message>
        <source>the amount of time you have left to
live based on the settings in the
Setup Screen (see File | Settings
menu).</source>
        <translation>il tempo che ti resta da vivere in base alle impostazioni della finestra di configurazione (vedi il menu File | Impostazioni).</translation>
    </message>
</context>
<context>
    <name>orvanta::LifeTableDialog</name>
    <message>
        <source>Life Expectancy from Life Tables</source>
        <translation>Speranza di vita dalle tavole di mortalità</translation>
    </message>
    <message>
        <source>Country or area</source>
        <translation>Paese o area</translation>
    </message>
    <message>
        <source>&amp;Country or area:</source>
        <translation>&amp;Paese o area:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Not stated (both sexes)</source>
        <translation>Non indicato (entrambi i sessi)</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Uomo</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>&amp;Sesso:</translation>
    </message>
    <message>
        <source>Death rates</source>
        <translation>Tassi di mortalità</translation>
    </message>
    <message>
        <source>As projected for the years ahead (cohort)</source>
        <translation>Come proiettati per gli anni a venire (coorte)</translation>
    </message>
    <message>
        <source>Of the present period only (period)</source>
        <translation>Solo quelli del periodo attuale (periodo)</translation>
    </message>
    <message>
        <source>&amp;Death rates:</source>
        <translation>&amp;Tassi di mortalità:</translation>
    </message>
    <message>
        <source>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</source>
        <translation>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>&amp;Usa %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The date of birth &apos;%1&apos; does not read as a date, so there is nothing to suggest.</source>
        <translation>La data di nascita «%1» non è una data valida, quindi non c&apos;è nulla da suggerire.</translation>
    </message>
    <message>
        <source>The date of birth is after today, so there is nothing to suggest.</source>
        <translation>La data di nascita è successiva a oggi, quindi non c&apos;è nulla da suggerire.</translation>
    </message>
    <message>
        <source>The life tables hold the years 1950 to 2100 only, so there is nothing to suggest.</source>
        <translation>Le tavole di mortalità coprono solo gli anni dal 1950 al 2100, quindi non c&apos;è nulla da suggerire.</translation>
    </message>
    <message>
        <source>At %1, people like you live on average %2 more years, to the age of %3.</source>
        <translation>A %1 anni, le persone come lei vivono in media altri %2 anni, fino all&apos;età di %3.</translation>
    </message>
    <message>
        <source>A quarter of them die before %1, half of them live past %2, and a quarter live past %3.</source>
        <translation>Un quarto di loro muore prima dei %1 anni, metà vive oltre i %2 e un quarto oltre i %3.</translation>
    </message>
    <message>
        <source>You have lived %1% of that life.</source>
        <translation>Ha vissuto il %1% di quella vita.</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usa</translation>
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
        <translation>Quanto ti resta da vivere, nel formato «anni:giorni:hh:mm:ss».</translation>
    </message>
    <message>
        <source>How old you are in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>Quanti anni hai, nel formato «anni:giorni:hh:mm:ss».</translation>
    </message>
    <message>
        <source>Date / Time :</source>
        <translation>Data / ora:</translation>
    </message>
    <message>
        <source>Time Left :</source>
        <translation>Tempo rimasto:</translation>
    </message>
    <message>
        <source>Your Age :</source>
        <translation>La tua età:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo rimasto</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>La tua età</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <translation>&amp;Visualizza file Leggimi</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <translation>Visualizza catalogo &amp;shareware</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Sorry, invalid date.</source>
        <translation>Spiacenti, data non valida.</translation>
    </message>
    <message>
        <source>Sorry, you are dead.</source>
        <translation>Spiacenti, sei morto.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit after the years in the letters format</comment>
        <translation>a</translation>
    </message>
    <message>
        <source>d</source>
        <comment>unit after the days in the letters format</comment>
        <translation>g</translation>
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
        <translation>Data e ora attuali nel formato «%1».</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Quanto ti resta da vivere, nel formato «anni&apos;a&apos; giorni&apos;g&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;».</translation>
    </message>
    <message>
        <source>How old you are in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Quanti anni hai, nel formato «anni&apos;a&apos; giorni&apos;g&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;».</translation>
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
        <translation>Configurazione di %1 ...</translation>
    </message>
    <message>
        <source>Date of Birth :</source>
        <translation>Data di nascita:</translation>
    </message>
    <message>
        <source>Life Expectancy :</source>
        <translation>Aspettativa di vita:</translation>
    </message>
    <message>
        <source>(Years)</source>
        <translation>(anni)</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Life expectancy in years</source>
        <translation>Aspettativa di vita in anni</translation>
    </message>
    <message>
        <source>Date Output Formats :</source>
        <translation>Formato di visualizzazione:</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;:&apos;.</source>
        <translation>Separa i valori con «:».</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;y&apos;, &apos;d&apos;, &apos;h&apos;, &apos;m&apos;, &apos;s&apos;.</source>
        <translation>Separa i valori con «a», «g», «h», «m», «s».</translation>
    </message>
    <message>
        <source>&amp;Suggest...</source>
        <translation>S&amp;uggerisci...</translation>
    </message>
    <message>
        <source>Suggest a life expectancy</source>
        <translation>Suggerisci una speranza di vita</translation>
    </message>
    <message>
        <source>From the United Nations&apos; life tables</source>
        <translation>Dalle tavole di mortalità delle Nazioni Unite</translation>
    </message>
</context>
</TS>

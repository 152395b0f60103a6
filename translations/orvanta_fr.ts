<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop clock showing the date and time, the time you have left and your age.</source>
        <translation>Une horloge de bureau qui affiche la date et l’heure, le temps qu’il vous reste et votre âge.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>unknown location &apos;%1&apos;; &apos;orvanta --locations&apos; lists the codes and names</source>
        <translation>lieu inconnu « %1 » ; « orvanta --locations » en donne les codes et les noms</translation>
    </message>
    <message>
        <source>unknown sex &apos;%1&apos;; it is female, male or both</source>
        <translation>sexe inconnu « %1 » ; il vaut female, male ou both</translation>
    </message>
    <message>
        <source>unknown basis &apos;%1&apos;; it is cohort or period</source>
        <translation>base inconnue « %1 » ; elle vaut cohort ou period</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of birth written YYYY-MM-DD</source>
        <translation>« %1 » n&apos;est pas une date de naissance de la forme YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the date of birth %1 is after today</source>
        <translation>la date de naissance %1 est postérieure à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>the year %1 is outside the tables&apos; 1950 to 2100</source>
        <translation>l&apos;année %1 est hors des tables (1950 à 2100)</translation>
    </message>
    <message>
        <source>--life-table takes LOCATION SEX YEAR; see &apos;orvanta --help&apos;</source>
        <translation>--life-table attend LOCATION SEX YEAR ; voir « orvanta --help »</translation>
    </message>
    <message>
        <source>the year &apos;%1&apos; is not a number from 1950 to 2100</source>
        <translation>l&apos;année « %1 » n&apos;est pas un nombre de 1950 à 2100</translation>
    </message>
    <message>
        <source>--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see &apos;orvanta --help&apos;</source>
        <translation>--suggest attend LOCATION SEX BIRTHDATE [cohort|period] ; voir « orvanta --help »</translation>
    </message>
    <message>
        <source>Print the UN&apos;s period life table of a location (a code or name from --locations), a sex (female, male or both) and a year from 1950 to 2100.</source>
        <translation>Afficher la table de mortalité du moment de l&apos;ONU pour un lieu (code ou nom de --locations), un sexe (female, male ou both) et une année de 1950 à 2100.</translation>
    </message>
    <message>
        <source>Print the remaining years, the expected age at death and its quartiles for someone born on BIRTHDATE (YYYY-MM-DD), today, from the death rates projected for the years ahead (cohort, the default) or those of today (period).</source>
        <translation>Afficher les années restantes, l&apos;âge attendu au décès et ses quartiles pour une personne née le BIRTHDATE (YYYY-MM-DD), aujourd&apos;hui, d&apos;après les taux de mortalité projetés pour les années à venir (cohort, par défaut) ou ceux d&apos;aujourd&apos;hui (period).</translation>
    </message>
    <message>
        <source>List the life tables&apos; locations: the UN code, the ISO 3166 code and the name.</source>
        <translation>Lister les lieux des tables : code ONU, code ISO 3166 et nom.</translation>
    </message>
    <message>
        <source>--life-table, --suggest and --locations go one at a time; see &apos;orvanta --help&apos;</source>
        <translation>--life-table, --suggest et --locations s&apos;emploient un seul à la fois ; voir « orvanta --help »</translation>
    </message>
    <message>
        <source>--locations takes no arguments; see &apos;orvanta --help&apos;</source>
        <translation>--locations ne prend pas d&apos;argument ; voir « orvanta --help »</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date valide</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>FormatLetters</name>
    <message>
        <source>d</source>
        <comment>the day in a date format such as m/d/yyyy, written once for each digit</comment>
        <translation>J</translation>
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
        <translation>Le format de date court «&#xa0;%1&#xa0;» de win.ini ne relit pas ses propres dates ; utilisation de «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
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
        <translation>Les paramètres ont été enregistrés.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>Les paramètres n’ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>The settings were not saved. %1.</source>
        <translation>Les paramètres n’ont pas été enregistrés. %1.</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>there was an error in its command line</source>
        <translation>sa ligne de commande contenait une erreur</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>a tool it needs could not be found</source>
        <translation>un outil nécessaire est introuvable</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translation>l’action a échoué</translation>
    </message>
    <message>
        <source>No program to show text files was found: %1 (package xdg-utils) is not installed.</source>
        <translation>Aucun programme pour afficher les fichiers texte n’a été trouvé&#xa0;: %1 (paquet xdg-utils) n’est pas installé.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 could not be started (%3).</source>
        <translation>Le fichier %1 n’a pas pu être ouvert&#xa0;: %2 n’a pas pu être lancé (%3).</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 ended with exit code %3.</source>
        <translation>Le fichier %1 n’a pas pu être ouvert&#xa0;: %2 s’est terminé avec le code de sortie %3.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 says %3 (exit code %4).</source>
        <translation>Le fichier %1 n’a pas pu être ouvert&#xa0;: %2 signale que %3 (code de sortie %4).</translation>
    </message>
    <message>
        <source>Quellan&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <translation>Le catalogue shareware de Quellan ne se trouve pas dans le même dossier que %1. Le fichier requis «&#xa0;catalog.txt&#xa0;» était inclus dans le fichier ZIP de la distribution. Veuillez décompresser ce fichier et réessayer.</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutDialog</name>
    <message>
        <source>About %1 ...</source>
        <translation>À propos d’%1 ...</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>Hé, ne me touchez pas là&#xa0;!!</translation>
    </message>
    <message>
        <source>By the Orvanta developers, 2026</source>
        <translation>Par les développeurs d’Orvanta, 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 Widgets.</source>
        <translation>Développé avec C++20 et Qt 6 Widgets.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Orvanta developers.</source>
        <translation>Copyright © 2026 les développeurs d’Orvanta.</translation>
    </message>
    <message>
        <source>Questions and ideas: the project&apos;s issue tracker.</source>
        <translation>Questions et idées&#xa0;: le gestionnaire de tickets du projet.</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <translation>Ressources système libres&#xa0;:</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Free %</source>
        <translation>Libre %</translation>
    </message>
</context>
<context>
    <name>orvanta::HelpDialog</name>
    <message>
        <source>%1 Help ...</source>
        <translation>Aide d’%1 ...</translation>
    </message>
    <message>
        <source>This program displays :</source>
        <translation>Ce programme affiche&#xa0;:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>the current date / time, and,</source>
        <translation>la date et l’heure actuelles, et</translation>
    </message>
    <message>
        <source>the amount of time you have left to
live based on the settings in the
Setup Screen (see File | Settings
menu).</source>
        <translation>le temps qu’il vous reste à vivre selon les réglages de la fenêtre de configuration (voir le menu Fichier | Paramètres).</translation>
    </message>
</context>
<context>
    <name>orvanta::LifeTableDialog</name>
    <message>
        <source>Life Expectancy from Life Tables</source>
        <translation>Espérance de vie d&apos;après les tables de mortalité</translation>
    </message>
    <message>
        <source>Country or area</source>
        <translation>Pays ou zone</translation>
    </message>
    <message>
        <source>&amp;Country or area:</source>
        <translation>&amp;Pays ou zone :</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Not stated (both sexes)</source>
        <translation>Non précisé (les deux sexes)</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>&amp;Sexe :</translation>
    </message>
    <message>
        <source>Death rates</source>
        <translation>Taux de mortalité</translation>
    </message>
    <message>
        <source>As projected for the years ahead (cohort)</source>
        <translation>Telles que projetées pour les années à venir (cohorte)</translation>
    </message>
    <message>
        <source>Of the present period only (period)</source>
        <translation>De la période actuelle seulement (période)</translation>
    </message>
    <message>
        <source>&amp;Death rates:</source>
        <translation>&amp;Taux de mortalité :</translation>
    </message>
    <message>
        <source>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</source>
        <translation>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>&amp;Utiliser %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The date of birth &apos;%1&apos; does not read as a date, so there is nothing to suggest.</source>
        <translation>La date de naissance « %1 » n&apos;est pas une date valide : il n&apos;y a rien à suggérer.</translation>
    </message>
    <message>
        <source>The date of birth is after today, so there is nothing to suggest.</source>
        <translation>La date de naissance est postérieure à aujourd&apos;hui : il n&apos;y a rien à suggérer.</translation>
    </message>
    <message>
        <source>The life tables hold the years 1950 to 2100 only, so there is nothing to suggest.</source>
        <translation>Les tables de mortalité ne couvrent que les années 1950 à 2100 : il n&apos;y a rien à suggérer.</translation>
    </message>
    <message>
        <source>At %1, people like you live on average %2 more years, to the age of %3.</source>
        <translation>À %1 ans, les personnes comme vous vivent en moyenne encore %2 ans, jusqu&apos;à l&apos;âge de %3 ans.</translation>
    </message>
    <message>
        <source>A quarter of them die before %1, half of them live past %2, and a quarter live past %3.</source>
        <translation>Un quart d&apos;entre elles meurent avant %1 ans, la moitié vivent au-delà de %2 ans et un quart au-delà de %3 ans.</translation>
    </message>
    <message>
        <source>You have lived %1% of that life.</source>
        <translation>Vous avez vécu %1 % de cette vie.</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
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
        <translation>Le temps qu’il vous reste à vivre, au format «&#xa0;ans:jours:hh:mm:ss&#xa0;».</translation>
    </message>
    <message>
        <source>How old you are in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>Votre âge, au format «&#xa0;ans:jours:hh:mm:ss&#xa0;».</translation>
    </message>
    <message>
        <source>Date / Time :</source>
        <translation>Date / heure&#xa0;:</translation>
    </message>
    <message>
        <source>Time Left :</source>
        <translation>Temps restant&#xa0;:</translation>
    </message>
    <message>
        <source>Your Age :</source>
        <translation>Votre âge&#xa0;:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>Votre âge</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <translation>Afficher le fichier &amp;Lisez-moi</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <translation>Afficher le catalogue &amp;shareware</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Sorry, invalid date.</source>
        <translation>Désolé, date non valide.</translation>
    </message>
    <message>
        <source>Sorry, you are dead.</source>
        <translation>Désolé, vous êtes mort.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit after the years in the letters format</comment>
        <translation>a</translation>
    </message>
    <message>
        <source>d</source>
        <comment>unit after the days in the letters format</comment>
        <translation>j</translation>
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
        <translation>Date et heure actuelles, au format «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Le temps qu’il vous reste à vivre, au format «&#xa0;ans&apos;a&apos; jours&apos;j&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&#xa0;».</translation>
    </message>
    <message>
        <source>How old you are in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Votre âge, au format «&#xa0;ans&apos;a&apos; jours&apos;j&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&#xa0;».</translation>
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
        <translation>Configuration d’%1 ...</translation>
    </message>
    <message>
        <source>Date of Birth :</source>
        <translation>Date de naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Life Expectancy :</source>
        <translation>Espérance de vie&#xa0;:</translation>
    </message>
    <message>
        <source>(Years)</source>
        <translation>(ans)</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Life expectancy in years</source>
        <translation>Espérance de vie en années</translation>
    </message>
    <message>
        <source>Date Output Formats :</source>
        <translation>Format d’affichage&#xa0;:</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;:&apos;.</source>
        <translation>Séparer les valeurs par «&#xa0;:&#xa0;».</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;y&apos;, &apos;d&apos;, &apos;h&apos;, &apos;m&apos;, &apos;s&apos;.</source>
        <translation>Séparer les valeurs par «&#xa0;a&#xa0;», «&#xa0;j&#xa0;», «&#xa0;h&#xa0;», «&#xa0;m&#xa0;», «&#xa0;s&#xa0;».</translation>
    </message>
    <message>
        <source>&amp;Suggest...</source>
        <translation>&amp;Suggérer...</translation>
    </message>
    <message>
        <source>Suggest a life expectancy</source>
        <translation>Suggérer une espérance de vie</translation>
    </message>
    <message>
        <source>From the United Nations&apos; life tables</source>
        <translation>D&apos;après les tables de mortalité des Nations unies</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop clock showing the date and time, the time you have left and your age.</source>
        <translation>Un reloj de escritorio que muestra la fecha y la hora, el tiempo que le queda y su edad.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>unknown location &apos;%1&apos;; &apos;orvanta --locations&apos; lists the codes and names</source>
        <translation>lugar desconocido «%1»; «orvanta --locations» muestra los códigos y nombres</translation>
    </message>
    <message>
        <source>unknown sex &apos;%1&apos;; it is female, male or both</source>
        <translation>sexo desconocido «%1»; es female, male o both</translation>
    </message>
    <message>
        <source>unknown basis &apos;%1&apos;; it is cohort or period</source>
        <translation>base desconocida «%1»; es cohort o period</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of birth written YYYY-MM-DD</source>
        <translation>«%1» no es una fecha de nacimiento con la forma YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the date of birth %1 is after today</source>
        <translation>la fecha de nacimiento %1 es posterior a hoy</translation>
    </message>
    <message>
        <source>the year %1 is outside the tables&apos; 1950 to 2100</source>
        <translation>el año %1 está fuera de las tablas (1950 a 2100)</translation>
    </message>
    <message>
        <source>--life-table takes LOCATION SEX YEAR; see &apos;orvanta --help&apos;</source>
        <translation>--life-table espera LOCATION SEX YEAR; véase «orvanta --help»</translation>
    </message>
    <message>
        <source>the year &apos;%1&apos; is not a number from 1950 to 2100</source>
        <translation>el año «%1» no es un número de 1950 a 2100</translation>
    </message>
    <message>
        <source>--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see &apos;orvanta --help&apos;</source>
        <translation>--suggest espera LOCATION SEX BIRTHDATE [cohort|period]; véase «orvanta --help»</translation>
    </message>
    <message>
        <source>Print the UN&apos;s period life table of a location (a code or name from --locations), a sex (female, male or both) and a year from 1950 to 2100.</source>
        <translation>Mostrar la tabla de mortalidad del período de la ONU para un lugar (código o nombre de --locations), un sexo (female, male o both) y un año de 1950 a 2100.</translation>
    </message>
    <message>
        <source>Print the remaining years, the expected age at death and its quartiles for someone born on BIRTHDATE (YYYY-MM-DD), today, from the death rates projected for the years ahead (cohort, the default) or those of today (period).</source>
        <translation>Mostrar los años restantes, la edad esperada al morir y sus cuartiles para alguien nacido el BIRTHDATE (YYYY-MM-DD), hoy, según las tasas de mortalidad proyectadas para los años venideros (cohort, por omisión) o las de hoy (period).</translation>
    </message>
    <message>
        <source>List the life tables&apos; locations: the UN code, the ISO 3166 code and the name.</source>
        <translation>Listar los lugares de las tablas: código de la ONU, código ISO 3166 y nombre.</translation>
    </message>
    <message>
        <source>--life-table, --suggest and --locations go one at a time; see &apos;orvanta --help&apos;</source>
        <translation>--life-table, --suggest y --locations van de uno en uno; véase «orvanta --help»</translation>
    </message>
    <message>
        <source>--locations takes no arguments; see &apos;orvanta --help&apos;</source>
        <translation>--locations no admite argumentos; véase «orvanta --help»</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» no es una fecha válida</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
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
        <translation>a. m./p. m.</translation>
    </message>
</context>
<context>
    <name>Locale</name>
    <message>
        <source>win.ini&apos;s short date format &quot;%1&quot; does not read back its own dates; using &quot;%2&quot;.</source>
        <translation>El formato de fecha corta «%1» de win.ini no vuelve a leer sus propias fechas; se usa «%2».</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Se guardó la configuración.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>No se guardó la configuración.</translation>
    </message>
    <message>
        <source>The settings were not saved. %1.</source>
        <translation>No se guardó la configuración. %1.</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>there was an error in its command line</source>
        <translation>hubo un error en su línea de órdenes</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>a tool it needs could not be found</source>
        <translation>no se encontró una herramienta que necesita</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translation>la acción falló</translation>
    </message>
    <message>
        <source>No program to show text files was found: %1 (package xdg-utils) is not installed.</source>
        <translation>No se encontró ningún programa para mostrar archivos de texto: %1 (paquete xdg-utils) no está instalado.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 could not be started (%3).</source>
        <translation>No se pudo abrir el archivo %1: no se pudo iniciar %2 (%3).</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 ended with exit code %3.</source>
        <translation>No se pudo abrir el archivo %1: %2 terminó con el código de salida %3.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 says %3 (exit code %4).</source>
        <translation>No se pudo abrir el archivo %1: %2 indica que %3 (código de salida %4).</translation>
    </message>
    <message>
        <source>Quellan&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <translation>El catálogo shareware de Quellan no está en la misma carpeta que %1. El archivo necesario «catalog.txt» venía incluido en el archivo ZIP de la distribución. Descomprima ese archivo e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutDialog</name>
    <message>
        <source>About %1 ...</source>
        <translation>Acerca de %1 ...</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>¡¡Eh, no me toque ahí!!</translation>
    </message>
    <message>
        <source>By the Orvanta developers, 2026</source>
        <translation>Por los desarrolladores de Orvanta, 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 Widgets.</source>
        <translation>Desarrollado con C++20 y Qt 6 Widgets.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Orvanta developers.</source>
        <translation>Copyright © 2026 los desarrolladores de Orvanta.</translation>
    </message>
    <message>
        <source>Questions and ideas: the project&apos;s issue tracker.</source>
        <translation>Preguntas e ideas: el gestor de incidencias del proyecto.</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <translation>Recursos libres del sistema:</translation>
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
        <translation>Ayuda de %1 ...</translation>
    </message>
    <message>
        <source>This program displays :</source>
        <translation>Este programa muestra:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>the current date / time, and,</source>
        <translation>la fecha y la hora actuales, y</translation>
    </message>
    <message>
        <source>the amount of time you have left to
live based on the settings in the
Setup Screen (see File | Settings
menu).</source>
        <translation>el tiempo que le queda de vida según los ajustes de la ventana de configuración (vea el menú Archivo | Configuración).</translation>
    </message>
</context>
<context>
    <name>orvanta::LifeTableDialog</name>
    <message>
        <source>Life Expectancy from Life Tables</source>
        <translation>Esperanza de vida según las tablas de mortalidad</translation>
    </message>
    <message>
        <source>Country or area</source>
        <translation>País o zona</translation>
    </message>
    <message>
        <source>&amp;Country or area:</source>
        <translation>&amp;País o zona:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Not stated (both sexes)</source>
        <translation>Sin indicar (ambos sexos)</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>&amp;Sexo:</translation>
    </message>
    <message>
        <source>Death rates</source>
        <translation>Tasas de mortalidad</translation>
    </message>
    <message>
        <source>As projected for the years ahead (cohort)</source>
        <translation>Según la proyección para los años venideros (cohorte)</translation>
    </message>
    <message>
        <source>Of the present period only (period)</source>
        <translation>Solo las del período actual (período)</translation>
    </message>
    <message>
        <source>&amp;Death rates:</source>
        <translation>&amp;Tasas de mortalidad:</translation>
    </message>
    <message>
        <source>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</source>
        <translation>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>&amp;Usar %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The date of birth &apos;%1&apos; does not read as a date, so there is nothing to suggest.</source>
        <translation>La fecha de nacimiento «%1» no es una fecha válida, así que no hay nada que sugerir.</translation>
    </message>
    <message>
        <source>The date of birth is after today, so there is nothing to suggest.</source>
        <translation>La fecha de nacimiento es posterior a hoy, así que no hay nada que sugerir.</translation>
    </message>
    <message>
        <source>The life tables hold the years 1950 to 2100 only, so there is nothing to suggest.</source>
        <translation>Las tablas de mortalidad solo abarcan los años 1950 a 2100, así que no hay nada que sugerir.</translation>
    </message>
    <message>
        <source>At %1, people like you live on average %2 more years, to the age of %3.</source>
        <translation>A los %1 años, las personas como usted viven de media %2 años más, hasta los %3.</translation>
    </message>
    <message>
        <source>A quarter of them die before %1, half of them live past %2, and a quarter live past %3.</source>
        <translation>Una cuarta parte muere antes de los %1, la mitad vive más allá de los %2 y una cuarta parte más allá de los %3.</translation>
    </message>
    <message>
        <source>You have lived %1% of that life.</source>
        <translation>Ha vivido el %1 % de esa vida.</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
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
        <translation>Cuánto tiempo le queda de vida, en formato «años:días:hh:mm:ss».</translation>
    </message>
    <message>
        <source>How old you are in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>Qué edad tiene, en formato «años:días:hh:mm:ss».</translation>
    </message>
    <message>
        <source>Date / Time :</source>
        <translation>Fecha / hora:</translation>
    </message>
    <message>
        <source>Time Left :</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>Your Age :</source>
        <translation>Su edad:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>Su edad</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <translation>&amp;Ver archivo Léame</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <translation>Ver catálogo &amp;shareware</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>Sorry, invalid date.</source>
        <translation>Lo siento, fecha no válida.</translation>
    </message>
    <message>
        <source>Sorry, you are dead.</source>
        <translation>Lo siento, ha fallecido.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit after the years in the letters format</comment>
        <translation>a</translation>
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
        <translation>Fecha y hora actuales en formato «%1».</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Cuánto tiempo le queda de vida, en formato «años&apos;a&apos; días&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;».</translation>
    </message>
    <message>
        <source>How old you are in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Qué edad tiene, en formato «años&apos;a&apos; días&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;».</translation>
    </message>
</context>
<context>
    <name>orvanta::ModalBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>orvanta::SettingsDialog</name>
    <message>
        <source>%1 Setup ...</source>
        <translation>Configuración de %1 ...</translation>
    </message>
    <message>
        <source>Date of Birth :</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>Life Expectancy :</source>
        <translation>Esperanza de vida:</translation>
    </message>
    <message>
        <source>(Years)</source>
        <translation>(años)</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Life expectancy in years</source>
        <translation>Esperanza de vida en años</translation>
    </message>
    <message>
        <source>Date Output Formats :</source>
        <translation>Formato de visualización:</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;:&apos;.</source>
        <translation>Separar los valores con «:».</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;y&apos;, &apos;d&apos;, &apos;h&apos;, &apos;m&apos;, &apos;s&apos;.</source>
        <translation>Separar los valores con «a», «d», «h», «m», «s».</translation>
    </message>
    <message>
        <source>&amp;Suggest...</source>
        <translation>Su&amp;gerir...</translation>
    </message>
    <message>
        <source>Suggest a life expectancy</source>
        <translation>Sugerir una esperanza de vida</translation>
    </message>
    <message>
        <source>From the United Nations&apos; life tables</source>
        <translation>Según las tablas de mortalidad de las Naciones Unidas</translation>
    </message>
</context>
</TS>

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
</context>
</TS>

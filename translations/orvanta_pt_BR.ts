<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop clock showing the date and time, the time you have left and your age.</source>
        <translation>Um relógio de área de trabalho que mostra a data e a hora, o tempo que você ainda tem e a sua idade.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>“%1” não é uma data válida</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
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
        <translation>am/pm</translation>
    </message>
</context>
<context>
    <name>Locale</name>
    <message>
        <source>win.ini&apos;s short date format &quot;%1&quot; does not read back its own dates; using &quot;%2&quot;.</source>
        <translation>O formato de data curta “%1” do win.ini não lê de volta as próprias datas; usando “%2”.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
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
        <translation>As configurações foram salvas.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>As configurações não foram salvas.</translation>
    </message>
    <message>
        <source>The settings were not saved. %1.</source>
        <translation>As configurações não foram salvas. %1.</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>there was an error in its command line</source>
        <translation>houve um erro na sua linha de comando</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>a tool it needs could not be found</source>
        <translation>uma ferramenta necessária não foi encontrada</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translation>a ação falhou</translation>
    </message>
    <message>
        <source>No program to show text files was found: %1 (package xdg-utils) is not installed.</source>
        <translation>Nenhum programa para mostrar arquivos de texto foi encontrado: %1 (pacote xdg-utils) não está instalado.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 could not be started (%3).</source>
        <translation>Não foi possível abrir o arquivo %1: não foi possível iniciar %2 (%3).</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 ended with exit code %3.</source>
        <translation>Não foi possível abrir o arquivo %1: %2 terminou com o código de saída %3.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 says %3 (exit code %4).</source>
        <translation>Não foi possível abrir o arquivo %1: %2 informa que %3 (código de saída %4).</translation>
    </message>
    <message>
        <source>Quellan&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <translation>O catálogo shareware de Quellan não está na mesma pasta que o %1. O arquivo necessário “catalog.txt” foi incluído no arquivo ZIP da distribuição. Descompacte esse arquivo e tente novamente.</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutDialog</name>
    <message>
        <source>About %1 ...</source>
        <translation>Sobre o %1 ...</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>Ei, não me cutuque aí!!</translation>
    </message>
    <message>
        <source>By the Orvanta developers, 2026</source>
        <translation>Pelos desenvolvedores do Orvanta, 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 Widgets.</source>
        <translation>Desenvolvido com C++20 e Qt 6 Widgets.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Orvanta developers.</source>
        <translation>Copyright © 2026 os desenvolvedores do Orvanta.</translation>
    </message>
    <message>
        <source>Questions and ideas: the project&apos;s issue tracker.</source>
        <translation>Dúvidas e ideias: o rastreador de problemas do projeto.</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <translation>Recursos livres do sistema:</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Free %</source>
        <translation>Livre %</translation>
    </message>
</context>
<context>
    <name>orvanta::HelpDialog</name>
    <message>
        <source>%1 Help ...</source>
        <translation>Ajuda do %1 ...</translation>
    </message>
    <message>
        <source>This program displays :</source>
        <translation>Este programa mostra:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>the current date / time, and,</source>
        <translation>a data e a hora atuais, e</translation>
    </message>
    <message>
        <source>the amount of time you have left to
live based on the settings in the
Setup Screen (see File | Settings
menu).</source>
        <translation>quanto tempo você ainda tem de vida, com base nos ajustes da janela de configuração (veja o menu Arquivo | Configurações).</translation>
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
        <translation>Quanto tempo você ainda tem de vida, no formato “anos:dias:hh:mm:ss”.</translation>
    </message>
    <message>
        <source>How old you are in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>Quantos anos você tem, no formato “anos:dias:hh:mm:ss”.</translation>
    </message>
    <message>
        <source>Date / Time :</source>
        <translation>Data / hora:</translation>
    </message>
    <message>
        <source>Time Left :</source>
        <translation>Tempo restante:</translation>
    </message>
    <message>
        <source>Your Age :</source>
        <translation>Sua idade:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>Sua idade</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <translation>&amp;Ver arquivo Leia-me</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <translation>Ver &amp;catálogo shareware</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Sorry, invalid date.</source>
        <translation>Desculpe, data inválida.</translation>
    </message>
    <message>
        <source>Sorry, you are dead.</source>
        <translation>Desculpe, você morreu.</translation>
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
        <translation>Data e hora atuais no formato “%1”.</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Quanto tempo você ainda tem de vida, no formato “anos&apos;a&apos; dias&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;”.</translation>
    </message>
    <message>
        <source>How old you are in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Quantos anos você tem, no formato “anos&apos;a&apos; dias&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;”.</translation>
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
        <translation>Configuração do %1 ...</translation>
    </message>
    <message>
        <source>Date of Birth :</source>
        <translation>Data de nascimento:</translation>
    </message>
    <message>
        <source>Life Expectancy :</source>
        <translation>Expectativa de vida:</translation>
    </message>
    <message>
        <source>(Years)</source>
        <translation>(anos)</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Life expectancy in years</source>
        <translation>Expectativa de vida em anos</translation>
    </message>
    <message>
        <source>Date Output Formats :</source>
        <translation>Formato de exibição:</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;:&apos;.</source>
        <translation>Separar os valores com “:”.</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;y&apos;, &apos;d&apos;, &apos;h&apos;, &apos;m&apos;, &apos;s&apos;.</source>
        <translation>Separar os valores com “a”, “d”, “h”, “m”, “s”.</translation>
    </message>
</context>
</TS>

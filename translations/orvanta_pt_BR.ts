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
    <message>
        <source>unknown location &apos;%1&apos;; &apos;orvanta --locations&apos; lists the codes and names</source>
        <translation>local desconhecido &quot;%1&quot;; &quot;orvanta --locations&quot; lista os códigos e nomes</translation>
    </message>
    <message>
        <source>unknown sex &apos;%1&apos;; it is female, male or both</source>
        <translation>sexo desconhecido &quot;%1&quot;; é female, male ou both</translation>
    </message>
    <message>
        <source>unknown basis &apos;%1&apos;; it is cohort or period</source>
        <translation>base desconhecida &quot;%1&quot;; é cohort ou period</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of birth written YYYY-MM-DD</source>
        <translation>&quot;%1&quot; não é uma data de nascimento na forma YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the date of birth %1 is after today</source>
        <translation>a data de nascimento %1 é posterior a hoje</translation>
    </message>
    <message>
        <source>the year %1 is outside the tables&apos; 1950 to 2100</source>
        <translation>o ano %1 está fora das tábuas (1950 a 2100)</translation>
    </message>
    <message>
        <source>--life-table takes LOCATION SEX YEAR; see &apos;orvanta --help&apos;</source>
        <translation>--life-table espera LOCATION SEX YEAR; veja &quot;orvanta --help&quot;</translation>
    </message>
    <message>
        <source>the year &apos;%1&apos; is not a number from 1950 to 2100</source>
        <translation>o ano &quot;%1&quot; não é um número de 1950 a 2100</translation>
    </message>
    <message>
        <source>--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see &apos;orvanta --help&apos;</source>
        <translation>--suggest espera LOCATION SEX BIRTHDATE [cohort|period]; veja &quot;orvanta --help&quot;</translation>
    </message>
    <message>
        <source>Print the UN&apos;s period life table of a location (a code or name from --locations), a sex (female, male or both) and a year from 1950 to 2100.</source>
        <translation>Mostrar a tábua de mortalidade de período da ONU para um local (código ou nome de --locations), um sexo (female, male ou both) e um ano de 1950 a 2100.</translation>
    </message>
    <message>
        <source>Print the remaining years, the expected age at death and its quartiles for someone born on BIRTHDATE (YYYY-MM-DD), today, from the death rates projected for the years ahead (cohort, the default) or those of today (period).</source>
        <translation>Mostrar os anos restantes, a idade esperada ao morrer e seus quartis para alguém nascido em BIRTHDATE (YYYY-MM-DD), hoje, pelas taxas de mortalidade projetadas para os próximos anos (cohort, o padrão) ou pelas de hoje (period).</translation>
    </message>
    <message>
        <source>List the life tables&apos; locations: the UN code, the ISO 3166 code and the name.</source>
        <translation>Listar os locais das tábuas: código da ONU, código ISO 3166 e nome.</translation>
    </message>
    <message>
        <source>--life-table, --suggest and --locations go one at a time; see &apos;orvanta --help&apos;</source>
        <translation>--life-table, --suggest e --locations vão um de cada vez; veja &quot;orvanta --help&quot;</translation>
    </message>
    <message>
        <source>--locations takes no arguments; see &apos;orvanta --help&apos;</source>
        <translation>--locations não aceita argumentos; veja &quot;orvanta --help&quot;</translation>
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
    <name>orvanta::LifeTableDialog</name>
    <message>
        <source>Life Expectancy from Life Tables</source>
        <translation>Expectativa de vida pelas tábuas de mortalidade</translation>
    </message>
    <message>
        <source>Country or area</source>
        <translation>País ou área</translation>
    </message>
    <message>
        <source>&amp;Country or area:</source>
        <translation>&amp;País ou área:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Not stated (both sexes)</source>
        <translation>Não informado (ambos os sexos)</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>&amp;Sexo:</translation>
    </message>
    <message>
        <source>Death rates</source>
        <translation>Taxas de mortalidade</translation>
    </message>
    <message>
        <source>As projected for the years ahead (cohort)</source>
        <translation>Conforme projetadas para os próximos anos (coorte)</translation>
    </message>
    <message>
        <source>Of the present period only (period)</source>
        <translation>Apenas as do período atual (período)</translation>
    </message>
    <message>
        <source>&amp;Death rates:</source>
        <translation>&amp;Taxas de mortalidade:</translation>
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
        <translation>A data de nascimento &quot;%1&quot; não é uma data válida, então não há nada a sugerir.</translation>
    </message>
    <message>
        <source>The date of birth is after today, so there is nothing to suggest.</source>
        <translation>A data de nascimento é posterior a hoje, então não há nada a sugerir.</translation>
    </message>
    <message>
        <source>The life tables hold the years 1950 to 2100 only, so there is nothing to suggest.</source>
        <translation>As tábuas de mortalidade abrangem apenas os anos de 1950 a 2100, então não há nada a sugerir.</translation>
    </message>
    <message>
        <source>At %1, people like you live on average %2 more years, to the age of %3.</source>
        <translation>Aos %1 anos, pessoas como você vivem em média mais %2 anos, até a idade de %3.</translation>
    </message>
    <message>
        <source>A quarter of them die before %1, half of them live past %2, and a quarter live past %3.</source>
        <translation>Um quarto delas morre antes dos %1, metade vive além dos %2 e um quarto além dos %3.</translation>
    </message>
    <message>
        <source>You have lived %1% of that life.</source>
        <translation>Você viveu %1% dessa vida.</translation>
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
    <message>
        <source>&amp;Suggest...</source>
        <translation>Su&amp;gerir...</translation>
    </message>
    <message>
        <source>Suggest a life expectancy</source>
        <translation>Sugerir uma expectativa de vida</translation>
    </message>
    <message>
        <source>From the United Nations&apos; life tables</source>
        <translation>Pelas tábuas de mortalidade das Nações Unidas</translation>
    </message>
</context>
</TS>

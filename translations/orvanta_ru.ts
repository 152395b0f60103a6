<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop clock showing the date and time, the time you have left and your age.</source>
        <translation>Настольные часы, показывающие дату и время, сколько вам осталось жить и ваш возраст.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Для получения дополнительной информации выполните «%1 --help».</translation>
    </message>
    <message>
        <source>unknown location &apos;%1&apos;; &apos;orvanta --locations&apos; lists the codes and names</source>
        <translation>неизвестное место «%1»; коды и названия выводит «orvanta --locations»</translation>
    </message>
    <message>
        <source>unknown sex &apos;%1&apos;; it is female, male or both</source>
        <translation>неизвестный пол «%1»; допустимо female, male или both</translation>
    </message>
    <message>
        <source>unknown basis &apos;%1&apos;; it is cohort or period</source>
        <translation>неизвестная основа «%1»; допустимо cohort или period</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of birth written YYYY-MM-DD</source>
        <translation>«%1» — не дата рождения в виде YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the date of birth %1 is after today</source>
        <translation>дата рождения %1 позже сегодняшней</translation>
    </message>
    <message>
        <source>the year %1 is outside the tables&apos; 1950 to 2100</source>
        <translation>год %1 вне таблиц (1950–2100)</translation>
    </message>
    <message>
        <source>--life-table takes LOCATION SEX YEAR; see &apos;orvanta --help&apos;</source>
        <translation>--life-table принимает LOCATION SEX YEAR; см. «orvanta --help»</translation>
    </message>
    <message>
        <source>the year &apos;%1&apos; is not a number from 1950 to 2100</source>
        <translation>год «%1» — не число от 1950 до 2100</translation>
    </message>
    <message>
        <source>--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see &apos;orvanta --help&apos;</source>
        <translation>--suggest принимает LOCATION SEX BIRTHDATE [cohort|period]; см. «orvanta --help»</translation>
    </message>
    <message>
        <source>Print the UN&apos;s period life table of a location (a code or name from --locations), a sex (female, male or both) and a year from 1950 to 2100.</source>
        <translation>Вывести периодическую таблицу смертности ООН для места (код или название из --locations), пола (female, male или both) и года от 1950 до 2100.</translation>
    </message>
    <message>
        <source>Print the remaining years, the expected age at death and its quartiles for someone born on BIRTHDATE (YYYY-MM-DD), today, from the death rates projected for the years ahead (cohort, the default) or those of today (period).</source>
        <translation>Вывести оставшиеся годы, ожидаемый возраст смерти и его квартили для родившегося BIRTHDATE (YYYY-MM-DD), на сегодня, по коэффициентам смертности, прогнозируемым на предстоящие годы (cohort, по умолчанию), или сегодняшним (period).</translation>
    </message>
    <message>
        <source>List the life tables&apos; locations: the UN code, the ISO 3166 code and the name.</source>
        <translation>Перечислить места таблиц: код ООН, код ISO 3166 и название.</translation>
    </message>
    <message>
        <source>--life-table, --suggest and --locations go one at a time; see &apos;orvanta --help&apos;</source>
        <translation>--life-table, --suggest и --locations задаются по одному; см. «orvanta --help»</translation>
    </message>
    <message>
        <source>--locations takes no arguments; see &apos;orvanta --help&apos;</source>
        <translation>--locations не принимает аргументов; см. «orvanta --help»</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» — недопустимая дата</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
</context>
<context>
    <name>FormatLetters</name>
    <message>
        <source>d</source>
        <comment>the day in a date format such as m/d/yyyy, written once for each digit</comment>
        <translation>Д</translation>
    </message>
    <message>
        <source>m</source>
        <comment>the month in a date format such as m/d/yyyy, written once for each digit</comment>
        <translation>М</translation>
    </message>
    <message>
        <source>y</source>
        <comment>the year in a date format such as m/d/yyyy, written once for each digit</comment>
        <translation>Г</translation>
    </message>
    <message>
        <source>h</source>
        <comment>the hour in a time format such as h:nn:ss, written once for each digit</comment>
        <translation>ч</translation>
    </message>
    <message>
        <source>n</source>
        <comment>the minute in a time format such as h:nn:ss, written once for each digit</comment>
        <translation>м</translation>
    </message>
    <message>
        <source>s</source>
        <comment>the second in a time format such as h:nn:ss, written once for each digit</comment>
        <translation>с</translation>
    </message>
    <message>
        <source>am/pm</source>
        <comment>after a time format of a 12-hour clock, such as h:nn:ss am/pm</comment>
        <translation>AM/PM</translation>
    </message>
</context>
<context>
    <name>Locale</name>
    <message>
        <source>win.ini&apos;s short date format &quot;%1&quot; does not read back its own dates; using &quot;%2&quot;.</source>
        <translation>Краткий формат даты «%1» из win.ini не читает собственные даты; используется «%2».</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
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
        <translation>Настройки сохранены.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>Настройки не сохранены.</translation>
    </message>
    <message>
        <source>The settings were not saved. %1.</source>
        <translation>Настройки не сохранены. %1.</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>there was an error in its command line</source>
        <translation>в её командной строке ошибка</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>a tool it needs could not be found</source>
        <translation>не найден нужный ей инструмент</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translation>не удалось выполнить действие</translation>
    </message>
    <message>
        <source>No program to show text files was found: %1 (package xdg-utils) is not installed.</source>
        <translation>Не найдена программа для просмотра текстовых файлов: %1 (пакет xdg-utils) не установлен.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 could not be started (%3).</source>
        <translation>Не удалось открыть файл %1: не удалось запустить %2 (%3).</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 ended with exit code %3.</source>
        <translation>Не удалось открыть файл %1: %2 завершилась с кодом выхода %3.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 says %3 (exit code %4).</source>
        <translation>Не удалось открыть файл %1: %2 сообщает, что %3 (код выхода %4).</translation>
    </message>
    <message>
        <source>Quellan&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <translation>Каталог shareware от Quellan находится не в той же папке, что и %1. Нужный файл «catalog.txt» входил в ZIP-архив дистрибутива. Распакуйте этот файл и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutDialog</name>
    <message>
        <source>About %1 ...</source>
        <translation>О программе %1 ...</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>Эй, не тыкайте в меня!!</translation>
    </message>
    <message>
        <source>By the Orvanta developers, 2026</source>
        <translation>Разработчики Orvanta, 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 Widgets.</source>
        <translation>Создано на C++20 и Qt 6 Widgets.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Orvanta developers.</source>
        <translation>Copyright © 2026 разработчики Orvanta.</translation>
    </message>
    <message>
        <source>Questions and ideas: the project&apos;s issue tracker.</source>
        <translation>Вопросы и идеи: система отслеживания ошибок проекта.</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <translation>Свободные ресурсы системы:</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Free %</source>
        <translation>Свободно %</translation>
    </message>
</context>
<context>
    <name>orvanta::HelpDialog</name>
    <message>
        <source>%1 Help ...</source>
        <translation>Справка по %1 ...</translation>
    </message>
    <message>
        <source>This program displays :</source>
        <translation>Эта программа показывает:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>the current date / time, and,</source>
        <translation>текущие дату и время и</translation>
    </message>
    <message>
        <source>the amount of time you have left to
live based on the settings in the
Setup Screen (see File | Settings
menu).</source>
        <translation>сколько вам осталось жить по данным окна настройки (см. меню Файл | Настройки).</translation>
    </message>
</context>
<context>
    <name>orvanta::LifeTableDialog</name>
    <message>
        <source>Life Expectancy from Life Tables</source>
        <translation>Ожидаемая продолжительность жизни по таблицам смертности</translation>
    </message>
    <message>
        <source>Country or area</source>
        <translation>Страна или территория</translation>
    </message>
    <message>
        <source>&amp;Country or area:</source>
        <translation>&amp;Страна или территория:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Not stated (both sexes)</source>
        <translation>Не указан (оба пола)</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>П&amp;ол:</translation>
    </message>
    <message>
        <source>Death rates</source>
        <translation>Коэффициенты смертности</translation>
    </message>
    <message>
        <source>As projected for the years ahead (cohort)</source>
        <translation>По прогнозу на предстоящие годы (когорта)</translation>
    </message>
    <message>
        <source>Of the present period only (period)</source>
        <translation>Только текущего периода (период)</translation>
    </message>
    <message>
        <source>&amp;Death rates:</source>
        <translation>&amp;Коэффициенты смертности:</translation>
    </message>
    <message>
        <source>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</source>
        <translation>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>&amp;Использовать %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The date of birth &apos;%1&apos; does not read as a date, so there is nothing to suggest.</source>
        <translation>Дата рождения «%1» не является датой, поэтому предложить нечего.</translation>
    </message>
    <message>
        <source>The date of birth is after today, so there is nothing to suggest.</source>
        <translation>Дата рождения позже сегодняшней, поэтому предложить нечего.</translation>
    </message>
    <message>
        <source>The life tables hold the years 1950 to 2100 only, so there is nothing to suggest.</source>
        <translation>Таблицы охватывают только 1950–2100 годы, поэтому предложить нечего.</translation>
    </message>
    <message>
        <source>At %1, people like you live on average %2 more years, to the age of %3.</source>
        <translation>В %1 люди вроде вас живут в среднем ещё %2 года, до возраста %3.</translation>
    </message>
    <message>
        <source>A quarter of them die before %1, half of them live past %2, and a quarter live past %3.</source>
        <translation>Четверть из них умирает до %1, половина живёт дольше %2, а четверть — дольше %3.</translation>
    </message>
    <message>
        <source>You have lived %1% of that life.</source>
        <translation>Вы прожили %1 % этой жизни.</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Использовать</translation>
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
        <translation>Сколько вам осталось жить, в формате «годы:дни:чч:мм:сс».</translation>
    </message>
    <message>
        <source>How old you are in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>Сколько вам лет, в формате «годы:дни:чч:мм:сс».</translation>
    </message>
    <message>
        <source>Date / Time :</source>
        <translation>Дата и время:</translation>
    </message>
    <message>
        <source>Time Left :</source>
        <translation>Осталось:</translation>
    </message>
    <message>
        <source>Your Age :</source>
        <translation>Ваш возраст:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>Ваш возраст</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <translation>&amp;Показать файл Readme</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <translation>Показать &amp;каталог shareware</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Sorry, invalid date.</source>
        <translation>Увы, неверная дата.</translation>
    </message>
    <message>
        <source>Sorry, you are dead.</source>
        <translation>Увы, вы мертвы.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit after the years in the letters format</comment>
        <translation>г</translation>
    </message>
    <message>
        <source>d</source>
        <comment>unit after the days in the letters format</comment>
        <translation>д</translation>
    </message>
    <message>
        <source>h</source>
        <comment>unit after the hours in the letters format</comment>
        <translation>ч</translation>
    </message>
    <message>
        <source>m</source>
        <comment>unit after the minutes in the letters format</comment>
        <translation>м</translation>
    </message>
    <message>
        <source>s</source>
        <comment>unit after the seconds in the letters format</comment>
        <translation>с</translation>
    </message>
    <message>
        <source>Current Date / Time in &quot;%1&quot; format.</source>
        <translation>Текущие дата и время в формате «%1».</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Сколько вам осталось жить, в формате «годы&apos;г&apos; дни&apos;д&apos; чч&apos;ч&apos; мм&apos;м&apos; сс&apos;с&apos;».</translation>
    </message>
    <message>
        <source>How old you are in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>Сколько вам лет, в формате «годы&apos;г&apos; дни&apos;д&apos; чч&apos;ч&apos; мм&apos;м&apos; сс&apos;с&apos;».</translation>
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
        <translation>Настройка %1 ...</translation>
    </message>
    <message>
        <source>Date of Birth :</source>
        <translation>Дата рождения:</translation>
    </message>
    <message>
        <source>Life Expectancy :</source>
        <translation>Срок жизни:</translation>
    </message>
    <message>
        <source>(Years)</source>
        <translation>(лет)</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Life expectancy in years</source>
        <translation>Ожидаемая продолжительность жизни в годах</translation>
    </message>
    <message>
        <source>Date Output Formats :</source>
        <translation>Формат отображения:</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;:&apos;.</source>
        <translation>Разделять значения символом «:».</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;y&apos;, &apos;d&apos;, &apos;h&apos;, &apos;m&apos;, &apos;s&apos;.</source>
        <translation>Разделять значения буквами «г», «д», «ч», «м», «с».</translation>
    </message>
    <message>
        <source>&amp;Suggest...</source>
        <translation>Пре&amp;дложить...</translation>
    </message>
    <message>
        <source>Suggest a life expectancy</source>
        <translation>Предложить продолжительность жизни</translation>
    </message>
    <message>
        <source>From the United Nations&apos; life tables</source>
        <translation>По таблицам смертности ООН</translation>
    </message>
</context>
</TS>

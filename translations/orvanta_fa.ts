<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop clock showing the date and time, the time you have left and your age.</source>
        <translation>ساعتی رومیزی که تاریخ و ساعت، زمان باقی‌مانده از عمرتان و سن شما را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>برای اطلاعات بیشتر «%1 --help» را اجرا کنید.</translation>
    </message>
    <message>
        <source>unknown location &apos;%1&apos;; &apos;orvanta --locations&apos; lists the codes and names</source>
        <translation>مکان ناشناخته «%1»؛ «orvanta --locations» کدها و نام‌ها را فهرست می‌کند</translation>
    </message>
    <message>
        <source>unknown sex &apos;%1&apos;; it is female, male or both</source>
        <translation>جنسیت ناشناخته «%1»؛ مقدارهای ممکن female، male یا both است</translation>
    </message>
    <message>
        <source>unknown basis &apos;%1&apos;; it is cohort or period</source>
        <translation>مبنای ناشناخته «%1»؛ مقدارهای ممکن cohort یا period است</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of birth written YYYY-MM-DD</source>
        <translation>«%1» تاریخ تولدی به شکل YYYY-MM-DD نیست</translation>
    </message>
    <message>
        <source>the date of birth %1 is after today</source>
        <translation>تاریخ تولد %1 پس از امروز است</translation>
    </message>
    <message>
        <source>the year %1 is outside the tables&apos; 1950 to 2100</source>
        <translation>سال %1 بیرون از بازهٔ جدول‌ها، 1950 تا 2100، است</translation>
    </message>
    <message>
        <source>--life-table takes LOCATION SEX YEAR; see &apos;orvanta --help&apos;</source>
        <translation>--life-table آرگومان‌های LOCATION SEX YEAR را می‌گیرد؛ «orvanta --help» را ببینید</translation>
    </message>
    <message>
        <source>the year &apos;%1&apos; is not a number from 1950 to 2100</source>
        <translation>سال «%1» عددی از 1950 تا 2100 نیست</translation>
    </message>
    <message>
        <source>--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see &apos;orvanta --help&apos;</source>
        <translation>--suggest آرگومان‌های LOCATION SEX BIRTHDATE [cohort|period] را می‌گیرد؛ «orvanta --help» را ببینید</translation>
    </message>
    <message>
        <source>Print the UN&apos;s period life table of a location (a code or name from --locations), a sex (female, male or both) and a year from 1950 to 2100.</source>
        <translation>جدول عمر دوره‌ای سازمان ملل را برای یک مکان (کد یا نامی از --locations)، یک جنسیت (female، male یا both) و سالی از 1950 تا 2100 چاپ می‌کند.</translation>
    </message>
    <message>
        <source>Print the remaining years, the expected age at death and its quartiles for someone born on BIRTHDATE (YYYY-MM-DD), today, from the death rates projected for the years ahead (cohort, the default) or those of today (period).</source>
        <translation>سال‌های باقی‌مانده، سن مورد انتظار هنگام مرگ و چارک‌های آن را برای کسی که در BIRTHDATE (YYYY-MM-DD) به دنیا آمده، تا امروز، بر پایهٔ نرخ‌های مرگ پیش‌بینی‌شده برای سال‌های پیش رو (cohort، پیش‌فرض) یا نرخ‌های امروز (period) چاپ می‌کند.</translation>
    </message>
    <message>
        <source>List the life tables&apos; locations: the UN code, the ISO 3166 code and the name.</source>
        <translation>مکان‌های جدول‌های عمر را فهرست می‌کند: کد سازمان ملل، کد ISO 3166 و نام.</translation>
    </message>
    <message>
        <source>--life-table, --suggest and --locations go one at a time; see &apos;orvanta --help&apos;</source>
        <translation>--life-table، --suggest و --locations را فقط یکی‌یکی می‌توان به کار برد؛ «orvanta --help» را ببینید</translation>
    </message>
    <message>
        <source>--locations takes no arguments; see &apos;orvanta --help&apos;</source>
        <translation>--locations آرگومانی نمی‌گیرد؛ «orvanta --help» را ببینید</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>‏«%1» تاریخ معتبری نیست</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>نوشتن در %1 ممکن نیست</translation>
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
        <translation>Y</translation>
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
        <translation>ق.ظ/ب.ظ</translation>
    </message>
</context>
<context>
    <name>Locale</name>
    <message>
        <source>win.ini&apos;s short date format &quot;%1&quot; does not read back its own dates; using &quot;%2&quot;.</source>
        <translation>قالب کوتاه تاریخ «%1» در win.ini تاریخ‌های خودش را درست بازنمی‌خواند؛ «%2» به کار می‌رود.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;تأیید</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطای ناشناخته</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Shutdown</name>
    <message>
        <source>The settings were saved.</source>
        <translation>تنظیمات ذخیره شد.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>تنظیمات ذخیره نشد.</translation>
    </message>
    <message>
        <source>The settings were not saved. %1.</source>
        <translation>تنظیمات ذخیره نشد. %1.</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>there was an error in its command line</source>
        <translation>در خط فرمان آن خطایی بود</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>پرونده وجود ندارد</translation>
    </message>
    <message>
        <source>a tool it needs could not be found</source>
        <translation>ابزاری که به آن نیاز دارد پیدا نشد</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translation>عمل ناموفق بود</translation>
    </message>
    <message>
        <source>No program to show text files was found: %1 (package xdg-utils) is not installed.</source>
        <translation>برنامه‌ای برای نمایش پرونده‌های متنی پیدا نشد: %1 (از بستهٔ xdg-utils) نصب نیست.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 could not be started (%3).</source>
        <translation>پروندهٔ %1 باز نشد: %2 اجرا نشد (%3).</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 ended with exit code %3.</source>
        <translation>پروندهٔ %1 باز نشد: %2 با کد خروج %3 پایان یافت.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 says %3 (exit code %4).</source>
        <translation>پروندهٔ %1 باز نشد: %2 گزارش می‌دهد که %3 (کد خروج %4).</translation>
    </message>
    <message>
        <source>Quellan&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <translation>فهرست نرم‌افزارهای اشتراکی Quellan در همان پوشه‌ای که %1 در آن است نیست. پروندهٔ لازم «catalog.txt» در پروندهٔ ZIP توزیع بود. لطفاً این پرونده را از حالت فشرده خارج کنید و دوباره تلاش کنید.</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutDialog</name>
    <message>
        <source>About %1 ...</source>
        <translation>دربارهٔ %1 ...</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>هی، آنجا را نزن!!</translation>
    </message>
    <message>
        <source>By the Orvanta developers, 2026</source>
        <translation>از توسعه‌دهندگان Orvanta، 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 Widgets.</source>
        <translation>ساخته‌شده با C++20 و Qt 6 Widgets.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Orvanta developers.</source>
        <translation>حق نشر © 2026 توسعه‌دهندگان Orvanta.</translation>
    </message>
    <message>
        <source>Questions and ideas: the project&apos;s issue tracker.</source>
        <translation>پرسش‌ها و ایده‌ها: سامانهٔ پیگیری مشکلات پروژه.</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <translation>منابع آزاد سامانه:</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Free %</source>
        <translation>آزاد %</translation>
    </message>
</context>
<context>
    <name>orvanta::HelpDialog</name>
    <message>
        <source>the amount of time you have left to
live based on the settings in the
Setup Screen (see File | Settings
menu).</source>
        <translation>زمانی که از عمرتان باقی مانده است، بر پایهٔ تنظیمات پنجرهٔ برپایی (منوی پرونده | تنظیمات را ببینید).</translation>
    </message>
    <message>
        <source>%1 Help ...</source>
        <translation>راهنمای %1 ...</translation>
    </message>
    <message>
        <source>This program displays :</source>
        <translation>این برنامه این موارد را نشان می‌دهد:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>the current date / time, and,</source>
        <translation>تاریخ و ساعت کنونی، و</translation>
    </message>
</context>
<context>
    <name>orvanta::LifeTableDialog</name>
    <message>
        <source>Life Expectancy from Life Tables</source>
        <translation>امید به زندگی از جدول‌های عمر</translation>
    </message>
    <message>
        <source>Country or area</source>
        <translation>کشور یا منطقه</translation>
    </message>
    <message>
        <source>&amp;Country or area:</source>
        <translation>&amp;کشور یا منطقه:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>جنسیت</translation>
    </message>
    <message>
        <source>Not stated (both sexes)</source>
        <translation>نامشخص (هر دو جنس)</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>زن</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>مرد</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>&amp;جنسیت:</translation>
    </message>
    <message>
        <source>Death rates</source>
        <translation>نرخ‌های مرگ</translation>
    </message>
    <message>
        <source>As projected for the years ahead (cohort)</source>
        <translation>بنا بر پیش‌بینی برای سال‌های پیش رو (نسلی)</translation>
    </message>
    <message>
        <source>Of the present period only (period)</source>
        <translation>فقط نرخ‌های دورهٔ کنونی (دوره‌ای)</translation>
    </message>
    <message>
        <source>&amp;Death rates:</source>
        <translation>&amp;نرخ‌های مرگ:</translation>
    </message>
    <message>
        <source>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</source>
        <translation>سازمان ملل متحد، چشم‌انداز جمعیت جهان 2024 (CC BY 3.0 IGO)</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>&amp;به کار بردن %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>The date of birth &apos;%1&apos; does not read as a date, so there is nothing to suggest.</source>
        <translation>تاریخ تولد «%1» تاریخ خوانده نمی‌شود، پس پیشنهادی نیست.</translation>
    </message>
    <message>
        <source>The date of birth is after today, so there is nothing to suggest.</source>
        <translation>تاریخ تولد پس از امروز است، پس پیشنهادی نیست.</translation>
    </message>
    <message>
        <source>The life tables hold the years 1950 to 2100 only, so there is nothing to suggest.</source>
        <translation>جدول‌های عمر فقط سال‌های 1950 تا 2100 را دارند، پس پیشنهادی نیست.</translation>
    </message>
    <message>
        <source>At %1, people like you live on average %2 more years, to the age of %3.</source>
        <translation>در %1 سالگی، کسانی مانند شما به‌طور میانگین %2 سال دیگر زندگی می‌کنند، تا سن %3.</translation>
    </message>
    <message>
        <source>A quarter of them die before %1, half of them live past %2, and a quarter live past %3.</source>
        <translation>یک‌چهارم آنان پیش از %1 می‌میرند، نیمی از آنان بیش از %2 و یک‌چهارم بیش از %3 زندگی می‌کنند.</translation>
    </message>
    <message>
        <source>You have lived %1% of that life.</source>
        <translation>شما %1% از این عمر را زیسته‌اید.</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;به کار بردن</translation>
    </message>
</context>
<context>
    <name>orvanta::MainWindow</name>
    <message>
        <source>?????????</source>
        <translation>?????????</translation>
    </message>
    <message>
        <source>Sorry, invalid date.</source>
        <translation>متأسفیم، تاریخ نامعتبر است.</translation>
    </message>
    <message>
        <source>Sorry, you are dead.</source>
        <translation>متأسفیم، شما درگذشته‌اید.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit after the years in the letters format</comment>
        <translation>سال</translation>
    </message>
    <message>
        <source>d</source>
        <comment>unit after the days in the letters format</comment>
        <translation>روز</translation>
    </message>
    <message>
        <source>h</source>
        <comment>unit after the hours in the letters format</comment>
        <translation>س</translation>
    </message>
    <message>
        <source>m</source>
        <comment>unit after the minutes in the letters format</comment>
        <translation>د</translation>
    </message>
    <message>
        <source>s</source>
        <comment>unit after the seconds in the letters format</comment>
        <translation>ث</translation>
    </message>
    <message>
        <source>Current Date / Time in &quot;%1&quot; format.</source>
        <translation>تاریخ و ساعت کنونی، در قالب «⁦%1⁩».</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>زمان باقی‌مانده از عمرتان به سال، روز، ساعت، دقیقه و ثانیه، هر یک با حرف خودش.</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>زمان باقی‌مانده از عمرتان، در قالب «⁦سال:روز:hh:mm:ss⁩».</translation>
    </message>
    <message>
        <source>How old you are in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>سن شما به سال، روز، ساعت، دقیقه و ثانیه، هر یک با حرف خودش.</translation>
    </message>
    <message>
        <source>How old you are in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>سن شما، در قالب «⁦سال:روز:hh:mm:ss⁩».</translation>
    </message>
    <message>
        <source>Date / Time :</source>
        <translation>تاریخ/ساعت:</translation>
    </message>
    <message>
        <source>Time Left :</source>
        <translation>زمان باقی‌مانده:</translation>
    </message>
    <message>
        <source>Your Age :</source>
        <translation>سن شما:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>تاریخ و ساعت</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>زمان باقی‌مانده</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>سن شما</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;تنظیمات</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <translation>نمایش پروندهٔ &amp;مرا بخوان</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <translation>نمایش &amp;فهرست نرم‌افزارهای اشتراکی</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;درباره</translation>
    </message>
</context>
<context>
    <name>orvanta::ModalBox</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>orvanta::SettingsDialog</name>
    <message>
        <source>%1 Setup ...</source>
        <translation>برپایی %1 ...</translation>
    </message>
    <message>
        <source>Date of Birth :</source>
        <translation>تاریخ تولد:</translation>
    </message>
    <message>
        <source>Life Expectancy :</source>
        <translation>امید به زندگی:</translation>
    </message>
    <message>
        <source>(Years)</source>
        <translation>(سال)</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>تاریخ تولد</translation>
    </message>
    <message>
        <source>Life expectancy in years</source>
        <translation>امید به زندگی به سال</translation>
    </message>
    <message>
        <source>Date Output Formats :</source>
        <translation>قالب نمایش:</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;:&apos;.</source>
        <translation>جدا کردن مقادیر با «:».</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;y&apos;, &apos;d&apos;, &apos;h&apos;, &apos;m&apos;, &apos;s&apos;.</source>
        <translation>جدا کردن مقادیر با «سال»، «روز»، «س»، «د»، «ث».</translation>
    </message>
    <message>
        <source>&amp;Suggest...</source>
        <translation>&amp;پیشنهاد...</translation>
    </message>
    <message>
        <source>Suggest a life expectancy</source>
        <translation>پیشنهاد امید به زندگی</translation>
    </message>
    <message>
        <source>From the United Nations&apos; life tables</source>
        <translation>از جدول‌های عمر سازمان ملل متحد</translation>
    </message>
</context>
</TS>

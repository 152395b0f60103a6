<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop clock showing the date and time, the time you have left and your age.</source>
        <translation>ساعة لسطح المكتب تعرض التاريخ والوقت، والوقت المتبقي لك، وعمرك.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>جرّب «%1 --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>unknown location &apos;%1&apos;; &apos;orvanta --locations&apos; lists the codes and names</source>
        <translation>مكان غير معروف «%1»؛ يسرد «orvanta --locations» الرموز والأسماء</translation>
    </message>
    <message>
        <source>unknown sex &apos;%1&apos;; it is female, male or both</source>
        <translation>جنس غير معروف «%1»؛ القيم الممكنة female أو male أو both</translation>
    </message>
    <message>
        <source>unknown basis &apos;%1&apos;; it is cohort or period</source>
        <translation>أساس غير معروف «%1»؛ القيم الممكنة cohort أو period</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of birth written YYYY-MM-DD</source>
        <translation>«%1» ليس تاريخ ميلاد مكتوبًا بالصيغة YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the date of birth %1 is after today</source>
        <translation>تاريخ الميلاد %1 بعد اليوم</translation>
    </message>
    <message>
        <source>the year %1 is outside the tables&apos; 1950 to 2100</source>
        <translation>السنة %1 خارج نطاق الجداول من 1950 إلى 2100</translation>
    </message>
    <message>
        <source>--life-table takes LOCATION SEX YEAR; see &apos;orvanta --help&apos;</source>
        <translation>يأخذ --life-table الوسائط LOCATION SEX YEAR؛ انظر «orvanta --help»</translation>
    </message>
    <message>
        <source>the year &apos;%1&apos; is not a number from 1950 to 2100</source>
        <translation>السنة «%1» ليست عددًا من 1950 إلى 2100</translation>
    </message>
    <message>
        <source>--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see &apos;orvanta --help&apos;</source>
        <translation>يأخذ --suggest الوسائط LOCATION SEX BIRTHDATE [cohort|period]؛ انظر «orvanta --help»</translation>
    </message>
    <message>
        <source>Print the UN&apos;s period life table of a location (a code or name from --locations), a sex (female, male or both) and a year from 1950 to 2100.</source>
        <translation>اطبع جدول الحياة الفتري للأمم المتحدة لمكان (رمز أو اسم من --locations) وجنس (female أو male أو both) وسنة من 1950 إلى 2100.</translation>
    </message>
    <message>
        <source>Print the remaining years, the expected age at death and its quartiles for someone born on BIRTHDATE (YYYY-MM-DD), today, from the death rates projected for the years ahead (cohort, the default) or those of today (period).</source>
        <translation>اطبع السنوات المتبقية والعمر المتوقع عند الوفاة وربيعاته لشخص وُلد في BIRTHDATE (YYYY-MM-DD)، اعتبارًا من اليوم، وفق معدلات الوفيات المتوقعة للسنوات المقبلة (cohort، وهو الافتراضي) أو معدلات اليوم (period).</translation>
    </message>
    <message>
        <source>List the life tables&apos; locations: the UN code, the ISO 3166 code and the name.</source>
        <translation>اسرد أماكن جداول الحياة: رمز الأمم المتحدة ورمز ISO 3166 والاسم.</translation>
    </message>
    <message>
        <source>--life-table, --suggest and --locations go one at a time; see &apos;orvanta --help&apos;</source>
        <translation>لا يُستخدم --life-table و--suggest و--locations إلا كلٌّ على حدة؛ انظر «orvanta --help»</translation>
    </message>
    <message>
        <source>--locations takes no arguments; see &apos;orvanta --help&apos;</source>
        <translation>لا يأخذ --locations أي وسائط؛ انظر «orvanta --help»</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>‏«%1» ليس تاريخًا صالحًا</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>تعذّرت الكتابة إلى %1</translation>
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
        <translation>ص/م</translation>
    </message>
</context>
<context>
    <name>Locale</name>
    <message>
        <source>win.ini&apos;s short date format &quot;%1&quot; does not read back its own dates; using &quot;%2&quot;.</source>
        <translation>تنسيق التاريخ القصير «%1» في win.ini لا يقرأ تواريخه الخاصة كما كُتبت؛ يُستخدم «%2».</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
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
        <translation>حُفظت الإعدادات.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>لم تُحفظ الإعدادات.</translation>
    </message>
    <message>
        <source>The settings were not saved. %1.</source>
        <translation>لم تُحفظ الإعدادات. %1.</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>there was an error in its command line</source>
        <translation>سطر أوامره فيه خطأ</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>a tool it needs could not be found</source>
        <translation>أداة يحتاج إليها غير موجودة</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translation>الإجراء فشل</translation>
    </message>
    <message>
        <source>No program to show text files was found: %1 (package xdg-utils) is not installed.</source>
        <translation>لم يُعثر على برنامج لعرض الملفات النصية: %1 (من الحزمة xdg-utils) غير مثبّت.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 could not be started (%3).</source>
        <translation>تعذّر فتح الملف %1: تعذّر تشغيل %2 (%3).</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 ended with exit code %3.</source>
        <translation>تعذّر فتح الملف %1: انتهى %2 برمز الخروج %3.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 says %3 (exit code %4).</source>
        <translation>تعذّر فتح الملف %1: يفيد %2 بأنّ %3 (رمز الخروج %4).</translation>
    </message>
    <message>
        <source>Quellan&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <translation>فهرس البرامج التشاركية من Quellan ليس في المجلد نفسه الذي فيه %1. الملف المطلوب «catalog.txt» كان مضمّنًا في ملف ZIP الخاص بالتوزيعة. يُرجى فك ضغط هذا الملف والمحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutDialog</name>
    <message>
        <source>About %1 ...</source>
        <translation>حول %1 ...</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>مهلًا، لا تنقرني هناك!!</translation>
    </message>
    <message>
        <source>By the Orvanta developers, 2026</source>
        <translation>من مطوّري Orvanta، 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 Widgets.</source>
        <translation>طُوّر باستخدام C++20 وQt 6 Widgets.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Orvanta developers.</source>
        <translation>حقوق النشر © 2026 لمطوّري Orvanta.</translation>
    </message>
    <message>
        <source>Questions and ideas: the project&apos;s issue tracker.</source>
        <translation>الأسئلة والأفكار: متتبّع المشكلات الخاص بالمشروع.</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <translation>موارد النظام المتاحة:</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Free %</source>
        <translation>المتاح %</translation>
    </message>
</context>
<context>
    <name>orvanta::HelpDialog</name>
    <message>
        <source>the amount of time you have left to
live based on the settings in the
Setup Screen (see File | Settings
menu).</source>
        <translation>الوقت المتبقي لك لتعيشه بحسب الإعدادات في نافذة الإعداد (انظر قائمة ملف | إعدادات).</translation>
    </message>
    <message>
        <source>%1 Help ...</source>
        <translation>مساعدة %1 ...</translation>
    </message>
    <message>
        <source>This program displays :</source>
        <translation>يعرض هذا البرنامج ما يلي:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>the current date / time, and,</source>
        <translation>التاريخ والوقت الحاليين، و</translation>
    </message>
</context>
<context>
    <name>orvanta::LifeTableDialog</name>
    <message>
        <source>Life Expectancy from Life Tables</source>
        <translation>العمر المتوقع من جداول الحياة</translation>
    </message>
    <message>
        <source>Country or area</source>
        <translation>البلد أو المنطقة</translation>
    </message>
    <message>
        <source>&amp;Country or area:</source>
        <translation>ال&amp;بلد أو المنطقة:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Not stated (both sexes)</source>
        <translation>غير محدد (كلا الجنسين)</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>ال&amp;جنس:</translation>
    </message>
    <message>
        <source>Death rates</source>
        <translation>معدلات الوفيات</translation>
    </message>
    <message>
        <source>As projected for the years ahead (cohort)</source>
        <translation>كما هي متوقعة للسنوات المقبلة (الفوج)</translation>
    </message>
    <message>
        <source>Of the present period only (period)</source>
        <translation>للفترة الحالية فقط (الفترة)</translation>
    </message>
    <message>
        <source>&amp;Death rates:</source>
        <translation>معدلات ال&amp;وفيات:</translation>
    </message>
    <message>
        <source>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</source>
        <translation>الأمم المتحدة، التوقعات السكانية العالمية 2024 (CC BY 3.0 IGO)</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>ا&amp;ستخدام %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The date of birth &apos;%1&apos; does not read as a date, so there is nothing to suggest.</source>
        <translation>تاريخ الميلاد «%1» لا يُقرأ تاريخًا، فلا شيء يُقترح.</translation>
    </message>
    <message>
        <source>The date of birth is after today, so there is nothing to suggest.</source>
        <translation>تاريخ الميلاد بعد اليوم، فلا شيء يُقترح.</translation>
    </message>
    <message>
        <source>The life tables hold the years 1950 to 2100 only, so there is nothing to suggest.</source>
        <translation>لا تشمل جداول الحياة إلا السنوات من 1950 إلى 2100، فلا شيء يُقترح.</translation>
    </message>
    <message>
        <source>At %1, people like you live on average %2 more years, to the age of %3.</source>
        <translation>في سن %1، يعيش من هم مثلك في المتوسط %2 سنة أخرى، حتى سن %3.</translation>
    </message>
    <message>
        <source>A quarter of them die before %1, half of them live past %2, and a quarter live past %3.</source>
        <translation>يموت ربعهم قبل %1، ويعيش نصفهم بعد %2، ويعيش ربعهم بعد %3.</translation>
    </message>
    <message>
        <source>You have lived %1% of that life.</source>
        <translation>عشت %1% من هذا العمر.</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>ا&amp;ستخدام</translation>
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
        <translation>عذرًا، التاريخ غير صالح.</translation>
    </message>
    <message>
        <source>Sorry, you are dead.</source>
        <translation>عذرًا، لقد فارقت الحياة.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit after the years in the letters format</comment>
        <translation>ع</translation>
    </message>
    <message>
        <source>d</source>
        <comment>unit after the days in the letters format</comment>
        <translation>ي</translation>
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
        <translation>التاريخ والوقت الحاليان بتنسيق «⁦%1⁩».</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>المدة المتبقية من عمرك بالأعوام والأيام والساعات والدقائق والثواني، يتبع كلًّا منها حرفه.</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>المدة المتبقية من عمرك بتنسيق «⁦سنوات:أيام:hh:mm:ss⁩».</translation>
    </message>
    <message>
        <source>How old you are in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>عمرك بالأعوام والأيام والساعات والدقائق والثواني، يتبع كلًّا منها حرفه.</translation>
    </message>
    <message>
        <source>How old you are in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>عمرك بتنسيق «⁦سنوات:أيام:hh:mm:ss⁩».</translation>
    </message>
    <message>
        <source>Date / Time :</source>
        <translation>التاريخ/الوقت:</translation>
    </message>
    <message>
        <source>Time Left :</source>
        <translation>الوقت المتبقي:</translation>
    </message>
    <message>
        <source>Your Age :</source>
        <translation>عمرك:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>عمرك</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;إعدادات</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <translation>عرض ملف &amp;اقرأني</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <translation>عرض &amp;فهرس البرامج التشاركية</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
</context>
<context>
    <name>orvanta::ModalBox</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>orvanta::SettingsDialog</name>
    <message>
        <source>%1 Setup ...</source>
        <translation>إعداد %1 ...</translation>
    </message>
    <message>
        <source>Date of Birth :</source>
        <translation>تاريخ الميلاد:</translation>
    </message>
    <message>
        <source>Life Expectancy :</source>
        <translation>العمر المتوقع:</translation>
    </message>
    <message>
        <source>(Years)</source>
        <translation>(بالسنوات)</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Life expectancy in years</source>
        <translation>العمر المتوقع بالسنوات</translation>
    </message>
    <message>
        <source>Date Output Formats :</source>
        <translation>تنسيق العرض:</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;:&apos;.</source>
        <translation>فصل القيم بـ«:».</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;y&apos;, &apos;d&apos;, &apos;h&apos;, &apos;m&apos;, &apos;s&apos;.</source>
        <translation>فصل القيم بـ«ع» و«ي» و«س» و«د» و«ث».</translation>
    </message>
    <message>
        <source>&amp;Suggest...</source>
        <translation>ا&amp;قتراح...</translation>
    </message>
    <message>
        <source>Suggest a life expectancy</source>
        <translation>اقتراح عمر متوقع</translation>
    </message>
    <message>
        <source>From the United Nations&apos; life tables</source>
        <translation>من جداول الحياة للأمم المتحدة</translation>
    </message>
</context>
</TS>

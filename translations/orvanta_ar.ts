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
</context>
</TS>

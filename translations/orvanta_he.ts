<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop clock showing the date and time, the time you have left and your age.</source>
        <translation>שעון לשולחן העבודה שמציג את התאריך והשעה, את הזמן שנותר לך ואת גילך.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>יש להריץ &apos;%1 --help&apos; לקבלת מידע נוסף.</translation>
    </message>
    <message>
        <source>unknown location &apos;%1&apos;; &apos;orvanta --locations&apos; lists the codes and names</source>
        <translation>מקום לא ידוע &apos;%1&apos;; &apos;orvanta --locations&apos; מציג את הקודים והשמות</translation>
    </message>
    <message>
        <source>unknown sex &apos;%1&apos;; it is female, male or both</source>
        <translation>מין לא ידוע &apos;%1&apos;; האפשרויות הן female, male או both</translation>
    </message>
    <message>
        <source>unknown basis &apos;%1&apos;; it is cohort or period</source>
        <translation>בסיס לא ידוע &apos;%1&apos;; האפשרויות הן cohort או period</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of birth written YYYY-MM-DD</source>
        <translation>&apos;%1&apos; אינו תאריך לידה בתבנית YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the date of birth %1 is after today</source>
        <translation>תאריך הלידה %1 מאוחר מהיום</translation>
    </message>
    <message>
        <source>the year %1 is outside the tables&apos; 1950 to 2100</source>
        <translation>השנה %1 מחוץ לטווח הטבלאות, 1950 עד 2100</translation>
    </message>
    <message>
        <source>--life-table takes LOCATION SEX YEAR; see &apos;orvanta --help&apos;</source>
        <translation>--life-table מקבל LOCATION SEX YEAR; ראו &apos;orvanta --help&apos;</translation>
    </message>
    <message>
        <source>the year &apos;%1&apos; is not a number from 1950 to 2100</source>
        <translation>השנה &apos;%1&apos; אינה מספר בין 1950 ל־2100</translation>
    </message>
    <message>
        <source>--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see &apos;orvanta --help&apos;</source>
        <translation>--suggest מקבל LOCATION SEX BIRTHDATE [cohort|period]; ראו &apos;orvanta --help&apos;</translation>
    </message>
    <message>
        <source>Print the UN&apos;s period life table of a location (a code or name from --locations), a sex (female, male or both) and a year from 1950 to 2100.</source>
        <translation>הדפסת לוח התמותה התקופתי של האו״ם עבור מקום (קוד או שם מתוך --locations), מין (female, male או both) ושנה בין 1950 ל־2100.</translation>
    </message>
    <message>
        <source>Print the remaining years, the expected age at death and its quartiles for someone born on BIRTHDATE (YYYY-MM-DD), today, from the death rates projected for the years ahead (cohort, the default) or those of today (period).</source>
        <translation>הדפסת השנים שנותרו, גיל המוות הצפוי והרבעונים שלו עבור מי שנולד ב־BIRTHDATE (YYYY-MM-DD), נכון להיום, לפי שיעורי התמותה החזויים לשנים הבאות (cohort, ברירת המחדל) או לפי אלה של היום (period).</translation>
    </message>
    <message>
        <source>List the life tables&apos; locations: the UN code, the ISO 3166 code and the name.</source>
        <translation>הצגת המקומות של לוחות התמותה: קוד האו״ם, קוד ISO 3166 והשם.</translation>
    </message>
    <message>
        <source>--life-table, --suggest and --locations go one at a time; see &apos;orvanta --help&apos;</source>
        <translation>את --life-table, --suggest ו־--locations יש לתת אחד בכל פעם; ראו &apos;orvanta --help&apos;</translation>
    </message>
    <message>
        <source>--locations takes no arguments; see &apos;orvanta --help&apos;</source>
        <translation>--locations אינו מקבל ארגומנטים; ראו &apos;orvanta --help&apos;</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>‏&quot;%1&quot; אינו תאריך תקין</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>לא ניתן לכתוב אל %1</translation>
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
        <translation>AM/PM</translation>
    </message>
</context>
<context>
    <name>Locale</name>
    <message>
        <source>win.ini&apos;s short date format &quot;%1&quot; does not read back its own dates; using &quot;%2&quot;.</source>
        <translation>תבנית התאריך הקצרה &quot;%1&quot; שב־win.ini אינה קוראת בחזרה את התאריכים שהיא עצמה כותבת; נעשה שימוש ב־&quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>שגיאה לא ידועה</translation>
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
        <translation>ההגדרות נשמרו.</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>ההגדרות לא נשמרו.</translation>
    </message>
    <message>
        <source>The settings were not saved. %1.</source>
        <translation>ההגדרות לא נשמרו. %1.</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>there was an error in its command line</source>
        <translation>יש שגיאה בשורת הפקודה שלו</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>הקובץ אינו קיים</translation>
    </message>
    <message>
        <source>a tool it needs could not be found</source>
        <translation>לא נמצא כלי שהוא זקוק לו</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translation>הפעולה נכשלה</translation>
    </message>
    <message>
        <source>No program to show text files was found: %1 (package xdg-utils) is not installed.</source>
        <translation>לא נמצאה תוכנה להצגת קובצי טקסט: %1 (מהחבילה xdg-utils) אינו מותקן.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 could not be started (%3).</source>
        <translation>לא ניתן לפתוח את הקובץ %1: לא ניתן להפעיל את %2 (%3).</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 ended with exit code %3.</source>
        <translation>לא ניתן לפתוח את הקובץ %1: %2 הסתיים עם קוד היציאה %3.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 says %3 (exit code %4).</source>
        <translation>לא ניתן לפתוח את הקובץ %1: %2 מדווח כי %3 (קוד יציאה %4).</translation>
    </message>
    <message>
        <source>Quellan&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <translation>קטלוג התוכנות השיתופיות של Quellan אינו נמצא באותה תיקייה שבה נמצא %1. הקובץ הדרוש &quot;catalog.txt&quot; נכלל בקובץ ה־ZIP של ההפצה. נא לחלץ את הקובץ ולנסות שוב.</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutDialog</name>
    <message>
        <source>About %1 ...</source>
        <translation>על אודות %1 ...</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>היי, אל תיגע בי שם!!</translation>
    </message>
    <message>
        <source>By the Orvanta developers, 2026</source>
        <translation>מאת מפתחי Orvanta, ‏2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 Widgets.</source>
        <translation>פותח באמצעות C++20 ו־Qt 6 Widgets.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Orvanta developers.</source>
        <translation>זכויות יוצרים © 2026 מפתחי Orvanta.</translation>
    </message>
    <message>
        <source>Questions and ideas: the project&apos;s issue tracker.</source>
        <translation>שאלות ורעיונות: מערכת מעקב התקלות של המיזם.</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <translation>משאבי מערכת פנויים:</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Free %</source>
        <translation>פנוי %</translation>
    </message>
</context>
<context>
    <name>orvanta::HelpDialog</name>
    <message>
        <source>the amount of time you have left to
live based on the settings in the
Setup Screen (see File | Settings
menu).</source>
        <translation>כמה זמן נותר לך לחיות, לפי ההגדרות בחלון ההגדרות (ראו תפריט קובץ | הגדרות).</translation>
    </message>
    <message>
        <source>%1 Help ...</source>
        <translation>עזרה עבור %1 ...</translation>
    </message>
    <message>
        <source>This program displays :</source>
        <translation>תוכנה זו מציגה:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>the current date / time, and,</source>
        <translation>את התאריך והשעה הנוכחיים, וכן</translation>
    </message>
</context>
<context>
    <name>orvanta::LifeTableDialog</name>
    <message>
        <source>Life Expectancy from Life Tables</source>
        <translation>תוחלת חיים מלוחות תמותה</translation>
    </message>
    <message>
        <source>Country or area</source>
        <translation>מדינה או אזור</translation>
    </message>
    <message>
        <source>&amp;Country or area:</source>
        <translation>&amp;מדינה או אזור:</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>מין</translation>
    </message>
    <message>
        <source>Not stated (both sexes)</source>
        <translation>לא צוין (שני המינים)</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>נקבה</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>זכר</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>מ&amp;ין:</translation>
    </message>
    <message>
        <source>Death rates</source>
        <translation>שיעורי תמותה</translation>
    </message>
    <message>
        <source>As projected for the years ahead (cohort)</source>
        <translation>כפי שהם חזויים לשנים הבאות (קוהורטה)</translation>
    </message>
    <message>
        <source>Of the present period only (period)</source>
        <translation>של התקופה הנוכחית בלבד (תקופה)</translation>
    </message>
    <message>
        <source>&amp;Death rates:</source>
        <translation>&amp;שיעורי תמותה:</translation>
    </message>
    <message>
        <source>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</source>
        <translation>האומות המאוחדות, World Population Prospects 2024 (CC BY 3.0 IGO)</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>&amp;החלת %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>The date of birth &apos;%1&apos; does not read as a date, so there is nothing to suggest.</source>
        <translation>תאריך הלידה &apos;%1&apos; אינו נקרא כתאריך, ולכן אין מה להציע.</translation>
    </message>
    <message>
        <source>The date of birth is after today, so there is nothing to suggest.</source>
        <translation>תאריך הלידה מאוחר מהיום, ולכן אין מה להציע.</translation>
    </message>
    <message>
        <source>The life tables hold the years 1950 to 2100 only, so there is nothing to suggest.</source>
        <translation>לוחות התמותה כוללים רק את השנים 1950 עד 2100, ולכן אין מה להציע.</translation>
    </message>
    <message>
        <source>At %1, people like you live on average %2 more years, to the age of %3.</source>
        <translation>בגיל %1, אנשים כמוך חיים בממוצע עוד %2 שנים, עד גיל %3.</translation>
    </message>
    <message>
        <source>A quarter of them die before %1, half of them live past %2, and a quarter live past %3.</source>
        <translation>רבע מהם מתים לפני %1, מחציתם חיים מעבר ל־%2, ורבע חיים מעבר ל־%3.</translation>
    </message>
    <message>
        <source>You have lived %1% of that life.</source>
        <translation>חיית %1% מהחיים האלה.</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;החלה</translation>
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
        <translation>מצטערים, תאריך לא תקין.</translation>
    </message>
    <message>
        <source>Sorry, you are dead.</source>
        <translation>מצטערים, אינך בין החיים.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit after the years in the letters format</comment>
        <translation>ש׳</translation>
    </message>
    <message>
        <source>d</source>
        <comment>unit after the days in the letters format</comment>
        <translation>י׳</translation>
    </message>
    <message>
        <source>h</source>
        <comment>unit after the hours in the letters format</comment>
        <translation>שע׳</translation>
    </message>
    <message>
        <source>m</source>
        <comment>unit after the minutes in the letters format</comment>
        <translation>דק׳</translation>
    </message>
    <message>
        <source>s</source>
        <comment>unit after the seconds in the letters format</comment>
        <translation>שנ׳</translation>
    </message>
    <message>
        <source>Current Date / Time in &quot;%1&quot; format.</source>
        <translation>התאריך והשעה הנוכחיים בתבנית &quot;⁦%1⁩&quot;.</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>כמה זמן נותר לך לחיות, בשנים, ימים, שעות, דקות ושניות, כל אחד ואחריו האות שלו.</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>כמה זמן נותר לך לחיות, בתבנית &quot;⁦שנים:ימים:hh:mm:ss⁩&quot;.</translation>
    </message>
    <message>
        <source>How old you are in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>גילך, בשנים, ימים, שעות, דקות ושניות, כל אחד ואחריו האות שלו.</translation>
    </message>
    <message>
        <source>How old you are in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>גילך, בתבנית &quot;⁦שנים:ימים:hh:mm:ss⁩&quot;.</translation>
    </message>
    <message>
        <source>Date / Time :</source>
        <translation>תאריך/שעה:</translation>
    </message>
    <message>
        <source>Time Left :</source>
        <translation>זמן שנותר:</translation>
    </message>
    <message>
        <source>Your Age :</source>
        <translation>גילך:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>זמן שנותר</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>גילך</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;הגדרות</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <translation>&amp;הצגת קובץ קרא־אותי</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <translation>הצגת &amp;קטלוג התוכנות השיתופיות</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
</context>
<context>
    <name>orvanta::ModalBox</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>orvanta::SettingsDialog</name>
    <message>
        <source>%1 Setup ...</source>
        <translation>הגדרת %1 ...</translation>
    </message>
    <message>
        <source>Date of Birth :</source>
        <translation>תאריך לידה:</translation>
    </message>
    <message>
        <source>Life Expectancy :</source>
        <translation>תוחלת חיים:</translation>
    </message>
    <message>
        <source>(Years)</source>
        <translation>(שנים)</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>תאריך לידה</translation>
    </message>
    <message>
        <source>Life expectancy in years</source>
        <translation>תוחלת חיים בשנים</translation>
    </message>
    <message>
        <source>Date Output Formats :</source>
        <translation>תבנית תצוגה:</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;:&apos;.</source>
        <translation>הפרדת הערכים בעזרת &quot;:&quot;.</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;y&apos;, &apos;d&apos;, &apos;h&apos;, &apos;m&apos;, &apos;s&apos;.</source>
        <translation>הפרדת הערכים בעזרת &quot;ש׳&quot;, &quot;י׳&quot;, &quot;שע׳&quot;, &quot;דק׳&quot;, &quot;שנ׳&quot;.</translation>
    </message>
    <message>
        <source>&amp;Suggest...</source>
        <translation>&amp;הצעה...</translation>
    </message>
    <message>
        <source>Suggest a life expectancy</source>
        <translation>הצעת תוחלת חיים</translation>
    </message>
    <message>
        <source>From the United Nations&apos; life tables</source>
        <translation>מתוך לוחות התמותה של האומות המאוחדות</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop clock showing the date and time, the time you have left and your age.</source>
        <translation>一个显示日期和时间、您的剩余时间和年龄的桌面时钟。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>请尝试执行“%1 --help”获取更多信息。</translation>
    </message>
    <message>
        <source>unknown location &apos;%1&apos;; &apos;orvanta --locations&apos; lists the codes and names</source>
        <translation>未知地区“%1”；“orvanta --locations”列出代码和名称</translation>
    </message>
    <message>
        <source>unknown sex &apos;%1&apos;; it is female, male or both</source>
        <translation>未知性别“%1”；应为 female、male 或 both</translation>
    </message>
    <message>
        <source>unknown basis &apos;%1&apos;; it is cohort or period</source>
        <translation>未知基准“%1”；应为 cohort 或 period</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of birth written YYYY-MM-DD</source>
        <translation>“%1”不是 YYYY-MM-DD 形式的出生日期</translation>
    </message>
    <message>
        <source>the date of birth %1 is after today</source>
        <translation>出生日期 %1 晚于今天</translation>
    </message>
    <message>
        <source>the year %1 is outside the tables&apos; 1950 to 2100</source>
        <translation>年份 %1 超出表的范围 (1950至2100)</translation>
    </message>
    <message>
        <source>--life-table takes LOCATION SEX YEAR; see &apos;orvanta --help&apos;</source>
        <translation>--life-table 需要 LOCATION SEX YEAR；参见“orvanta --help”</translation>
    </message>
    <message>
        <source>the year &apos;%1&apos; is not a number from 1950 to 2100</source>
        <translation>年份“%1”不是1950至2100之间的数字</translation>
    </message>
    <message>
        <source>--suggest takes LOCATION SEX BIRTHDATE [cohort|period]; see &apos;orvanta --help&apos;</source>
        <translation>--suggest 需要 LOCATION SEX BIRTHDATE [cohort|period]；参见“orvanta --help”</translation>
    </message>
    <message>
        <source>Print the UN&apos;s period life table of a location (a code or name from --locations), a sex (female, male or both) and a year from 1950 to 2100.</source>
        <translation>输出联合国某地区 (--locations 中的代码或名称)、性别 (female、male 或 both) 和1950至2100年中某年的时期生命表。</translation>
    </message>
    <message>
        <source>Print the remaining years, the expected age at death and its quartiles for someone born on BIRTHDATE (YYYY-MM-DD), today, from the death rates projected for the years ahead (cohort, the default) or those of today (period).</source>
        <translation>根据未来年份的预测死亡率 (cohort，默认) 或今天的死亡率 (period)，输出生于 BIRTHDATE (YYYY-MM-DD) 的人今天的剩余年数、预期死亡年龄及其四分位数。</translation>
    </message>
    <message>
        <source>List the life tables&apos; locations: the UN code, the ISO 3166 code and the name.</source>
        <translation>列出生命表的地区：联合国代码、ISO 3166 代码和名称。</translation>
    </message>
    <message>
        <source>--life-table, --suggest and --locations go one at a time; see &apos;orvanta --help&apos;</source>
        <translation>--life-table、--suggest 和 --locations 一次只能用一个；参见“orvanta --help”</translation>
    </message>
    <message>
        <source>--locations takes no arguments; see &apos;orvanta --help&apos;</source>
        <translation>--locations 不接受参数；参见“orvanta --help”</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>“%1”不是有效的日期</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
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
        <translation>上午/下午</translation>
    </message>
</context>
<context>
    <name>Locale</name>
    <message>
        <source>win.ini&apos;s short date format &quot;%1&quot; does not read back its own dates; using &quot;%2&quot;.</source>
        <translation>win.ini 的短日期格式“%1”无法读回自身写出的日期；改用“%2”。</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>设置已保存。</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>设置未保存。</translation>
    </message>
    <message>
        <source>The settings were not saved. %1.</source>
        <translation>设置未保存。%1。</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>there was an error in its command line</source>
        <translation>其命令行有误</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>a tool it needs could not be found</source>
        <translation>找不到所需的工具</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>No program to show text files was found: %1 (package xdg-utils) is not installed.</source>
        <translation>未找到显示文本文件的程序：%1（软件包 xdg-utils）未安装。</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 could not be started (%3).</source>
        <translation>无法打开文件 %1：无法启动 %2（%3）。</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 ended with exit code %3.</source>
        <translation>无法打开文件 %1：%2 以退出码 %3 结束。</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 says %3 (exit code %4).</source>
        <translation>无法打开文件 %1：%2 报告%3（退出码 %4）。</translation>
    </message>
    <message>
        <source>Quellan&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <translation>Quellan 共享软件目录不在 %1 所在的文件夹中。所需文件“catalog.txt”包含在发行版 ZIP 文件中。请解压该文件后重试。</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutDialog</name>
    <message>
        <source>About %1 ...</source>
        <translation>关于 %1 ...</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>嘿，别戳我那里！！</translation>
    </message>
    <message>
        <source>By the Orvanta developers, 2026</source>
        <translation>Orvanta 开发者，2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 Widgets.</source>
        <translation>使用 C++20 和 Qt 6 Widgets 开发。</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Orvanta developers.</source>
        <translation>Copyright © 2026 Orvanta 开发者。</translation>
    </message>
    <message>
        <source>Questions and ideas: the project&apos;s issue tracker.</source>
        <translation>问题和想法：请提交到项目的问题跟踪器。</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <translation>可用系统资源：</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Free %</source>
        <translation>可用 %</translation>
    </message>
</context>
<context>
    <name>orvanta::HelpDialog</name>
    <message>
        <source>%1 Help ...</source>
        <translation>%1 帮助 ...</translation>
    </message>
    <message>
        <source>This program displays :</source>
        <translation>本程序显示：</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>the current date / time, and,</source>
        <translation>当前日期 / 时间，以及</translation>
    </message>
    <message>
        <source>the amount of time you have left to
live based on the settings in the
Setup Screen (see File | Settings
menu).</source>
        <translation>根据设置窗口中的数值计算出的您的剩余寿命（见“文件 | 设置”菜单）。</translation>
    </message>
</context>
<context>
    <name>orvanta::LifeTableDialog</name>
    <message>
        <source>Life Expectancy from Life Tables</source>
        <translation>根据生命表的预期寿命</translation>
    </message>
    <message>
        <source>Country or area</source>
        <translation>国家或地区</translation>
    </message>
    <message>
        <source>&amp;Country or area:</source>
        <translation>国家或地区(&amp;C):</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Not stated (both sexes)</source>
        <translation>不指定 (男女合计)</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>性别(&amp;S):</translation>
    </message>
    <message>
        <source>Death rates</source>
        <translation>死亡率</translation>
    </message>
    <message>
        <source>As projected for the years ahead (cohort)</source>
        <translation>按未来年份的预测 (队列)</translation>
    </message>
    <message>
        <source>Of the present period only (period)</source>
        <translation>仅当前时期 (时期)</translation>
    </message>
    <message>
        <source>&amp;Death rates:</source>
        <translation>死亡率(&amp;D):</translation>
    </message>
    <message>
        <source>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</source>
        <translation>United Nations, World Population Prospects 2024 (CC BY 3.0 IGO)</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>使用 %1(&amp;U)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The date of birth &apos;%1&apos; does not read as a date, so there is nothing to suggest.</source>
        <translation>出生日期“%1”不是有效日期，因此无法给出建议。</translation>
    </message>
    <message>
        <source>The date of birth is after today, so there is nothing to suggest.</source>
        <translation>出生日期晚于今天，因此无法给出建议。</translation>
    </message>
    <message>
        <source>The life tables hold the years 1950 to 2100 only, so there is nothing to suggest.</source>
        <translation>生命表仅涵盖1950年至2100年，因此无法给出建议。</translation>
    </message>
    <message>
        <source>At %1, people like you live on average %2 more years, to the age of %3.</source>
        <translation>%1岁时，像您这样的人平均还能再活%2年，活到%3岁。</translation>
    </message>
    <message>
        <source>A quarter of them die before %1, half of them live past %2, and a quarter live past %3.</source>
        <translation>其中四分之一在%1岁前去世，一半活过%2岁，四分之一活过%3岁。</translation>
    </message>
    <message>
        <source>You have lived %1% of that life.</source>
        <translation>您已度过这一生的%1%。</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>使用(&amp;U)</translation>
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
        <translation>您还能活多久，格式为“年:天:小时:分:秒”。</translation>
    </message>
    <message>
        <source>How old you are in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>您的年龄，格式为“年:天:小时:分:秒”。</translation>
    </message>
    <message>
        <source>Date / Time :</source>
        <translation>日期 / 时间：</translation>
    </message>
    <message>
        <source>Time Left :</source>
        <translation>剩余时间：</translation>
    </message>
    <message>
        <source>Your Age :</source>
        <translation>您的年龄：</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>您的年龄</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <translation>查看自述文件(&amp;V)</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <translation>查看共享软件目录(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Sorry, invalid date.</source>
        <translation>抱歉，日期无效。</translation>
    </message>
    <message>
        <source>Sorry, you are dead.</source>
        <translation>抱歉，您已经去世了。</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit after the years in the letters format</comment>
        <translation>年</translation>
    </message>
    <message>
        <source>d</source>
        <comment>unit after the days in the letters format</comment>
        <translation>天</translation>
    </message>
    <message>
        <source>h</source>
        <comment>unit after the hours in the letters format</comment>
        <translation>小时</translation>
    </message>
    <message>
        <source>m</source>
        <comment>unit after the minutes in the letters format</comment>
        <translation>分</translation>
    </message>
    <message>
        <source>s</source>
        <comment>unit after the seconds in the letters format</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Current Date / Time in &quot;%1&quot; format.</source>
        <translation>当前日期和时间，格式为“%1”。</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>您还能活多久，格式为“年数&apos;年&apos; 天数&apos;天&apos; hh&apos;小时&apos; mm&apos;分&apos; ss&apos;秒&apos;”。</translation>
    </message>
    <message>
        <source>How old you are in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>您的年龄，格式为“年数&apos;年&apos; 天数&apos;天&apos; hh&apos;小时&apos; mm&apos;分&apos; ss&apos;秒&apos;”。</translation>
    </message>
</context>
<context>
    <name>orvanta::ModalBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>orvanta::SettingsDialog</name>
    <message>
        <source>%1 Setup ...</source>
        <translation>%1 设置 ...</translation>
    </message>
    <message>
        <source>Date of Birth :</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>Life Expectancy :</source>
        <translation>预期寿命：</translation>
    </message>
    <message>
        <source>(Years)</source>
        <translation>（年）</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Life expectancy in years</source>
        <translation>预期寿命（年）</translation>
    </message>
    <message>
        <source>Date Output Formats :</source>
        <translation>输出格式：</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;:&apos;.</source>
        <translation>用“:”分隔输出。</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;y&apos;, &apos;d&apos;, &apos;h&apos;, &apos;m&apos;, &apos;s&apos;.</source>
        <translation>用“年”“天”“小时”“分”“秒”分隔输出。</translation>
    </message>
    <message>
        <source>&amp;Suggest...</source>
        <translation>建议(&amp;S)...</translation>
    </message>
    <message>
        <source>Suggest a life expectancy</source>
        <translation>建议预期寿命</translation>
    </message>
    <message>
        <source>From the United Nations&apos; life tables</source>
        <translation>根据联合国生命表</translation>
    </message>
</context>
</TS>

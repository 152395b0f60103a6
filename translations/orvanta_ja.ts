<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop clock showing the date and time, the time you have left and your age.</source>
        <translation>日付と時刻、残りの寿命、年齢を表示するデスクトップ時計です。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>「%1」は有効な日付ではありません</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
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
        <translation>午前/午後</translation>
    </message>
</context>
<context>
    <name>Locale</name>
    <message>
        <source>win.ini&apos;s short date format &quot;%1&quot; does not read back its own dates; using &quot;%2&quot;.</source>
        <translation>win.ini の短い日付形式「%1」は自身の日付を読み戻せません。「%2」を使います。</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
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
        <translation>設定を保存しました。</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>The settings were not saved. %1.</source>
        <translation>設定を保存できませんでした。%1。</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>there was an error in its command line</source>
        <translation>コマンドラインに誤りがあります</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>a tool it needs could not be found</source>
        <translation>必要なツールが見つかりません</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>No program to show text files was found: %1 (package xdg-utils) is not installed.</source>
        <translation>テキストファイルを表示するプログラムが見つかりません: %1 (パッケージ xdg-utils) がインストールされていません。</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 could not be started (%3).</source>
        <translation>ファイル %1 を開けませんでした: %2 を起動できませんでした (%3)。</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 ended with exit code %3.</source>
        <translation>ファイル %1 を開けませんでした: %2 は終了コード %3 で終了しました。</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2 says %3 (exit code %4).</source>
        <translation>ファイル %1 を開けませんでした。%2 の報告: %3 (終了コード %4)。</translation>
    </message>
    <message>
        <source>Quellan&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <translation>Quellan のシェアウェアカタログが %1 と同じディレクトリにありません。必要なファイル「catalog.txt」は配布 ZIP ファイルに含まれていました。このファイルを展開してからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>orvanta::AboutDialog</name>
    <message>
        <source>About %1 ...</source>
        <translation>%1 のバージョン情報 ...</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>おっと、そこはつつかないで！！</translation>
    </message>
    <message>
        <source>By the Orvanta developers, 2026</source>
        <translation>Orvanta 開発者一同、2026年</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 Widgets.</source>
        <translation>C++20 と Qt 6 Widgets で開発。</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Orvanta developers.</source>
        <translation>Copyright © 2026 Orvanta 開発者一同</translation>
    </message>
    <message>
        <source>Questions and ideas: the project&apos;s issue tracker.</source>
        <translation>ご質問やアイデアはプロジェクトの課題トラッカーへ。</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <translation>空きシステムリソース:</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Free %</source>
        <translation>空き %</translation>
    </message>
</context>
<context>
    <name>orvanta::HelpDialog</name>
    <message>
        <source>%1 Help ...</source>
        <translation>%1 ヘルプ ...</translation>
    </message>
    <message>
        <source>This program displays :</source>
        <translation>このプログラムは次を表示します:</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>the current date / time, and,</source>
        <translation>現在の日付 / 時刻、</translation>
    </message>
    <message>
        <source>the amount of time you have left to
live based on the settings in the
Setup Screen (see File | Settings
menu).</source>
        <translation>設定画面 (ファイル | 設定 メニュー) の設定に基づく残りの寿命。</translation>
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
        <translation>残りの寿命を「年:日:時間:分:秒」形式で表示します。</translation>
    </message>
    <message>
        <source>How old you are in &quot;years:days:hh:mm:ss&quot; format.</source>
        <translation>あなたの年齢を「年:日:時間:分:秒」形式で表示します。</translation>
    </message>
    <message>
        <source>Date / Time :</source>
        <translation>日付 / 時刻:</translation>
    </message>
    <message>
        <source>Time Left :</source>
        <translation>残り時間:</translation>
    </message>
    <message>
        <source>Your Age :</source>
        <translation>年齢:</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>年齢</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <translation>Readme ファイルを表示(&amp;V)</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <translation>シェアウェアカタログを表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Sorry, invalid date.</source>
        <translation>無効な日付です。</translation>
    </message>
    <message>
        <source>Sorry, you are dead.</source>
        <translation>残念ながら、寿命が尽きました。</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit after the years in the letters format</comment>
        <translation>年</translation>
    </message>
    <message>
        <source>d</source>
        <comment>unit after the days in the letters format</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>h</source>
        <comment>unit after the hours in the letters format</comment>
        <translation>時間</translation>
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
        <translation>現在の日付と時刻を「%1」形式で表示します。</translation>
    </message>
    <message>
        <source>How long you have to live in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>残りの寿命を「年数&apos;年&apos; 日数&apos;日&apos; hh&apos;時間&apos; mm&apos;分&apos; ss&apos;秒&apos;」形式で表示します。</translation>
    </message>
    <message>
        <source>How old you are in &quot;years&apos;y&apos; days&apos;d&apos; hh&apos;h&apos; mm&apos;m&apos; ss&apos;s&apos;&quot; format.</source>
        <translation>あなたの年齢を「年数&apos;年&apos; 日数&apos;日&apos; hh&apos;時間&apos; mm&apos;分&apos; ss&apos;秒&apos;」形式で表示します。</translation>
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
        <translation>%1 の設定 ...</translation>
    </message>
    <message>
        <source>Date of Birth :</source>
        <translation>生年月日:</translation>
    </message>
    <message>
        <source>Life Expectancy :</source>
        <translation>寿命:</translation>
    </message>
    <message>
        <source>(Years)</source>
        <translation>(年)</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Life expectancy in years</source>
        <translation>寿命 (年単位)</translation>
    </message>
    <message>
        <source>Date Output Formats :</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;:&apos;.</source>
        <translation>「:」で出力を区切る</translation>
    </message>
    <message>
        <source>Seperate Date output with &apos;y&apos;, &apos;d&apos;, &apos;h&apos;, &apos;m&apos;, &apos;s&apos;.</source>
        <translation>「年」「日」「時間」「分」「秒」で出力を区切る</translation>
    </message>
</context>
</TS>

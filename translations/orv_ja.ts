<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BandText</name>
    <message>
        <source>Sun</source>
        <extracomment>Sunday, painted beside a clock&apos;s date, above the calendar&apos;s first column and in the planner. At most 33 pixels wide in the clock&apos;s 16-pixel font, 38 pixels in the 15-pixel font of the calendar and planner.</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Monday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>土</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>d</source>
        <extracomment>Days, after the number of days of the planner&apos;s duration and rest time (&quot;3 d 4:05&quot;): the language&apos;s one-letter (or one-character) abbreviation for days. At most 20 pixels wide in the 15-pixel font.</extracomment>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About ORV</source>
        <translation>ORV について</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>Veldor &amp; Mar Tesa 時計 %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>右クリック、またはメニューキーか Shift+F10 で、設定、リマインダー、予定のインポートとエクスポート、ORV について を開きます。</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>左クリック: 1 つ進める。右クリック: 1 つ戻す。ボタンを押し続けると繰り返します。
または Tab で数字に移り、上か + で進め、下か - で戻します。</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1: 予定が始まる月 (スラッシュと日の前)</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1: 予定が始まる日</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1: 予定が始まる曜日</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1: 予定が始まる時</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1: 予定が始まる分</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1: 括弧内は予定が終わる日。始まる日と同じ間は灰色</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1: 予定が終わる時</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1: 予定が終わる分</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>予定の長さ: 日数 (0 日のときは灰色)</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>予定の長さ: 時間</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>予定の長さ: 分</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>予定の開始までの残り時間: 日数 (0 日のときは灰色)</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>予定の開始までの残り時間: 時間</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>予定の開始までの残り時間: 分</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1: 予定が始まる年。その都市の今年である間は灰色。月と一緒に変わります。</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>プランナーの数字をクリックすると変更できます。設定やその他のコマンドは、プランナーの外で右クリックするか、メニューキーか Shift+F10 を押してください。</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>カレンダーの上のホイール、上キーと下キーで週単位にスクロールします。スペースで今週に戻ります。</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>表示されている最初の日の年</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>2 週間が終わる年。線はその年の始まりを示します</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>%1 (緑、右上から) と %2 (シアン、左下から) の両方の今日</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>%1 の今日 (緑の色付け、右上の角から)</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>%1 の今日 (シアンの色付け、左下の角から)</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>%1 の真夜中: 色付けが新しい日へ移ります</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>日の前の %1/ はその月です</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>両方とも勤務中</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>クリックで予定の開始をこの時刻に移します。ホイールで前日または翌日を表示します。</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>%1 に連動できません: 名前に改行を含むカレンダーファイルやフォルダーは設定に保存できません。</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;About ORV…</source>
        <translation>ORV について(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>オフ(&amp;O)</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>開始時(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;5 minutes before</source>
        <translation>&amp;5 分前</translation>
    </message>
    <message>
        <source>1&amp;0 minutes before</source>
        <translation>1&amp;0 分前</translation>
    </message>
    <message>
        <source>&amp;15 minutes before</source>
        <translation>&amp;15 分前</translation>
    </message>
    <message>
        <source>&amp;30 minutes before</source>
        <translation>&amp;30 分前</translation>
    </message>
    <message>
        <source>&amp;60 minutes before</source>
        <translation>&amp;60 分前</translation>
    </message>
    <message>
        <source>&amp;Export event…</source>
        <translation>イベントをエクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Import event…</source>
        <translation>イベントをインポート(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>リマインダー(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>カレンダーに連動(&amp;F)…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>連動を停止(&amp;T)</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>連動中: %1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>連動中: %1、今後のイベントなし</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>連動中: %1 が見つかりません</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>連動中: %1 を読めません</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>%1 をインポートできません: 1 MB を超えています。</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>%1 をインポートできません: カレンダーファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>%1 をインポートできません: 途中で切れているか壊れています。</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>%1 をインポートできません: イベントが含まれていません。</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>%1 をインポートできません: イベントに有効な開始時刻がありません。</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>%1 をインポートできません: イベントのタイムゾーン %2 は不明です。</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>%1 をインポートできません: イベントの終了が開始より前です。</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>%1 をインポートできません: 読み込めません。</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>ファイル %1</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>イベントのエクスポート</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>カレンダーファイル (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>イベントを %1 にエクスポートできません。</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>イベントのインポート</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>カレンダーファイル (*.ics *.ical);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>ドロップされたカレンダーデータ</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>%1 をインポートできません: イベントが、プランナーが保持できる 1970 年から 2106 年の範囲外にあります。</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>%1 をインポートできません: 解析に時間がかかりすぎます。</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>カレンダーに連動</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>カレンダーファイル (.ics)、または同期ツールがアカウントごとに保つようなカレンダーファイルのフォルダー。プランナーはその現在のイベントか次のイベントを表示します。</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>ファイル(&amp;L)…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>フォルダー(&amp;O)…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>%1 の開始月</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>%1 の開始日</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>%1 の開始曜日</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>%1 の開始時</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>%1 の開始分</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>%1 の終了日</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>%1 の終了時</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>%1 の終了分</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>所要時間の日数</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>所要時間の時間数</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>所要時間の分数</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>残り時間の日数</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>残り時間の時間数</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>残り時間の分数</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>カレンダー、%1 から %2 まで</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>%1 からの週</translation>
    </message>
    <message>
        <source>, today in %1</source>
        <translation>、%1 の今日</translation>
    </message>
    <message>
        <source> and </source>
        <translation> と </translation>
    </message>
    <message>
        <source>event planner</source>
        <translation>イベントプランナー</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>時間帯バー、%1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>時間帯バー、%1、1日が%2</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>カレンダーの予定</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>%1 に連動中</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>%1 に連動中、今後のイベントなし</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>%1 に連動中、見つかりません</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>%1 に連動中、読めません</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv: 不明なオプション「%1」です (orv --help を参照)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv: オプション「%1」には値が必要です (orv --help を参照)</translation>
    </message>
    <message>
        <source>Usage: orv [FILE]
       orv FILE.ics
       orv --help | --version
       orv --follow PATH | --unfollow
Veldor &amp; Mar Tesa Clock: the local time of two cities, a two-week calendar and
an event planner in one small window. It keeps its settings
(ORV122-setting.ini), the planner&apos;s event and its record log in the current
directory.

  FILE       named in the window title as the open document; nothing is read
             from it
  FILE.ics   a calendar file (named .ics, or starting with BEGIN:VCALENDAR):
             its first event becomes the planner&apos;s event; when a clock already
             runs in this directory, that clock takes the file and comes forward
  --follow   PATH: a calendar file, or a folder of calendar files, for the
             planner to follow: it holds the current or next event and moves
             on by itself, also after a restart; a clock already running in
             this directory takes it over
  --unfollow stop following the calendar
  --help     print this help and exit
  --version  print the version and exit

Qt&apos;s options -platform NAME, -platformtheme NAME, -platformpluginpath PATH,
-plugin NAME, -session ID, -style NAME, -stylesheet FILE and -reverse are passed
on to Qt. See orv(1).
</source>
        <translation>使い方: orv [ファイル]
        orv ファイル.ics
        orv --help | --version
        orv --follow パス | --unfollow
Veldor &amp; Mar Tesa 時計: 2 都市の現地時刻、2 週間のカレンダー、
イベントプランナーを 1 つの小さなウィンドウに表示します。設定
(ORV122-setting.ini)、プランナーのイベント、記録ログはカレントディレクトリに
保存します。

  ファイル      開いている文書としてウィンドウタイトルに表示します。
                内容は読みません
  ファイル.ics  カレンダーファイル (名前が .ics か、BEGIN:VCALENDAR で始まる
                もの)。最初のイベントがプランナーのイベントになります。この
                ディレクトリで時計がすでに動いているときは、その時計が
                ファイルを受け取って前面に出ます
  --follow      パス:
                プランナーが連動するカレンダーファイル、または
                カレンダーファイルのフォルダー。現在か次のイベントを表示し、
                終わると自動で次へ進みます (再起動後も同様)。このディレクトリ
                で時計がすでに動いているときは、その時計が連動します
  --unfollow    カレンダーへの連動を停止します
  --help        このヘルプを表示して終了します
  --version     バージョンを表示して終了します

Qt のオプション -platform NAME、-platformtheme NAME、-platformpluginpath PATH、
-plugin NAME、-session ID、-style NAME、-stylesheet FILE、-reverse は Qt に
渡されます。orv(1) を参照してください。
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv: 「%1」は「--unfollow」と併用できません (orv --help を参照)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>今</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>1 分後</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>%n 分後</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1が始まります</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1まであと1分</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1まであと%n分</numerusform>
        </translation>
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
    <name>SettingsDialog</name>
    <message>
        <source>may not be empty</source>
        <translation>空にはできません</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>二重引用符 (&quot;) は使えません</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>改行は使えません</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>長すぎます: %1 バイト (最大 %2)</translation>
    </message>
    <message>
        <source> h</source>
        <translation> 時間</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>ORV の設定</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>固定オフセットでは米国の規則で夏時間になります: 3 月の第 2 日曜日から 11 月の第 1 日曜日まで。</translation>
    </message>
    <message>
        <source>City %1</source>
        <translation>都市 %1</translation>
    </message>
    <message>
        <source>City &amp;%1</source>
        <translation>都市 &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>略称(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>タイムゾーン(&amp;T)</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>都市、国、またはゾーン</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>検索(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>固定オフセット(&amp;F)</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>標準時オフセット(&amp;O):</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>夏時間オフセット(&amp;U):</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>リアルタイムモード(&amp;R): 100 ms ごとにすべて再描画</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>描画カウンターを表示(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>記録ログを書き込む(&amp;W)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Record &amp;interval:</source>
        <translation>記録間隔(&amp;I):</translation>
    </message>
    <message>
        <source>Record interval in seconds</source>
        <translation>記録間隔 (秒)</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>ログサイズ上限(&amp;L):</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>記録ログのサイズ上限 (KB)</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>一覧からタイムゾーンを選んでください。</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>タイムゾーン「%1」は不明です:
一覧から選んでください。</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>選択中: %1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>現在の現地時刻: %1:%2  %3/%4  %5  %6</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>勤務時間(&amp;K):</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>勤務時間の終了は開始より後にしてください</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>勤務日を 1 日以上選んでください</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>時間帯バーを表示(&amp;D)</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1 の名前</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>%1 の略称</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1 はタイムゾーンに従う</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>%1 のタイムゾーン検索</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>%1 のタイムゾーン一覧</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1 は固定オフセットを使う</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>%1 の標準時オフセット (時間)</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>%1 の夏時間オフセット (時間)</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>%1 の勤務開始時刻</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>%1 の勤務終了時刻</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>%1 は%2に勤務</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>標準時オフセット:
%1 から %2 までの時間数を入力してください (例: %3)</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>夏時間オフセット:
%1 から %2 までの時間数を入力してください (例: %3)</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>記録間隔:
%1 から %2 までの整数の秒数を入力してください</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>ログサイズ上限:
%1 から %2 までの整数の KB 数を入力してください</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>%1: from %2, %3, to %4, %5</source>
        <translation>%1: %2、%3 から %4、%5 まで</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>マイナス %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>not working</source>
        <translation>勤務なし</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>勤務時間 %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>共通の勤務時間なし</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>共通の勤務時間 %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2、%3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2～%3</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1日</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1時間</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1分</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 %2～%3</translation>
    </message>
    <message>
        <source>untitled event</source>
        <translation>無題の予定</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a weekday and a time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>parts of a duration</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two cities</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>calendar events</comment>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Cannot open the file %1.</source>
        <translation>ファイル %1 を開けません。</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>ファイル %1 を保存できません。</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>タイムゾーン「%1」は不明です。「%2」は固定オフセットを使います</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>「%2」の行にあるテキスト「%1」は解釈できないため無視します</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>設定ファイル %1 に書き込めません</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>時刻シミュレーションのデータを保存できません</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>記録ファイルのエラー</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1: 通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>東部時間 (大部分)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>中部時間 (大部分)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>山岳部時間 (大部分)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>太平洋時間</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>アラスカ (大部分)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>ハワイ</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>太平洋時間 - BC (大部分)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>ニューサウスウェールズ (大部分)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>ビクトリア</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>クイーンズランド (大部分)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>南オーストラリア</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>西オーストラリア (大部分)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>タスマニア</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>ノーザンテリトリー</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - モスクワ地域</translation>
    </message>
    <message>
        <source>Central Mexico</source>
        <translation>メキシコ中部</translation>
    </message>
    <message>
        <source>Spain (mainland)</source>
        <translation>スペイン (本土)</translation>
    </message>
    <message>
        <source>Portugal (mainland)</source>
        <translation>ポルトガル (本土)</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>北京時間</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>ウクライナの大部分</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>BandText</name>
    <message>
        <source>Sun</source>
        <extracomment>Sunday, painted beside a clock&apos;s date, above the calendar&apos;s first column and in the planner. At most 33 pixels wide in the clock&apos;s 16-pixel font, 38 pixels in the 15-pixel font of the calendar and planner.</extracomment>
        <translation>週日</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Monday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>週六</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>d</source>
        <extracomment>Days, after the number of days of the planner&apos;s duration and rest time (&quot;3 d 4:05&quot;): the language&apos;s one-letter (or one-character) abbreviation for days. At most 20 pixels wide in the 15-pixel font.</extracomment>
        <translation>天</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About ORV</source>
        <translation>關於 ORV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>Veldor &amp; Mar Tesa 時鐘 %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>按滑鼠右鍵，或按選單鍵或 Shift+F10，即可開啟設定、提醒、匯入和匯出事件，以及「關於 ORV」。</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>按左鍵：前進一步。按右鍵：後退一步。按住按鈕可重複。
或用 Tab 移到該數字，按上或 + 前進，按下或 - 後退。</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1：事件開始的月份，位於斜線和日期之前</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1：事件開始的日期</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1：事件開始的星期</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1：事件開始的小時</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1：事件開始的分鐘</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1：括號中是事件結束的日期；與開始日期相同時顯示為灰色</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1：事件結束的小時</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1：事件結束的分鐘</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>事件持續時間：整天數，不足一天時顯示為灰色</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>事件持續時間：小時</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>事件持續時間：分鐘</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>距事件開始的剩餘時間：整天數，不足一天時顯示為灰色</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>距事件開始的剩餘時間：小時</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>距事件開始的剩餘時間：分鐘</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1：事件開始的年份，在當地仍是今年時顯示為灰色。它隨月份變動。</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>按一下規劃器中的數字即可變更。若要開啟設定和其他指令，請在規劃器以外按滑鼠右鍵，或按選單鍵或 Shift+F10。</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>在行事曆上捲動滑鼠滾輪，或按上、下鍵，可按週捲動；按空白鍵回到本週。</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>所顯示第一天的年份</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>這兩週結束時的年份；線條標出該年開始的位置</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>%1（綠色，從右上角起）和 %2（青色，從左下角起）共同的今天</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>%1 的今天（綠色色調，從右上角起）</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>%1 的今天（青色色調，從左下角起）</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>%1 的午夜：色調移到新的一天</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>日期前的 %1/ 是它的月份</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>兩地都在上班</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>按一下可將事件開始時間移到這一小時；捲動滾輪可顯示前一天或後一天。</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>無法跟隨 %1：名稱中含有換行字元的行事曆檔案或資料夾無法儲存在設定中。</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>關閉(&amp;O)</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>開始時(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;5 minutes before</source>
        <translation>提前 &amp;5 分鐘</translation>
    </message>
    <message>
        <source>1&amp;0 minutes before</source>
        <translation>提前 1&amp;0 分鐘</translation>
    </message>
    <message>
        <source>&amp;15 minutes before</source>
        <translation>提前 &amp;15 分鐘</translation>
    </message>
    <message>
        <source>&amp;30 minutes before</source>
        <translation>提前 &amp;30 分鐘</translation>
    </message>
    <message>
        <source>&amp;60 minutes before</source>
        <translation>提前 &amp;60 分鐘</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Export event…</source>
        <translation>匯出事件(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Import event…</source>
        <translation>匯入事件(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;About ORV…</source>
        <translation>關於 ORV(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>提醒(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>跟隨行事曆(&amp;F)…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>停止跟隨(&amp;T)</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>正在跟隨：%1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>正在跟隨：%1，沒有即將到來的事件</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>正在跟隨：%1 不存在</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>正在跟隨：%1 無法讀取</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>無法匯入%1：大小超過 1 MB。</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>無法匯入%1：不是行事曆檔案。</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>無法匯入%1：內容不完整或已損毀。</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>無法匯入%1：其中沒有事件。</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>無法匯入%1：事件沒有有效的開始時間。</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>無法匯入%1：事件的時區 %2 不明。</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>無法匯入%1：事件的結束時間早於開始時間。</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>無法匯入%1：其事件不在規劃器可保存的 1970 年至 2106 年範圍內。</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>無法匯入%1：解析耗時過長。</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>無法匯入%1：無法讀取。</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>檔案 %1</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>匯出事件</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>行事曆檔案 (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>無法將事件匯出到%1。</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>匯入事件</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>行事曆檔案 (*.ics *.ical);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>拖放的行事曆資料</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>跟隨行事曆</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>一個行事曆檔案（.ics），或一個行事曆檔案資料夾，就像同步工具為一個帳號保存的那樣。規劃器隨後顯示其中目前或下一個事件。</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>檔案(&amp;L)…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>資料夾(&amp;O)…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>%1 開始月份</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>%1 開始日期</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>%1 開始星期</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>%1 開始小時</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>%1 開始分鐘</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>%1 結束日期</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>%1 結束小時</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>%1 結束分鐘</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>持續天數</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>持續小時數</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>持續分鐘數</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>剩餘天數</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>剩餘小時數</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>剩餘分鐘數</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>行事曆，%1 至 %2</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>%1 起的一週</translation>
    </message>
    <message>
        <source>, today in %1</source>
        <translation>，%1 的今天</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>event planner</source>
        <translation>事件規劃器</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>時段列，%1</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>時段列，%1，當天共 %2</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>行事曆活動</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>正在跟隨 %1</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>正在跟隨 %1，沒有即將到來的事件</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>正在跟隨 %1，但它不存在</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>正在跟隨 %1，但無法讀取</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv: 不明的選項「%1」(請參閱 orv --help)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv: 選項「%1」需要一個值(請參閱 orv --help)</translation>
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
        <translation>用法: orv [檔案]
      orv 檔案.ics
      orv --help | --version
      orv --follow 路徑 | --unfollow
Veldor &amp; Mar Tesa 時鐘：在一個小視窗中顯示兩個城市的當地時間、兩週的行事曆和
一個事件規劃器。設定 (ORV122-setting.ini)、規劃器的事件和記錄檔都保存在目前
目錄中。

  檔案       作為開啟的文件顯示在視窗標題中；不會從中讀取任何內容
  檔案.ics   行事曆檔案（名稱以 .ics 結尾，或以 BEGIN:VCALENDAR 開頭）：其中的
             第一個事件成為規劃器的事件；如果此目錄中已有時鐘在執行，則由該
             時鐘接收此檔案並顯示到最上層
  --follow   路徑:
             規劃器要跟隨的行事曆檔案或行事曆檔案資料夾：
             顯示目前或下一個事件，結束後自動轉到下一個，
             重新啟動後也是如此；若此目錄中已有時鐘在執行，
             則由那個時鐘跟隨
  --unfollow 停止跟隨行事曆
  --help     顯示此說明並結束
  --version  顯示版本並結束

Qt 的選項 -platform NAME、-platformtheme NAME、-platformpluginpath PATH、
-plugin NAME、-session ID、-style NAME、-stylesheet FILE 和 -reverse 將傳遞給
Qt。請參閱 orv(1)。
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv: 選項「%1」不能與「--unfollow」同時使用(請參閱 orv --help)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>1 分鐘後</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>%n 分鐘後</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 現在開始</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1：1 分鐘後</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1：%n 分鐘後</numerusform>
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
        <translation>不得為空</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>不得包含雙引號 (&quot;)</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>不得包含換行字元</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>太長：%1 位元組，最多 %2</translation>
    </message>
    <message>
        <source> h</source>
        <translation> 小時</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>ORV 設定</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>固定時差依美國規則實施夏令時間：從三月的第二個星期日到十一月的第一個星期日。</translation>
    </message>
    <message>
        <source>City %1</source>
        <translation>城市 %1</translation>
    </message>
    <message>
        <source>City &amp;%1</source>
        <translation>城市 &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名稱(&amp;N):</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1 的名稱</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>簡稱(&amp;H):</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>%1 的簡稱</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>時區(&amp;T)</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1 使用時區</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>城市、國家或時區</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>搜尋(&amp;S):</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>%1 的時區搜尋</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>%1 的時區清單</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>固定時差(&amp;F)</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1 使用固定時差</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>標準時差(&amp;O):</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>%1 的標準時差（小時）</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>夏令時差(&amp;U):</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>%1 的夏令時差（小時）</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>上班時間(&amp;K):</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>%1 的上班開始時間</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>%1 的上班結束時間</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>%1 在%2上班</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>上班時間的結束必須晚於開始</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>請至少選擇一個上班日</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>即時模式(&amp;R)：每 100 毫秒全部重繪</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>顯示繪製計數器(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>寫入記錄檔(&amp;W)</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>顯示時段列(&amp;D)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Record &amp;interval:</source>
        <translation>記錄間隔(&amp;I):</translation>
    </message>
    <message>
        <source>Record interval in seconds</source>
        <translation>記錄間隔（秒）</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>記錄檔大小上限(&amp;L):</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>記錄檔大小上限（KB）</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>zh_TW</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>標準時差:
請輸入 %1 到 %2 之間的小時數，例如 %3</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>夏令時差:
請輸入 %1 到 %2 之間的小時數，例如 %3</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>記錄間隔:
請輸入 %1 到 %2 之間的整數秒數</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>記錄檔大小上限:
請輸入 %1 到 %2 之間的整數 KB 數</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>請從清單中選擇時區。</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>時區「%1」不明：
請從清單中選擇。</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>已選：%1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>目前當地時間：%1:%2  %3/%4  %5  %6</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>%1: from %2, %3, to %4, %5</source>
        <translation>%1：從 %2，%3，到 %4，%5</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>負 %1</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 至 %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>not working</source>
        <translation>不上班</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>上班時間 %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>無共同上班時間</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>共同上班時間 %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1：%2，%3</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1天</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n天</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1小時</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n小時</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1分鐘</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分鐘</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 %2至%3</translation>
    </message>
    <message>
        <source>untitled event</source>
        <translation>無標題活動</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>zh_TW</translation>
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
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>calendar events</comment>
        <translation>%1；%2</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Cannot open the file %1.</source>
        <translation>無法開啟檔案 %1。</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>無法儲存檔案 %1。</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>時區「%1」不明；「%2」使用其固定時差</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>「%2」一行中的文字「%1」無法辨識，已略過</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>無法寫入設定檔 %1</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>無法儲存時間模擬資料</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>記錄檔錯誤</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>內部錯誤</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1：不是一般檔案</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>東部時間 (大部分地區)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>中部時間 (大部分地區)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>山區時間 (大部分地區)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>太平洋時間</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>阿拉斯加 (大部分地區)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>夏威夷</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>太平洋時間 - BC (大部分地區)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>新南威爾斯 (大部分地區)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>維多利亞</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>昆士蘭 (大部分地區)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>南澳大利亞</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>西澳大利亞 (大部分地區)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>塔斯馬尼亞</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>北領地</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - 莫斯科地區</translation>
    </message>
    <message>
        <source>Central Mexico</source>
        <translation>墨西哥中部</translation>
    </message>
    <message>
        <source>Spain (mainland)</source>
        <translation>西班牙 (本土)</translation>
    </message>
    <message>
        <source>Portugal (mainland)</source>
        <translation>葡萄牙 (本土)</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>北京時間</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>烏克蘭大部分地區</translation>
    </message>
</context>
</TS>

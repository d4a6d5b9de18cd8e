<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BandText</name>
    <message>
        <source>Sun</source>
        <extracomment>Sunday, painted beside a clock&apos;s date, above the calendar&apos;s first column and in the planner. At most 33 pixels wide in the clock&apos;s 16-pixel font, 38 pixels in the 15-pixel font of the calendar and planner.</extracomment>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Monday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>周六</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>时长</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>剩余时间</translation>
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
        <translation>关于 ORV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>Veldor &amp; Mar Tesa 时钟 %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>右键单击，或按菜单键或 Shift+F10，可打开设置、提醒、导入和导出事件以及“关于 ORV”。</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>左键单击：前进一步。右键单击：后退一步。按住按钮可重复。
或用 Tab 移到该数字，按上或 + 前进，按下或 - 后退。</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1：事件开始的月份，位于斜杠和日期之前</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1：事件开始的日期</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1：事件开始的星期</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1：事件开始的小时</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1：事件开始的分钟</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1：括号中是事件结束的日期；与开始日期相同时为灰色</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1：事件结束的小时</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1：事件结束的分钟</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>事件时长：整天数，没有整天时为灰色</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>事件时长：小时</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>事件时长：分钟</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>距事件开始的剩余时间：整天数，没有整天时为灰色</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>距事件开始的剩余时间：小时</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>距事件开始的剩余时间：分钟</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1：事件开始的年份，在当地仍是今年时为灰色。它随月份变化。</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>单击计划器中的数字即可更改。要打开设置和其他命令，请在计划器之外右键单击，或按菜单键或 Shift+F10。</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>在日历上滚动滚轮，或按上、下键，可按周滚动；按空格键回到本周。</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>所显示第一天的年份</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>这两周结束时的年份；线条标出它开始的位置</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>%1（绿色，从右上角）和 %2（青色，从左下角）共同的今天</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>%1 的今天（绿色色调，从右上角开始）</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>%1 的今天（青色色调，从左下角开始）</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>%1 的午夜：色调移到新的一天</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>日期前的 %1/ 是它的月份</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>两地都在工作</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>单击可将事件开始时间移到这一小时；滚轮显示前一天或后一天。</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>无法跟随 %1：名称中含有换行符的日历文件或文件夹无法保存在设置中。</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>设置(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;About ORV…</source>
        <translation>关于 ORV(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>开始时(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;5 minutes before</source>
        <translation>提前 &amp;5 分钟</translation>
    </message>
    <message>
        <source>1&amp;0 minutes before</source>
        <translation>提前 1&amp;0 分钟</translation>
    </message>
    <message>
        <source>&amp;15 minutes before</source>
        <translation>提前 &amp;15 分钟</translation>
    </message>
    <message>
        <source>&amp;30 minutes before</source>
        <translation>提前 &amp;30 分钟</translation>
    </message>
    <message>
        <source>&amp;60 minutes before</source>
        <translation>提前 &amp;60 分钟</translation>
    </message>
    <message>
        <source>&amp;Export event…</source>
        <translation>导出活动(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Import event…</source>
        <translation>导入活动(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>提醒(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>跟随日历(&amp;F)…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>停止跟随(&amp;T)</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>正在跟随：%1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>正在跟随：%1，没有即将到来的活动</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>正在跟随：%1 不存在</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>正在跟随：%1 无法读取</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>无法导入%1：大小超过 1 MB。</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>无法导入%1：不是日历文件。</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>无法导入%1：内容不完整或已损坏。</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>无法导入%1：其中没有活动。</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>无法导入%1：活动没有有效的开始时间。</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>无法导入%1：活动的时区 %2 未知。</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>无法导入%1：活动的结束时间早于开始时间。</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>无法导入%1：无法读取。</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>文件 %1</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>导出活动</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>日历文件 (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>无法将活动导出到%1。</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>导入活动</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>日历文件 (*.ics *.ical);;所有文件 (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>拖放的日历数据</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>无法导入%1：其活动不在计划器可保存的 1970 年至 2106 年范围内。</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>无法导入%1：解析耗时过长。</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>跟随日历</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>一个日历文件（.ics），或一个日历文件夹，就像同步工具为一个账户保存的那样。规划器随后显示其中当前或下一个活动。</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>文件(&amp;L)…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>文件夹(&amp;O)…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>%1 开始月份</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>%1 开始日期</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>%1 开始星期</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>%1 开始小时</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>%1 开始分钟</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>%1 结束日期</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>%1 结束小时</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>%1 结束分钟</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>时长天数</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>时长小时数</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>时长分钟数</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>剩余时间天数</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>剩余时间小时数</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>剩余时间分钟数</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>日历，%1 至 %2</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>%1 起的一周</translation>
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
        <translation>活动计划器</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>时段条，%1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>时段条，%1，当天共 %2</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>日历日程</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>正在跟随 %1</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>正在跟随 %1，没有即将到来的活动</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>正在跟随 %1，但它不存在</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>正在跟随 %1，但无法读取</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv: 未知选项“%1”(参见 orv --help)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv: 选项“%1”需要一个值(参见 orv --help)</translation>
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
        <translation>用法: orv [文件]
      orv 文件.ics
      orv --help | --version
      orv --follow 路径 | --unfollow
Veldor &amp; Mar Tesa 时钟：在一个小窗口中显示两个城市的当地时间、两周的日历和
一个活动计划器。设置 (ORV122-setting.ini)、计划器的活动和记录日志都保存在当前
目录中。

  文件       作为打开的文档显示在窗口标题中；不会从中读取任何内容
  文件.ics   日历文件（名称以 .ics 结尾，或以 BEGIN:VCALENDAR 开头）：其中的
             第一个活动成为计划器的活动；如果此目录中已有时钟在运行，则由该
             时钟接收此文件并显示到前台
  --follow   路径:
             规划器要跟随的日历文件或日历文件夹：显示当前或下一个活动，
             结束后自动转到下一个，重启后也是如此；
             若此目录中已有时钟在运行，则由那个时钟跟随
  --unfollow 停止跟随日历
  --help     显示此帮助并退出
  --version  显示版本并退出

Qt 的选项 -platform NAME、-platformtheme NAME、-platformpluginpath PATH、
-plugin NAME、-session ID、-style NAME、-stylesheet FILE 和 -reverse 将传递给
Qt。参见 orv(1)。
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv: 选项“%1”不能与“--unfollow”同时使用(参见 orv --help)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>1 分钟后</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>%n 分钟后</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 现在开始</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1：1 分钟后</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1：%n 分钟后</numerusform>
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
        <translation>不能为空</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>不能包含双引号 (&quot;)</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>不能包含换行符</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>太长：%1 字节，最多 %2</translation>
    </message>
    <message>
        <source> h</source>
        <translation> 小时</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>ORV 设置</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>固定偏移按美国规则实行夏令时：从三月的第二个星期日到十一月的第一个星期日。</translation>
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
        <translation>名称(&amp;N):</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>简称(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>时区(&amp;T)</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>城市、国家或时区</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>搜索(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>固定偏移(&amp;F)</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>标准偏移(&amp;O):</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>夏令时偏移(&amp;U):</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>实时模式(&amp;R)：每 100 毫秒全部重绘</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>显示绘制计数器(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>写入记录日志(&amp;W)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Record &amp;interval:</source>
        <translation>记录间隔(&amp;I):</translation>
    </message>
    <message>
        <source>Record interval in seconds</source>
        <translation>记录间隔（秒）</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>日志大小上限(&amp;L):</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>记录日志大小上限（KB）</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>请从列表中选择时区。</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>时区“%1”未知：
请从列表中选择。</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>已选：%1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>当前当地时间：%1:%2  %3/%4  %5  %6</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>工作时间(&amp;K):</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>工作时间的结束必须晚于开始</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>请至少选择一个工作日</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>显示时段条(&amp;D)</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>zh_CN</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1 的名称</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>%1 的简称</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1 使用时区</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>%1 的时区搜索</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>%1 的时区列表</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1 使用固定偏移</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>%1 的标准偏移（小时）</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>%1 的夏令时偏移（小时）</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>%1 的工作开始时间</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>%1 的工作结束时间</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>%1 在%2工作</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>标准偏移:
请输入 %1 到 %2 之间的小时数，例如 %3</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>夏令时偏移:
请输入 %1 到 %2 之间的小时数，例如 %3</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>记录间隔:
请输入 %1 到 %2 之间的整数秒数</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>日志大小上限:
请输入 %1 到 %2 之间的整数 KB 数</translation>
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
        <translation>%1：从 %2，%3，到 %4，%5</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>负 %1</translation>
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
        <translation>不工作</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>工作时间 %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>无共同工作时间</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>共同工作时间 %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1：%2，%3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 至 %3</translation>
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
        <translation>1小时</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1分钟</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分钟</numerusform>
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
        <translation>无标题日程</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>zh_CN</translation>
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
        <translation>无法打开文件 %1。</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>无法保存文件 %1。</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>时区“%1”未知；“%2”使用其固定偏移</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>“%2”一行中的文本“%1”无法识别，已忽略</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>无法写入设置文件 %1</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>无法保存时间模拟数据</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>记录文件错误</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1：不是普通文件</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>东部时间 (大部分地区)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>中部时间 (大部分地区)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>山地时间 (大部分地区)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>太平洋时间</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>阿拉斯加 (大部分地区)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>夏威夷</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>太平洋时间 - BC (大部分地区)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>新南威尔士 (大部分地区)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>维多利亚</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>昆士兰 (大部分地区)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>南澳大利亚</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>西澳大利亚 (大部分地区)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>塔斯马尼亚</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>北领地</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - 莫斯科地区</translation>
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
        <translation>北京时间</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>乌克兰大部分地区</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BandText</name>
    <message>
        <source>Sun</source>
        <extracomment>Sunday, painted beside a clock&apos;s date, above the calendar&apos;s first column and in the planner. At most 33 pixels wide in the clock&apos;s 16-pixel font, 38 pixels in the 15-pixel font of the calendar and planner.</extracomment>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Monday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Сб</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>длительность</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>осталось</translation>
    </message>
    <message>
        <source>d</source>
        <extracomment>Days, after the number of days of the planner&apos;s duration and rest time (&quot;3 d 4:05&quot;): the language&apos;s one-letter (or one-character) abbreviation for days. At most 20 pixels wide in the 15-pixel font.</extracomment>
        <translation>д</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About ORV</source>
        <translation>О программе ORV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>Часы Veldor &amp; Mar Tesa %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>Щелчок правой кнопкой, клавиша меню или Shift+F10 открывают настройки, напоминание, импорт и экспорт события и окно «О программе ORV».</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>Щелчок левой кнопкой: шаг вперёд. Щелчок правой кнопкой: шаг назад. Удерживайте кнопку, чтобы повторять.
Или перейдите клавишей Tab к числу и нажмите «вверх» или +, чтобы шагнуть вперёд, «вниз» или -, чтобы шагнуть назад.</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1: месяц начала события, перед косой чертой и днём</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1: день месяца, в который начинается событие</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1: день недели, в который начинается событие</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1: час начала события</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1: минута начала события</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1: в скобках — день месяца, в который событие заканчивается; серый, пока это день начала</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1: час окончания события</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1: минута окончания события</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>Длительность события: целые дни, серым, если их нет</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>Длительность события: часы</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>Длительность события: минуты</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>Время до начала события: целые дни, серым, если их нет</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>Время до начала события: часы</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>Время до начала события: минуты</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1: год начала события, серый, пока там идёт текущий год. Меняется вместе с месяцем.</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>Щёлкните число в планировщике, чтобы изменить его. Для настроек и других команд щёлкните правой кнопкой вне планировщика или нажмите клавишу меню или Shift+F10.</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>Колесо мыши над календарём и клавиши «вверх» и «вниз» прокручивают его по неделям; пробел возвращает к текущей неделе.</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>Год первого показанного дня</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>Год, в котором заканчиваются две недели; линия отмечает, где он начинается</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>Сегодня и в городе %1 (зелёный, от правого верхнего угла), и в городе %2 (бирюзовый, от левого нижнего угла)</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>Сегодня в городе %1 (зелёный оттенок, от правого верхнего угла)</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>Сегодня в городе %1 (бирюзовый оттенок, от левого нижнего угла)</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>Полночь в городе %1: оттенок переходит на новый день</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>%1/ перед днём — это его месяц</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>Общие рабочие часы</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>Щёлкните, чтобы перенести начало события на этот час; колесо мыши показывает предыдущий или следующий день.</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>Невозможно следить за %1: файл или папку календаря, в имени которых есть перевод строки, нельзя сохранить в настройках.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Выключено</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>В &amp;момент начала</translation>
    </message>
    <message>
        <source>&amp;5 minutes before</source>
        <translation>За &amp;5 минут</translation>
    </message>
    <message>
        <source>1&amp;0 minutes before</source>
        <translation>За 1&amp;0 минут</translation>
    </message>
    <message>
        <source>&amp;15 minutes before</source>
        <translation>За &amp;15 минут</translation>
    </message>
    <message>
        <source>&amp;30 minutes before</source>
        <translation>За &amp;30 минут</translation>
    </message>
    <message>
        <source>&amp;60 minutes before</source>
        <translation>За &amp;60 минут</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Настройки…</translation>
    </message>
    <message>
        <source>&amp;Export event…</source>
        <translation>&amp;Экспортировать событие…</translation>
    </message>
    <message>
        <source>&amp;Import event…</source>
        <translation>&amp;Импортировать событие…</translation>
    </message>
    <message>
        <source>&amp;About ORV…</source>
        <translation>&amp;О программе ORV…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>На&amp;поминание</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>&amp;Следить за календарём…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>&amp;Больше не следить</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>Отслеживается: %1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>Отслеживается: %1, ближайших событий нет</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>Отслеживается: %1 отсутствует</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>Отслеживается: %1 не читается</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>Не удалось импортировать %1: размер больше 1 МБ.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>Не удалось импортировать %1: это не файл календаря.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>Не удалось импортировать %1: данные обрезаны или повреждены.</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>Не удалось импортировать %1: событий не найдено.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>Не удалось импортировать %1: у события нет допустимого начала.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>Не удалось импортировать %1: часовой пояс события %2 неизвестен.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>Не удалось импортировать %1: событие заканчивается раньше, чем начинается.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>Не удалось импортировать %1: событие выходит за пределы 1970–2106 годов, которые может хранить планировщик.</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>Не удалось импортировать %1: обработка занимает слишком много времени.</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>Не удалось импортировать %1: данные не удаётся прочитать.</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>файл %1</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>Экспорт события</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Файлы календаря (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>Не удалось экспортировать событие в файл %1.</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>Импорт события</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>Файлы календаря (*.ics *.ical);;Все файлы (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>перетащенные данные календаря</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>Следить за календарём</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>Файл календаря (.ics) или папка с файлами календаря, которую ведёт для учётной записи программа синхронизации. Планировщик будет показывать текущее или ближайшее событие из неё.</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>&amp;Файл…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>&amp;Папка…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>часы</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>%1, месяц начала</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>%1, день начала</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>%1, день недели начала</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>%1, час начала</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>%1, минута начала</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>%1, день окончания</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>%1, час окончания</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>%1, минута окончания</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>длительность, дни</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>длительность, часы</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>длительность, минуты</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>осталось, дни</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>осталось, часы</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>осталось, минуты</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>календарь, с %1 по %2</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>неделя с %1</translation>
    </message>
    <message>
        <source>, today in %1</source>
        <translation>, сегодня в городе %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>event planner</source>
        <translation>планировщик событий</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>полоса дня, %1</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>полоса дня, %1, день в городе %2</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>длительность</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>осталось</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>события календаря</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>отслеживается %1</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>отслеживается %1, ближайших событий нет</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>отслеживается %1, который отсутствует</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>отслеживается %1, который не читается</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv: неизвестный параметр «%1» (см. orv --help)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv: параметру «%1» нужно значение (см. orv --help)</translation>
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
        <translation>Использование: orv [ФАЙЛ]
               orv ФАЙЛ.ics
               orv --help | --version
               orv --follow ПУТЬ | --unfollow
Часы Veldor &amp; Mar Tesa: местное время двух городов, календарь на две недели
и планировщик событий в одном небольшом окне. Настройки (ORV122-setting.ini),
событие планировщика и журнал записи хранятся в текущем каталоге.

  ФАЙЛ       указывается в заголовке окна как открытый документ; из него
             ничего не читается
  ФАЙЛ.ics   файл календаря (с расширением .ics или начинающийся с
             BEGIN:VCALENDAR): его первое событие становится событием
             планировщика; если в этом каталоге уже запущены часы, файл
             передаётся им, и они выходят на передний план
  --follow   ПУТЬ: файл календаря или папка с файлами календаря, за которыми
             следит планировщик: он показывает текущее или ближайшее событие и
             сам переходит к следующему, и после перезапуска; если в этом
             каталоге уже работают часы, следят они
  --unfollow перестать следить за календарём
  --help     показать эту справку и выйти
  --version  показать версию и выйти

Параметры Qt -platform ИМЯ, -platformtheme ИМЯ, -platformpluginpath ПУТЬ,
-plugin ИМЯ, -session ID, -style ИМЯ, -stylesheet ФАЙЛ и -reverse передаются
в Qt. См. orv(1).
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv: параметр «%1» несовместим с «--unfollow» (см. orv --help)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>сейчас</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>через минуту</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>через %n минуту</numerusform>
            <numerusform>через %n минуты</numerusform>
            <numerusform>через %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 начинается сейчас</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1 через 1 минуту</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1 через %n минуту</numerusform>
            <numerusform>%1 через %n минуты</numerusform>
            <numerusform>%1 через %n минут</numerusform>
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
        <translation>не может быть пустым</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>не может содержать двойную кавычку (&quot;)</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>не может содержать перевод строки</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>слишком длинное: %1 Б, не больше %2</translation>
    </message>
    <message>
        <source> h</source>
        <translation> ч</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>Настройки ORV</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>Фиксированные смещения переходят на летнее время по правилу США: со второго воскресенья марта до первого воскресенья ноября.</translation>
    </message>
    <message>
        <source>City %1</source>
        <translation>Город %1</translation>
    </message>
    <message>
        <source>City &amp;%1</source>
        <translation>Город &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1, название</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>&amp;Краткое название:</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>%1, краткое название</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>&amp;Часовой пояс</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1 следует часовому поясу</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>город, страна или пояс</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>%1, поиск часового пояса</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>%1, часовые пояса</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>&amp;Фиксированные смещения</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1 использует фиксированные смещения</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>&amp;Стандартное смещение:</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>%1, стандартное смещение в часах</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>&amp;Летнее смещение:</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>%1, летнее смещение в часах</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>Раб&amp;очие часы:</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>%1, начало рабочих часов</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>%1, конец рабочих часов</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>%1, рабочий день: %2</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>рабочие часы должны заканчиваться позже, чем начинаются</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>выберите хотя бы один рабочий день</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>&amp;Режим реального времени: перерисовывать всё каждые 100 мс</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>Показывать счётчики о&amp;трисовки</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>&amp;Вести журнал записи</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>Показывать полосу &amp;дня</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Record &amp;interval:</source>
        <translation>&amp;Интервал записи:</translation>
    </message>
    <message>
        <source>Record interval in seconds</source>
        <translation>Интервал записи в секундах</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> КБ</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>Пред&amp;ел размера журнала:</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>Предельный размер журнала записи в килобайтах</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>ru</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>Стандартное смещение:
введите часы от %1 до %2, например %3</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>Летнее смещение:
введите часы от %1 до %2, например %3</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>Интервал записи:
введите целое число секунд от %1 до %2</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>Предел размера журнала:
введите целое число килобайт от %1 до %2</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>Выберите часовой пояс из списка.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>Часовой пояс «%1» неизвестен:
выберите пояс из списка.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>Местное время сейчас: %1:%2  %3/%4  %5  %6</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>Sunday</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>суббота</translation>
    </message>
    <message>
        <source>January</source>
        <translation>январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>декабрь</translation>
    </message>
    <message>
        <source>%1: from %2, %3, to %4, %5</source>
        <translation>%1: с %2, %3, до %4, %5</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>минус %1</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 с %2 до %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>с %1 до %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>not working</source>
        <translation>не работает</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>работает %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>нет общих рабочих часов</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>общие рабочие часы %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минута</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 %2 – %3</translation>
    </message>
    <message>
        <source>untitled event</source>
        <translation>событие без названия</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>ru</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a weekday and a time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>parts of a duration</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two cities</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>calendar events</comment>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Cannot open the file %1.</source>
        <translation>Не удалось открыть файл %1.</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>Не удалось сохранить файл %1.</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>часовой пояс «%1» неизвестен; «%2» использует фиксированные смещения</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>текст «%1» в строке «%2» не распознан и пропущен</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>не удаётся записать файл настроек %1</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>не удаётся сохранить данные имитации времени</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>Ошибка файла записи времени</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>внутренняя ошибка</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1: не обычный файл</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>Восточное время (большая часть)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>Центральное время (большая часть)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>Горное время (большая часть)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>Тихоокеанское время</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>Аляска (большая часть)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Гавайи</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>Тихоокеанское время - BC (большая часть)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>Новый Южный Уэльс (большая часть)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>Виктория</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>Квинсленд (большая часть)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>Южная Австралия</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>Западная Австралия (большая часть)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>Тасмания</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>Северная территория</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - Московский регион</translation>
    </message>
    <message>
        <source>Central Mexico</source>
        <translation>Центральная Мексика</translation>
    </message>
    <message>
        <source>Spain (mainland)</source>
        <translation>Испания (материковая часть)</translation>
    </message>
    <message>
        <source>Portugal (mainland)</source>
        <translation>Португалия (материковая часть)</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>Пекинское время</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>большая часть Украины</translation>
    </message>
</context>
</TS>

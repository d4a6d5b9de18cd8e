<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>BandText</name>
    <message>
        <source>Sun</source>
        <extracomment>Sunday, painted beside a clock&apos;s date, above the calendar&apos;s first column and in the planner. At most 33 pixels wide in the clock&apos;s 16-pixel font, 38 pixels in the 15-pixel font of the calendar and planner.</extracomment>
        <translation>ح</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Monday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>ن</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>ث</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>ر</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>خ</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>ج</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>س</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>المدة</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>d</source>
        <extracomment>Days, after the number of days of the planner&apos;s duration and rest time (&quot;3 d 4:05&quot;): the language&apos;s one-letter (or one-character) abbreviation for days. At most 20 pixels wide in the 15-pixel font.</extracomment>
        <translation>ي</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About ORV</source>
        <translation>حول ORV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>ساعة Veldor &amp; Mar Tesa %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>انقر بزر الفأرة الأيمن، أو اضغط مفتاح القائمة أو Shift+F10، لفتح الإعدادات والتذكير واستيراد الحدث وتصديره ونافذة «حول ORV».</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>النقر الأيسر: خطوة إلى الأمام. النقر الأيمن: خطوة إلى الوراء. أبقِ الزر مضغوطًا للتكرار.
أو انتقل إلى الرقم بمفتاح Tab واضغط السهم الأعلى أو + للتقدم، والسهم الأسفل أو - للرجوع.</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1: الشهر الذي يبدأ فيه الحدث، قبل الشرطة المائلة واليوم</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1: يوم الشهر الذي يبدأ فيه الحدث</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1: يوم الأسبوع الذي يبدأ فيه الحدث</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1: الساعة التي يبدأ فيها الحدث</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1: الدقيقة التي يبدأ فيها الحدث</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1: بين القوسين يوم الشهر الذي ينتهي فيه الحدث؛ رمادي ما دام هو يوم البدء</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1: الساعة التي ينتهي فيها الحدث</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1: الدقيقة التي ينتهي فيها الحدث</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>مدة الحدث: الأيام الكاملة، رمادية حين لا يوجد منها شيء</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>مدة الحدث: الساعات</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>مدة الحدث: الدقائق</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>الوقت المتبقي حتى بدء الحدث: الأيام الكاملة، رمادية حين لا يوجد منها شيء</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>الوقت المتبقي حتى بدء الحدث: الساعات</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>الوقت المتبقي حتى بدء الحدث: الدقائق</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1: السنة التي يبدأ فيها الحدث، رمادية ما دامت هي السنة الحالية هناك. تتغير مع الشهر.</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>انقر رقمًا في المخطط لتغييره. للإعدادات والأوامر الأخرى، انقر بالزر الأيمن خارج المخطط، أو اضغط مفتاح القائمة أو Shift+F10.</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>عجلة الفأرة فوق التقويم والسهمان الأعلى والأسفل تمرّره أسبوعًا أسبوعًا؛ ومفتاح المسافة يعيده إلى هذا الأسبوع.</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>سنة أول يوم معروض</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>السنة التي ينتهي فيها الأسبوعان؛ ويبيّن الخط موضع بدايتها</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>اليوم في %1 (الأخضر، من أعلى اليمين) وفي %2 (السماوي، من أسفل اليسار) معًا</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>اليوم في %1 (الصبغة الخضراء، من الزاوية العليا اليمنى)</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>اليوم في %1 (الصبغة السماوية، من الزاوية السفلى اليسرى)</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>منتصف الليل في %1: تنتقل صبغته إلى اليوم الجديد</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>%1/ قبل اليوم هو شهره</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>كلاهما في العمل</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>انقر لنقل بداية الحدث إلى هذه الساعة؛ وتعرض العجلة اليوم السابق أو التالي.</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>تتعذر متابعة %1: لا يمكن حفظ ملف تقويم أو مجلد يحتوي اسمه على فاصل أسطر في الإعدادات.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;إيقاف</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>عند &amp;البدء</translation>
    </message>
    <message>
        <source>&amp;5 minutes before</source>
        <translation>قبل &amp;5 دقائق</translation>
    </message>
    <message>
        <source>1&amp;0 minutes before</source>
        <translation>قبل 1&amp;0 دقائق</translation>
    </message>
    <message>
        <source>&amp;15 minutes before</source>
        <translation>قبل &amp;15 دقيقة</translation>
    </message>
    <message>
        <source>&amp;30 minutes before</source>
        <translation>قبل &amp;30 دقيقة</translation>
    </message>
    <message>
        <source>&amp;60 minutes before</source>
        <translation>قبل &amp;60 دقيقة</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;إعدادات…</translation>
    </message>
    <message>
        <source>&amp;Export event…</source>
        <translation>&amp;تصدير الحدث…</translation>
    </message>
    <message>
        <source>&amp;Import event…</source>
        <translation>&amp;استيراد حدث…</translation>
    </message>
    <message>
        <source>&amp;About ORV…</source>
        <translation>&amp;حول ORV…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>&amp;ذكّرني</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>&amp;متابعة تقويم…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>&amp;وقف المتابعة</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>متابَع: %1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>متابَع: %1، لا حدث قادم</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>متابَع: %1 غير موجود</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>متابَع: %1 تتعذر قراءته</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>تعذّر استيراد %1: حجمه أكبر من 1 ميغابايت.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>تعذّر استيراد %1: ليس ملف تقويم.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>تعذّر استيراد %1: إنه مبتور أو تالف.</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>تعذّر استيراد %1: لا يحتوي على أي حدث.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>تعذّر استيراد %1: ليس لحدثه وقت بدء صالح.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>تعذّر استيراد %1: المنطقة الزمنية %2 لحدثه غير معروفة.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>تعذّر استيراد %1: ينتهي حدثه قبل أن يبدأ.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>تعذّر استيراد %1: يقع حدثه خارج السنوات من 1970 إلى 2106 التي يستطيع المخطط حفظها.</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>تعذّر استيراد %1: تستغرق معالجته وقتًا طويلًا جدًا.</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>تعذّر استيراد %1: لا يمكن قراءته.</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>الملف %1</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>تصدير الحدث</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>ملفات التقويم (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>تعذّر تصدير الحدث إلى %1.</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>استيراد حدث</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>ملفات التقويم (*.ics *.ical);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>بيانات التقويم المُفلتة</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>متابعة تقويم</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>ملف تقويم (.ics) أو مجلد ملفات تقويم كالذي تحتفظ به أداة مزامنة لحساب ما. يعرض المخطط عندئذ حدثه الجاري أو التالي.</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>&amp;ملف…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>م&amp;جلد…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>شهر بدء %1</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>يوم بدء %1</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>يوم أسبوع بدء %1</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>ساعة بدء %1</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>دقيقة بدء %1</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>يوم انتهاء %1</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>ساعة انتهاء %1</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>دقيقة انتهاء %1</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>أيام المدة</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>ساعات المدة</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>دقائق المدة</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>أيام الوقت المتبقي</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>ساعات الوقت المتبقي</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>دقائق الوقت المتبقي</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>التقويم، من %1 إلى %2</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>أسبوع %1</translation>
    </message>
    <message>
        <source>, today in %1</source>
        <translation>، اليوم في %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source>event planner</source>
        <translation>مخطط الأحداث</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>شريط اليوم، %1</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>شريط اليوم، %1، يوم مدته %2</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>أحداث التقويم</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>متابعة %1</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>متابعة %1، لا حدث قادم</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>متابعة %1، وهو غير موجود</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>متابعة %1، وتتعذر قراءته</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv: خيار غير معروف &apos;%1&apos; (انظر orv --help)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv: الخيار &apos;%1&apos; يحتاج إلى قيمة (انظر orv --help)</translation>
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
        <translation>الاستخدام: orv [ملف]
           orv ملف.ics
           orv --help | --version
           orv --follow مسار | --unfollow
ساعة Veldor &amp; Mar Tesa: الوقت المحلي لمدينتين وتقويم لأسبوعين ومخطط أحداث
في نافذة صغيرة واحدة. تحفظ إعداداتها (ORV122-setting.ini) وحدث المخطط
وسجل القيود في الدليل الحالي.

  ملف        يظهر في عنوان النافذة بوصفه المستند المفتوح؛ لا يُقرأ منه شيء
  ملف.ics    ملف تقويم (اسمه ينتهي بـ .ics، أو يبدأ بـ BEGIN:VCALENDAR):
             يصبح أول حدث فيه حدث المخطط؛ وإن كانت ساعة تعمل في هذا الدليل
             من قبل، فتتسلم تلك الساعة الملف وتظهر في المقدمة
  --follow   مسار: ملف تقويم أو مجلد ملفات تقويم يتابعه المخطط: يعرض الحدث
             الجاري أو التالي وينتقل إلى ما بعده من تلقاء نفسه، حتى بعد إعادة
             التشغيل؛ وإن كانت ساعة تعمل في هذا الدليل من قبل، فهي التي تتابعه
  --unfollow أوقف متابعة التقويم
  --help     اطبع هذه المساعدة واخرج
  --version  اطبع رقم الإصدار واخرج

تُمرَّر خيارات Qt وهي ‎-platform NAME و‎-platformtheme NAME
و‎-platformpluginpath PATH و‎-plugin NAME و‎-session ID و‎-style NAME
و‎-stylesheet FILE و‎-reverse إلى Qt. راجع orv(1).
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv: لا يُستخدم الخيار &apos;%1&apos; مع &apos;--unfollow&apos; (انظر orv --help)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>بعد دقيقة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>بعد %n دقيقة</numerusform>
            <numerusform>بعد %n دقيقة</numerusform>
            <numerusform>بعد %n دقيقتين</numerusform>
            <numerusform>بعد %n دقائق</numerusform>
            <numerusform>بعد %n دقيقة</numerusform>
            <numerusform>بعد %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1: الآن</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1: بعد دقيقة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1: بعد %n دقيقة</numerusform>
            <numerusform>%1: بعد دقيقة واحدة</numerusform>
            <numerusform>%1: بعد دقيقتين</numerusform>
            <numerusform>%1: بعد %n دقائق</numerusform>
            <numerusform>%1: بعد %n دقيقة</numerusform>
            <numerusform>%1: بعد %n دقيقة</numerusform>
        </translation>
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
    <name>SettingsDialog</name>
    <message>
        <source>may not be empty</source>
        <translation>لا يجوز أن يكون فارغًا</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>لا يجوز أن يحتوي على علامة اقتباس مزدوجة (&quot;)</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>لا يجوز أن يحتوي على نهاية سطر</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>طويل جدًا: %1 بايت، والحد الأقصى %2</translation>
    </message>
    <message>
        <source> h</source>
        <translation> ساعة</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>إعدادات ORV</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>تتبع الإزاحات الثابتة التوقيت الصيفي وفق قاعدة الولايات المتحدة: من الأحد الثاني من مارس إلى الأحد الأول من نوفمبر.</translation>
    </message>
    <message>
        <source>City %1</source>
        <translation>المدينة %1</translation>
    </message>
    <message>
        <source>City &amp;%1</source>
        <translation>المدينة &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;الاسم:</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>اسم %1</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>&amp;مختصر:</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>الاسم المختصر لـ %1</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>&amp;حسب المنطقة الزمنية</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1 تتبع منطقة زمنية</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>مدينة أو بلد أو منطقة زمنية</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;بحث:</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>البحث عن منطقة زمنية لـ %1</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>المناطق الزمنية لـ %1</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>&amp;إزاحات ثابتة</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1 تستخدم إزاحات ثابتة</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>إزاحة &amp;قياسية:</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>الإزاحة القياسية لـ %1 بالساعات</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>إزاحة &amp;صيفية:</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>الإزاحة الصيفية لـ %1 بالساعات</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>&amp;دوام العمل:</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>بداية ساعات العمل في %1</translation>
    </message>
    <message>
        <source>to</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>نهاية ساعات العمل في %1</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>%1 تعمل يوم %2</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>يجب أن تنتهي ساعات العمل بعد أن تبدأ</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>اختر يوم عمل واحدًا على الأقل</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>&amp;وضع الوقت الحقيقي: إعادة رسم كل شيء كل 100 ملّي ثانية</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>إظهار &amp;عدادات الرسم</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>&amp;كتابة سجل القيود</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>إظهار &amp;شريط اليوم</translation>
    </message>
    <message>
        <source> s</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>Record &amp;interval:</source>
        <translation>&amp;فاصل التسجيل:</translation>
    </message>
    <message>
        <source>Record interval in seconds</source>
        <translation>فاصل التسجيل بالثواني</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> ك.ب</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>&amp;سعة السجل القصوى:</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>حد حجم سجل القيود بالكيلوبايت</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>ar_AE</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>الإزاحة القياسية:
اكتب عدد الساعات من %1 إلى %2، مثل %3</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>الإزاحة الصيفية:
اكتب عدد الساعات من %1 إلى %2، مثل %3</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>فاصل التسجيل:
اكتب عددًا صحيحًا من الثواني من %1 إلى %2</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>سعة السجل القصوى:
اكتب عددًا صحيحًا من الكيلوبايتات من %1 إلى %2</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>اختر منطقة زمنية من القائمة.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>المنطقة الزمنية «%1» غير معروفة:
اختر واحدة من القائمة.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>المختارة: %1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>الوقت المحلي الآن: %1:%2  %3/%4  %5  %6</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>Sunday</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>الإثنين</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>January</source>
        <translation>يناير</translation>
    </message>
    <message>
        <source>February</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <source>March</source>
        <translation>مارس</translation>
    </message>
    <message>
        <source>April</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <source>June</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <source>July</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <source>August</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <source>September</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <source>October</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <source>November</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ديسمبر</translation>
    </message>
    <message>
        <source>%1: from %2, %3, to %4, %5</source>
        <translation>%1: من %2، %3، إلى %4، %5</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>سالب %1</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 إلى %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 إلى %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation>، و </translation>
    </message>
    <message>
        <source>not working</source>
        <translation>لا عمل</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>العمل %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>لا ساعات عمل مشتركة</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>كلاهما في العمل %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2، %3</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>يوم واحد</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومان</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>ساعة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>دقيقة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 من %2 إلى %3</translation>
    </message>
    <message>
        <source>untitled event</source>
        <translation>حدث بلا عنوان</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>ar</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a weekday and a time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>parts of a duration</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two cities</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>calendar events</comment>
        <translation>%1؛ %2</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Cannot open the file %1.</source>
        <translation>تعذّر فتح الملف %1.</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>تعذّر حفظ الملف %1.</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>المنطقة الزمنية «%1» غير معروفة؛ «%2» تستخدم إزاحاتها الثابتة</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>النص «%1» في سطر «%2» غير مفهوم ويُتجاهل</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>تعذّرت الكتابة في ملف الإعدادات %1</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>تعذّر حفظ بيانات محاكاة الوقت</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>خطأ في ملف تسجيل الوقت</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>خطأ داخلي</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1: ليس ملفًا عاديًا</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>التوقيت الشرقي (معظم المناطق)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>التوقيت المركزي (معظم المناطق)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>التوقيت الجبلي (معظم المناطق)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>توقيت المحيط الهادئ</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>ألاسكا (معظم المناطق)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>هاواي</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>توقيت المحيط الهادئ - BC (معظم المناطق)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>نيو ساوث ويلز (معظم المناطق)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>فيكتوريا</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>كوينزلاند (معظم المناطق)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>جنوب أستراليا</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>غرب أستراليا (معظم المناطق)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>تسمانيا</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>الإقليم الشمالي</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - منطقة موسكو</translation>
    </message>
    <message>
        <source>Central Mexico</source>
        <translation>وسط المكسيك</translation>
    </message>
    <message>
        <source>Spain (mainland)</source>
        <translation>إسبانيا (البر الرئيسي)</translation>
    </message>
    <message>
        <source>Portugal (mainland)</source>
        <translation>البرتغال (البر الرئيسي)</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>توقيت بكين</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>معظم أوكرانيا</translation>
    </message>
</context>
</TS>

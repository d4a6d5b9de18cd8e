<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BandText</name>
    <message>
        <source>Sun</source>
        <extracomment>Sunday, painted beside a clock&apos;s date, above the calendar&apos;s first column and in the planner. At most 33 pixels wide in the clock&apos;s 16-pixel font, 38 pixels in the 15-pixel font of the calendar and planner.</extracomment>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Monday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Sa</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>d</source>
        <extracomment>Days, after the number of days of the planner&apos;s duration and rest time (&quot;3 d 4:05&quot;): the language&apos;s one-letter (or one-character) abbreviation for days. At most 20 pixels wide in the 15-pixel font.</extracomment>
        <translation>T</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About ORV</source>
        <translation>Über ORV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>Uhr für Veldor &amp; Mar Tesa %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>Rechtsklick oder die Menütaste bzw. Umschalt+F10 öffnet die Einstellungen, die Erinnerung, Import und Export des Termins und „Über ORV“.</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>Linksklick: einen Schritt vor. Rechtsklick: einen Schritt zurück. Taste gedrückt halten wiederholt.
Oder mit Tab zur Zahl gehen und mit Auf oder + vor, mit Ab oder - zurück schalten.</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1: der Monat, in dem der Termin beginnt, vor dem Schrägstrich und dem Tag</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1: der Tag des Monats, an dem der Termin beginnt</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1: der Wochentag, an dem der Termin beginnt</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1: die Stunde, in der der Termin beginnt</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1: die Minute, in der der Termin beginnt</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1: in Klammern der Tag des Monats, an dem der Termin endet; grau, solange es der Tag des Beginns ist</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1: die Stunde, in der der Termin endet</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1: die Minute, in der der Termin endet</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>Dauer des Termins: ganze Tage, grau, wenn es keine gibt</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>Dauer des Termins: Stunden</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>Dauer des Termins: Minuten</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>Restzeit bis zum Beginn des Termins: ganze Tage, grau, wenn es keine gibt</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>Restzeit bis zum Beginn des Termins: Stunden</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>Restzeit bis zum Beginn des Termins: Minuten</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1: das Jahr, in dem der Termin beginnt, grau, solange es dort das laufende Jahr ist. Es ändert sich mit dem Monat.</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>Klicken Sie auf eine Zahl des Planers, um sie zu ändern. Für die Einstellungen und die übrigen Befehle außerhalb des Planers rechtsklicken oder die Menütaste bzw. Umschalt+F10 drücken.</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>Das Mausrad über dem Kalender sowie Auf und Ab blättern wochenweise; die Leertaste kehrt zu dieser Woche zurück.</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>Das Jahr des ersten gezeigten Tages</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>Das Jahr, in dem die zwei Wochen enden; die Linie zeigt, wo es beginnt</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>Heute in %1 (grün, von oben rechts) und in %2 (cyan, von unten links)</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>Heute in %1 (die grüne Tönung, von der oberen rechten Ecke)</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>Heute in %1 (die cyanfarbene Tönung, von der unteren linken Ecke)</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>Mitternacht in %1: die Tönung wandert zum neuen Tag</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>%1/ vor dem Tag ist sein Monat</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>Beide bei der Arbeit</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>Klicken verlegt den Beginn des Termins auf diese Stunde; das Mausrad zeigt den Tag davor oder danach.</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>%1 kann nicht gefolgt werden: Eine Kalenderdatei oder ein Ordner, dessen Name einen Zeilenumbruch enthält, lässt sich nicht in den Einstellungen speichern.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>&amp;About ORV…</source>
        <translation>&amp;Über ORV…</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>Zu &amp;Beginn</translation>
    </message>
    <message>
        <source>&amp;5 minutes before</source>
        <translation>&amp;5 Minuten vorher</translation>
    </message>
    <message>
        <source>1&amp;0 minutes before</source>
        <translation>1&amp;0 Minuten vorher</translation>
    </message>
    <message>
        <source>&amp;15 minutes before</source>
        <translation>&amp;15 Minuten vorher</translation>
    </message>
    <message>
        <source>&amp;30 minutes before</source>
        <translation>&amp;30 Minuten vorher</translation>
    </message>
    <message>
        <source>&amp;60 minutes before</source>
        <translation>&amp;60 Minuten vorher</translation>
    </message>
    <message>
        <source>&amp;Export event…</source>
        <translation>Termin e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Import event…</source>
        <translation>Termin &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>E&amp;rinnerung</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>Kalender &amp;folgen…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>Folgen &amp;beenden</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>Folgt: %1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>Folgt: %1, kein kommender Termin</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>Folgt: %1 fehlt</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>Folgt: %1 ist nicht lesbar</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>Import nicht möglich für %1: größer als 1 MB.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>Import nicht möglich für %1: keine Kalenderdatei.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>Import nicht möglich für %1: unvollständig oder beschädigt.</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>Import nicht möglich für %1: kein Termin enthalten.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>Import nicht möglich für %1: der Termin hat keinen gültigen Beginn.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>Import nicht möglich für %1: die Zeitzone %2 des Termins ist unbekannt.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>Import nicht möglich für %1: der Termin endet vor seinem Beginn.</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>Import nicht möglich für %1: nicht lesbar.</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>die Datei %1</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>Termin exportieren</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Kalenderdateien (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>Der Termin kann nicht in %1 exportiert werden.</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>Termin importieren</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>Kalenderdateien (*.ics *.ical);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>die abgelegten Kalenderdaten</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>Import nicht möglich für %1: Der Termin liegt außerhalb der Jahre 1970 bis 2106, die der Planer speichern kann.</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>Import nicht möglich für %1: Die Auswertung dauert zu lange.</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>Kalender folgen</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>Eine Kalenderdatei (.ics) oder ein Ordner mit Kalenderdateien, wie ihn ein Synchronisierer für ein Konto anlegt. Der Planer zeigt dann dessen aktuellen oder nächsten Termin.</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>&amp;Datei…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>&amp;Ordner…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>%1, Startmonat</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>%1, Starttag</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>%1, Startwochentag</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>%1, Startstunde</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>%1, Startminute</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>%1, Endtag</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>%1, Endstunde</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>%1, Endminute</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>Dauer, Tage</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>Dauer, Stunden</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>Dauer, Minuten</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>Restzeit, Tage</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>Restzeit, Stunden</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>Restzeit, Minuten</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>Kalender, %1 bis %2</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>Woche vom %1</translation>
    </message>
    <message>
        <source>, today in %1</source>
        <translation>, heute in %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>event planner</source>
        <translation>Terminplaner</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>Tagesleiste, %1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>Tagesleiste, %1, ein Tag von %2</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>Kalendertermine</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>folgt %1</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>folgt %1, kein kommender Termin</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>folgt %1, das fehlt</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>folgt %1, das nicht lesbar ist</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv: unbekannte Option „%1“ (siehe orv --help)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv: Option „%1“ braucht einen Wert (siehe orv --help)</translation>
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
        <translation>Aufruf: orv [DATEI]
        orv DATEI.ics
        orv --help | --version
        orv --follow PFAD | --unfollow
Uhr für Veldor &amp; Mar Tesa: die Ortszeit zweier Städte, ein Kalender über zwei
Wochen und ein Terminplaner in einem kleinen Fenster. Die Einstellungen
(ORV122-setting.ini), den Termin des Planers und das Aufzeichnungsprotokoll
legt sie im aktuellen Verzeichnis ab.

  DATEI      im Fenstertitel als offenes Dokument genannt; gelesen wird nichts
             daraus
  DATEI.ics  eine Kalenderdatei (Endung .ics oder Beginn mit BEGIN:VCALENDAR):
             ihr erster Termin wird der Termin des Planers; läuft in diesem
             Verzeichnis schon eine Uhr, übernimmt diese die Datei und kommt
             nach vorn
  --follow   PFAD: eine Kalenderdatei oder ein Ordner mit Kalenderdateien, dem
             der Planer folgt: er zeigt den aktuellen oder nächsten Termin und
             geht von selbst weiter, auch nach einem Neustart; läuft in diesem
             Verzeichnis schon eine Uhr, übernimmt diese
  --unfollow dem Kalender nicht mehr folgen
  --help     diese Hilfe ausgeben und beenden
  --version  die Version ausgeben und beenden

Die Optionen von Qt -platform NAME, -platformtheme NAME, -platformpluginpath
PFAD, -plugin NAME, -session ID, -style NAME, -stylesheet DATEI und -reverse
werden an Qt weitergereicht. Siehe orv(1).
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv: Option „%1“ schließt „--unfollow“ aus (siehe orv --help)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>in 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>in %n Minute</numerusform>
            <numerusform>in %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 beginnt jetzt</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1 in 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1 in %n Minute</numerusform>
            <numerusform>%1 in %n Minuten</numerusform>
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
        <translation>darf nicht leer sein</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>darf kein doppeltes Anführungszeichen (&quot;) enthalten</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>darf keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>zu lang: %1 Bytes, höchstens %2</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>ORV-Einstellungen</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>Feste Verschiebungen folgen der Sommerzeitregel der Vereinigten Staaten: vom zweiten Sonntag im März bis zum ersten Sonntag im November.</translation>
    </message>
    <message>
        <source>City %1</source>
        <translation>Stadt %1</translation>
    </message>
    <message>
        <source>City &amp;%1</source>
        <translation>Stadt &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>&amp;Kurzname:</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>&amp;Zeitzone</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>Stadt, Land oder Zone</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>&amp;Feste Verschiebungen</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>Standard&amp;verschiebung:</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>So&amp;mmerzeitverschiebung:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>&amp;Echtzeitmodus: alle 100 ms alles neu zeichnen</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>Zeichenzä&amp;hler anzeigen</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>Aufzeichnungs&amp;protokoll schreiben</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Record &amp;interval:</source>
        <translation>Aufzeichnungs&amp;intervall:</translation>
    </message>
    <message>
        <source>Record interval in seconds</source>
        <translation>Aufzeichnungsintervall in Sekunden</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>Protokoll-Höchst&amp;größe:</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>Höchstgröße des Aufzeichnungsprotokolls in Kilobyte</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>Wählen Sie eine Zeitzone aus der Liste.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>Die Zeitzone „%1“ ist unbekannt:
wählen Sie eine aus der Liste.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>Ortszeit jetzt: %1:%2  %3/%4  %5  %6</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>&amp;Arbeitszeit:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>die Arbeitszeit muss nach ihrem Beginn enden</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>wählen Sie mindestens einen Arbeitstag</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>&amp;Tagesleiste anzeigen</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Name von %1</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>Kurzname von %1</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1 folgt einer Zeitzone</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>Zeitzonensuche für %1</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>Zeitzonen für %1</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1 nutzt feste Verschiebungen</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>Standardverschiebung von %1 in Stunden</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>Sommerzeitverschiebung von %1 in Stunden</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>Beginn der Arbeitszeit in %1</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>Ende der Arbeitszeit in %1</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>%1 arbeitet am %2</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>Standardverschiebung:
Stunden von %1 bis %2 eingeben, etwa %3</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>Sommerzeitverschiebung:
Stunden von %1 bis %2 eingeben, etwa %3</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>Aufzeichnungsintervall:
ganze Sekunden von %1 bis %2 eingeben</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>Protokoll-Höchstgröße:
ganze Kilobyte von %1 bis %2 eingeben</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>%1: from %2, %3, to %4, %5</source>
        <translation>%1: von %2, %3, bis %4, %5</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>von %1 bis %2 Uhr</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>not working</source>
        <translation>arbeitsfrei</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>Arbeitszeit %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>keine gemeinsame Arbeitszeit</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>gemeinsame Arbeitszeit %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 von %2 bis %3 Uhr</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 von %2 bis %3 Uhr</translation>
    </message>
    <message>
        <source>untitled event</source>
        <translation>Termin ohne Titel</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>de</translation>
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
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>Zeitzone „%1“ ist unbekannt; „%2“ nutzt die festen Verschiebungen</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>der Text „%1“ in der Zeile von „%2“ ist unverständlich und wird übergangen</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>die Einstellungsdatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>die Daten der Zeitsimulation können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>Fehler in der Aufzeichnungsdatei</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>interner Fehler</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1: keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>Östliche Zeit (größter Teil)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>Zentrale Zeit (größter Teil)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>Gebirgszeit (größter Teil)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>Pazifische Zeit</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>Alaska (größter Teil)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Hawaii</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>Pazifische Zeit - BC (größter Teil)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>New South Wales (größter Teil)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>Queensland (größter Teil)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>Südaustralien</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>Westaustralien (größter Teil)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>Tasmanien</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>Northern Territory</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - Region Moskau</translation>
    </message>
    <message>
        <source>Central Mexico</source>
        <translation>Zentralmexiko</translation>
    </message>
    <message>
        <source>Spain (mainland)</source>
        <translation>Spanien (Festland)</translation>
    </message>
    <message>
        <source>Portugal (mainland)</source>
        <translation>Portugal (Festland)</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>Pekinger Zeit</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>größter Teil der Ukraine</translation>
    </message>
</context>
</TS>

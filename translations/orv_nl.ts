<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>BandText</name>
    <message>
        <source>Sun</source>
        <extracomment>Sunday, painted beside a clock&apos;s date, above the calendar&apos;s first column and in the planner. At most 33 pixels wide in the clock&apos;s 16-pixel font, 38 pixels in the 15-pixel font of the calendar and planner.</extracomment>
        <translation>zo</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Monday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>di</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>do</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>za</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>duur</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>resterende tijd</translation>
    </message>
    <message>
        <source>d</source>
        <extracomment>Days, after the number of days of the planner&apos;s duration and rest time (&quot;3 d 4:05&quot;): the language&apos;s one-letter (or one-character) abbreviation for days. At most 20 pixels wide in the 15-pixel font.</extracomment>
        <translation>d</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About ORV</source>
        <translation>Over ORV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>Klok voor Veldor &amp; Mar Tesa %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>Klik met de rechtermuisknop, of druk op de menutoets of Shift+F10, voor de instellingen, de herinnering, het importeren en exporteren van de afspraak en Over ORV.</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>Linksklik: een stap vooruit. Rechtsklik: een stap terug. Houd de knop ingedrukt om te herhalen.
Of ga met Tab naar het getal en druk op Omhoog of + om vooruit te gaan, op Omlaag of - om terug te gaan.</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1: de maand waarin de afspraak begint, vóór de schuine streep en de dag</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1: de dag van de maand waarop de afspraak begint</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1: de weekdag waarop de afspraak begint</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1: het uur waarin de afspraak begint</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1: de minuut waarin de afspraak begint</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1: tussen haakjes de dag van de maand waarop de afspraak eindigt; grijs zolang het de dag is waarop hij begint</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1: het uur waarin de afspraak eindigt</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1: de minuut waarin de afspraak eindigt</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>Duur van de afspraak: hele dagen, grijs als er geen zijn</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>Duur van de afspraak: uren</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>Duur van de afspraak: minuten</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>Resterende tijd tot de afspraak begint: hele dagen, grijs als er geen zijn</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>Resterende tijd tot de afspraak begint: uren</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>Resterende tijd tot de afspraak begint: minuten</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1: het jaar waarin de afspraak begint, grijs zolang het daar het lopende jaar is. Het verandert mee met de maand.</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>Klik op een getal van de planner om het te wijzigen. Voor de instellingen en de andere opdrachten klikt u met de rechtermuisknop buiten de planner, of drukt u op de menutoets of Shift+F10.</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>Het muiswiel boven de kalender en Omhoog en Omlaag schuiven hem per week; Spatie gaat terug naar deze week.</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>Het jaar van de eerste getoonde dag</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>Het jaar waarin de twee weken eindigen; de lijn geeft aan waar het begint</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>Vandaag in zowel %1 (groen, van rechtsboven) als %2 (cyaan, van linksonder)</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>Vandaag in %1 (de groene tint, vanuit de hoek rechtsboven)</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>Vandaag in %1 (de cyaan tint, vanuit de hoek linksonder)</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>Middernacht in %1: de tint schuift naar de nieuwe dag</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>%1/ vóór de dag is de maand</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>Allebei aan het werk</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>Klik om het begin van de afspraak naar dit uur te verplaatsen; het muiswiel toont de dag ervoor of erna.</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>%1 kan niet worden gevolgd: een agendabestand of -map met een regeleinde in de naam kan niet in de instellingen worden bewaard.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Uit</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>Bij het &amp;begin</translation>
    </message>
    <message>
        <source>&amp;5 minutes before</source>
        <translation>&amp;5 minuten vooraf</translation>
    </message>
    <message>
        <source>1&amp;0 minutes before</source>
        <translation>1&amp;0 minuten vooraf</translation>
    </message>
    <message>
        <source>&amp;15 minutes before</source>
        <translation>&amp;15 minuten vooraf</translation>
    </message>
    <message>
        <source>&amp;30 minutes before</source>
        <translation>&amp;30 minuten vooraf</translation>
    </message>
    <message>
        <source>&amp;60 minutes before</source>
        <translation>&amp;60 minuten vooraf</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Instellingen…</translation>
    </message>
    <message>
        <source>&amp;Export event…</source>
        <translation>Afspraak &amp;exporteren…</translation>
    </message>
    <message>
        <source>&amp;Import event…</source>
        <translation>Afspraak i&amp;mporteren…</translation>
    </message>
    <message>
        <source>&amp;About ORV…</source>
        <translation>&amp;Over ORV…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>&amp;Herinnering</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>Agenda &amp;volgen…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>Volgen &amp;stoppen</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>Volgt: %1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>Volgt: %1, geen komende afspraak</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>Volgt: %1 ontbreekt</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>Volgt: %1 is onleesbaar</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>Kan %1 niet importeren: groter dan 1 MB.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>Kan %1 niet importeren: geen kalendergegevens.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>Kan %1 niet importeren: afgebroken of beschadigd.</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>Kan %1 niet importeren: er staat geen afspraak in.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>Kan %1 niet importeren: de afspraak heeft geen geldig begin.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>Kan %1 niet importeren: de tijdzone %2 van de afspraak is onbekend.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>Kan %1 niet importeren: de afspraak eindigt voordat hij begint.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>Kan %1 niet importeren: de afspraak valt buiten de jaren 1970 tot 2106 die de planner kan bewaren.</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>Kan %1 niet importeren: het uitrekenen duurt te lang.</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>Kan %1 niet importeren: niet leesbaar.</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>het bestand %1</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>Afspraak exporteren</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Kalenderbestanden (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>Kan de afspraak niet naar %1 exporteren.</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>Afspraak importeren</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>Kalenderbestanden (*.ics *.ical);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>de gesleepte kalendergegevens</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>Agenda volgen</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>Een agendabestand (.ics), of een map met agendabestanden zoals een synchronisatieprogramma die voor een account bijhoudt. De planner toont dan de huidige of volgende afspraak daaruit.</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>&amp;Bestand…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>&amp;Map…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>klok</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>%1, beginmaand</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>%1, begindag</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>%1, beginweekdag</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>%1, beginuur</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>%1, beginminuut</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>%1, einddag</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>%1, einduur</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>%1, eindminuut</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>duur, dagen</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>duur, uren</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>duur, minuten</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>resterende tijd, dagen</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>resterende tijd, uren</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>resterende tijd, minuten</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>kalender, %1 tot %2</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>week van %1</translation>
    </message>
    <message>
        <source>, today in %1</source>
        <translation>, vandaag in %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>event planner</source>
        <translation>afsprakenplanner</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>dagstrook, %1</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>dagstrook, %1, een dag van %2</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duur</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>resterende tijd</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>agenda-afspraken</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>volgt %1</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>volgt %1, geen komende afspraak</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>volgt %1, dat ontbreekt</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>volgt %1, dat onleesbaar is</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv: onbekende optie ‘%1’ (zie orv --help)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv: optie ‘%1’ vereist een waarde (zie orv --help)</translation>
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
        <translation>Gebruik: orv [BESTAND]
         orv BESTAND.ics
         orv --help | --version
         orv --follow PAD | --unfollow
Klok voor Veldor &amp; Mar Tesa: de lokale tijd van twee steden, een kalender van
twee weken en een afsprakenplanner in één klein venster. De klok bewaart zijn
instellingen (ORV122-setting.ini), de afspraak van de planner en zijn
registratielogboek in de huidige map.

  BESTAND      in de venstertitel genoemd als geopend document; er wordt niets
               uit gelezen
  BESTAND.ics  een kalenderbestand (met de naam .ics, of beginnend met
               BEGIN:VCALENDAR): de eerste afspraak erin wordt de afspraak van
               de planner; draait er in deze map al een klok, dan neemt die
               klok het bestand over en komt die naar voren
  --follow     PAD: een agendabestand, of een map met agendabestanden, die de
               planner volgt: hij toont de huidige of volgende afspraak en gaat
               vanzelf door naar de volgende, ook na een herstart; draait er in
               deze map al een klok, dan volgt die het
  --unfollow   de agenda niet meer volgen
  --help       deze hulp tonen en afsluiten
  --version    de versie tonen en afsluiten

De Qt-opties -platform NAAM, -platformtheme NAAM, -platformpluginpath PAD,
-plugin NAAM, -session ID, -style NAAM, -stylesheet BESTAND en -reverse worden
aan Qt doorgegeven. Zie orv(1).
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv: optie ‘%1’ sluit ‘--unfollow’ uit (zie orv --help)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>over 1 minuut</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>over %n minuut</numerusform>
            <numerusform>over %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 begint nu</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1 over 1 minuut</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1 over %n minuut</numerusform>
            <numerusform>%1 over %n minuten</numerusform>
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
        <translation>mag niet leeg zijn</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>mag geen dubbel aanhalingsteken (&quot;) bevatten</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>mag geen regeleinde bevatten</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>te lang: %1 bytes, hoogstens %2</translation>
    </message>
    <message>
        <source> h</source>
        <translation> u</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>ORV-instellingen</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>Vaste afwijkingen volgen de zomertijdregel van de Verenigde Staten: van de tweede zondag van maart tot de eerste zondag van november.</translation>
    </message>
    <message>
        <source>City %1</source>
        <translation>Stad %1</translation>
    </message>
    <message>
        <source>City &amp;%1</source>
        <translation>Stad &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Naam van %1</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>&amp;Korte naam:</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>Korte naam van %1</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>&amp;Tijdzone</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1 volgt een tijdzone</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>stad, land of zone</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>Tijdzone zoeken voor %1</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>Tijdzones voor %1</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>&amp;Vaste afwijkingen</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1 gebruikt vaste afwijkingen</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>&amp;Standaardafwijking:</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>Standaardafwijking van %1 in uren</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>Zo&amp;merafwijking:</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>Zomerafwijking van %1 in uren</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>&amp;Werktijden:</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>Begin van de werktijd van %1</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>Einde van de werktijd van %1</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>%1 werkt op %2</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>de werktijd moet na het begin eindigen</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>kies minstens één werkdag</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>&amp;Realtimemodus: alles elke 100 ms opnieuw tekenen</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>Tekentellers t&amp;onen</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>Registratie&amp;logboek bijhouden</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>&amp;Dagstrook tonen</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Record &amp;interval:</source>
        <translation>Registratie&amp;interval:</translation>
    </message>
    <message>
        <source>Record interval in seconds</source>
        <translation>Registratie-interval in seconden</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> kB</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>Maximale &amp;grootte van het logboek:</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>Maximale grootte van het registratielogboek in kilobytes</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>nl</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>Standaardafwijking:
typ uren van %1 tot %2, bijvoorbeeld %3</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>Zomerafwijking:
typ uren van %1 tot %2, bijvoorbeeld %3</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>Registratie-interval:
typ hele seconden van %1 tot %2</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>Maximale grootte van het logboek:
typ hele kilobytes van %1 tot %2</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>Kies een tijdzone uit de lijst.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>De tijdzone ‘%1’ is onbekend:
kies er een uit de lijst.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Gekozen: %1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>Lokale tijd nu: %1:%2  %3/%4  %5  %6</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
    <message>
        <source>%1: from %2, %3, to %4, %5</source>
        <translation>%1: van %2, %3, tot %4, %5</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>min %1</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 van %2 tot %3 uur</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>van %1 tot %2 uur</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>not working</source>
        <translation>werkt niet</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>werkt %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>geen uren waarop beiden werken</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>beiden aan het werk %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 van %2 tot %3</translation>
    </message>
    <message>
        <source>untitled event</source>
        <translation>afspraak zonder titel</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>nl</translation>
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
        <translation>Kan het bestand %1 niet openen.</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>Kan het bestand %1 niet opslaan.</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>tijdzone ‘%1’ is onbekend; ‘%2’ gebruikt de vaste afwijkingen</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>de tekst ‘%1’ op de regel van ‘%2’ wordt niet begrepen en genegeerd</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>het instellingenbestand %1 kan niet worden geschreven</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>de gegevens van de tijdsimulatie kunnen niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>Fout in registratiebestand</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>interne fout</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1: geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>Eastern-tijd (grootste deel)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>Central-tijd (grootste deel)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>Mountain-tijd (grootste deel)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>Pacific-tijd</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>Alaska (grootste deel)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Hawaï</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>Pacific-tijd - BC (grootste deel)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>Nieuw-Zuid-Wales (grootste deel)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>Queensland (grootste deel)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>Zuid-Australië</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>West-Australië (grootste deel)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>Tasmanië</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>Noordelijk Territorium</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - regio Moskou</translation>
    </message>
    <message>
        <source>Central Mexico</source>
        <translation>Midden-Mexico</translation>
    </message>
    <message>
        <source>Spain (mainland)</source>
        <translation>Spanje (vasteland)</translation>
    </message>
    <message>
        <source>Portugal (mainland)</source>
        <translation>Portugal (vasteland)</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>Pekingtijd</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>grootste deel van Oekraïne</translation>
    </message>
</context>
</TS>

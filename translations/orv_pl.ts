<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>BandText</name>
    <message>
        <source>Sun</source>
        <extracomment>Sunday, painted beside a clock&apos;s date, above the calendar&apos;s first column and in the planner. At most 33 pixels wide in the clock&apos;s 16-pixel font, 38 pixels in the 15-pixel font of the calendar and planner.</extracomment>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Monday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>So</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>czas trwania</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>pozostało</translation>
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
        <translation>O programie ORV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>Zegar Veldor &amp; Mar Tesa %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>Kliknij prawym przyciskiem albo naciśnij klawisz menu lub Shift+F10, aby otworzyć ustawienia, przypomnienie, import i eksport wydarzenia oraz okno „O programie ORV”.</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>Lewy przycisk: krok do przodu. Prawy przycisk: krok wstecz. Przytrzymaj przycisk, aby powtarzać.
Możesz też przejść klawiszem Tab do liczby i nacisnąć strzałkę w górę lub +, aby przejść do przodu, albo strzałkę w dół lub -, aby się cofnąć.</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1: miesiąc rozpoczęcia wydarzenia, przed ukośnikiem i dniem</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1: dzień miesiąca, w którym zaczyna się wydarzenie</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1: dzień tygodnia, w którym zaczyna się wydarzenie</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1: godzina rozpoczęcia wydarzenia</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1: minuta rozpoczęcia wydarzenia</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1: w nawiasie dzień miesiąca, w którym kończy się wydarzenie; szary, dopóki jest to dzień rozpoczęcia</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1: godzina zakończenia wydarzenia</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1: minuta zakończenia wydarzenia</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>Czas trwania wydarzenia: pełne dni, szare, gdy ich nie ma</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>Czas trwania wydarzenia: godziny</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>Czas trwania wydarzenia: minuty</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>Czas do rozpoczęcia wydarzenia: pełne dni, szare, gdy ich nie ma</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>Czas do rozpoczęcia wydarzenia: godziny</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>Czas do rozpoczęcia wydarzenia: minuty</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1: rok rozpoczęcia wydarzenia, szary, dopóki jest to tam bieżący rok. Zmienia się razem z miesiącem.</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>Kliknij liczbę w planerze, aby ją zmienić. Ustawienia i pozostałe polecenia otworzysz, klikając prawym przyciskiem poza planerem albo naciskając klawisz menu lub Shift+F10.</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>Kółko myszy nad kalendarzem oraz strzałki w górę i w dół przewijają go o tydzień; spacja wraca do bieżącego tygodnia.</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>Rok pierwszego pokazanego dnia</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>Rok, w którym kończą się dwa tygodnie; linia wskazuje, gdzie się zaczyna</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>Dziś w obu miastach: %1 (zielony, od prawego górnego rogu) i %2 (cyjan, od lewego dolnego rogu)</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>Dziś w mieście %1 (zielony odcień, od prawego górnego rogu)</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>Dziś w mieście %1 (odcień cyjanu, od lewego dolnego rogu)</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>Północ w mieście %1: jego odcień przechodzi na nowy dzień</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>%1/ przed dniem to jego miesiąc</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>Wspólne godziny pracy</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>Kliknij, aby przenieść początek wydarzenia na tę godzinę; kółko myszy pokazuje dzień wcześniejszy lub następny.</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>Nie można śledzić %1: pliku lub folderu kalendarza, którego nazwa zawiera znak końca wiersza, nie da się zapisać w ustawieniach.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Wyłączone</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>W chwili &amp;rozpoczęcia</translation>
    </message>
    <message>
        <source>&amp;5 minutes before</source>
        <translation>&amp;5 minut wcześniej</translation>
    </message>
    <message>
        <source>1&amp;0 minutes before</source>
        <translation>1&amp;0 minut wcześniej</translation>
    </message>
    <message>
        <source>&amp;15 minutes before</source>
        <translation>&amp;15 minut wcześniej</translation>
    </message>
    <message>
        <source>&amp;30 minutes before</source>
        <translation>&amp;30 minut wcześniej</translation>
    </message>
    <message>
        <source>&amp;60 minutes before</source>
        <translation>&amp;60 minut wcześniej</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Ustawienia…</translation>
    </message>
    <message>
        <source>&amp;Export event…</source>
        <translation>&amp;Eksportuj wydarzenie…</translation>
    </message>
    <message>
        <source>&amp;Import event…</source>
        <translation>&amp;Importuj wydarzenie…</translation>
    </message>
    <message>
        <source>&amp;About ORV…</source>
        <translation>&amp;O programie ORV…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>&amp;Przypomnienie</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>&amp;Śledź kalendarz…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>&amp;Zakończ śledzenie</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>Śledzony: %1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>Śledzony: %1, brak nadchodzących wydarzeń</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>Śledzony: %1 nie istnieje</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>Śledzony: %1 nie daje się odczytać</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>Nie można zaimportować %1: rozmiar przekracza 1 MB.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>Nie można zaimportować %1: to nie jest plik kalendarza.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>Nie można zaimportować %1: dane są niekompletne lub uszkodzone.</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>Nie można zaimportować %1: brak wydarzenia.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>Nie można zaimportować %1: wydarzenie nie ma prawidłowego początku.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>Nie można zaimportować %1: strefa czasowa wydarzenia %2 jest nieznana.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>Nie można zaimportować %1: wydarzenie kończy się przed rozpoczęciem.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>Nie można zaimportować %1: wydarzenie wypada poza lata 1970–2106, które planer może przechować.</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>Nie można zaimportować %1: analiza trwa zbyt długo.</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>Nie można zaimportować %1: nie da się odczytać danych.</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>plik %1</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>Eksportuj wydarzenie</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Pliki kalendarza (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>Nie można wyeksportować wydarzenia do pliku %1.</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>Importuj wydarzenie</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>Pliki kalendarza (*.ics *.ical);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>upuszczone dane kalendarza</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>Śledź kalendarz</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>Plik kalendarza (.ics) albo folder z plikami kalendarza, taki jak ten, który program do synchronizacji prowadzi dla konta. Planer pokazuje wtedy jego bieżące lub najbliższe wydarzenie.</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>&amp;Plik…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>&amp;Folder…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>zegar</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>%1, miesiąc rozpoczęcia</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>%1, dzień rozpoczęcia</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>%1, dzień tygodnia rozpoczęcia</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>%1, godzina rozpoczęcia</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>%1, minuta rozpoczęcia</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>%1, dzień zakończenia</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>%1, godzina zakończenia</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>%1, minuta zakończenia</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>czas trwania, dni</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>czas trwania, godziny</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>czas trwania, minuty</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>pozostało, dni</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>pozostało, godziny</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>pozostało, minuty</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>kalendarz, od %1 do %2</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>tydzień od %1</translation>
    </message>
    <message>
        <source>, today in %1</source>
        <translation>, dziś w mieście %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>event planner</source>
        <translation>planer wydarzeń</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>pasek dnia, %1</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>pasek dnia, %1, dzień w mieście %2</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>czas trwania</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>pozostało</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>wydarzenia z kalendarza</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>śledzony %1</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>śledzony %1, brak nadchodzących wydarzeń</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>śledzony %1, który nie istnieje</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>śledzony %1, którego nie da się odczytać</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv: nieznana opcja „%1” (zobacz orv --help)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv: opcja „%1” wymaga wartości (zobacz orv --help)</translation>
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
        <translation>Użycie: orv [PLIK]
        orv PLIK.ics
        orv --help | --version
        orv --follow ŚCIEŻKA | --unfollow
Zegar Veldor &amp; Mar Tesa: czas lokalny dwóch miast, kalendarz na dwa tygodnie
i planer wydarzeń w jednym małym oknie. Ustawienia (ORV122-setting.ini),
wydarzenie planera i dziennik rejestracji przechowuje w bieżącym katalogu.

  PLIK       podany w tytule okna jako otwarty dokument; nic z niego nie
             jest czytane
  PLIK.ics   plik kalendarza (z rozszerzeniem .ics lub zaczynający się od
             BEGIN:VCALENDAR): jego pierwsze wydarzenie staje się wydarzeniem
             planera; gdy w tym katalogu działa już zegar, to on przejmuje
             plik i wychodzi na pierwszy plan
  --follow   ŚCIEŻKA: plik kalendarza albo folder z plikami kalendarza, który
             śledzi planer: pokazuje bieżące lub najbliższe wydarzenie i sam
             przechodzi do następnego, także po ponownym uruchomieniu; jeśli w
             tym katalogu działa już zegar, śledzi go ten zegar
  --unfollow przestań śledzić kalendarz
  --help     wyświetla tę pomoc i kończy działanie
  --version  wyświetla wersję i kończy działanie

Opcje Qt -platform NAZWA, -platformtheme NAZWA, -platformpluginpath ŚCIEŻKA,
-plugin NAZWA, -session ID, -style NAZWA, -stylesheet PLIK i -reverse są
przekazywane do Qt. Zob. orv(1).
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv: opcja „%1” wyklucza „--unfollow” (zobacz orv --help)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>teraz</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>za minutę</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>za %n minutę</numerusform>
            <numerusform>za %n minuty</numerusform>
            <numerusform>za %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 zaczyna się teraz</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1 za 1 minutę</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1 za %n minutę</numerusform>
            <numerusform>%1 za %n minuty</numerusform>
            <numerusform>%1 za %n minut</numerusform>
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
        <translation>nie może być puste</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>nie może zawierać cudzysłowu (&quot;)</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>nie może zawierać znaku końca wiersza</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>za długie: %1 B, najwyżej %2</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>Ustawienia ORV</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>Stałe przesunięcia stosują czas letni według zasad Stanów Zjednoczonych: od drugiej niedzieli marca do pierwszej niedzieli listopada.</translation>
    </message>
    <message>
        <source>City %1</source>
        <translation>Miasto %1</translation>
    </message>
    <message>
        <source>City &amp;%1</source>
        <translation>Miasto &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1, nazwa</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>Nazwa &amp;krótka:</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>%1, nazwa krótka</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>Strefa &amp;czasowa</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1 według strefy czasowej</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>miasto, kraj lub strefa</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Szukaj:</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>%1, wyszukiwanie strefy czasowej</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>%1, strefy czasowe</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>S&amp;tałe przesunięcia</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1 według stałych przesunięć</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>&amp;Przesunięcie standardowe:</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>%1, przesunięcie standardowe w godzinach</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>Przesunięcie l&amp;etnie:</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>%1, przesunięcie letnie w godzinach</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>&amp;Godziny pracy:</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>%1, początek godzin pracy</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>%1, koniec godzin pracy</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>%1 pracuje w dniu: %2</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>godziny pracy muszą kończyć się po ich rozpoczęciu</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>wybierz co najmniej jeden dzień roboczy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>Tryb czasu &amp;rzeczywistego: odświeżaj wszystko co 100 ms</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>Pokaż &amp;liczniki rysowania</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>&amp;Zapisuj dziennik rejestracji</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>Pokaż pasek &amp;dnia</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Record &amp;interval:</source>
        <translation>&amp;Interwał rejestracji:</translation>
    </message>
    <message>
        <source>Record interval in seconds</source>
        <translation>Interwał rejestracji w sekundach</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>&amp;Maks. rozmiar dziennika:</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>Maksymalny rozmiar dziennika rejestracji w kilobajtach</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>pl</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>Przesunięcie standardowe:
wpisz liczbę godzin od %1 do %2, np. %3</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>Przesunięcie letnie:
wpisz liczbę godzin od %1 do %2, np. %3</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>Interwał rejestracji:
wpisz całkowitą liczbę sekund od %1 do %2</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>Maks. rozmiar dziennika:
wpisz całkowitą liczbę kilobajtów od %1 do %2</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>Wybierz strefę czasową z listy.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>Strefa czasowa „%1” jest nieznana:
wybierz strefę z listy.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Wybrano: %1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>Czas lokalny teraz: %1:%2  %3/%4  %5  %6</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>Sunday</source>
        <translation>niedziela</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>January</source>
        <translation>styczeń</translation>
    </message>
    <message>
        <source>February</source>
        <translation>luty</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzec</translation>
    </message>
    <message>
        <source>April</source>
        <translation>kwiecień</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>czerwiec</translation>
    </message>
    <message>
        <source>July</source>
        <translation>lipiec</translation>
    </message>
    <message>
        <source>August</source>
        <translation>sierpień</translation>
    </message>
    <message>
        <source>September</source>
        <translation>wrzesień</translation>
    </message>
    <message>
        <source>October</source>
        <translation>październik</translation>
    </message>
    <message>
        <source>November</source>
        <translation>listopad</translation>
    </message>
    <message>
        <source>December</source>
        <translation>grudzień</translation>
    </message>
    <message>
        <source>%1: from %2, %3, to %4, %5</source>
        <translation>%1: od %2, %3, do %4, %5</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 od %2 do %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>not working</source>
        <translation>nie pracuje</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>w pracy %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>brak wspólnych godzin pracy</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>wspólne godziny pracy %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuta</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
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
        <translation>wydarzenie bez tytułu</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>pl</translation>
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
        <translation>Nie można otworzyć pliku %1.</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>strefa czasowa „%1” jest nieznana; „%2” używa stałych przesunięć</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>tekst „%1” w wierszu „%2” jest niezrozumiały i zostaje pominięty</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>nie można zapisać pliku ustawień %1</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>nie można zapisać danych symulacji czasu</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>Błąd pliku rejestracji czasu</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>błąd wewnętrzny</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1: to nie jest zwykły plik</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>czas wschodni (większość obszaru)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>czas centralny (większość obszaru)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>czas górski (większość obszaru)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>czas pacyficzny</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>Alaska (większość obszaru)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Hawaje</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>czas pacyficzny - BC (większość obszaru)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>Nowa Południowa Walia (większość obszaru)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>Wiktoria</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>Queensland (większość obszaru)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>Australia Południowa</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>Australia Zachodnia (większość obszaru)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>Tasmania</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>Terytorium Północne</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - okolice Moskwy</translation>
    </message>
    <message>
        <source>Central Mexico</source>
        <translation>Meksyk Środkowy</translation>
    </message>
    <message>
        <source>Spain (mainland)</source>
        <translation>Hiszpania (część kontynentalna)</translation>
    </message>
    <message>
        <source>Portugal (mainland)</source>
        <translation>Portugalia (część kontynentalna)</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>czas pekiński</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>większość Ukrainy</translation>
    </message>
</context>
</TS>

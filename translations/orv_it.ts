<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BandText</name>
    <message>
        <source>Sun</source>
        <extracomment>Sunday, painted beside a clock&apos;s date, above the calendar&apos;s first column and in the planner. At most 33 pixels wide in the clock&apos;s 16-pixel font, 38 pixels in the 15-pixel font of the calendar and planner.</extracomment>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Monday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>sab</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>durata</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>tempo residuo</translation>
    </message>
    <message>
        <source>d</source>
        <extracomment>Days, after the number of days of the planner&apos;s duration and rest time (&quot;3 d 4:05&quot;): the language&apos;s one-letter (or one-character) abbreviation for days. At most 20 pixels wide in the 15-pixel font.</extracomment>
        <translation>g</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About ORV</source>
        <translation>Informazioni su ORV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>Orologio Veldor &amp; Mar Tesa %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>Clic destro, oppure il tasto menu o Maiusc+F10, per le impostazioni, il promemoria, l&apos;importazione e l&apos;esportazione dell&apos;evento e le informazioni su ORV.</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>Clic sinistro: un passo avanti. Clic destro: un passo indietro. Tenere premuto il pulsante per ripetere.
Oppure raggiungere la cifra con Tab e premere Su o + per avanzare, Giù o - per tornare indietro.</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1: il mese in cui inizia l&apos;evento, prima della barra e del giorno</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1: il giorno del mese in cui inizia l&apos;evento</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1: il giorno della settimana in cui inizia l&apos;evento</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1: l&apos;ora in cui inizia l&apos;evento</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1: il minuto in cui inizia l&apos;evento</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1: tra parentesi, il giorno del mese in cui finisce l&apos;evento; grigio finché è il giorno in cui inizia</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1: l&apos;ora in cui finisce l&apos;evento</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1: il minuto in cui finisce l&apos;evento</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>Durata dell&apos;evento: giorni interi, in grigio quando non ce ne sono</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>Durata dell&apos;evento: ore</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>Durata dell&apos;evento: minuti</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>Tempo residuo fino all&apos;inizio dell&apos;evento: giorni interi, in grigio quando non ce ne sono</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>Tempo residuo fino all&apos;inizio dell&apos;evento: ore</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>Tempo residuo fino all&apos;inizio dell&apos;evento: minuti</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1: l&apos;anno in cui inizia l&apos;evento, in grigio finché lì è l&apos;anno in corso. Cambia insieme al mese.</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>Fare clic su una cifra del pianificatore per cambiarla. Per le impostazioni e gli altri comandi, fare clic destro fuori dal pianificatore o premere il tasto menu o Maiusc+F10.</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>La rotellina sopra il calendario, Su e Giù lo scorrono di settimana in settimana; Spazio torna a questa settimana.</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>L&apos;anno del primo giorno mostrato</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>L&apos;anno in cui finiscono le due settimane; la linea segna dove inizia</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>Oggi sia a %1 (verde, dall&apos;alto a destra) sia a %2 (ciano, dal basso a sinistra)</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>Oggi a %1 (la tinta verde, dall&apos;angolo in alto a destra)</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>Oggi a %1 (la tinta ciano, dall&apos;angolo in basso a sinistra)</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>Mezzanotte a %1: la sua tinta passa al nuovo giorno</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>%1/ prima del giorno è il suo mese</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>Entrambi al lavoro</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>Fare clic per spostare l&apos;inizio dell&apos;evento a quest&apos;ora; la rotellina mostra il giorno prima o dopo.</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>Impossibile seguire %1: un file o una cartella di calendario il cui nome contiene un a capo non può essere salvato nelle impostazioni.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Disattivato</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>All&apos;&amp;inizio</translation>
    </message>
    <message>
        <source>&amp;5 minutes before</source>
        <translation>&amp;5 minuti prima</translation>
    </message>
    <message>
        <source>1&amp;0 minutes before</source>
        <translation>1&amp;0 minuti prima</translation>
    </message>
    <message>
        <source>&amp;15 minutes before</source>
        <translation>&amp;15 minuti prima</translation>
    </message>
    <message>
        <source>&amp;30 minutes before</source>
        <translation>&amp;30 minuti prima</translation>
    </message>
    <message>
        <source>&amp;60 minutes before</source>
        <translation>&amp;60 minuti prima</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>I&amp;mpostazioni…</translation>
    </message>
    <message>
        <source>&amp;Export event…</source>
        <translation>&amp;Esporta evento…</translation>
    </message>
    <message>
        <source>&amp;Import event…</source>
        <translation>Impor&amp;ta evento…</translation>
    </message>
    <message>
        <source>&amp;About ORV…</source>
        <translation>&amp;Informazioni su ORV…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>&amp;Promemoria</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>&amp;Segui un calendario…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>&amp;Non seguire più</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>Segue: %1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>Segue: %1, nessun evento in arrivo</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>Segue: %1 non esiste</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>Segue: %1 non è leggibile</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>Impossibile importare %1: dimensione superiore a 1 MB.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>Impossibile importare %1: non si tratta di un calendario.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>Impossibile importare %1: contenuto troncato o danneggiato.</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>Impossibile importare %1: nessun evento presente.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>Impossibile importare %1: l&apos;evento non ha un inizio valido.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>Impossibile importare %1: il fuso orario %2 dell&apos;evento è sconosciuto.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>Impossibile importare %1: l&apos;evento finisce prima di iniziare.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>Impossibile importare %1: l&apos;evento cade fuori dagli anni dal 1970 al 2106 che il pianificatore può conservare.</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>Impossibile importare %1: l&apos;elaborazione richiede troppo tempo.</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>Impossibile importare %1: lettura non riuscita.</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>il file %1</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>Esporta evento</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>File di calendario (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>Impossibile esportare l&apos;evento in %1.</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>Importa evento</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>File di calendario (*.ics *.ical);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>i dati di calendario trascinati</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>Segui un calendario</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>Un file di calendario (.ics) o una cartella di file di calendario, come quella che un programma di sincronizzazione tiene per un account. Il pianificatore mostra allora il suo evento in corso o il prossimo.</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>&amp;File…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>&amp;Cartella…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>orologio</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>%1, mese di inizio</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>%1, giorno di inizio</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>%1, giorno della settimana di inizio</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>%1, ora di inizio</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>%1, minuto di inizio</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>%1, giorno di fine</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>%1, ora di fine</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>%1, minuto di fine</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>durata, giorni</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>durata, ore</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>durata, minuti</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>tempo residuo, giorni</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>tempo residuo, ore</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>tempo residuo, minuti</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>calendario, dal %1 al %2</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>settimana del %1</translation>
    </message>
    <message>
        <source>, today in %1</source>
        <translation>, oggi a %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>event planner</source>
        <translation>pianificatore di eventi</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>striscia del giorno, %1</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>striscia del giorno, %1, una giornata di %2</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durata</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>tempo residuo</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>eventi del calendario</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>segue %1</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>segue %1, nessun evento in arrivo</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>segue %1, che non esiste</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>segue %1, che non è leggibile</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv: opzione sconosciuta «%1» (vedere orv --help)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv: l’opzione «%1» richiede un valore (vedere orv --help)</translation>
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
        <translation>Uso: orv [FILE]
     orv FILE.ics
     orv --help | --version
     orv --follow PERCORSO | --unfollow
Orologio Veldor &amp; Mar Tesa: l&apos;ora locale di due città, un calendario di due
settimane e un pianificatore di eventi in una piccola finestra. Conserva le
impostazioni (ORV122-setting.ini), l&apos;evento del pianificatore e il registro dei
rilevamenti nella cartella corrente.

  FILE       indicato nel titolo della finestra come documento aperto; non ne
             viene letto nulla
  FILE.ics   un file di calendario (con estensione .ics, o che inizia con
             BEGIN:VCALENDAR): il suo primo evento diventa l&apos;evento del
             pianificatore; se in questa cartella è già in esecuzione un
             orologio, è quello a prendere il file e a passare in primo piano
  --follow   PERCORSO: un file di calendario, o una cartella di file di
             calendario, che il pianificatore segue: mostra l&apos;evento in corso o
             il prossimo e passa da solo al successivo, anche dopo un riavvio;
             se in questa directory c&apos;è già un orologio, lo segue quello
  --unfollow smettere di seguire il calendario
  --help     mostra questo aiuto ed esce
  --version  mostra la versione ed esce

Le opzioni di Qt -platform NOME, -platformtheme NOME, -platformpluginpath
PERCORSO, -plugin NOME, -session ID, -style NOME, -stylesheet FILE e -reverse
vengono passate a Qt. Vedere orv(1).
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv: l’opzione «%1» esclude «--unfollow» (vedere orv --help)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>adesso</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>tra 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>tra %n minuto</numerusform>
            <numerusform>tra %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 inizia ora</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1 tra 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1 tra %n minuto</numerusform>
            <numerusform>%1 tra %n minuti</numerusform>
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
        <translation>non può essere vuoto</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>non può contenere virgolette doppie (&quot;)</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>non può contenere un a capo</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>troppo lungo: %1 byte, al massimo %2</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>Impostazioni di ORV</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>Gli scostamenti fissi seguono la regola dell&apos;ora legale degli Stati Uniti: dalla seconda domenica di marzo alla prima domenica di novembre.</translation>
    </message>
    <message>
        <source>City %1</source>
        <translation>Città %1</translation>
    </message>
    <message>
        <source>City &amp;%1</source>
        <translation>Città &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Nome di %1</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>Nome &amp;breve:</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>Nome breve di %1</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>&amp;Fuso orario</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1 segue un fuso orario</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>città, paese o fuso</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>Ricerca del fuso orario per %1</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>Fusi orari per %1</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>&amp;Scostamenti fissi</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1 usa scostamenti fissi</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>Scostamento s&amp;tandard:</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>Scostamento standard di %1 in ore</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>Scostamento &amp;estivo:</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>Scostamento estivo di %1 in ore</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>Orario di lav&amp;oro:</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>Inizio dell&apos;orario di lavoro di %1</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>Fine dell&apos;orario di lavoro di %1</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>%1 lavora di %2</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>l&apos;orario di lavoro deve finire dopo l&apos;inizio</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>scegliere almeno un giorno lavorativo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>Modalità in tempo &amp;reale: ridisegna tutto ogni 100 ms</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>Mostra i contatori di &amp;disegno</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>Scrivi il re&amp;gistro dei rilevamenti</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>&amp;Mostra la striscia del giorno</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Record &amp;interval:</source>
        <translation>&amp;Intervallo di rilevamento:</translation>
    </message>
    <message>
        <source>Record interval in seconds</source>
        <translation>Intervallo di rilevamento in secondi</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>&amp;Limite di dimensione del registro:</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>Limite di dimensione del registro dei rilevamenti in kilobyte</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>it</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>Scostamento standard:
inserire ore da %1 a %2, ad esempio %3</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>Scostamento estivo:
inserire ore da %1 a %2, ad esempio %3</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>Intervallo di rilevamento:
inserire secondi interi da %1 a %2</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>Limite di dimensione del registro:
inserire kilobyte interi da %1 a %2</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>Scegliere un fuso orario dall&apos;elenco.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>Il fuso orario «%1» è sconosciuto:
sceglierne uno dall&apos;elenco.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Scelto: %1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>Ora locale adesso: %1:%2  %3/%4  %5  %6</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>Sunday</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sabato</translation>
    </message>
    <message>
        <source>January</source>
        <translation>gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dicembre</translation>
    </message>
    <message>
        <source>%1: from %2, %3, to %4, %5</source>
        <translation>%1: da %2, %3, a %4, %5</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>meno %1</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 dalle %2 alle %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>dalle %1 alle %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>not working</source>
        <translation>non lavora</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>lavora %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>nessuna ora di lavoro in comune</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>entrambi al lavoro %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 da %2 a %3</translation>
    </message>
    <message>
        <source>untitled event</source>
        <translation>evento senza titolo</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>it</translation>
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
        <translation>Impossibile aprire il file %1.</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>Impossibile salvare il file %1.</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>fuso orario «%1» sconosciuto; «%2» usa i suoi scostamenti fissi</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>il testo «%1» sulla riga di «%2» non è comprensibile e viene ignorato</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>impossibile scrivere il file delle impostazioni %1</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>impossibile salvare i dati della simulazione del tempo</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>Errore del file dei rilevamenti</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>errore interno</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1: non è un file normale</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>ora orientale (gran parte)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>ora centrale (gran parte)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>ora delle Montagne Rocciose (gran parte)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>ora del Pacifico</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>Alaska (gran parte)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Hawaii</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>ora del Pacifico - BC (gran parte)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>Nuovo Galles del Sud (gran parte)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>Queensland (gran parte)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>Australia Meridionale</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>Australia Occidentale (gran parte)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>Tasmania</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>Territorio del Nord</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - area di Mosca</translation>
    </message>
    <message>
        <source>Central Mexico</source>
        <translation>Messico centrale</translation>
    </message>
    <message>
        <source>Spain (mainland)</source>
        <translation>Spagna (continentale)</translation>
    </message>
    <message>
        <source>Portugal (mainland)</source>
        <translation>Portogallo (continentale)</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>ora di Pechino</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>gran parte dell’Ucraina</translation>
    </message>
</context>
</TS>

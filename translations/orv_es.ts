<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>sáb</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>duración</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>tiempo restante</translation>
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
        <translation>Acerca de ORV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>Reloj Veldor &amp; Mar Tesa %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>Haga clic derecho, o pulse la tecla de menú o Mayús+F10, para los ajustes, el recordatorio, importar y exportar el evento y «Acerca de ORV».</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>Clic izquierdo: un paso adelante. Clic derecho: un paso atrás. Mantenga pulsado el botón para repetir.
O vaya a la cifra con Tab y pulse Arriba o + para avanzar, Abajo o - para retroceder.</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1: el mes en que empieza el evento, antes de la barra y el día</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1: el día del mes en que empieza el evento</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1: el día de la semana en que empieza el evento</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1: la hora en que empieza el evento</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1: el minuto en que empieza el evento</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1: entre paréntesis, el día del mes en que termina el evento; en gris mientras sea el día en que empieza</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1: la hora en que termina el evento</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1: el minuto en que termina el evento</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>Duración del evento: días enteros, en gris cuando no hay ninguno</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>Duración del evento: horas</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>Duración del evento: minutos</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>Tiempo restante hasta que empieza el evento: días enteros, en gris cuando no hay ninguno</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>Tiempo restante hasta que empieza el evento: horas</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>Tiempo restante hasta que empieza el evento: minutos</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1: el año en que empieza el evento, en gris mientras sea el año en curso allí. Cambia con el mes.</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>Haga clic en una cifra del planificador para cambiarla. Para los ajustes y las demás órdenes, haga clic derecho fuera del planificador o pulse la tecla de menú o Mayús+F10.</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>La rueda sobre el calendario, Arriba y Abajo lo desplazan por semanas; Espacio vuelve a esta semana.</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>El año del primer día mostrado</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>El año en que terminan las dos semanas; la línea marca dónde empieza</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>Hoy en %1 (verde, desde arriba a la derecha) y en %2 (cian, desde abajo a la izquierda)</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>Hoy en %1 (el tono verde, desde la esquina superior derecha)</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>Hoy en %1 (el tono cian, desde la esquina inferior izquierda)</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>Medianoche en %1: su tono pasa al nuevo día</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>%1/ antes del día es su mes</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>Ambos en el trabajo</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>Haga clic para mover el inicio del evento a esta hora; la rueda muestra el día anterior o el siguiente.</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>No se puede seguir %1: un archivo o una carpeta de calendario cuyo nombre contiene un salto de línea no se puede guardar en la configuración.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Configuración…</translation>
    </message>
    <message>
        <source>&amp;About ORV…</source>
        <translation>&amp;Acerca de ORV…</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>Al &amp;inicio</translation>
    </message>
    <message>
        <source>&amp;5 minutes before</source>
        <translation>&amp;5 minutos antes</translation>
    </message>
    <message>
        <source>1&amp;0 minutes before</source>
        <translation>1&amp;0 minutos antes</translation>
    </message>
    <message>
        <source>&amp;15 minutes before</source>
        <translation>&amp;15 minutos antes</translation>
    </message>
    <message>
        <source>&amp;30 minutes before</source>
        <translation>&amp;30 minutos antes</translation>
    </message>
    <message>
        <source>&amp;60 minutes before</source>
        <translation>&amp;60 minutos antes</translation>
    </message>
    <message>
        <source>&amp;Export event…</source>
        <translation>&amp;Exportar evento…</translation>
    </message>
    <message>
        <source>&amp;Import event…</source>
        <translation>&amp;Importar evento…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>&amp;Recordatorio</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>&amp;Seguir un calendario…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>&amp;Dejar de seguir</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>Siguiendo: %1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>Siguiendo: %1, sin eventos próximos</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>Siguiendo: %1 no existe</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>Siguiendo: %1 no se puede leer</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>No se puede importar %1: tamaño superior a 1 MB.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>No se puede importar %1: formato de calendario no reconocido.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>No se puede importar %1: datos incompletos o dañados.</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>No se puede importar %1: no hay ningún evento.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>No se puede importar %1: el evento no tiene un inicio válido.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>No se puede importar %1: la zona horaria %2 del evento es desconocida.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>No se puede importar %1: el evento termina antes de empezar.</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>No se puede importar %1: error de lectura.</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>el archivo %1</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>Exportar evento</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Archivos de calendario (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>No se puede exportar el evento a %1.</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>Importar evento</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>Archivos de calendario (*.ics *.ical);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>los datos de calendario arrastrados</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>No se puede importar %1: su evento queda fuera de los años 1970 a 2106 que el planificador puede guardar.</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>No se puede importar %1: se tarda demasiado en calcularlo.</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>Seguir un calendario</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>Un archivo de calendario (.ics) o una carpeta de archivos de calendario, como la que mantiene un sincronizador para una cuenta. El planificador mostrará entonces su evento actual o el siguiente.</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>&amp;Archivo…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>&amp;Carpeta…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>reloj</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>%1, mes de inicio</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>%1, día de inicio</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>%1, día de la semana de inicio</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>%1, hora de inicio</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>%1, minuto de inicio</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>%1, día de fin</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>%1, hora de fin</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>%1, minuto de fin</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>duración, días</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>duración, horas</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>duración, minutos</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>tiempo restante, días</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>tiempo restante, horas</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>tiempo restante, minutos</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>calendario, del %1 al %2</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>semana del %1</translation>
    </message>
    <message>
        <source>, today in %1</source>
        <translation>, hoy en %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>event planner</source>
        <translation>planificador de eventos</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>franja del día, %1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duración</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>tiempo restante</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>franja del día, %1, un día de %2</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>eventos del calendario</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>siguiendo %1</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>siguiendo %1, sin eventos próximos</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>siguiendo %1, que no existe</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>siguiendo %1, que no se puede leer</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv: opción desconocida «%1» (véase orv --help)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv: la opción «%1» necesita un valor (véase orv --help)</translation>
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
        <translation>Uso: orv [ARCHIVO]
     orv ARCHIVO.ics
     orv --help | --version
     orv --follow RUTA | --unfollow
Reloj Veldor &amp; Mar Tesa: la hora local de dos ciudades, un calendario de dos
semanas y un planificador de eventos en una pequeña ventana. Guarda su
configuración (ORV122-setting.ini), el evento del planificador y su registro en
el directorio actual.

  ARCHIVO      se nombra en el título de la ventana como documento abierto; no
               se lee nada de él
  ARCHIVO.ics  un archivo de calendario (con nombre .ics, o que empieza por
               BEGIN:VCALENDAR): su primer evento pasa a ser el del
               planificador; si ya hay un reloj en marcha en este directorio,
               ese reloj toma el archivo y pasa al frente
  --follow     RUTA: un archivo de calendario, o una carpeta de archivos de
               calendario, que sigue el planificador: muestra el evento actual
               o el siguiente y pasa solo al próximo, también tras reiniciar;
               si ya hay un reloj en este directorio, lo sigue ese reloj
  --unfollow   dejar de seguir el calendario
  --help       mostrar esta ayuda y salir
  --version    mostrar la versión y salir

Las opciones de Qt -platform NOMBRE, -platformtheme NOMBRE, -platformpluginpath
RUTA, -plugin NOMBRE, -session ID, -style NOMBRE, -stylesheet ARCHIVO y
-reverse se pasan a Qt. Véase orv(1).
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv: la opción «%1» excluye «--unfollow» (véase orv --help)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>en 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>en %n minuto</numerusform>
            <numerusform>en %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 empieza ahora</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1 en 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1 en %n minuto</numerusform>
            <numerusform>%1 en %n minutos</numerusform>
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
        <translation>no puede estar vacío</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>no puede contener comillas dobles (&quot;)</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>no puede contener saltos de línea</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>demasiado largo: %1 bytes, como máximo %2</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>Configuración de ORV</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>Los desfases fijos siguen la regla de horario de verano de Estados Unidos: del segundo domingo de marzo al primer domingo de noviembre.</translation>
    </message>
    <message>
        <source>City %1</source>
        <translation>Ciudad %1</translation>
    </message>
    <message>
        <source>City &amp;%1</source>
        <translation>Ciudad &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>Nombre &amp;corto:</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>&amp;Zona horaria</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>ciudad, país o zona</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>Desfases &amp;fijos</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>Desfase &amp;estándar:</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>Desfase de &amp;verano:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>Modo en tiempo &amp;real: redibujar todo cada 100 ms</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>&amp;Mostrar los contadores de dibujo</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>E&amp;scribir el registro</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Record &amp;interval:</source>
        <translation>&amp;Intervalo de registro:</translation>
    </message>
    <message>
        <source>Record interval in seconds</source>
        <translation>Intervalo de registro en segundos</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>&amp;Límite de tamaño del registro:</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>Límite de tamaño del registro en kilobytes</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>Elija una zona horaria de la lista.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>La zona horaria «%1» es desconocida:
elija una de la lista.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Elegida: %1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>Hora local ahora: %1:%2  %3/%4  %5  %6</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>&amp;Horario laboral:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>el horario debe terminar después de empezar</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>elija al menos un día laborable</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>Mostrar la franja del &amp;día</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Nombre de %1</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>Nombre corto de %1</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1 sigue una zona horaria</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>Búsqueda de zona horaria de %1</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>Zonas horarias de %1</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1 usa desfases fijos</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>Desfase estándar de %1 en horas</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>Desfase de verano de %1 en horas</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>Inicio del horario laboral de %1</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>Fin del horario laboral de %1</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>%1 trabaja el %2</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>Desfase estándar:
escriba horas de %1 a %2, por ejemplo %3</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>Desfase de verano:
escriba horas de %1 a %2, por ejemplo %3</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>Intervalo de registro:
escriba segundos enteros de %1 a %2</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>Límite de tamaño del registro:
escriba kilobytes enteros de %1 a %2</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>%1: from %2, %3, to %4, %5</source>
        <translation>%1: desde las %2, %3, hasta las %4, %5</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>menos %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2 h</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>not working</source>
        <translation>no trabaja</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>trabaja %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>sin horario común</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>horario común %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 a %3 h</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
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
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source>untitled event</source>
        <translation>evento sin título</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>es</translation>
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
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>No se puede guardar el archivo %1.</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>zona horaria «%1» desconocida; «%2» usa sus desfases fijos</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>el texto «%1» en la línea de «%2» no se entiende y se ignora</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>no se puede escribir el archivo de configuración %1</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>no se pueden guardar los datos de la simulación de tiempo</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>Error en el archivo de registro</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>error interno</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1: no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>hora del Este (mayor parte)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>hora central (mayor parte)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>hora de la montaña (mayor parte)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>hora del Pacífico</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>Alaska (mayor parte)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Hawái</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>hora del Pacífico - BC (mayor parte)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>Nueva Gales del Sur (mayor parte)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>Queensland (mayor parte)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>Australia Meridional</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>Australia Occidental (mayor parte)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>Tasmania</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>Territorio del Norte</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - región de Moscú</translation>
    </message>
    <message>
        <source>Central Mexico</source>
        <translation>centro de México</translation>
    </message>
    <message>
        <source>Spain (mainland)</source>
        <translation>España (península)</translation>
    </message>
    <message>
        <source>Portugal (mainland)</source>
        <translation>Portugal (continental)</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>hora de Pekín</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>mayor parte de Ucrania</translation>
    </message>
</context>
</TS>

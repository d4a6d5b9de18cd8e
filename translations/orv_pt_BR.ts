<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>sex</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>sáb</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>duração</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>tempo restante</translation>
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
        <translation>Sobre o ORV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>Relógio Veldor &amp; Mar Tesa %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>Clique com o botão direito, ou pressione a tecla de menu ou Shift+F10, para as configurações, o lembrete, a importação e a exportação do evento e a caixa Sobre.</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>Clique esquerdo: um passo à frente. Clique direito: um passo para trás. Mantenha o botão pressionado para repetir.
Ou vá até o número com Tab e pressione Para cima ou + para avançar, Para baixo ou - para voltar.</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1: o mês em que o evento começa, antes da barra e do dia</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1: o dia do mês em que o evento começa</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1: o dia da semana em que o evento começa</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1: a hora em que o evento começa</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1: o minuto em que o evento começa</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1: entre parênteses, o dia do mês em que o evento termina; em cinza enquanto for o dia em que começa</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1: a hora em que o evento termina</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1: o minuto em que o evento termina</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>Duração do evento: dias inteiros, em cinza quando não há nenhum</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>Duração do evento: horas</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>Duração do evento: minutos</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>Tempo restante até o início do evento: dias inteiros, em cinza quando não há nenhum</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>Tempo restante até o início do evento: horas</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>Tempo restante até o início do evento: minutos</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1: o ano em que o evento começa, em cinza enquanto for o ano corrente lá. Muda junto com o mês.</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>Clique em um número do planejador para alterá-lo. Para as configurações e os outros comandos, clique com o botão direito fora do planejador ou pressione a tecla de menu ou Shift+F10.</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>A roda do mouse sobre o calendário, Para cima e Para baixo o rolam por semanas; Espaço volta para esta semana.</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>O ano do primeiro dia mostrado</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>O ano em que as duas semanas terminam; a linha marca onde ele começa</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>Hoje tanto em %1 (verde, a partir do canto superior direito) quanto em %2 (ciano, a partir do canto inferior esquerdo)</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>Hoje em %1 (a tonalidade verde, a partir do canto superior direito)</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>Hoje em %1 (a tonalidade ciano, a partir do canto inferior esquerdo)</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>Meia-noite em %1: sua tonalidade passa para o novo dia</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>%1/ antes do dia é o seu mês</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>Ambos trabalhando</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>Clique para mover o início do evento para esta hora; a roda do mouse mostra o dia anterior ou o seguinte.</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>Não é possível acompanhar %1: um arquivo ou uma pasta de agenda cujo nome contém uma quebra de linha não pode ser guardado nas configurações.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desligado</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>No &amp;início</translation>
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
        <source>&amp;Settings…</source>
        <translation>&amp;Configurações…</translation>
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
        <source>&amp;About ORV…</source>
        <translation>&amp;Sobre o ORV…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>&amp;Lembrete</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>&amp;Acompanhar agenda…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>&amp;Parar de acompanhar</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>Acompanhando: %1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>Acompanhando: %1, nenhum evento próximo</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>Acompanhando: %1 não existe</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>Acompanhando: %1 não pode ser lido</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>Não é possível importar %1: o tamanho passa de 1 MB.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>Não é possível importar %1: não se trata de um calendário.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>Não é possível importar %1: o conteúdo está truncado ou danificado.</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>Não é possível importar %1: não há nenhum evento.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>Não é possível importar %1: o evento não tem um início válido.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>Não é possível importar %1: o fuso horário %2 do evento é desconhecido.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>Não é possível importar %1: o evento termina antes de começar.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>Não é possível importar %1: o evento fica fora dos anos de 1970 a 2106 que o planejador consegue guardar.</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>Não é possível importar %1: processá-lo leva tempo demais.</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>Não é possível importar %1: a leitura falhou.</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>o arquivo %1</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>Exportar evento</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Arquivos de calendário (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>Não é possível exportar o evento para %1.</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>Importar evento</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>Arquivos de calendário (*.ics *.ical);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>os dados de calendário arrastados</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>Acompanhar agenda</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>Um arquivo de agenda (.ics) ou uma pasta de arquivos de agenda, como a que um sincronizador mantém para uma conta. O planejador passa a mostrar o evento atual ou o próximo.</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>A&amp;rquivo…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>Pas&amp;ta…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>relógio</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>%1, mês de início</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>%1, dia de início</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>%1, dia da semana de início</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>%1, hora de início</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>%1, minuto de início</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>%1, dia de término</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>%1, hora de término</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>%1, minuto de término</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>duração, dias</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>duração, horas</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>duração, minutos</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>tempo restante, dias</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>tempo restante, horas</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>tempo restante, minutos</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>calendário, de %1 a %2</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>semana de %1</translation>
    </message>
    <message>
        <source>, today in %1</source>
        <translation>, hoje em %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>event planner</source>
        <translation>planejador de eventos</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>faixa do dia, %1</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>faixa do dia, %1, um dia de %2</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duração</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>tempo restante</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>eventos da agenda</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>acompanhando %1</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>acompanhando %1, nenhum evento próximo</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>acompanhando %1, que não existe</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>acompanhando %1, que não pode ser lido</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv: opção desconhecida “%1” (veja orv --help)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv: a opção “%1” precisa de um valor (veja orv --help)</translation>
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
        <translation>Uso: orv [ARQUIVO]
     orv ARQUIVO.ics
     orv --help | --version
     orv --follow CAMINHO | --unfollow
Relógio Veldor &amp; Mar Tesa: a hora local de duas cidades, um calendário de duas
semanas e um planejador de eventos em uma pequena janela. Ele guarda suas
configurações (ORV122-setting.ini), o evento do planejador e seu registro de
tempos no diretório atual.

  ARQUIVO      citado no título da janela como documento aberto; nada é lido
               dele
  ARQUIVO.ics  um arquivo de calendário (com nome .ics, ou que começa com
               BEGIN:VCALENDAR): seu primeiro evento se torna o evento do
               planejador; se um relógio já estiver rodando neste diretório,
               é ele que recebe o arquivo e vem para a frente
  --follow     CAMINHO: um arquivo de agenda, ou uma pasta de arquivos de
               agenda, que o planejador acompanha: mostra o evento atual ou o
               próximo e passa sozinho ao seguinte, também depois de reiniciar;
               se já houver um relógio neste diretório, é ele que acompanha
  --unfollow   deixar de acompanhar a agenda
  --help       mostra esta ajuda e sai
  --version    mostra a versão e sai

As opções do Qt -platform NOME, -platformtheme NOME, -platformpluginpath
CAMINHO, -plugin NOME, -session ID, -style NOME, -stylesheet ARQUIVO e -reverse
são repassadas ao Qt. Veja orv(1).
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv: a opção “%1” exclui “--unfollow” (veja orv --help)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>em 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>em %n minuto</numerusform>
            <numerusform>em %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 começa agora</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1 em 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1 em %n minuto</numerusform>
            <numerusform>%1 em %n minutos</numerusform>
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
        <translation>não pode ficar vazio</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>não pode conter aspas duplas (&quot;)</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>não pode conter quebra de linha</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>longo demais: %1 bytes, no máximo %2</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>Configurações do ORV</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>Os deslocamentos fixos seguem a regra de horário de verão dos Estados Unidos: do segundo domingo de março ao primeiro domingo de novembro.</translation>
    </message>
    <message>
        <source>City %1</source>
        <translation>Cidade %1</translation>
    </message>
    <message>
        <source>City &amp;%1</source>
        <translation>Cidade &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Nome da %1</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>Nome &amp;curto:</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>Nome curto da %1</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>&amp;Fuso horário</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1 segue um fuso horário</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>cidade, país ou fuso</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>Busca de fuso horário da %1</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>Fusos horários da %1</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>Deslocamentos fi&amp;xos</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1 usa deslocamentos fixos</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>Deslocamento &amp;padrão:</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>Deslocamento padrão da %1 em horas</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>Deslocamento de &amp;verão:</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>Deslocamento de verão da %1 em horas</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>Horário de &amp;trabalho:</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>Início do horário de trabalho da %1</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>Fim do horário de trabalho da %1</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>Dia de trabalho da %1: %2</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>o horário de trabalho deve terminar depois de começar</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>escolha pelo menos um dia de trabalho</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>Modo de tempo &amp;real: redesenhar tudo a cada 100 ms</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>Mostrar os contadores de &amp;desenho</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>&amp;Gravar o registro de tempos</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>Mostrar a faixa do di&amp;a</translation>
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
        <translation>Intervalo de registro em segundos</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>&amp;Limite de tamanho do registro:</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>Limite de tamanho do registro de tempos em kilobytes</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>pt_BR</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>Deslocamento padrão:
digite horas de %1 a %2, como %3</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>Deslocamento de verão:
digite horas de %1 a %2, como %3</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>Intervalo de registro:
digite segundos inteiros de %1 a %2</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>Limite de tamanho do registro:
digite kilobytes inteiros de %1 a %2</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>Escolha um fuso horário na lista.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>O fuso horário “%1” é desconhecido:
escolha um na lista.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Escolhido: %1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>Hora local agora: %1:%2  %3/%4  %5  %6</translation>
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
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dezembro</translation>
    </message>
    <message>
        <source>%1: from %2, %3, to %4, %5</source>
        <translation>%1: de %2, %3, até %4, %5</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>menos %1</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 das %2 às %3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>das %1 às %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>not working</source>
        <translation>não trabalha</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>trabalha %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>nenhum horário de trabalho em comum</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>ambos trabalhando %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <translation>evento sem título</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>pt_BR</translation>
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
        <translation>Não é possível abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>Não é possível salvar o arquivo %1.</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>o fuso horário “%1” é desconhecido; “%2” usa seus deslocamentos fixos</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>o texto “%1” na linha de “%2” não foi compreendido e será ignorado</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>o arquivo de configurações %1 não pode ser gravado</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>os dados da simulação de tempo não podem ser salvos</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>Erro no arquivo de registro de tempos</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>erro interno</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1: não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>horário do Leste (maior parte)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>horário Central (maior parte)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>horário das Montanhas (maior parte)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>horário do Pacífico</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>Alasca (maior parte)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Havaí</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>horário do Pacífico - BC (maior parte)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>Nova Gales do Sul (maior parte)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>Vitória</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>Queensland (maior parte)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>Austrália Meridional</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>Austrália Ocidental (maior parte)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>Tasmânia</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>Território do Norte</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - região de Moscou</translation>
    </message>
    <message>
        <source>Central Mexico</source>
        <translation>México Central</translation>
    </message>
    <message>
        <source>Spain (mainland)</source>
        <translation>Espanha (continente)</translation>
    </message>
    <message>
        <source>Portugal (mainland)</source>
        <translation>Portugal (continente)</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>horário de Pequim</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>maior parte da Ucrânia</translation>
    </message>
</context>
</TS>

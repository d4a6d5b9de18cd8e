<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>BandText</name>
    <message>
        <source>Sun</source>
        <extracomment>Sunday, painted beside a clock&apos;s date, above the calendar&apos;s first column and in the planner. At most 33 pixels wide in the clock&apos;s 16-pixel font, 38 pixels in the 15-pixel font of the calendar and planner.</extracomment>
        <translation>일</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Monday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>토</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>소요 시간</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>d</source>
        <extracomment>Days, after the number of days of the planner&apos;s duration and rest time (&quot;3 d 4:05&quot;): the language&apos;s one-letter (or one-character) abbreviation for days. At most 20 pixels wide in the 15-pixel font.</extracomment>
        <translation>일</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About ORV</source>
        <translation>ORV 정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>Veldor &amp; Mar Tesa 시계 %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>설정, 알림, 일정 가져오기와 내보내기, ORV 정보를 보려면 마우스 오른쪽 버튼을 클릭하거나 메뉴 키 또는 Shift+F10을 누르세요.</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>왼쪽 클릭: 한 단계 앞으로. 오른쪽 클릭: 한 단계 뒤로. 버튼을 누르고 있으면 반복됩니다.
또는 Tab으로 숫자로 이동한 뒤 위쪽 또는 +를 누르면 앞으로, 아래쪽 또는 -를 누르면 뒤로 갑니다.</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1: 일정이 시작되는 월(슬래시와 날짜 앞)</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1: 일정이 시작되는 날짜</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1: 일정이 시작되는 요일</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1: 일정이 시작되는 시</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1: 일정이 시작되는 분</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1: 괄호 안은 일정이 끝나는 날짜이며, 시작하는 날과 같으면 회색으로 표시됩니다</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1: 일정이 끝나는 시</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1: 일정이 끝나는 분</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>일정의 소요 시간: 일수(하루가 안 되면 회색)</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>일정의 소요 시간: 시간</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>일정의 소요 시간: 분</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>일정 시작까지 남은 시간: 일수(하루가 안 되면 회색)</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>일정 시작까지 남은 시간: 시간</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>일정 시작까지 남은 시간: 분</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1: 일정이 시작되는 연도이며, 그곳에서 올해이면 회색으로 표시됩니다. 월과 함께 바뀝니다.</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>플래너의 숫자를 클릭하면 바꿀 수 있습니다. 설정과 다른 명령은 플래너 밖에서 마우스 오른쪽 버튼을 클릭하거나 메뉴 키 또는 Shift+F10을 누르세요.</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>달력 위에서 휠을 돌리거나 위쪽, 아래쪽 키를 누르면 주 단위로 스크롤됩니다. 스페이스 키를 누르면 이번 주로 돌아옵니다.</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>표시된 첫날의 연도</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>이 2주가 끝나는 연도이며, 선은 그 연도가 시작되는 곳을 표시합니다</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>%1(초록색, 오른쪽 위부터)과 %2(청록색, 왼쪽 아래부터) 모두의 오늘</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>%1의 오늘(초록색 색조, 오른쪽 위 모서리부터)</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>%1의 오늘(청록색 색조, 왼쪽 아래 모서리부터)</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>%1의 자정: 색조가 새 날로 옮겨 갑니다</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>날짜 앞의 %1/은 그 달입니다</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>두 곳 모두 근무 중</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>클릭하면 일정 시작을 이 시각으로 옮깁니다. 휠을 돌리면 전날이나 다음 날이 보입니다.</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>%1을(를) 연동할 수 없습니다: 이름에 줄 바꿈이 들어 있는 달력 파일이나 폴더는 설정에 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>끄기(&amp;O)</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>시작할 때(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;5 minutes before</source>
        <translation>&amp;5분 전</translation>
    </message>
    <message>
        <source>1&amp;0 minutes before</source>
        <translation>1&amp;0분 전</translation>
    </message>
    <message>
        <source>&amp;15 minutes before</source>
        <translation>&amp;15분 전</translation>
    </message>
    <message>
        <source>&amp;30 minutes before</source>
        <translation>&amp;30분 전</translation>
    </message>
    <message>
        <source>&amp;60 minutes before</source>
        <translation>&amp;60분 전</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>설정(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Export event…</source>
        <translation>일정 내보내기(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Import event…</source>
        <translation>일정 가져오기(&amp;I)…</translation>
    </message>
    <message>
        <source>&amp;About ORV…</source>
        <translation>ORV 정보(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>알림(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>달력 연동(&amp;F)…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>연동 중지(&amp;T)</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>연동 중: %1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>연동 중: %1, 다가오는 일정 없음</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>연동 중: %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>연동 중: %1을(를) 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>%1을(를) 가져올 수 없습니다: 1MB보다 큽니다.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>%1을(를) 가져올 수 없습니다: 달력 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>%1을(를) 가져올 수 없습니다: 잘렸거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>%1을(를) 가져올 수 없습니다: 일정이 없습니다.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>%1을(를) 가져올 수 없습니다: 일정에 올바른 시작 시각이 없습니다.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>%1을(를) 가져올 수 없습니다: 일정의 시간대 %2을(를) 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>%1을(를) 가져올 수 없습니다: 일정이 시작 전에 끝납니다.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>%1을(를) 가져올 수 없습니다: 일정이 플래너가 저장할 수 있는 1970년부터 2106년 사이를 벗어납니다.</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>%1을(를) 가져올 수 없습니다: 처리하는 데 너무 오래 걸립니다.</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>%1을(를) 가져올 수 없습니다: 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>파일 %1</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>일정 내보내기</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>달력 파일 (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>일정을 %1(으)로 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>일정 가져오기</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>달력 파일 (*.ics *.ical);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>끌어 놓은 달력 데이터</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>달력 연동</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>달력 파일(.ics), 또는 동기화 프로그램이 계정마다 두는 것과 같은 달력 파일 폴더입니다. 그러면 플래너가 그 달력의 현재 일정이나 다음 일정을 보여 줍니다.</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>파일(&amp;L)…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>폴더(&amp;O)…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>시계</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>%1 시작 월</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>%1 시작 날짜</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>%1 시작 요일</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>%1 시작 시</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>%1 시작 분</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>%1 종료 날짜</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>%1 종료 시</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>%1 종료 분</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>소요 일수</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>소요 시간 시</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>소요 시간 분</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>남은 일수</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>남은 시간 시</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>남은 시간 분</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>달력, %1부터 %2까지</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>%1 주</translation>
    </message>
    <message>
        <source>, today in %1</source>
        <translation>, %1의 오늘</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 및 </translation>
    </message>
    <message>
        <source>event planner</source>
        <translation>일정 플래너</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>하루 막대, %1</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>하루 막대, %1, 하루 %2</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>소요 시간</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>캘린더 일정</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>%1 연동 중</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>%1 연동 중, 다가오는 일정 없음</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>%1 연동 중, 파일이 없음</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>%1 연동 중, 읽을 수 없음</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv: 알 수 없는 옵션 &apos;%1&apos; (orv --help 참고)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv: &apos;%1&apos; 옵션에는 값이 필요합니다 (orv --help 참고)</translation>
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
        <translation>사용법: orv [파일]
       orv 파일.ics
       orv --help | --version
       orv --follow 경로 | --unfollow
Veldor &amp; Mar Tesa 시계: 두 도시의 현지 시각, 2주 달력, 일정 플래너를 작은
창 하나에 보여 줍니다. 설정(ORV122-setting.ini), 플래너의 일정, 기록 로그는
현재 디렉터리에 저장합니다.

  파일       창 제목에 열린 문서로 표시되며, 내용은 읽지 않습니다
  파일.ics   달력 파일(이름이 .ics이거나 BEGIN:VCALENDAR로 시작하는 파일):
             첫 번째 일정이 플래너의 일정이 됩니다. 이 디렉터리에서 이미
             시계가 실행 중이면 그 시계가 파일을 받아 앞으로 나옵니다
  --follow   경로: 플래너가 연동할 달력 파일 또는 달력 파일 폴더: 현재 일정이나
             다음 일정을 보여 주고, 다시 시작한 뒤에도 스스로 다음 일정으로
             넘어갑니다. 이 디렉터리에서 이미 시계가 실행 중이면 그 시계가
             연동합니다
  --unfollow 달력 연동을 멈춥니다
  --help     이 도움말을 출력하고 끝냅니다
  --version  버전을 출력하고 끝냅니다

Qt 옵션 -platform NAME, -platformtheme NAME, -platformpluginpath PATH,
-plugin NAME, -session ID, -style NAME, -stylesheet FILE, -reverse는 Qt에
전달됩니다. orv(1)을 참고하세요.
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv: &apos;%1&apos;, &apos;--unfollow&apos;는 함께 쓸 수 없습니다 (orv --help 참고)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>1분 후</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>%n분 후</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 지금 시작</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1: 1분 후</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1: %n분 후</numerusform>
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
        <translation>비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>큰따옴표(&quot;)를 넣을 수 없습니다</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>줄바꿈을 넣을 수 없습니다</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>너무 깁니다: %1바이트, 최대 %2바이트</translation>
    </message>
    <message>
        <source> h</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>ORV 설정</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>고정 오프셋은 미국 규칙에 따라 서머타임을 적용합니다: 3월 둘째 일요일부터 11월 첫째 일요일까지.</translation>
    </message>
    <message>
        <source>City %1</source>
        <translation>도시 %1</translation>
    </message>
    <message>
        <source>City &amp;%1</source>
        <translation>도시 &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>이름(&amp;N):</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1 이름</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>짧은 이름(&amp;H):</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>%1 짧은 이름</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>시간대(&amp;T)</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1: 시간대 사용</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>도시, 국가 또는 시간대</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>검색(&amp;S):</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>%1 시간대 검색</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>%1 시간대 목록</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>고정 오프셋(&amp;F)</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1: 고정 오프셋 사용</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>표준시 오프셋(&amp;O):</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>%1 표준시 오프셋(시간)</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>서머타임 오프셋(&amp;U):</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>%1 서머타임 오프셋(시간)</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>근무 시간(&amp;K):</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>%1 근무 시작 시각</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>%1 근무 종료 시각</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>%1: %2 근무</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>근무 시간은 시작보다 뒤에 끝나야 합니다</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>근무일을 하루 이상 고르세요</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>실시간 모드(&amp;R): 100ms마다 모두 다시 그리기</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>그리기 카운터 표시(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>기록 로그 쓰기(&amp;W)</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>하루 막대 표시(&amp;D)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Record &amp;interval:</source>
        <translation>기록 간격(&amp;I):</translation>
    </message>
    <message>
        <source>Record interval in seconds</source>
        <translation>기록 간격(초)</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>로그 크기 제한(&amp;L):</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>기록 로그 크기 제한(KB)</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>ko</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>표준시 오프셋:
%1부터 %2까지의 시간을 입력하세요(예: %3)</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>서머타임 오프셋:
%1부터 %2까지의 시간을 입력하세요(예: %3)</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>기록 간격:
%1부터 %2까지의 초를 정수로 입력하세요</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>로그 크기 제한:
%1부터 %2까지의 킬로바이트를 정수로 입력하세요</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>목록에서 시간대를 고르세요.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>시간대 &quot;%1&quot;을(를) 알 수 없습니다:
목록에서 고르세요.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>선택됨: %1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>현재 현지 시각: %1:%2  %3/%4  %5  %6</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>%1: from %2, %3, to %4, %5</source>
        <translation>%1: %2 %3부터 %4 %5까지</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>마이너스 %1</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2~%3</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1~%2</translation>
    </message>
    <message>
        <source> and </source>
        <translation>, </translation>
    </message>
    <message>
        <source>not working</source>
        <translation>근무 안 함</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>근무 %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>두 곳 모두 근무하는 시간 없음</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>두 곳 모두 근무 %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1일</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1시간</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1분</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 %2~%3</translation>
    </message>
    <message>
        <source>untitled event</source>
        <translation>제목 없는 일정</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>ko</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a weekday and a time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>parts of a duration</comment>
        <translation>%1 %2</translation>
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
        <translation>파일 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>파일 %1을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>시간대 &quot;%1&quot;을(를) 알 수 없어 &quot;%2&quot;은(는) 고정 오프셋을 사용합니다</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>&quot;%2&quot; 줄의 텍스트 &quot;%1&quot;은(는) 알 수 없어 무시합니다</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>설정 파일 %1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>시간 시뮬레이션 데이터를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>기록 파일 오류</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>내부 오류</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1: 일반 파일이 아닙니다</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>동부 시간 (대부분 지역)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>중부 시간 (대부분 지역)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>산악 시간 (대부분 지역)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>태평양 시간</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>알래스카 (대부분 지역)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>하와이</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>태평양 시간 - BC (대부분 지역)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>뉴사우스웨일스 (대부분 지역)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>빅토리아</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>퀸즐랜드 (대부분 지역)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>사우스오스트레일리아</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>웨스턴오스트레일리아 (대부분 지역)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>태즈메이니아</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>노던준주</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - 모스크바 지역</translation>
    </message>
    <message>
        <source>Central Mexico</source>
        <translation>멕시코 중부</translation>
    </message>
    <message>
        <source>Spain (mainland)</source>
        <translation>스페인 (본토)</translation>
    </message>
    <message>
        <source>Portugal (mainland)</source>
        <translation>포르투갈 (본토)</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>베이징 시간</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>우크라이나 대부분 지역</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>BandText</name>
    <message>
        <source>Sun</source>
        <extracomment>Sunday, painted beside a clock&apos;s date, above the calendar&apos;s first column and in the planner. At most 33 pixels wide in the clock&apos;s 16-pixel font, 38 pixels in the 15-pixel font of the calendar and planner.</extracomment>
        <translation>Paz</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Monday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Pzt</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Çar</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Per</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Cum</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>Cmt</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>süre</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>kalan süre</translation>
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
        <translation>ORV Hakkında</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>Veldor &amp; Mar Tesa Saati %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>Ayarlar, hatırlatıcı, etkinliği içe ve dışa aktarma ve ORV Hakkında kutusu için sağ tıklayın ya da menü tuşuna veya Shift+F10&apos;a basın.</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>Sol tık: bir adım ileri. Sağ tık: bir adım geri. Tekrarlamak için düğmeyi basılı tutun.
Ya da Tab ile sayıya gidin; ileri gitmek için Yukarı veya +, geri gitmek için Aşağı veya - tuşuna basın.</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1: etkinliğin başladığı ay, eğik çizgi ve günden önce</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1: etkinliğin başladığı, ayın günü</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1: etkinliğin başladığı haftanın günü</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1: etkinliğin başladığı saat</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1: etkinliğin başladığı dakika</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1: parantez içinde etkinliğin bittiği, ayın günü; başladığı gün olduğu sürece gri</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1: etkinliğin bittiği saat</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1: etkinliğin bittiği dakika</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>Etkinliğin süresi: tam günler, hiç yoksa gri</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>Etkinliğin süresi: saat</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>Etkinliğin süresi: dakika</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>Etkinliğin başlamasına kalan süre: tam günler, hiç yoksa gri</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>Etkinliğin başlamasına kalan süre: saat</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>Etkinliğin başlamasına kalan süre: dakika</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1: etkinliğin başladığı yıl, orada içinde bulunulan yıl olduğu sürece gri. Ayla birlikte değişir.</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>Değiştirmek için planlayıcıdaki bir sayıya tıklayın. Ayarlar ve diğer komutlar için planlayıcının dışında sağ tıklayın ya da menü tuşuna veya Shift+F10&apos;a basın.</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>Takvimin üzerinde fare tekerleği ile Yukarı ve Aşağı tuşları takvimi haftalık kaydırır; Boşluk bu haftaya geri döner.</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>Gösterilen ilk günün yılı</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>İki haftanın bittiği yıl; çizgi bu yılın başladığı yeri gösterir</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>Bugün iki şehirde: %1 (yeşil, sağ üst köşeden) ve %2 (camgöbeği, sol alt köşeden)</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>Bugün, %1 (yeşil renk tonu, sağ üst köşeden)</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>Bugün, %1 (camgöbeği renk tonu, sol alt köşeden)</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>Gece yarısı, %1: renk tonu yeni güne geçer</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>Günden önceki %1/ ayı gösterir</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>Ortak çalışma saatleri</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>Etkinliğin başlangıcını bu saate taşımak için tıklayın; fare tekerleği önceki ya da sonraki günü gösterir.</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>%1 izlenemiyor: adında satır sonu bulunan bir takvim dosyası ya da klasörü ayarlarda saklanamaz.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Kapalı</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>&amp;Başlangıçta</translation>
    </message>
    <message>
        <source>&amp;5 minutes before</source>
        <translation>&amp;5 dakika önce</translation>
    </message>
    <message>
        <source>1&amp;0 minutes before</source>
        <translation>1&amp;0 dakika önce</translation>
    </message>
    <message>
        <source>&amp;15 minutes before</source>
        <translation>&amp;15 dakika önce</translation>
    </message>
    <message>
        <source>&amp;30 minutes before</source>
        <translation>&amp;30 dakika önce</translation>
    </message>
    <message>
        <source>&amp;60 minutes before</source>
        <translation>&amp;60 dakika önce</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Ayarlar…</translation>
    </message>
    <message>
        <source>&amp;Export event…</source>
        <translation>Etkinliği &amp;dışa aktar…</translation>
    </message>
    <message>
        <source>&amp;Import event…</source>
        <translation>Etkinliği &amp;içe aktar…</translation>
    </message>
    <message>
        <source>&amp;About ORV…</source>
        <translation>ORV &amp;Hakkında…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>Ha&amp;tırlatıcı</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>Ta&amp;kvimi izle…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>İzlemeyi &amp;bırak</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>İzleniyor: %1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>İzleniyor: %1, yaklaşan etkinlik yok</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>İzleniyor: %1 bulunamıyor</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>İzleniyor: %1 okunamıyor</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>%1 içe aktarılamıyor: boyutu 1 MB&apos;tan büyük.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>%1 içe aktarılamıyor: bir takvim dosyası değil.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>%1 içe aktarılamıyor: eksik ya da bozuk.</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>%1 içe aktarılamıyor: hiç etkinlik içermiyor.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>%1 içe aktarılamıyor: etkinliğin geçerli bir başlangıcı yok.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>%1 içe aktarılamıyor: etkinliğin %2 saat dilimi bilinmiyor.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>%1 içe aktarılamıyor: etkinlik, başlamadan önce bitiyor.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>%1 içe aktarılamıyor: etkinlik, planlayıcının saklayabildiği 1970 ile 2106 yıllarının dışında.</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>%1 içe aktarılamıyor: işlenmesi çok uzun sürüyor.</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>%1 içe aktarılamıyor: okunamıyor.</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>%1 dosyası</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>Etkinliği Dışa Aktar</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Takvim dosyaları (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>Etkinlik %1 dosyasına dışa aktarılamıyor.</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>Etkinliği İçe Aktar</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>Takvim dosyaları (*.ics *.ical);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>bırakılan takvim verisi</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>Takvimi izle</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>Bir takvim dosyası (.ics) ya da bir eşitleyicinin bir hesap için tuttuğu gibi takvim dosyalarından oluşan bir klasör. Planlayıcı bundan sonra onun şu anki ya da sıradaki etkinliğini gösterir.</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>&amp;Dosya…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>&amp;Klasör…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>%1, başlangıç ayı</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>%1, başlangıç günü</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>%1, başlangıcın haftanın günü</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>%1, başlangıç saati</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>%1, başlangıç dakikası</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>%1, bitiş günü</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>%1, bitiş saati</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>%1, bitiş dakikası</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>süre, gün</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>süre, saat</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>süre, dakika</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>kalan süre, gün</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>kalan süre, saat</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>kalan süre, dakika</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>takvim, %1 ile %2 arası</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>%1 haftası</translation>
    </message>
    <message>
        <source>, today in %1</source>
        <translation>, bugün: %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>event planner</source>
        <translation>etkinlik planlayıcı</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>gün şeridi, %1</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>gün şeridi, %1, %2 saatine göre bir gün</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>süre</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>kalan süre</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>takvim etkinlikleri</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>%1 izleniyor</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>%1 izleniyor, yaklaşan etkinlik yok</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>%1 izleniyor, bulunamıyor</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>%1 izleniyor, okunamıyor</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv: bilinmeyen seçenek &apos;%1&apos; (bkz. orv --help)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv: &apos;%1&apos; seçeneği bir değer gerektirir (bkz. orv --help)</translation>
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
        <translation>Kullanım: orv [DOSYA]
          orv DOSYA.ics
          orv --help | --version
          orv --follow YOL | --unfollow
Veldor &amp; Mar Tesa Saati: iki şehrin yerel saati, iki haftalık bir takvim ve
bir etkinlik planlayıcısı tek bir küçük pencerede. Ayarlarını
(ORV122-setting.ini), planlayıcının etkinliğini ve kayıt günlüğünü geçerli
dizinde tutar.

  DOSYA      pencere başlığında açık belge olarak anılır; içinden hiçbir şey
             okunmaz
  DOSYA.ics  bir takvim dosyası (.ics uzantılı ya da BEGIN:VCALENDAR ile
             başlayan): ilk etkinliği planlayıcının etkinliği olur; bu dizinde
             zaten bir saat çalışıyorsa dosyayı o saat alır ve öne gelir
  --follow   YOL: planlayıcının izlediği bir takvim dosyası ya da takvim
             dosyalarından oluşan bir klasör: şu anki ya da sıradaki etkinliği
             gösterir ve yeniden başlatmadan sonra da kendiliğinden sonrakine
             geçer; bu dizinde zaten bir saat çalışıyorsa onu o saat izler
  --unfollow takvimi izlemeyi bırak
  --help     bu yardımı yazdırır ve çıkar
  --version  sürümü yazdırır ve çıkar

Qt seçenekleri -platform AD, -platformtheme AD, -platformpluginpath YOL,
-plugin AD, -session KİMLİK, -style AD, -stylesheet DOSYA ve -reverse Qt&apos;ye
aktarılır. Bkz. orv(1).
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv: &apos;%1&apos; seçeneği &apos;--unfollow&apos; ile kullanılamaz (bkz. orv --help)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>şimdi</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>1 dakika içinde</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>%n dakika içinde</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 şimdi başlıyor</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1, 1 dakika içinde</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1, %n dakika içinde</numerusform>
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
        <translation>boş olamaz</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>çift tırnak (&quot;) içeremez</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>satır sonu içeremez</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>çok uzun: %1 bayt, en fazla %2</translation>
    </message>
    <message>
        <source> h</source>
        <translation> sa</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>ORV Ayarları</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>Sabit farklar, yaz saatini Amerika Birleşik Devletleri kuralına göre uygular: mart ayının ikinci pazar gününden kasım ayının ilk pazar gününe kadar.</translation>
    </message>
    <message>
        <source>City %1</source>
        <translation>Şehir %1</translation>
    </message>
    <message>
        <source>City &amp;%1</source>
        <translation>Şehir &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ad:</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1 adı</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>&amp;Kısa ad:</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>%1 kısa adı</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>&amp;Saat dilimi</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1 bir saat dilimini izler</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>şehir, ülke veya dilim</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>A&amp;ra:</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>%1 saat dilimi araması</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>%1 saat dilimleri</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>Sabit &amp;farklar</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1 sabit farklar kullanır</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>S&amp;tandart fark:</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>%1 standart farkı (saat)</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>&amp;Yaz saati farkı:</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>%1 yaz saati farkı (saat)</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>&amp;Mesai saatleri:</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>%1 mesai başlangıcı</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>%1 mesai bitişi</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>%1 çalışma günü: %2</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>mesai saatleri başladıktan sonra bitmelidir</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>en az bir iş günü seçin</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>&amp;Gerçek zamanlı mod: her 100 ms&apos;de her şeyi yeniden çiz</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>&amp;Çizim sayaçlarını göster</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>Kayıt günlüğünü ya&amp;z</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>Gün &amp;şeridini göster</translation>
    </message>
    <message>
        <source> s</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>Record &amp;interval:</source>
        <translation>Kayıt ara&amp;lığı:</translation>
    </message>
    <message>
        <source>Record interval in seconds</source>
        <translation>Saniye cinsinden kayıt aralığı</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>Günlük &amp;boyutu sınırı:</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>Kilobayt cinsinden kayıt günlüğü boyutu sınırı</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>tr</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>Standart fark:
%1 ile %2 arasında saat girin, örneğin %3</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>Yaz saati farkı:
%1 ile %2 arasında saat girin, örneğin %3</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>Kayıt aralığı:
%1 ile %2 arasında tam saniye girin</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>Günlük boyutu sınırı:
%1 ile %2 arasında tam kilobayt girin</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>Listeden bir saat dilimi seçin.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>“%1” saat dilimi bilinmiyor:
listeden bir saat dilimi seçin.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Seçilen: %1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>Şu anki yerel saat: %1:%2  %3/%4  %5  %6</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Ocak</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Şubat</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Nisan</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayıs</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Haziran</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Temmuz</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Ağustos</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Eylül</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ekim</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Kasım</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>%1: from %2, %3, to %4, %5</source>
        <translation>%1: %2, %3 ile %4, %5 arası</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>eksi %1</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 ile %3 arası</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ile %2 arası</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>not working</source>
        <translation>çalışmıyor</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>mesai %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>ortak mesai saati yok</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>ortak mesai %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 gün</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 saat</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 dakika</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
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
        <translation>başlıksız etkinlik</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>tr</translation>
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
        <translation>%1 dosyası açılamıyor.</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>%1 dosyası kaydedilemiyor.</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>“%1” saat dilimi bilinmiyor; “%2” sabit farklarını kullanıyor</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>“%2” satırındaki “%1” metni anlaşılamadı ve yok sayılıyor</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>%1 ayar dosyası yazılamıyor</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>zaman simülasyonu verisi kaydedilemiyor</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>Kayıt Zamanı Dosyası Hatası</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>iç hata</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1: normal bir dosya değil</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>Doğu saati (çoğu bölge)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>Merkezi saat (çoğu bölge)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>Dağ saati (çoğu bölge)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>Pasifik saati</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>Alaska (çoğu bölge)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Hawaii</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>Pasifik saati - BC (çoğu bölge)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>Yeni Güney Galler (çoğu bölge)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>Queensland (çoğu bölge)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>Güney Avustralya</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>Batı Avustralya (çoğu bölge)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>Tazmanya</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>Kuzey Bölgesi</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - Moskova bölgesi</translation>
    </message>
    <message>
        <source>Central Mexico</source>
        <translation>Orta Meksika</translation>
    </message>
    <message>
        <source>Spain (mainland)</source>
        <translation>İspanya (anakara)</translation>
    </message>
    <message>
        <source>Portugal (mainland)</source>
        <translation>Portekiz (anakara)</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>Pekin saati</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>Ukrayna’nın çoğu</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BandText</name>
    <message>
        <source>Sun</source>
        <extracomment>Sunday, painted beside a clock&apos;s date, above the calendar&apos;s first column and in the planner. At most 33 pixels wide in the clock&apos;s 16-pixel font, 38 pixels in the 15-pixel font of the calendar and planner.</extracomment>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Monday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Tuesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Wednesday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <extracomment>Thursday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Friday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Saturday; at most 33 pixels in the 16-pixel font, 38 in the 15-pixel font.</extracomment>
        <translation>sam.</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The planner&apos;s row label beside the event&apos;s length (days, hours:minutes). At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>durée</translation>
    </message>
    <message>
        <source>rest time</source>
        <extracomment>The planner&apos;s row label beside the time left until the event starts. At most 156 pixels wide in the 15-pixel font.</extracomment>
        <translation>temps restant</translation>
    </message>
    <message>
        <source>d</source>
        <extracomment>Days, after the number of days of the planner&apos;s duration and rest time (&quot;3 d 4:05&quot;): the language&apos;s one-letter (or one-character) abbreviation for days. At most 20 pixels wide in the 15-pixel font.</extracomment>
        <translation>j</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About ORV</source>
        <translation>À propos d&apos;ORV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Veldor &amp; Mar Tesa Clock %1</source>
        <extracomment>The product and its version (%1) in the About box, as the help names the product: the two cities&apos; names stay as they are, only &quot;Clock&quot; is the language&apos;s word. At most 204 pixels wide in the dialog&apos;s 8-point font.</extracomment>
        <translation>Horloge Veldor &amp; Mar Tesa %1</translation>
    </message>
</context>
<context>
    <name>CLUNView</name>
    <message>
        <source>Right-click, or press the menu key or Shift+F10, for the settings, the reminder, importing and exporting the event and the About box.</source>
        <translation>Clic droit, ou la touche menu ou Maj+F10, pour les réglages, le rappel, l’import et l’export de l’événement et « À propos d’ORV ».</translation>
    </message>
    <message>
        <source>Left click: one step forward. Right click: one step back. Hold the button to repeat.
Or Tab to the figure and press Up or + to step forward, Down or - to step back.</source>
        <translation>Clic gauche : un pas en avant. Clic droit : un pas en arrière. Maintenir le bouton pour répéter.
Ou atteindre le chiffre avec Tab et appuyer sur Haut ou + pour avancer, Bas ou - pour reculer.</translation>
    </message>
    <message>
        <source>%1: the month the event starts, before the slash and the day</source>
        <translation>%1 : le mois où commence l’événement, avant la barre oblique et le jour</translation>
    </message>
    <message>
        <source>%1: the day of the month the event starts</source>
        <translation>%1 : le jour du mois où commence l’événement</translation>
    </message>
    <message>
        <source>%1: the weekday the event starts</source>
        <translation>%1 : le jour de la semaine où commence l’événement</translation>
    </message>
    <message>
        <source>%1: the hour the event starts</source>
        <translation>%1 : l’heure à laquelle commence l’événement</translation>
    </message>
    <message>
        <source>%1: the minute the event starts</source>
        <translation>%1 : la minute à laquelle commence l’événement</translation>
    </message>
    <message>
        <source>%1: in brackets, the day of the month the event ends; grey while it is the day it starts</source>
        <translation>%1 : entre parenthèses, le jour du mois où finit l’événement ; en gris tant que c’est le jour où il commence</translation>
    </message>
    <message>
        <source>%1: the hour the event ends</source>
        <translation>%1 : l’heure à laquelle finit l’événement</translation>
    </message>
    <message>
        <source>%1: the minute the event ends</source>
        <translation>%1 : la minute à laquelle finit l’événement</translation>
    </message>
    <message>
        <source>Duration of the event: whole days, grey when there are none</source>
        <translation>Durée de l’événement : jours entiers, en gris quand il n’y en a aucun</translation>
    </message>
    <message>
        <source>Duration of the event: hours</source>
        <translation>Durée de l’événement : heures</translation>
    </message>
    <message>
        <source>Duration of the event: minutes</source>
        <translation>Durée de l’événement : minutes</translation>
    </message>
    <message>
        <source>Rest time until the event starts: whole days, grey when there are none</source>
        <translation>Temps restant avant le début de l’événement : jours entiers, en gris quand il n’y en a aucun</translation>
    </message>
    <message>
        <source>Rest time until the event starts: hours</source>
        <translation>Temps restant avant le début de l’événement : heures</translation>
    </message>
    <message>
        <source>Rest time until the event starts: minutes</source>
        <translation>Temps restant avant le début de l’événement : minutes</translation>
    </message>
    <message>
        <source>%1: the year the event starts, grey while it is the current year there. It changes with the month.</source>
        <translation>%1 : l’année où commence l’événement, en gris tant que c’est l’année en cours là-bas. Elle change avec le mois.</translation>
    </message>
    <message>
        <source>Click a figure of the planner to change it. For the settings and the other commands, right-click outside the planner, or press the menu key or Shift+F10.</source>
        <translation>Cliquez sur un chiffre du planificateur pour le changer. Pour les réglages et les autres commandes, faites un clic droit hors du planificateur, ou appuyez sur la touche menu ou Maj+F10.</translation>
    </message>
    <message>
        <source>The wheel over the calendar, Up and Down scroll it by weeks; Space comes back to this week.</source>
        <translation>La molette au-dessus du calendrier, Haut et Bas le font défiler par semaines ; Espace revient à cette semaine.</translation>
    </message>
    <message>
        <source>The year of the first day shown</source>
        <translation>L’année du premier jour affiché</translation>
    </message>
    <message>
        <source>The year the fortnight ends in; the line marks where it begins</source>
        <translation>L’année où finit la quinzaine ; la ligne marque où elle commence</translation>
    </message>
    <message>
        <source>Today in both %1 (green, from the top right) and %2 (cyan, from the bottom left)</source>
        <translation>Aujourd’hui à %1 (vert, depuis le haut à droite) et à %2 (cyan, depuis le bas à gauche)</translation>
    </message>
    <message>
        <source>Today in %1 (the green tint, from the top-right corner)</source>
        <translation>Aujourd’hui à %1 (la teinte verte, depuis le coin supérieur droit)</translation>
    </message>
    <message>
        <source>Today in %1 (the cyan tint, from the bottom-left corner)</source>
        <translation>Aujourd’hui à %1 (la teinte cyan, depuis le coin inférieur gauche)</translation>
    </message>
    <message>
        <source>Midnight in %1: its tint moves to the new day</source>
        <translation>Minuit à %1 : sa teinte passe au nouveau jour</translation>
    </message>
    <message>
        <source>%1/ before the day is its month</source>
        <translation>%1/ avant le jour est son mois</translation>
    </message>
    <message>
        <source>Both at work</source>
        <translation>Tous deux au travail</translation>
    </message>
    <message>
        <source>Click to move the event&apos;s start to this hour; the wheel shows the day before or after.</source>
        <translation>Cliquez pour déplacer le début de l’événement à cette heure ; la molette montre le jour d’avant ou d’après.</translation>
    </message>
    <message>
        <source>Cannot follow %1: a calendar file or folder whose name holds a line break cannot be kept in the settings.</source>
        <translation>Impossible de suivre %1 : un fichier ou un dossier de calendrier dont le nom contient un saut de ligne ne peut pas être gardé dans les paramètres.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Paramètres…</translation>
    </message>
    <message>
        <source>&amp;About ORV…</source>
        <translation>À propos d&apos;&amp;ORV…</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>At the &amp;start</source>
        <translation>Au &amp;début</translation>
    </message>
    <message>
        <source>&amp;5 minutes before</source>
        <translation>&amp;5 minutes avant</translation>
    </message>
    <message>
        <source>1&amp;0 minutes before</source>
        <translation>1&amp;0 minutes avant</translation>
    </message>
    <message>
        <source>&amp;15 minutes before</source>
        <translation>&amp;15 minutes avant</translation>
    </message>
    <message>
        <source>&amp;30 minutes before</source>
        <translation>&amp;30 minutes avant</translation>
    </message>
    <message>
        <source>&amp;60 minutes before</source>
        <translation>&amp;60 minutes avant</translation>
    </message>
    <message>
        <source>&amp;Export event…</source>
        <translation>&amp;Exporter l&apos;événement…</translation>
    </message>
    <message>
        <source>&amp;Import event…</source>
        <translation>&amp;Importer un événement…</translation>
    </message>
    <message>
        <source>&amp;Reminder</source>
        <translation>&amp;Rappel</translation>
    </message>
    <message>
        <source>&amp;Follow calendar…</source>
        <translation>&amp;Suivre un calendrier…</translation>
    </message>
    <message>
        <source>S&amp;top following</source>
        <translation>&amp;Arrêter le suivi</translation>
    </message>
    <message>
        <source>Following: %1</source>
        <translation>Suivi : %1</translation>
    </message>
    <message>
        <source>Following: %1, no coming event</source>
        <translation>Suivi : %1, aucun événement à venir</translation>
    </message>
    <message>
        <source>Following: %1 is missing</source>
        <translation>Suivi : %1 est introuvable</translation>
    </message>
    <message>
        <source>Following: %1 cannot be read</source>
        <translation>Suivi : %1 est illisible</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Cannot import %1: it is larger than 1 MB.</source>
        <translation>Impossible d&apos;importer %1 : sa taille dépasse 1 Mo.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is not a calendar file.</source>
        <translation>Impossible d&apos;importer %1 : ce n&apos;est pas un fichier de calendrier.</translation>
    </message>
    <message>
        <source>Cannot import %1: it is cut short or damaged.</source>
        <translation>Impossible d&apos;importer %1 : contenu tronqué ou endommagé.</translation>
    </message>
    <message>
        <source>Cannot import %1: it holds no event.</source>
        <translation>Impossible d&apos;importer %1 : aucun événement n&apos;y figure.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event has no valid start.</source>
        <translation>Impossible d&apos;importer %1 : l&apos;événement n&apos;a pas de début valide.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event&apos;s time zone %2 is unknown.</source>
        <translation>Impossible d&apos;importer %1 : le fuseau horaire %2 de l&apos;événement est inconnu.</translation>
    </message>
    <message>
        <source>Cannot import %1: its event ends before it starts.</source>
        <translation>Impossible d&apos;importer %1 : l&apos;événement se termine avant de commencer.</translation>
    </message>
    <message>
        <source>Cannot import %1: it cannot be read.</source>
        <translation>Impossible d&apos;importer %1 : lecture impossible.</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>le fichier %1</translation>
    </message>
    <message>
        <source>Export Event</source>
        <translation>Exporter l&apos;événement</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Fichiers de calendrier (*.ics)</translation>
    </message>
    <message>
        <source>Cannot export the event to %1.</source>
        <translation>Impossible d&apos;exporter l&apos;événement vers %1.</translation>
    </message>
    <message>
        <source>Import Event</source>
        <translation>Importer un événement</translation>
    </message>
    <message>
        <source>Calendar files (*.ics *.ical);;All files (*)</source>
        <translation>Fichiers de calendrier (*.ics *.ical);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>the dropped calendar data</source>
        <translation>les données de calendrier déposées</translation>
    </message>
    <message>
        <source>Cannot import %1: its event lies outside the years 1970 to 2106 that the planner can keep.</source>
        <translation>Impossible d&apos;importer %1 : son événement se situe hors des années 1970 à 2106 que le planificateur peut conserver.</translation>
    </message>
    <message>
        <source>Cannot import %1: it takes too long to work out.</source>
        <translation>Impossible d&apos;importer %1 : son calcul prend trop de temps.</translation>
    </message>
    <message>
        <source>Follow Calendar</source>
        <translation>Suivre un calendrier</translation>
    </message>
    <message>
        <source>A calendar file (.ics), or a folder of calendar files such as a synchroniser keeps for an account. The planner then holds its current or next event.</source>
        <translation>Un fichier de calendrier (.ics), ou un dossier de fichiers de calendrier tel qu&apos;un outil de synchronisation en tient un pour un compte. Le planificateur affiche alors son événement en cours ou le prochain.</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>&amp;Fichier…</translation>
    </message>
    <message>
        <source>F&amp;older…</source>
        <translation>&amp;Dossier…</translation>
    </message>
</context>
<context>
    <name>ClockAccessible</name>
    <message>
        <source>clock</source>
        <translation>horloge</translation>
    </message>
    <message>
        <source>%1 start month</source>
        <translation>%1, mois de début</translation>
    </message>
    <message>
        <source>%1 start day</source>
        <translation>%1, jour de début</translation>
    </message>
    <message>
        <source>%1 start weekday</source>
        <translation>%1, jour de la semaine du début</translation>
    </message>
    <message>
        <source>%1 start hour</source>
        <translation>%1, heure de début</translation>
    </message>
    <message>
        <source>%1 start minute</source>
        <translation>%1, minute de début</translation>
    </message>
    <message>
        <source>%1 end day</source>
        <translation>%1, jour de fin</translation>
    </message>
    <message>
        <source>%1 end hour</source>
        <translation>%1, heure de fin</translation>
    </message>
    <message>
        <source>%1 end minute</source>
        <translation>%1, minute de fin</translation>
    </message>
    <message>
        <source>duration days</source>
        <translation>durée, jours</translation>
    </message>
    <message>
        <source>duration hours</source>
        <translation>durée, heures</translation>
    </message>
    <message>
        <source>duration minutes</source>
        <translation>durée, minutes</translation>
    </message>
    <message>
        <source>rest time days</source>
        <translation>temps restant, jours</translation>
    </message>
    <message>
        <source>rest time hours</source>
        <translation>temps restant, heures</translation>
    </message>
    <message>
        <source>rest time minutes</source>
        <translation>temps restant, minutes</translation>
    </message>
    <message>
        <source>calendar, %1 to %2</source>
        <translation>calendrier, du %1 au %2</translation>
    </message>
    <message>
        <source>week of %1</source>
        <translation>semaine du %1</translation>
    </message>
    <message>
        <source>, today in %1</source>
        <translation>, aujourd&apos;hui à %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>event planner</source>
        <translation>planificateur d&apos;événement</translation>
    </message>
    <message>
        <source>day strip, %1</source>
        <translation>bande du jour, %1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durée</translation>
    </message>
    <message>
        <source>rest time</source>
        <translation>temps restant</translation>
    </message>
    <message>
        <source>day strip, %1, a day of %2</source>
        <translation>bande du jour, %1, une journée de %2</translation>
    </message>
    <message>
        <source>calendar events</source>
        <translation>événements du calendrier</translation>
    </message>
    <message>
        <source>following %1</source>
        <translation>suivi de %1</translation>
    </message>
    <message>
        <source>following %1, no coming event</source>
        <translation>suivi de %1, aucun événement à venir</translation>
    </message>
    <message>
        <source>following %1, which is missing</source>
        <translation>suivi de %1, introuvable</translation>
    </message>
    <message>
        <source>following %1, which cannot be read</source>
        <translation>suivi de %1, illisible</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orv: unknown option &apos;%1&apos; (see orv --help)</source>
        <translation>orv : option inconnue « %1 » (voir orv --help)</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; needs a value (see orv --help)</source>
        <translation>orv : l’option « %1 » demande une valeur (voir orv --help)</translation>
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
        <translation>Usage : orv [FICHIER]
        orv FICHIER.ics
        orv --help | --version
        orv --follow CHEMIN | --unfollow
Horloge Veldor &amp; Mar Tesa : l&apos;heure locale de deux villes, un calendrier de
deux semaines et un planificateur d&apos;événement dans une petite fenêtre. Elle
garde ses paramètres (ORV122-setting.ini), l&apos;événement du planificateur et son
journal d&apos;enregistrement dans le répertoire courant.

  FICHIER      nommé dans le titre de la fenêtre comme document ouvert ; rien
               n&apos;y est lu
  FICHIER.ics  un fichier de calendrier (nommé .ics, ou commençant par
               BEGIN:VCALENDAR) : son premier événement devient celui du
               planificateur ; si une horloge tourne déjà dans ce répertoire,
               c&apos;est elle qui prend le fichier et passe au premier plan
  --follow     CHEMIN : un fichier de calendrier, ou un dossier de fichiers de
               calendrier, que le planificateur suit : il affiche l&apos;événement
               en cours ou le prochain et passe de lui-même au suivant, même
               après un redémarrage ; si une horloge tourne déjà dans ce
               répertoire, c&apos;est elle qui le suit
  --unfollow   ne plus suivre le calendrier
  --help       afficher cette aide et quitter
  --version    afficher la version et quitter

Les options de Qt -platform NOM, -platformtheme NOM, -platformpluginpath
CHEMIN, -plugin NOM, -session ID, -style NOM, -stylesheet FICHIER et -reverse
sont transmises à Qt. Voir orv(1).
</translation>
    </message>
    <message>
        <source>orv: option &apos;%1&apos; excludes &apos;--unfollow&apos; (see orv --help)</source>
        <translation>orv : l’option « %1 » exclut « --unfollow » (voir orv --help)</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>dans 1 minute</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>dans %n minute</numerusform>
            <numerusform>dans %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 commence maintenant</translation>
    </message>
    <message>
        <source>%1 in 1 minute</source>
        <translation>%1 dans 1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n minutes</source>
        <translation>
            <numerusform>%1 dans %n minute</numerusform>
            <numerusform>%1 dans %n minutes</numerusform>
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
        <translation>ne peut pas être vide</translation>
    </message>
    <message>
        <source>may not hold a double quote</source>
        <translation>ne peut pas contenir de guillemet droit (&quot;)</translation>
    </message>
    <message>
        <source>may not hold a line end</source>
        <translation>ne peut pas contenir de fin de ligne</translation>
    </message>
    <message>
        <source>too long: %1 bytes, at most %2</source>
        <translation>trop long : %1 octets, au plus %2</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>ORV Settings</source>
        <translation>Paramètres d&apos;ORV</translation>
    </message>
    <message>
        <source>Fixed offsets take summer time by the United States rule: from the second Sunday of March to the first Sunday of November.</source>
        <translation>Les décalages fixes suivent la règle d&apos;heure d&apos;été des États-Unis : du deuxième dimanche de mars au premier dimanche de novembre.</translation>
    </message>
    <message>
        <source>City %1</source>
        <translation>Ville %1</translation>
    </message>
    <message>
        <source>City &amp;%1</source>
        <translation>Ville &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>S&amp;hort name:</source>
        <translation>Nom &amp;court :</translation>
    </message>
    <message>
        <source>&amp;Time zone</source>
        <translation>&amp;Fuseau horaire</translation>
    </message>
    <message>
        <source>city, country or zone</source>
        <translation>ville, pays ou fuseau</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>&amp;Fixed offsets</source>
        <translation>Décalages fi&amp;xes</translation>
    </message>
    <message>
        <source>Standard &amp;offset:</source>
        <translation>Décalage &amp;standard :</translation>
    </message>
    <message>
        <source>S&amp;ummer offset:</source>
        <translation>Décalage d&apos;é&amp;té :</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Real-time mode: repaint everything every 100 ms</source>
        <translation>Mode temps ré&amp;el : tout redessiner toutes les 100 ms</translation>
    </message>
    <message>
        <source>Show the paint &amp;counters</source>
        <translation>Afficher les compteurs de &amp;dessin</translation>
    </message>
    <message>
        <source>&amp;Write the record log</source>
        <translation>Écrire le &amp;journal d&apos;enregistrement</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Record &amp;interval:</source>
        <translation>&amp;Intervalle d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Record interval in seconds</source>
        <translation>Intervalle d&apos;enregistrement en secondes</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> Ko</translation>
    </message>
    <message>
        <source>Log size &amp;limit:</source>
        <translation>&amp;Limite de taille du journal :</translation>
    </message>
    <message>
        <source>Record log size limit in kilobytes</source>
        <translation>Limite de taille du journal en kilo-octets</translation>
    </message>
    <message>
        <source>Choose a time zone from the list.</source>
        <translation>Choisissez un fuseau horaire dans la liste.</translation>
    </message>
    <message>
        <source>The time zone &quot;%1&quot; is unknown:
choose one from the list.</source>
        <translation>Le fuseau horaire « %1 » est inconnu :
choisissez-en un dans la liste.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Choisi : %1</translation>
    </message>
    <message>
        <source>Local time now: %1:%2  %3/%4  %5  %6</source>
        <translation>Heure locale : %1:%2  %3/%4  %5  %6</translation>
    </message>
    <message>
        <source>Wor&amp;king hours:</source>
        <translation>&amp;Horaires de travail :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>working hours must end after they start</source>
        <translation>les horaires doivent finir après leur début</translation>
    </message>
    <message>
        <source>choose at least one working day</source>
        <translation>choisissez au moins un jour travaillé</translation>
    </message>
    <message>
        <source>Show the &amp;day strip</source>
        <translation>Afficher la &amp;bande du jour</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the dialog&apos;s numbers and day names follow it, so they are in the same language as its words.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Nom de %1</translation>
    </message>
    <message>
        <source>%1 short name</source>
        <translation>Nom court de %1</translation>
    </message>
    <message>
        <source>%1 follows a time zone</source>
        <translation>%1 suit un fuseau horaire</translation>
    </message>
    <message>
        <source>%1 time zone search</source>
        <translation>Recherche de fuseau horaire pour %1</translation>
    </message>
    <message>
        <source>%1 time zones</source>
        <translation>Fuseaux horaires pour %1</translation>
    </message>
    <message>
        <source>%1 uses fixed offsets</source>
        <translation>%1 utilise des décalages fixes</translation>
    </message>
    <message>
        <source>%1 standard offset in hours</source>
        <translation>Décalage standard de %1 en heures</translation>
    </message>
    <message>
        <source>%1 summer offset in hours</source>
        <translation>Décalage d&apos;été de %1 en heures</translation>
    </message>
    <message>
        <source>%1 working hours from</source>
        <translation>Début du travail pour %1</translation>
    </message>
    <message>
        <source>%1 working hours to</source>
        <translation>Fin du travail pour %1</translation>
    </message>
    <message>
        <source>%1 works on %2</source>
        <translation>%1 travaille le %2</translation>
    </message>
    <message>
        <source>Standard offset:
type hours from %1 to %2, such as %3</source>
        <translation>Décalage standard :
saisissez des heures de %1 à %2, par exemple %3</translation>
    </message>
    <message>
        <source>Summer offset:
type hours from %1 to %2, such as %3</source>
        <translation>Décalage d&apos;été :
saisissez des heures de %1 à %2, par exemple %3</translation>
    </message>
    <message>
        <source>Record interval:
type whole seconds from %1 to %2</source>
        <translation>Intervalle d&apos;enregistrement :
saisissez un nombre entier de secondes de %1 à %2</translation>
    </message>
    <message>
        <source>Log size limit:
type whole kilobytes from %1 to %2</source>
        <translation>Limite de taille du journal :
saisissez un nombre entier de kilo-octets de %1 à %2</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>%1: from %2, %3, to %4, %5</source>
        <translation>%1 : de %2, %3, à %4, %5</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <translation>moins %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2 h</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>not working</source>
        <translation>ne travaille pas</translation>
    </message>
    <message>
        <source>working %1</source>
        <translation>travaille %1</translation>
    </message>
    <message>
        <source>no hours both at work</source>
        <translation>aucun horaire commun</translation>
    </message>
    <message>
        <source>both at work %1</source>
        <translation>horaires communs %1</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1 : %2, %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 à %3 h</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <source>untitled event</source>
        <translation>événement sans titre</translation>
    </message>
    <message>
        <source>en</source>
        <comment>locale name</comment>
        <extracomment>The language of this translation as a locale name (&quot;de&quot;, &quot;zh_CN&quot;): the screen reader&apos;s dates and durations follow its order and digits.</extracomment>
        <translation>fr</translation>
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
        <translation>%1 ; %2</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Cannot open the file %1.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>Cannot save the file %1.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1.</translation>
    </message>
    <message>
        <source>time zone &quot;%1&quot; is unknown; &quot;%2&quot; uses its fixed offsets</source>
        <translation>fuseau horaire « %1 » inconnu ; « %2 » utilise ses décalages fixes</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; on the line of &quot;%2&quot; is not understood and is ignored</source>
        <translation>le texte « %1 » sur la ligne de « %2 » n&apos;est pas compris et est ignoré</translation>
    </message>
    <message>
        <source>the settings file %1 can&apos;t be written</source>
        <translation>le fichier de paramètres %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>time simulation data can&apos;t be saved</source>
        <translation>les données de simulation du temps ne peuvent pas être enregistrées</translation>
    </message>
    <message>
        <source>Record Time File Error</source>
        <translation>Erreur du fichier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>internal error</source>
        <translation>erreur interne</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <extracomment>The detail below a warning: %1 is a file name.</extracomment>
        <translation>%1 : pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Eastern (most areas)</source>
        <extracomment>The description of a zone in the time zone list, from the zone database: here the United States&apos; Eastern time, in most of its area.</extracomment>
        <translation>heure de l’Est (majeure partie)</translation>
    </message>
    <message>
        <source>Central (most areas)</source>
        <translation>heure du Centre (majeure partie)</translation>
    </message>
    <message>
        <source>Mountain (most areas)</source>
        <translation>heure des Rocheuses (majeure partie)</translation>
    </message>
    <message>
        <source>Pacific</source>
        <translation>heure du Pacifique</translation>
    </message>
    <message>
        <source>Alaska (most areas)</source>
        <translation>Alaska (majeure partie)</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Hawaï</translation>
    </message>
    <message>
        <source>Pacific - BC (most areas)</source>
        <extracomment>Canada&apos;s Pacific time in most of British Columbia (BC).</extracomment>
        <translation>heure du Pacifique - C.-B. (majeure partie)</translation>
    </message>
    <message>
        <source>New South Wales (most areas)</source>
        <translation>Nouvelle-Galles du Sud (majeure partie)</translation>
    </message>
    <message>
        <source>Victoria</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Queensland (most areas)</source>
        <translation>Queensland (majeure partie)</translation>
    </message>
    <message>
        <source>South Australia</source>
        <translation>Australie-Méridionale</translation>
    </message>
    <message>
        <source>Western Australia (most areas)</source>
        <translation>Australie-Occidentale (majeure partie)</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>Tasmanie</translation>
    </message>
    <message>
        <source>Northern Territory</source>
        <translation>Territoire du Nord</translation>
    </message>
    <message>
        <source>MSK+00 - Moscow area</source>
        <extracomment>Moscow time (MSK, kept as it is) plus 0 hours, in the Moscow area.</extracomment>
        <translation>MSK+00 - région de Moscou</translation>
    </message>
    <message>
        <source>Central Mexico</source>
        <translation>centre du Mexique</translation>
    </message>
    <message>
        <source>Spain (mainland)</source>
        <translation>Espagne (continentale)</translation>
    </message>
    <message>
        <source>Portugal (mainland)</source>
        <translation>Portugal (continental)</translation>
    </message>
    <message>
        <source>Beijing Time</source>
        <translation>heure de Pékin</translation>
    </message>
    <message>
        <source>most of Ukraine</source>
        <translation>majeure partie de l’Ukraine</translation>
    </message>
</context>
</TS>

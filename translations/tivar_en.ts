<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Aufruf</name>
    <message>
        <source>GRAD</source>
        <translation>DEGREES</translation>
    </message>
    <message>
        <source>Breite in Grad, Nord positiv, -90 bis 90</source>
        <translation>latitude in degrees, north positive, -90 to 90</translation>
    </message>
    <message>
        <source>Länge in Grad, Ost positiv, -180 bis 180</source>
        <translation>longitude in degrees, east positive, -180 to 180</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>gespeicherter Ort: Breite, Länge, Zone und Zeitzone aus der Ortsliste</source>
        <translation>stored place: latitude, longitude, zone and time zone from the list of places</translation>
    </message>
    <message>
        <source>Stadt der Städtedatenbank: Breite, Länge und Zeitzone, siehe unten</source>
        <translation>city of the city database: latitude, longitude and time zone, see below</translation>
    </message>
    <message>
        <source>STUNDEN</source>
        <translation>HOURS</translation>
    </message>
    <message>
        <source>Zeitzone in ganzen Stunden zu UTC, von %1 bis %2 (Vorgabe 0)</source>
        <translation>time zone in whole hours from UTC, %1 to %2 (default 0)</translation>
    </message>
    <message>
        <source>REGION</source>
        <translation>REGION</translation>
    </message>
    <message>
        <source>Zeitzone als Region wie Europe/Zurich, mit Sommerzeit, siehe unten</source>
        <translation>time zone as a region such as Europe/Zurich, with summer time, see below</translation>
    </message>
    <message>
        <source>JJJJ-MM-TT</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>erster Tag, auch TT.MM.JJJJ (Vorgabe heute)</source>
        <translation>first day, DD.MM.YYYY too (default today)</translation>
    </message>
    <message>
        <source>letzter Tag einer Reihe, eine Zeile oder ein Block je Tag</source>
        <translation>last day of a series, one line or block per day</translation>
    </message>
    <message>
        <source>Ausgabeform (Vorgabe text)</source>
        <translation>form of the output (default text)</translation>
    </message>
    <message>
        <source>Das Format</source>
        <translation>The format</translation>
    </message>
    <message>
        <source>auch Mittag, nautische Dämmerung, goldene und blaue Stunde</source>
        <translation>also solar noon, nautical twilight, golden and blue hour</translation>
    </message>
    <message>
        <source>Sonnenmodell (Vorgabe kompakt), siehe unten</source>
        <translation>solar model (default kompakt), see below</translation>
    </message>
    <message>
        <source>Das Modell</source>
        <translation>The model</translation>
    </message>
    <message>
        <source>ZEIT</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>Höhe und Azimut der Sonne zur Uhrzeit HH:MM[:SS] oder jetzt, siehe unten</source>
        <translation>the sun&apos;s altitude and azimuth at the clock time HH:MM[:SS] or jetzt, see below</translation>
    </message>
    <message>
        <source>MINUTEN</source>
        <translation>MINUTES</translation>
    </message>
    <message>
        <source>mit --position: eine Zeile je so viele Minuten bis zum Ende des Tages</source>
        <translation>with --position: a line every so many minutes up to the end of the day</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>die Städte, die zum Text passen, eine je Zeile (Text oder JSON)</source>
        <translation>the cities that match the text, one per line (text or JSON)</translation>
    </message>
    <message>
        <source>die Namen der gespeicherten Orte, einer je Zeile</source>
        <translation>the names of the stored places, one per line</translation>
    </message>
    <message>
        <source>die Zeitzonen, die das System kennt, eine je Zeile</source>
        <translation>the time zones the system knows, one per line</translation>
    </message>
    <message>
        <source>Sprache der Meldungen, der Hilfe und der Textausgabe, siehe unten</source>
        <translation>language of the messages, the help and the text output, see below</translation>
    </message>
    <message>
        <source>Die Sprache</source>
        <translation>The language</translation>
    </message>
    <message>
        <source>diese Hilfe</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>Name und Version</source>
        <translation>name and version</translation>
    </message>
    <message>
        <source>Die Option %1 ist mehrfach angegeben.</source>
        <translation>The option %1 is given more than once.</translation>
    </message>
    <message>
        <source>Das Argument &apos;%1&apos; gehört zu keiner Option.</source>
        <translation>The argument &apos;%1&apos; belongs to no option.</translation>
    </message>
    <message>
        <source>Die Option %1 gibt es nicht; --help zeigt alle Optionen.</source>
        <translation>There is no option %1; --help shows all options.</translation>
    </message>
    <message>
        <source>Die Option %1 nimmt keinen Wert.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Bei der Option %1 fehlt der Wert.</source>
        <translation>The option %1 lacks its value.</translation>
    </message>
    <message>
        <source>Bei der Option --place fehlt der Name des Ortes.</source>
        <translation>The option --place lacks the name of the place.</translation>
    </message>
    <message>
        <source>Den Ort &apos;%1&apos; bei --place gibt es in der Ortsliste nicht.</source>
        <translation>The place &apos;%1&apos; given with --place is not in the list of places.</translation>
    </message>
    <message>
        <source>Die Optionen --place und --city schließen einander aus; bitte nur eine angeben.</source>
        <translation>The options --place and --city exclude each other; please give only one.</translation>
    </message>
    <message>
        <source>Bei der Option --city fehlt der Name der Stadt.</source>
        <translation>The option --city lacks the name of the city.</translation>
    </message>
    <message>
        <source>Eine Stadt &apos;%1&apos; bei --city gibt es in der Städtedatenbank nicht.</source>
        <translation>The city &apos;%1&apos; given with --city is not in the city database.</translation>
    </message>
    <message>
        <source>%1; --tz oder --zone kann die Zeitzone angeben.</source>
        <translation>%1; --tz or --zone can give the time zone.</translation>
    </message>
    <message>
        <source>Die Option %1 passt nicht zu --search; dazu gehören nur --format und %2.</source>
        <translation>The option %1 does not go with --search; only --format and %2 do.</translation>
    </message>
    <message>
        <source>Bei der Option --search fehlt der Suchtext.</source>
        <translation>The option --search lacks the text to search for.</translation>
    </message>
    <message>
        <source>Der Ort &apos;%1&apos; bei --place hat als %2 &apos;%3&apos; gespeichert, das ist %4; %5 kann den Wert angeben.</source>
        <translation>The place &apos;%1&apos; given with --place has the %2 &apos;%3&apos; stored, which is %4; %5 can give the value.</translation>
    </message>
    <message>
        <source>Die Option --lat mit der Breite in Grad fehlt (oder --place mit einem gespeicherten Ort).</source>
        <translation>The option --lat with the latitude in degrees is missing (or --place with a stored place).</translation>
    </message>
    <message>
        <source>Nord</source>
        <translation>latitude (North)</translation>
    </message>
    <message>
        <source>Die Option --lon mit der Länge in Grad fehlt (oder --place mit einem gespeicherten Ort).</source>
        <translation>The option --lon with the longitude in degrees is missing (or --place with a stored place).</translation>
    </message>
    <message>
        <source>Ost</source>
        <translation>longitude (East)</translation>
    </message>
    <message>
        <source>Der Wert &apos;%1&apos; bei %2 ist keine Zahl.</source>
        <translation>The value &apos;%1&apos; given with %2 is not a number.</translation>
    </message>
    <message>
        <source>Der Wert &apos;%1&apos; bei %2 liegt nicht zwischen %3 und %4.</source>
        <translation>The value &apos;%1&apos; given with %2 is not between %3 and %4.</translation>
    </message>
    <message>
        <source>keine Zahl von %1 bis %2</source>
        <translation>not a number from %1 to %2</translation>
    </message>
    <message>
        <source>keine ganze Zahl von %1 bis %2</source>
        <translation>not a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>Die Optionen --zone und --tz schließen einander aus; bitte nur eine angeben.</source>
        <translation>The options --zone and --tz exclude each other; please give only one.</translation>
    </message>
    <message>
        <source>Bei der Option --tz fehlt der Name der Zeitzone.</source>
        <translation>The option --tz lacks the name of the time zone.</translation>
    </message>
    <message>
        <source>Die Zeitzone &apos;%1&apos; bei --tz ist unbekannt; gültig sind Namen wie Europe/Zurich oder Asia/Kolkata.</source>
        <translation>The time zone &apos;%1&apos; given with --tz is unknown; valid names look like Europe/Zurich or Asia/Kolkata.</translation>
    </message>
    <message>
        <source>Der Wert &apos;%1&apos; bei --zone ist %2.</source>
        <translation>The value &apos;%1&apos; given with --zone is %2.</translation>
    </message>
    <message>
        <source>Zeitzone</source>
        <translation>time zone</translation>
    </message>
    <message>
        <source>keine Zeitzone, die das System kennt</source>
        <translation>not a time zone the system knows</translation>
    </message>
    <message>
        <source>--tz oder --zone</source>
        <translation>--tz or --zone</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>zone</translation>
    </message>
    <message>
        <source>Der Wert &apos;%1&apos; bei %2 ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ.</source>
        <translation>The value &apos;%1&apos; given with %2 is not a date of the form YYYY-MM-DD or DD.MM.YYYY.</translation>
    </message>
    <message>
        <source>Den Tag &apos;%1&apos; bei %2 gibt es nicht.</source>
        <translation>The day &apos;%1&apos; given with %2 does not exist.</translation>
    </message>
    <message>
        <source>Die Option %1 gehört zu --position.</source>
        <translation>The option %1 goes only with --position.</translation>
    </message>
    <message>
        <source>Die Option %1 passt nicht zu --position.</source>
        <translation>The option %1 does not go with --position.</translation>
    </message>
    <message>
        <source>Die Option %1 passt nicht zu --position jetzt; es gilt der heutige Tag der gewählten Uhr.</source>
        <translation>The option %1 does not go with --position jetzt; the day is today on the chosen clock.</translation>
    </message>
    <message>
        <source>Der Wert &apos;%1&apos; bei --position ist keine Uhrzeit von 0:00 bis 24:00 der Form HH:MM oder HH:MM:SS und nicht jetzt.</source>
        <translation>The value &apos;%1&apos; given with --position is neither a clock time from 0:00 to 24:00 of the form HH:MM or HH:MM:SS nor jetzt.</translation>
    </message>
    <message>
        <source>Der Wert &apos;%1&apos; bei %2 ist %3.</source>
        <translation>The value &apos;%1&apos; given with %2 is %3.</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; bei %3 gibt es nicht; möglich sind %4.</source>
        <translation>%1 &apos;%2&apos; given with %3 is unknown; the possible ones are %4.</translation>
    </message>
    <message>
        <source>Der Tag bei --to (%1) liegt vor dem bei --date (%2).</source>
        <translation>The day given with --to (%1) is before the one given with --date (%2).</translation>
    </message>
    <message>
        <source>Die deutschen Namen früherer Versionen gelten weiter:</source>
        <translation>The German names of earlier versions still work:</translation>
    </message>
    <message>
        <source>wie %1</source>
        <translation>same as %1</translation>
    </message>
    <message>
        <source>Aufruf: tivar-cli (--lat GRAD --lon GRAD | --place NAME | --city NAME)
                  [--zone STUNDEN | --tz REGION] [--date JJJJ-MM-TT] [--to JJJJ-MM-TT]
                  [--format text|csv|json] [--extended] [--model kompakt|genau]
                  [--position ZEIT [--step MINUTEN]] [--language de|en]
        tivar-cli --search TEXT [--format text|json] [--language de|en]
        tivar-cli (--list-places | --list-zones | --help | --version) [--language de|en]
</source>
        <translation>Usage: tivar-cli (--lat DEGREES --lon DEGREES | --place NAME | --city NAME)
                 [--zone HOURS | --tz REGION] [--date YYYY-MM-DD] [--to YYYY-MM-DD]
                 [--format text|csv|json] [--extended] [--model kompakt|genau]
                 [--position TIME [--step MINUTES]] [--language de|en]
       tivar-cli --search TEXT [--format text|json] [--language de|en]
       tivar-cli (--list-places | --list-zones | --help | --version) [--language de|en]
</translation>
    </message>
    <message>
        <source>Berechnet Sonnenaufgang, Sonnenuntergang, Tageslänge, bürgerliche und
astronomische Dämmerung für einen Ort und einen Tag oder eine Reihe von Tagen.
Zahlen dürfen Punkt oder Komma tragen; --lat und --lon auch Grad, Minuten,
Sekunden und die Himmelsrichtung, wie Karten sie zeigen (46°57&apos;N, &quot;7° 27&apos; O&quot;,
W 3.47; S und W zählen negativ). Eine Zeit, die es an dem Tag nicht gibt
(die Sonne erreicht die Höhe nicht), steht als --:-- mit dem Grund im Text, als
leeres Feld in CSV und als null in JSON; das JSON-Objekt &quot;lage&quot; sagt für jede
Höhe (sonne, buergerlich, astronomisch): normal, immer_darueber oder immer_darunter.
JSON nennt stets auch mittag, nautisch_beginn, nautisch_ende und die Objekte
goldene_stunde und blaue_stunde (morgen_beginn, morgen_ende, abend_beginn,
abend_ende); Text und CSV hängen sie mit --extended hinten an, ebenso
azimut_aufgang, azimut_untergang und hoehe_mittag (Grad; die Höhe mit
Refraktion, wo das Auge die Sonne sieht), die JSON am Ende jedes Tages nennt.
</source>
        <translation>Computes sunrise, sunset, day length, civil and astronomical twilight for a
place and a day or a series of days. Numbers may have a decimal point or comma;
--lat and --lon also take degrees, minutes, seconds and the compass letter as
maps show them (46°57&apos;N, &quot;7° 27&apos; E&quot;, W 3.47; O also means east; S and W count
negative). A time that does not exist on the day (the sun does not reach the
altitude) is shown as --:-- with the reason in the text, as an empty field in CSV
and as null in JSON; the JSON object &quot;lage&quot; tells for each altitude (sonne,
buergerlich, astronomisch): normal, immer_darueber (always above) or
immer_darunter (always below). JSON always also gives mittag, nautisch_beginn,
nautisch_ende and the objects goldene_stunde and blaue_stunde (morgen_beginn,
morgen_ende, abend_beginn, abend_ende); text and CSV append them with
--extended, as well as azimut_aufgang, azimut_untergang and hoehe_mittag (degrees;
with refraction, as the eye sees it), which JSON gives at the end of each day.
</translation>
    </message>
    <message>
        <source>--model kompakt rechnet mit dem kompakten Modell der bisherigen Versionen: ein
Sonnenstand je Tag, Sonnenaufgang bei -0,8°, Minuten abgeschnitten. --model genau
nimmt den Sonnenstand im Augenblick jedes Ereignisses, die Standardhöhen (-0,833°
für Auf- und Untergang) und rundet auf die nächste Minute, wie Jahrbücher es tun.
Das kompakte Modell liegt meist ein bis zwei Minuten neben den genauen Zeiten, bis
60° Breite bis zu einer halben Stunde an Tagen, an denen die Sonne eine Höhe nur
streift; nahe den Polen Stunden, und dort nennt es Dämmerungen, die es an dem Tag
nicht gibt. Über 80° Breite ist es nicht gedacht, und ein Satz auf der
Standardfehlerausgabe sagt es; die Ausgabe selbst bleibt, wie sie ist.
</source>
        <translation>--model kompakt computes with the compact model of earlier versions: one sun
position per day, sunrise at -0.8°, minutes truncated. --model genau takes the
sun&apos;s position at the moment of each event and the standard altitudes (-0.833°
for sunrise and sunset) and rounds to the nearest minute, as almanacs do.
The compact model is mostly one or two minutes off the precise times, up to
60° of latitude up to half an hour on days when the sun only grazes an
altitude; near the poles hours, and there it gives twilights the day does not
have. It is not meant beyond 80° of latitude, and a sentence on standard error
says so; the output itself stays as it is.
</translation>
    </message>
    <message>
        <source>Ein Datum gilt von 0001-01-01 bis 9999-12-31, im gregorianischen Kalender auch
vor dessen Einführung 1582 (proleptisch). Die Zeiten des genauen Modells sind vom
Jahr 1 bis 6000 auf eine Minute genau, bis 9999 auf etwa fünf Minuten. An einem Pol
(--lat 90 oder -90) nennt --lon den Meridian, dessen Mittag den Tag bestimmt.
</source>
        <translation>A date may range from 0001-01-01 to 9999-12-31, in the Gregorian calendar even
before its introduction in 1582 (proleptic). The times of the precise model are
accurate to a minute from year 1 to 6000, to about five minutes up to 9999. At a
pole (--lat 90 or -90), --lon names the meridian whose noon decides the day.
</translation>
    </message>
    <message>
        <source>--position ZEIT nennt statt der Zeiten den Stand der Sonne zur Uhrzeit ZEIT
(HH:MM oder HH:MM:SS der gewählten Uhr) an jedem Tag von --date bis --to, oder
mit jetzt im Augenblick des Aufrufs: Höhe und Azimut in Grad mit Himmelsrichtung.
hoehe ist die Höhe mit Refraktion (wo das Auge die Sonne sieht),
hoehe_geometrisch die ohne; CSV: datum, zeit, hoehe, hoehe_geometrisch, azimut,
richtung. Mit --step MINUTEN folgt von ZEIT an je Schritt eine Zeile bis 24:00,
etwa für Solaranlagen oder Schatten. Der Stand kommt immer aus der Sonne des
genauen Modells. Eine Uhrzeit, die die Uhr an dem Tag überspringt, bleibt leer;
einen Tag, den sie ganz übersprungen hat, nennt der Text in einem Satz. Die
Schritte gehen in der Zeit, nicht auf der Uhr: Über eine Zeitumstellung hinweg
fehlen Uhrzeiten (vor: 1:30, 3:00) oder kommen zweimal vor (zurück: 2:30, 2:00),
jede mit ihrem utc_offset.
</source>
        <translation>--position TIME gives, instead of the times, where the sun stands at the clock time
TIME (HH:MM or HH:MM:SS of the chosen clock) on each day from --date to --to, or with
jetzt (now) at the moment of the call: altitude and azimuth in degrees with the compass
point. hoehe is the altitude with refraction (where the eye sees the sun),
hoehe_geometrisch the one without; CSV: datum, zeit, hoehe, hoehe_geometrisch, azimut,
richtung (the German compass point, O for east). With --step MINUTES a line follows
every step from TIME up to 24:00, for solar panels or shadows, say. The position always
comes from the precise model&apos;s sun. A clock time the clock skips that day stays empty;
a day it skipped whole is named by the text in a sentence. The steps go in time, not
on the clock: across a change of the clock, clock times are missing
(forward: 1:30, 3:00) or come twice (back: 2:30, 2:00),
each with its utc_offset.
</translation>
    </message>
    <message>
        <source>--tz nimmt die Zeitzone als Region, einen Namen der Zeitzonendatenbank des
Systems wie Europe/Zurich, Asia/Kolkata oder America/St_Johns. Jeder Tag hat dann
den Versatz zu UTC, der an ihm um 12 Uhr Ortszeit gilt, mit Sommerzeit und mit
halben oder Viertelstunden. Die Ausgabe nennt ihn: JSON mit utc_offset und
zeitzone, CSV mit der Spalte utc_offset nach den Zeiten (mit --extended folgen
ihr azimut_aufgang, azimut_untergang und hoehe_mittag, sonst ist sie die letzte),
Text mit der Zeile Zeitzone.
Eine Zeit jenseits einer Zeitumstellung steht so da, wie die Uhr sie in diesem
Augenblick zeigte; der Text nennt dahinter ihre Zeit, JSON ihren Versatz im
Objekt utc_offset_ereignis. Einen Tag, den die Uhr übersprungen hat (Apia,
30.12.2011), nennt der Text in einem Satz, CSV mit leeren Feldern, JSON mit
gibt_es_nicht.
</source>
        <translation>--tz takes the time zone as a region, a name from the system&apos;s time zone
database such as Europe/Zurich, Asia/Kolkata or America/St_Johns. Each day then
has the offset from UTC that applies on it at 12 noon local time, with summer time
and with half or quarter hours. The output names it: JSON with utc_offset and
zeitzone, CSV with the column utc_offset after the times (with --extended,
azimut_aufgang, azimut_untergang and hoehe_mittag follow it, else it is the
last one), text with the line Time zone.
A time beyond a change of the clock is shown as the clock showed it at that
moment; the text names its kind of time after it, JSON its offset in the object
utc_offset_ereignis. A day that the clock skipped (Apia, 2011-12-30) is named by
the text in a sentence, by CSV with empty fields, by JSON with
gibt_es_nicht.
</translation>
    </message>
    <message>
        <source>--place sucht den Ort in derselben Ortsliste, die das Programm lädt: standort.xml
im Datenordner ($XDG_DATA_HOME/velmarik/tivar, ohne XDG_DATA_HOME
~/.local/share/velmarik/tivar), sonst im Arbeitsordner, sonst der Ort Bern
(46.95, 7.45, Zone 1, Zeitzone Europe/Zurich). Der Name gilt genau, sonst ohne
Unterschied von Groß- und Kleinbuchstaben. Hat der Ort eine Zeitzone gespeichert,
gilt sie wie bei --tz.
Mit --place angegebene --lat, --lon, --zone oder --tz gehen den gespeicherten
Werten vor. Ein gespeicherter Wert, der keine Zahl ist (bei der Zone keine ganze
Zahl, bei der Zeitzone keine, die das System kennt), ist ein Fehler, es sei denn,
eine Option gibt ihn an.
</source>
        <translation>--place looks the place up in the same list of places that the program loads:
standort.xml in the data folder ($XDG_DATA_HOME/velmarik/tivar, without
XDG_DATA_HOME ~/.local/share/velmarik/tivar), else in the working folder, else
the place Bern (46.95, 7.45, zone 1, time zone Europe/Zurich). The name is
matched exactly, else regardless of case.
If the place has a time zone stored, it applies as with --tz.
--lat, --lon, --zone or --tz given with --place take precedence over the
stored values. A stored value that is not a number (for the zone not a whole
number, for the time zone not one the system knows) is an error, unless an
option gives it.
</translation>
    </message>
    <message>
        <source>Die Suche mit --search geht durch die Städtedatenbank des Systems (libgeonames,
etwa 24 000 Städte) nach Namen, deren Wörter mit denen des Textes beginnen, ab
zwei Zeichen, ohne Unterschied von Groß- und Kleinbuchstaben; ü darf auch ue
heißen. Je Stadt eine Zeile: Name, Gebiet, Land, Breite, Länge, Zeitzone;
zuerst die Städte, deren Name der Text ist oder mit ihm als ganzem Wort
beginnt, dann die übrigen, jeweils die größte zuerst; mit --format json eine
Liste von Objekten (name, gebiet, land, breite, laenge, einwohner, zeitzone).
Passt keine Stadt, ist der Rückgabewert 1. Mit --city rechnet das Programm
für die erste Stadt, die --search zeigt, mit ihrer Zeitzone wie bei --tz; die
erste Zeile des Textes nennt sie. Passen mehrere, sagt eine Zeile auf stderr,
wie viele und welche genommen ist. Mit --city angegebene --lat, --lon, --zone
oder --tz gehen ihren Werten vor.
</source>
        <translation>--search looks through the system&apos;s city database (libgeonames, about 24,000
cities) for names whose words begin with those of the text, from two characters
on, regardless of case; ü may also be written ue. One line per city: name, area,
country, latitude, longitude, time zone; first the cities whose name is the
text or begins with it as a whole word, then the others, each the largest
first; with --format json a list of objects (name, gebiet, land, breite,
laenge, einwohner, zeitzone). If no city matches, the exit status is 1.
With --city the program computes for the first city --search shows, with
its time zone as with --tz; the first line of the text names it.
Where several match, a line on stderr says how many and which one was
taken. --lat, --lon, --zone or --tz given with --city take precedence over
its values.
</translation>
    </message>
    <message>
        <source>--language wählt die Sprache der Meldungen, dieser Hilfe und der Bezeichnungen im
Text: de (Deutsch) oder en (Englisch). Ohne --language gilt die Sprache, die im
Programm gewählt ist (sprache in der Gruppe [oberflaeche] von tivar.conf in
$XDG_CONFIG_HOME/velmarik, ohne XDG_CONFIG_HOME ~/.config/velmarik), sonst
Deutsch, welche Sprache das System auch spricht. CSV und JSON sind in jeder
Sprache dieselben, Wort für Wort.
</source>
        <translation>--language chooses the language of the messages, of this help and of the labels in
the text: de (German) or en (English). Without --language the language chosen in
the program applies (sprache in the group [oberflaeche] of tivar.conf in
$XDG_CONFIG_HOME/velmarik, without XDG_CONFIG_HOME ~/.config/velmarik), else
German, whatever language the system speaks. CSV and JSON are the same in every
language, word for word.
</translation>
    </message>
    <message>
        <source>Beispiele:
  tivar-cli --lat 46.95 --lon 7.45 --zone 2 --date 2000-06-21
  tivar-cli --lat 46,95 --lon 7,45 --zone 1 --date 2024-01-01 --to 2024-12-31 --format csv
  tivar-cli --place Bern --zone 2 --date 2000-06-21
  tivar-cli --lat 46.95 --lon 7.45 --tz Europe/Zurich --date 2024-03-30 --to 2024-04-01
  tivar-cli --lat 46.95 --lon 7.45 --tz Europe/Zurich --date 2024-06-21 --position 12:00
  tivar-cli --lat 46.95 --lon 7.45 --tz Europe/Zurich --position 0:00 --step 15 --format csv
  tivar-cli --search Zür
  tivar-cli --city Zürich --date 2024-06-21
  tivar-cli --language en --lat 46.95 --lon 7.45 --zone 2 --date 2000-06-21
</source>
        <translation>Examples:
  tivar-cli --lat 46.95 --lon 7.45 --zone 2 --date 2000-06-21
  tivar-cli --lat 46,95 --lon 7,45 --zone 1 --date 2024-01-01 --to 2024-12-31 --format csv
  tivar-cli --place Bern --zone 2 --date 2000-06-21
  tivar-cli --lat 46.95 --lon 7.45 --tz Europe/Zurich --date 2024-03-30 --to 2024-04-01
  tivar-cli --lat 46.95 --lon 7.45 --tz Europe/Zurich --date 2024-06-21 --position 12:00
  tivar-cli --lat 46.95 --lon 7.45 --tz Europe/Zurich --position 0:00 --step 15 --format csv
  tivar-cli --search Zür
  tivar-cli --city Zürich --date 2024-06-21
  tivar-cli --language en --lat 46.95 --lon 7.45 --zone 2 --date 2000-06-21
</translation>
    </message>
    <message>
        <source>Meldungen stehen auf der Standardfehlerausgabe. Was sie aus dem Aufruf, der
Ortsliste oder der Städtedatenbank wiedergeben, zeigen sie so, dass es das
Terminal nicht steuern kann: jedes Byte eines Steuerzeichens (U+0000 bis U+001F,
U+007F bis U+009F) und jedes Byte, das kein UTF-8 ist, als \xHH (Escape als
\x1b), einen Backslash als \\.
</source>
        <translation>Messages go to standard error. What they repeat of the call, the list of
places or the city database is shown so that it cannot steer the terminal:
every byte of a control character (U+0000 to U+001F, U+007F to U+009F) and
every byte that is not UTF-8 as \xHH (escape as
\x1b), a backslash as \\.
</translation>
    </message>
    <message>
        <source>Rückgabewert: 0 bei Erfolg; 1, wenn die Ortsliste nicht gelesen werden kann, der
Ort unbrauchbare Werte hat, die Stadt eine Zeitzone, die das System nicht kennt,
oder --search nichts findet; 2 bei einem fehlerhaften Aufruf, auch bei einem
unbekannten Ort oder einer unbekannten Stadt; 3, wenn die Ausgabe nicht
geschrieben werden kann (Datenträger voll). Schließt der Empfänger einer Pipe
sie vorher (tivar-cli ... | head -1), endet das Programm still mit 0.
</source>
        <translation>Exit status: 0 on success; 1 if the list of places cannot be read, the place
has unusable values, the city has a time zone the system does not know, or
--search finds nothing; 2 for a faulty call, also for an unknown place or an
unknown city; 3 if the output cannot be written (disk full). When the reader
of a pipe closes it early (tivar-cli ... | head -1), the program ends quietly
with 0.
</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Für diese Rechnung reicht der Arbeitsspeicher nicht.</source>
        <translation>There is not enough memory for this calculation.</translation>
    </message>
    <message>
        <source>Die Ausgabe kann nicht geschrieben werden: %1.</source>
        <translation>The output cannot be written: %1.</translation>
    </message>
    <message>
        <source>Die Ortsliste für --place kann nicht gelesen werden: %1.</source>
        <translation>The list of places for --place cannot be read: %1.</translation>
    </message>
    <message>
        <source>Die Ortsliste für --list-places kann nicht gelesen werden: %1.</source>
        <translation>The list of places for --list-places cannot be read: %1.</translation>
    </message>
    <message>
        <source>Die Option --search gibt Text oder JSON aus, kein CSV; bitte --format text oder json angeben.</source>
        <translation>The option --search writes text or JSON, not CSV; please give --format text or json.</translation>
    </message>
    <message>
        <source>Der Suchtext &apos;%1&apos; bei --search ist zu kurz; die Suche braucht mindestens %2 Zeichen.</source>
        <translation>The search text &apos;%1&apos; given with --search is too short; the search needs at least %2 characters.</translation>
    </message>
    <message>
        <source>Keine Stadt der Städtedatenbank passt zu &apos;%1&apos;.</source>
        <translation>No city of the city database matches &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: %2 Städte passen, genommen: %3 (%4); alle zeigt --search.</source>
        <translation>%1: %2 cities match, taken: %3 (%4); --search shows them all.</translation>
    </message>
</context>
<context>
    <name>Ausgabedatei</name>
    <message>
        <source>Die Datei &apos;%1&apos; kann nicht geschrieben werden: %2</source>
        <translation>The file &apos;%1&apos; cannot be written: %2</translation>
    </message>
    <message>
        <source>Nur %1 von %2 Bytes wurden geschrieben</source>
        <translation>Only %1 of %2 bytes were written</translation>
    </message>
    <message>
        <source>Das Bild kann nicht im PNG-Format gespeichert werden</source>
        <translation>The image cannot be saved in the PNG format</translation>
    </message>
</context>
<context>
    <name>Basis</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiges Datum</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Gleitkommawert</source>
        <translation>&apos;%1&apos; is not a valid floating-point value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>Listenindex außerhalb des gültigen Bereichs (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>eine benannte Pipe</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>etwas anderes</source>
        <translation>something else</translation>
    </message>
    <message>
        <source>das ist ein Verweis auf &apos;%1&apos;, das es nicht gibt</source>
        <translation>it is a link to &apos;%1&apos;, which does not exist</translation>
    </message>
    <message>
        <source>das ist ein Verweis, der im Kreis auf sich selbst zurückführt</source>
        <translation>it is a link that leads back to itself in a loop</translation>
    </message>
    <message>
        <source>ein Ordner auf dem Weg dorthin kann nicht durchsucht werden: %1</source>
        <translation>a folder on the path to it cannot be accessed: %1</translation>
    </message>
    <message>
        <source>der Ordner &apos;%1&apos; kann nicht durchsucht werden: %2</source>
        <translation>the folder &apos;%1&apos; cannot be accessed: %2</translation>
    </message>
    <message>
        <source>ein Teil des Pfades davor ist kein Ordner</source>
        <translation>a part of the path before it is not a folder</translation>
    </message>
    <message>
        <source>das ist ein Verweis auf &apos;%1&apos;, und dort ist %2, keine gewöhnliche Datei</source>
        <translation>it is a link to &apos;%1&apos;, and that is %2, not a regular file</translation>
    </message>
    <message>
        <source>das ist ein Ordner, keine Datei</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei, sondern %1</source>
        <translation>it is not a regular file but %1</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>die Datei oder der Ordner ist nicht vorhanden</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr</source>
        <translation>There is no space left on the disk</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>die Datei würde zu groß</source>
        <translation>the file would become too large</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler des Datenträgers</source>
        <translation>input/output error on the disk</translation>
    </message>
    <message>
        <source>der Empfänger hat die Verbindung geschlossen</source>
        <translation>the receiver closed the connection</translation>
    </message>
    <message>
        <source>zu viele offene Dateien</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>zu viele offene Dateien im System</source>
        <translation>too many open files in the system</translation>
    </message>
    <message>
        <source>der Pfad ist zu lang</source>
        <translation>the path is too long</translation>
    </message>
    <message>
        <source>die Datei ist belegt</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>nicht genug Arbeitsspeicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>die Datei ist schon vorhanden</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>das Gerät ist nicht vorhanden</source>
        <translation>the device does not exist</translation>
    </message>
    <message>
        <source>die Datei ist nicht geöffnet</source>
        <translation>the file is not open</translation>
    </message>
    <message>
        <source>ungültiger Aufruf</source>
        <translation>invalid call</translation>
    </message>
    <message>
        <source>die Datei ist vorübergehend nicht verfügbar</source>
        <translation>the file is temporarily unavailable</translation>
    </message>
    <message>
        <source>zu viele symbolische Verweise im Pfad</source>
        <translation>too many symbolic links in the path</translation>
    </message>
    <message>
        <source>das Speicherkontingent ist erschöpft</source>
        <translation>the disk quota is exhausted</translation>
    </message>
    <message>
        <source>Systemfehler Nr. %1</source>
        <translation>system error no. %1</translation>
    </message>
    <message>
        <source>Normalzeit</source>
        <translation>standard time</translation>
    </message>
    <message>
        <source>Sommerzeit</source>
        <translation>summer time</translation>
    </message>
    <message>
        <source>Sonderzeit</source>
        <translation>special time</translation>
    </message>
</context>
<context>
    <name>Bericht</name>
    <message>
        <source>Azimut Sonnenaufgang</source>
        <translation>Sunrise azimuth</translation>
    </message>
    <message>
        <source>Azimut Sonnenuntergang</source>
        <translation>Sunset azimuth</translation>
    </message>
    <message>
        <source>Höhe Mittag mit Refraktion</source>
        <translation>Solar noon altitude with refraction</translation>
    </message>
    <message>
        <source>Den %1 gibt es auf der Uhr von %2 nicht: Sie sprang über den ganzen Tag hinweg.</source>
        <translation>%1 does not exist on the clock of %2: it skipped the whole day.</translation>
    </message>
    <message>
        <source>Den %1 gibt es auf der Uhr von %2 zweimal: Sie ging über den ganzen Tag zurück.</source>
        <translation>%1 exists twice on the clock of %2: it went back by the whole day.</translation>
    </message>
    <message>
        <source>Zeitzone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1 gibt es an diesem Tag auf der Uhr von %2 nicht.</source>
        <translation>%1 does not exist on the clock of %2 on this day.</translation>
    </message>
    <message>
        <source>Höhe %1° (ohne Refraktion %2°), Azimut %3° %4</source>
        <translation>Altitude %1° (without refraction %2°), azimuth %3° %4</translation>
    </message>
</context>
<context>
    <name>Diagrammdialog</name>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Schließen|Dialog schließen</source>
        <translation>Close|Close the dialog</translation>
    </message>
    <message>
        <source>Als Bild speichern</source>
        <translation>Save as image</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>Einstellungen</name>
    <message>
        <source>Die Einstellungsdatei &apos;%1&apos; kann nicht gelesen werden (%2); Tivar behält Fensterlage, Modell und gewählten Ort darum nur bis zum Ende dieses Laufs.</source>
        <translation>The settings file &apos;%1&apos; cannot be read (%2), so Tivar keeps the window position, model and chosen place only until it is closed.</translation>
    </message>
</context>
<context>
    <name>Fehlerbericht</name>
    <message>
        <source>Der Arbeitsspeicher reicht nicht</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Unerwarteter Fehler (%1)</source>
        <translation>Unexpected error (%1)</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Fehlersatz</name>
    <message>
        <source>. Es ist ein Fehler in der Berechnung aufgetreten.</source>
        <translation>. An error occurred in the calculation.</translation>
    </message>
    <message>
        <source>. Pfad konnte nicht ermittelt werden.</source>
        <translation>. The path could not be determined.</translation>
    </message>
    <message>
        <source>. Daten konnten nicht gelesen werden.</source>
        <translation>. The data could not be read.</translation>
    </message>
    <message>
        <source>. Daten konnten nicht geschrieben werden.</source>
        <translation>. The data could not be written.</translation>
    </message>
    <message>
        <source>. Programm kann nicht gestartet werden.</source>
        <translation>. The program cannot be started.</translation>
    </message>
    <message>
        <source>Im Programm Tivar ist ein Fehler aufgetreten.</source>
        <translation>An error occurred in Tivar.</translation>
    </message>
    <message>
        <source>. Es ist ein schwerer Ausnahmefehler aufgetreten. Programm wird beendet.</source>
        <translation>. A serious exception occurred. The program will now close.</translation>
    </message>
</context>
<context>
    <name>Fensteraufruf</name>
    <message>
        <source>Das Argument &apos;%1&apos; gehört zu keiner Option.</source>
        <translation>The argument &apos;%1&apos; does not belong to any option.</translation>
    </message>
    <message>
        <source>Die Option %1 nimmt keinen Wert.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Die Option %1 gibt es nicht; --help zeigt alle Optionen.</source>
        <translation>There is no option %1; --help shows all options.</translation>
    </message>
    <message>
        <source>Bei der Option %1 fehlt der Wert.</source>
        <translation>The option %1 is missing its value.</translation>
    </message>
    <message>
        <source>Es gibt keine grafische Anzeige für das Fenster (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</source>
        <translation>There is no graphical display for the window (neither DISPLAY nor WAYLAND_DISPLAY is set).</translation>
    </message>
</context>
<context>
    <name>HilfeFenster</name>
    <message>
        <source>Tivar – Hilfe</source>
        <translation>Tivar – Help</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; was not found.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>JahrDiagramm</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mär</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Okt</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dez</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Astronomische Dämmerung</source>
        <translation>Astronomical twilight</translation>
    </message>
    <message>
        <source>Nautische Dämmerung</source>
        <translation>Nautical twilight</translation>
    </message>
    <message>
        <source>Bürgerliche Dämmerung</source>
        <translation>Civil twilight</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Sonnenaufgang</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Sonnenuntergang</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>Mittag</source>
        <translation>Solar noon</translation>
    </message>
    <message>
        <source>Gewähltes Datum %1</source>
        <translation>Selected date %1</translation>
    </message>
    <message>
        <source>Tageslänge</source>
        <translation>Day length</translation>
    </message>
</context>
<context>
    <name>Meldungen</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>OrtAbgleich</name>
    <message>
        <source>Die Ortsliste &apos;%1&apos; konnte beim Laden nicht gelesen werden und ist jetzt lesbar.</source>
        <translation>The places list &apos;%1&apos; could not be read at the start and can be read now.</translation>
    </message>
    <message>
        <source>Die Ortsliste &apos;%1&apos; wurde geändert, seit Tivar sie gelesen oder gespeichert hat, wahrscheinlich von einem anderen Tivar-Fenster.</source>
        <translation>The list of places &apos;%1&apos; has been changed since Tivar read or saved it, probably by another Tivar window.</translation>
    </message>
    <message>
        <source>Ortsliste geändert</source>
        <translation>List of places changed</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> Sie kann nicht gelesen werden: %1.

</source>
        <translation> It cannot be read: %1.

</translation>
    </message>
    <message>
        <source>Mit „Übernehmen“ wird sie als &apos;%1&apos; aufbewahrt und durch die Liste dieses Fensters ersetzt. Mit „Abbrechen“ wird nichts gespeichert.</source>
        <translation>“Apply” keeps it as &apos;%1&apos; and replaces it with the list in this window. “Cancel” saves nothing.</translation>
    </message>
    <message>
        <source>

Mit „Übernehmen“ kommt die Liste aus der Datei in den Editor; Ihre Änderungen bleiben erhalten, wo sie sich nicht mit denen der Datei überschneiden. Wo beide denselben Teil der Liste geändert haben, stehen beide Fassungen darin. Sehen Sie die Liste dann durch und speichern Sie sie mit „OK“.

Mit „Abbrechen“ wird nichts gespeichert.</source>
        <translation>

“Apply” brings the list from the file into the editor; your changes are kept where they do not overlap with those in the file. Where both changed the same part of the list, it holds both versions. Then look through the list and save it with “OK”.

“Cancel” saves nothing.</translation>
    </message>
    <message>
        <source>

Mit „Übernehmen“ wird der Ort an die Liste in der Datei angehängt, und die Ortsauswahl zeigt danach diese Liste.

Mit „Abbrechen“ wird nichts gespeichert.</source>
        <translation>

“Apply” adds the place to the list in the file, and the choice of places then shows that list.

“Cancel” saves nothing.</translation>
    </message>
</context>
<context>
    <name>OrtAufnahme</name>
    <message>
        <source>Datei ist nicht vorhanden</source>
        <translation>File does not exist</translation>
    </message>
    <message>
        <source>Der Ort &apos;%1&apos; steht schon in der Ortsliste; er wurde nicht noch einmal aufgenommen.</source>
        <translation>The place &apos;%1&apos; is already in the list of places; it was not added again.</translation>
    </message>
    <message>
        <source>Zur Ortsliste hinzufügen</source>
        <translation>Add to list of places</translation>
    </message>
    <message>
        <source>&apos;%1&apos; steht jetzt in der Ortsliste.</source>
        <translation>&apos;%1&apos; is now in the list of places.</translation>
    </message>
    <message>
        <source>Die Stadt kann nicht übernommen werden</source>
        <translation>The city cannot be added</translation>
    </message>
    <message>
        <source>Die Ortsliste war noch nicht gespeichert; sie steht jetzt in der neuen Datei &apos;%1&apos;.</source>
        <translation>The list of places had not been saved yet; it is now in the new file &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>OrtBefehle</name>
    <message>
        <source>Der Ordner für die Anwendungsdaten ist unbekannt</source>
        <translation>The folder for application data is unknown</translation>
    </message>
</context>
<context>
    <name>OrtTabelle</name>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Nord</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Ost</source>
        <translation>East</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
</context>
<context>
    <name>Ortsliste</name>
    <message>
        <source>Die Datei &apos;%1&apos; kann nicht gelesen werden (%2)</source>
        <translation>The file &apos;%1&apos; cannot be read (%2)</translation>
    </message>
    <message>
        <source>sie ist mit %1 Bytes größer als die Grenze von %2 Bytes</source>
        <translation>at %1 bytes it is larger than the limit of %2 bytes</translation>
    </message>
    <message>
        <source>sie ist größer als die Grenze von %1 Bytes</source>
        <translation>it is larger than the limit of %1 bytes</translation>
    </message>
    <message>
        <source>Der Ordner &apos;%1&apos; kann nicht angelegt werden</source>
        <translation>The folder &apos;%1&apos; cannot be created</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; kann nicht geschrieben werden (%2)</source>
        <translation>The file &apos;%1&apos; cannot be written (%2)</translation>
    </message>
    <message>
        <source>nur %1 von %2 Bytes geschrieben</source>
        <translation>only %1 of %2 bytes written</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; kann nicht geschrieben werden (an der Stelle der Sperrdatei &apos;%2&apos; steht etwas anderes: %3)</source>
        <translation>The file &apos;%1&apos; cannot be written (something else is where the lock file &apos;%2&apos; should be: %3)</translation>
    </message>
    <message>
        <source>ein anderes Programm schreibt sie gerade; bitte später noch einmal versuchen</source>
        <translation>another program is writing it right now; please try again later</translation>
    </message>
    <message>
        <source>das ist ein Verweis auf &apos;%1&apos;</source>
        <translation>that is a link to &apos;%1&apos;</translation>
    </message>
    <message>
        <source>; die Datei wurde nur bis dorthin gelesen, und ein angehängter Ort stünde dahinter, wo ihn kein Leser sieht; der Ort wurde nicht angehängt</source>
        <translation>; the file was read only up to there, and an appended place would stand behind it, where no reader sees it; the place was not appended</translation>
    </message>
    <message>
        <source>im Ordner kann keine Sperrdatei angelegt werden: </source>
        <translation>no lock file can be created in the folder: </translation>
    </message>
    <message>
        <source>die Sperrdatei &apos;%1&apos; kann nicht angelegt werden</source>
        <translation>the lock file &apos;%1&apos; cannot be created</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; wurde beim Laden nicht ganz als Ortsliste gelesen und ist seither unverändert.

Mit „Ersetzen“ wird sie als &apos;%2&apos; aufbewahrt und durch die Liste dieses Fensters ersetzt. Mit „Abbrechen“ wird nichts gespeichert.</source>
        <translation>The file &apos;%1&apos; could not be read in full as a list of places when it was loaded and has not changed since.

“Replace” keeps it as &apos;%2&apos; and replaces it with the list in this window. “Cancel” saves nothing.</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>; die Datei bleibt, wie sie ist, und wird vor dem ersten Speichern als &apos;%1&apos; aufbewahrt</source>
        <translation>; the file stays as it is and is kept as &apos;%1&apos; before the first save</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; ist keine Ortsliste, die Tivar ganz lesen konnte, und wurde darum nicht ersetzt</source>
        <translation>The file &apos;%1&apos; is not a list of places that Tivar could read in full, so it was not replaced</translation>
    </message>
    <message>
        <source>Die Ortsliste &apos;%1&apos; wurde von einem anderen Programm geändert, seit Tivar sie gelesen oder gespeichert hat, und wurde darum nicht überschrieben</source>
        <translation>The list of places &apos;%1&apos; has been changed by another program since Tivar read or saved it, so it was not overwritten</translation>
    </message>
    <message>
        <source>Die Sicherung &apos;%1&apos; kann nicht angelegt werden: %2</source>
        <translation>The backup &apos;%1&apos; cannot be created: %2</translation>
    </message>
    <message>
        <source>die Datei endet, bevor das XML vollständig ist</source>
        <translation>the file ends before the XML is complete</translation>
    </message>
    <message>
        <source>hier muss ein Element beginnen</source>
        <translation>an element must start here</translation>
    </message>
    <message>
        <source>nach dem Dokumentelement folgt weiterer Inhalt</source>
        <translation>more content follows the document element</translation>
    </message>
    <message>
        <source>Anfangs- und End-Tag passen nicht zusammen</source>
        <translation>start and end tags do not match</translation>
    </message>
    <message>
        <source>ein Zeichen, das in XML nicht vorkommen darf</source>
        <translation>a character that XML does not allow</translation>
    </message>
    <message>
        <source>ein ungültiger Name</source>
        <translation>an invalid name</translation>
    </message>
    <message>
        <source>eine unbekannte Entität</source>
        <translation>an unknown entity</translation>
    </message>
    <message>
        <source>ein ungültiger Zeichenverweis</source>
        <translation>an invalid character reference</translation>
    </message>
    <message>
        <source>ein Attribut steht doppelt</source>
        <translation>an attribute appears twice</translation>
    </message>
    <message>
        <source>hier wird Text erwartet</source>
        <translation>text is expected here</translation>
    </message>
    <message>
        <source>ein unerwartetes Zeichen</source>
        <translation>an unexpected character</translation>
    </message>
    <message>
        <source>ein ungültiger Entitätswert</source>
        <translation>an invalid entity value</translation>
    </message>
    <message>
        <source>eine ungültige XML-Version</source>
        <translation>an invalid XML version</translation>
    </message>
    <message>
        <source>eine nicht unterstützte XML-Version</source>
        <translation>an unsupported XML version</translation>
    </message>
    <message>
        <source>eine nicht unterstützte Zeichenkodierung</source>
        <translation>an unsupported character encoding</translation>
    </message>
    <message>
        <source>Text, der nicht zur angegebenen Zeichenkodierung passt</source>
        <translation>text that does not match the declared character encoding</translation>
    </message>
    <message>
        <source>die Zeichenfolge &apos;]]&gt;&apos; ist im Text nicht erlaubt</source>
        <translation>the sequence &apos;]]&gt;&apos; is not allowed in text</translation>
    </message>
    <message>
        <source>die XML-Deklaration steht nicht am Anfang</source>
        <translation>the XML declaration is not at the start</translation>
    </message>
    <message>
        <source>eine ungültige Verarbeitungsanweisung</source>
        <translation>an invalid processing instruction</translation>
    </message>
    <message>
        <source>eine ungültige XML-Deklaration</source>
        <translation>an invalid XML declaration</translation>
    </message>
    <message>
        <source>ein nicht erklärtes Namensraum-Präfix</source>
        <translation>an undeclared namespace prefix</translation>
    </message>
    <message>
        <source>eine ungültige Namensraum-Erklärung</source>
        <translation>an invalid namespace declaration</translation>
    </message>
    <message>
        <source>ein Verweis auf eine Entität, der hier nicht erlaubt ist</source>
        <translation>an entity reference that is not allowed here</translation>
    </message>
    <message>
        <source>eine Entität, die sich selbst enthält</source>
        <translation>an entity that contains itself</translation>
    </message>
    <message>
        <source>eine Entität, die zu groß wird</source>
        <translation>an entity that grows too large</translation>
    </message>
    <message>
        <source>ein ungültiges Dokument</source>
        <translation>an invalid document</translation>
    </message>
    <message>
        <source>eine ungültige Zeichenkodierung</source>
        <translation>an invalid character encoding</translation>
    </message>
    <message>
        <source>Der Text &apos;%1&apos; enthält ein Zeichen, das in der Ortsliste nicht gespeichert werden kann</source>
        <translation>The text &apos;%1&apos; contains a character that cannot be saved in the list of places</translation>
    </message>
    <message>
        <source>der Name</source>
        <translation>the name</translation>
    </message>
    <message>
        <source>die Angabe &apos;Nord&apos;</source>
        <translation>the value &apos;Nord&apos;</translation>
    </message>
    <message>
        <source>die Angabe &apos;ost&apos;</source>
        <translation>the value &apos;ost&apos;</translation>
    </message>
    <message>
        <source>die Angabe &apos;zone&apos;</source>
        <translation>the value &apos;zone&apos;</translation>
    </message>
    <message>
        <source>die Zeitzone</source>
        <translation>the time zone</translation>
    </message>
    <message>
        <source>ist %1 mit %2 Zeichen zu lang (höchstens %3)</source>
        <translation>%1 is too long at %2 characters (at most %3)</translation>
    </message>
    <message>
        <source>enthält %1 ein Zeichen, das in XML nicht vorkommen darf</source>
        <translation>%1 contains a character that XML does not allow</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; ist tiefer verschachtelt, als eine Ortsliste sein kann (mehr als %2 Ebenen)</source>
        <translation>The file &apos;%1&apos; is nested more deeply than a list of places can be (more than %2 levels)</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; ist kein gültiges XML (Zeile %2, Spalte %3: %4)</source>
        <translation>The file &apos;%1&apos; is not valid XML (line %2, column %3: %4)</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; enthält eine Dokumenttypdeklaration (DOCTYPE); das ist in der Ortsliste nicht erlaubt</source>
        <translation>The file &apos;%1&apos; contains a document type declaration (DOCTYPE); that is not allowed in the list of places</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; enthält kein Element &apos;Orte&apos;</source>
        <translation>The file &apos;%1&apos; contains no element &apos;Orte&apos;</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; hat mehr als %2 Einträge in &apos;Orte&apos;; so viele Orte kann eine Ortsliste nicht haben</source>
        <translation>The file &apos;%1&apos; has more than %2 entries in &apos;Orte&apos;; a list of places cannot have that many places</translation>
    </message>
    <message>
        <source>Der Ort Nr. %1 in &apos;%2&apos; hat kein Attribut &apos;name&apos;</source>
        <translation>Place no. %1 in &apos;%2&apos; has no attribute &apos;name&apos;</translation>
    </message>
    <message>
        <source>Im Ort Nr. %1 in &apos;%2&apos; %3</source>
        <translation>In place no. %1 in &apos;%2&apos;, %3</translation>
    </message>
    <message>
        <source>Der Ort Nr. %1 in &apos;%2&apos; hat nur %3 statt 3 Angaben (Nord, ost, zone)</source>
        <translation>Place no. %1 in &apos;%2&apos; has only %3 instead of 3 values (Nord, ost, zone)</translation>
    </message>
    <message>
        <source>Das Element &apos;%1&apos; des Ortes Nr. %2 in &apos;%3&apos; enthält keinen reinen Text</source>
        <translation>The element &apos;%1&apos; of place no. %2 in &apos;%3&apos; does not contain plain text</translation>
    </message>
    <message>
        <source>Im Ort &apos;%1&apos; ist %2 mit %3 Zeichen zu lang (höchstens %4); die Ortsliste wurde nicht geschrieben</source>
        <translation>In place &apos;%1&apos;, %2 is too long at %3 characters (at most %4); the list of places was not written</translation>
    </message>
    <message>
        <source>Die Ortsliste wäre mit %1 MB größer, als eine Ortsliste sein kann (höchstens %2 MB), und wurde nicht geschrieben</source>
        <translation>At %1 MB the list of places would be larger than a list of places can be (at most %2 MB), so it was not written</translation>
    </message>
    <message>
        <source>Der neue Text der Ortsliste gibt beim Lesen nicht dieselben Orte zurück (Ort Nr. %1%2); die Datei wurde nicht geschrieben</source>
        <translation>The new text of the list of places does not read back as the same places (place no. %1%2); the file was not written</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; ist mit %2 MB größer, als eine Ortsliste sein kann (höchstens %3 MB)</source>
        <translation>At %2 MB the file &apos;%1&apos; is larger than a list of places can be (at most %3 MB)</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; hat in Zeile %2 ein Element mit mehr als %3 Attributen; so etwas enthält eine Ortsliste nicht</source>
        <translation>The file &apos;%1&apos; has an element with more than %3 attributes in line %2; a list of places contains nothing like that</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; hat schon %2 Einträge in &apos;Orte&apos;, so viele, wie eine Ortsliste haben kann; der Ort wurde nicht angehängt</source>
        <translation>The file &apos;%1&apos; already has %2 entries in &apos;Orte&apos;, as many as a list of places can have; the place was not added</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; enthält ein Zeichen, das nicht als UTF-8 geschrieben werden kann; der Ort wurde nicht angehängt</source>
        <translation>The file &apos;%1&apos; contains a character that cannot be written as UTF-8; the place was not added</translation>
    </message>
</context>
<context>
    <name>Ortswahl</name>
    <message>
        <source>Der Ort &apos;%1&apos; hat keine Zone</source>
        <translation>The place &apos;%1&apos; has no zone</translation>
    </message>
    <message>
        <source>Die Zone %1 des Ortes &apos;%2&apos; liegt nicht zwischen %3 und %4</source>
        <translation>The zone %1 of the place &apos;%2&apos; is not between %3 and %4</translation>
    </message>
    <message>
        <source>Die Zone &apos;%1&apos; des Ortes &apos;%2&apos; ist keine ganze Zahl</source>
        <translation>The zone &apos;%1&apos; of the place &apos;%2&apos; is not a whole number</translation>
    </message>
    <message>
        <source>Die Zeitzone &apos;%1&apos; des Ortes &apos;%2&apos; kennt dieses System nicht</source>
        <translation>This system does not know the time zone &apos;%1&apos; of the place &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Zone %1 verwendet: %2.</source>
        <translation>Using zone %1: %2.</translation>
    </message>
</context>
<context>
    <name>Rechnung</name>
    <message>
        <source>Das kompakte Modell ist über 80° Breite nicht gedacht; wähle „Genau“.</source>
        <translation>The compact model is not meant for latitudes above 80°; choose “Precise”.</translation>
    </message>
    <message>
        <source>Polartag: Die Sonne geht an diesem Tag nicht unter.</source>
        <translation>Polar day: the sun does not set on this day.</translation>
    </message>
    <message>
        <source>Polarnacht: Die Sonne geht an diesem Tag nicht auf.</source>
        <translation>Polar night: the sun does not rise on this day.</translation>
    </message>
    <message>
        <source>Helle Nacht: Die Sonne sinkt an diesem Tag nicht 6° unter den Horizont.</source>
        <translation>White night: the sun does not sink 6° below the horizon on this day.</translation>
    </message>
    <message>
        <source>Keine bürgerliche Dämmerung: Die Sonne steigt an diesem Tag nicht bis 6° unter den Horizont.</source>
        <translation>No civil twilight: the sun does not rise to 6° below the horizon on this day.</translation>
    </message>
    <message>
        <source>Keine astronomische Nacht: Die Sonne sinkt an diesem Tag nicht 18° unter den Horizont.</source>
        <translation>No astronomical night: the sun does not sink 18° below the horizon on this day.</translation>
    </message>
    <message>
        <source>Keine astronomische Dämmerung: Die Sonne steigt an diesem Tag nicht bis 18° unter den Horizont.</source>
        <translation>No astronomical twilight: the sun does not rise to 18° below the horizon on this day.</translation>
    </message>
    <message>
        <source>Keine nautische Nacht: Die Sonne sinkt an diesem Tag nicht 12° unter den Horizont.</source>
        <translation>No nautical night: the sun does not sink 12° below the horizon on this day.</translation>
    </message>
    <message>
        <source>Keine nautische Dämmerung: Die Sonne steigt an diesem Tag nicht bis 12° unter den Horizont.</source>
        <translation>No nautical twilight: the sun does not rise to 12° below the horizon on this day.</translation>
    </message>
    <message>
        <source>Hohe Sonne: Die Sonne sinkt an diesem Tag nicht bis 6° über den Horizont.</source>
        <translation>High sun: the sun does not sink to 6° above the horizon on this day.</translation>
    </message>
    <message>
        <source>Tiefe Sonne: Die Sonne steigt an diesem Tag nicht 6° über den Horizont.</source>
        <translation>Low sun: the sun does not rise 6° above the horizon on this day.</translation>
    </message>
    <message>
        <source>Keine blaue Stunde: Die Sonne sinkt an diesem Tag nicht 4° unter den Horizont.</source>
        <translation>No blue hour: the sun does not sink 4° below the horizon on this day.</translation>
    </message>
    <message>
        <source>Keine goldene Stunde: Die Sonne steigt an diesem Tag nicht bis 4° unter den Horizont.</source>
        <translation>No golden hour: the sun does not rise to 4° below the horizon on this day.</translation>
    </message>
    <message>
        <source>Blaue Nacht: Die Sonne sinkt an diesem Tag nicht 8° unter den Horizont.</source>
        <translation>Blue night: the sun does not sink 8° below the horizon on this day.</translation>
    </message>
    <message>
        <source>Keine blaue Stunde: Die Sonne steigt an diesem Tag nicht bis 8° unter den Horizont.</source>
        <translation>No blue hour: the sun does not rise to 8° below the horizon on this day.</translation>
    </message>
    <message>
        <source>Sonnenaufgang</source>
        <translation>Sunrise</translation>
    </message>
    <message>
        <source>Sonnenuntergang</source>
        <translation>Sunset</translation>
    </message>
    <message>
        <source>Tageslänge</source>
        <translation>Day length</translation>
    </message>
    <message>
        <source>Dämmerungsbeginn</source>
        <translation>Civil dawn</translation>
    </message>
    <message>
        <source>Dämmerungsende</source>
        <translation>Civil dusk</translation>
    </message>
    <message>
        <source>Morgen</source>
        <translation>Morning twilight</translation>
    </message>
    <message>
        <source>Abend</source>
        <translation>Evening twilight</translation>
    </message>
    <message>
        <source>Astronomischer Aufgang</source>
        <translation>Astronomical dawn</translation>
    </message>
    <message>
        <source>Astronomischer Untergang</source>
        <translation>Astronomical dusk</translation>
    </message>
    <message>
        <source>Mittag</source>
        <translation>Solar noon</translation>
    </message>
    <message>
        <source>Nautischer Dämmerungsbeginn</source>
        <translation>Nautical dawn</translation>
    </message>
    <message>
        <source>Nautisches Dämmerungsende</source>
        <translation>Nautical dusk</translation>
    </message>
    <message>
        <source>Goldene Stunde morgens von</source>
        <translation>Morning golden hour from</translation>
    </message>
    <message>
        <source>Goldene Stunde morgens bis</source>
        <translation>Morning golden hour until</translation>
    </message>
    <message>
        <source>Goldene Stunde abends von</source>
        <translation>Evening golden hour from</translation>
    </message>
    <message>
        <source>Goldene Stunde abends bis</source>
        <translation>Evening golden hour until</translation>
    </message>
    <message>
        <source>Blaue Stunde morgens von</source>
        <translation>Morning blue hour from</translation>
    </message>
    <message>
        <source>Blaue Stunde morgens bis</source>
        <translation>Morning blue hour until</translation>
    </message>
    <message>
        <source>Blaue Stunde abends von</source>
        <translation>Evening blue hour from</translation>
    </message>
    <message>
        <source>Blaue Stunde abends bis</source>
        <translation>Evening blue hour until</translation>
    </message>
    <message>
        <source>kompakt</source>
        <translation>compact</translation>
    </message>
    <message>
        <source>genau</source>
        <translation>precise</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NNO</source>
        <translation>NNE</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>ONO</source>
        <translation>ENE</translation>
    </message>
    <message>
        <source>O</source>
        <translation>E</translation>
    </message>
    <message>
        <source>OSO</source>
        <translation>ESE</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>SSO</source>
        <translation>SSE</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>SSW</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>WSW</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>WNW</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>NNW</translation>
    </message>
</context>
<context>
    <name>Region</name>
    <message>
        <source>Die Zeitzone &apos;%1&apos; ist unbekannt; gültig sind Namen wie Europe/Zurich oder Asia/Kolkata</source>
        <translation>The time zone &apos;%1&apos; is unknown; valid names look like Europe/Zurich or Asia/Kolkata</translation>
    </message>
    <message>
        <source>Die Zeitzone &apos;%1&apos; des Ortes &apos;%2&apos; ist unbekannt; gültig sind Namen wie Europe/Zurich oder Asia/Kolkata</source>
        <translation>The time zone &apos;%1&apos; of the place &apos;%2&apos; is unknown; valid names look like Europe/Zurich or Asia/Kolkata</translation>
    </message>
</context>
<context>
    <name>Sprachwahl</name>
    <message>
        <source>Sprache / Language</source>
        <translation>Sprache / Language</translation>
    </message>
    <message>
        <source>Tivar spricht ab dem nächsten Start %1.
From the next start, Tivar speaks %2.</source>
        <translation>Tivar spricht ab dem nächsten Start %1.
From the next start, Tivar speaks %2.</translation>
    </message>
    <message>
        <source>&amp;Sprache / Language</source>
        <translation>&amp;Sprache / Language</translation>
    </message>
    <message>
        <source>Sprache / Language: Programmmenü / program menu, Alt+F</source>
        <translation>Sprache / Language: Programmmenü / program menu, Alt+F</translation>
    </message>
</context>
<context>
    <name>Stadtsuche</name>
    <message>
        <source>Die Städtedatenbank kann nicht durchsucht werden: %1</source>
        <translation>The city database cannot be searched: %1</translation>
    </message>
</context>
<context>
    <name>TAnwendung</name>
    <message>
        <source>Stil &apos;%1&apos; nicht gefunden</source>
        <translation>Style &apos;%1&apos; not found</translation>
    </message>
</context>
<context>
    <name>TDatumsWahl</name>
    <message>
        <source>„%1“ ist kein gültiges Datum. Das Datum bleibt %2; getippt wird es als 1.5.2024 oder 2024-05-01.</source>
        <translation>“%1” is not a valid date. The date stays %2; type it as 2024-05-01 or 1 May 2024.</translation>
    </message>
</context>
<context>
    <name>TagDiagramm</name>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Astronomische Dämmerung</source>
        <translation>Astronomical twilight</translation>
    </message>
    <message>
        <source>Nautische Dämmerung</source>
        <translation>Nautical twilight</translation>
    </message>
    <message>
        <source>Bürgerliche Dämmerung</source>
        <translation>Civil twilight</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Blaue Stunde</source>
        <translation>Blue hour</translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation>Golden hour</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Mittag %1 · %2 mit Refraktion</source>
        <translation>Solar noon %1 · %2 with refraction</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Höhe ohne Refraktion</source>
        <translation>Altitude without refraction</translation>
    </message>
    <message>
        <source>Sonnenhöhe</source>
        <translation>Sun altitude</translation>
    </message>
    <message>
        <source>Ereignisse</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Mittag</source>
        <translation>Solar noon</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimuth</translation>
    </message>
</context>
<context>
    <name>Tdlg_info</name>
    <message>
        <source>Info Tivar</source>
        <translation>About Tivar</translation>
    </message>
    <message>
        <source>Berechnet den Sonnenaufgang und den Sonnenuntergang.</source>
        <translation>Calculates sunrise and sunset.</translation>
    </message>
    <message>
        <source>Lizenz: GPL-3.0-or-later</source>
        <translation>Licence: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Städtedaten: GeoNames, CC BY 4.0</source>
        <translation>City data: GeoNames, CC BY 4.0</translation>
    </message>
    <message>
        <source>Weitere Informationen:</source>
        <translation>More information:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schliessen |Dialog schliessen</source>
        <translation>Close |Close the dialog</translation>
    </message>
    <message>
        <source>&amp;Sprache / Language:</source>
        <translation>&amp;Sprache / Language:</translation>
    </message>
</context>
<context>
    <name>Tdlg_jahr</name>
    <message>
        <source>Jahresverlauf</source>
        <translation>Year view</translation>
    </message>
    <message>
        <source>Als Bild speichern...</source>
        <translation>Save as image…</translation>
    </message>
    <message>
        <source>Als CSV speichern...</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Als Bild speichern|Das Diagramm als PNG-Bild speichern</source>
        <translation>Save as image|Save the chart as a PNG image</translation>
    </message>
    <message>
        <source>Als CSV speichern|Die Zeiten aller Tage des Jahres als CSV-Datei speichern</source>
        <translation>Save as CSV|Save the times of every day of the year as a CSV file</translation>
    </message>
    <message>
        <source>Hilfe|Hilfe zum Jahresverlauf anzeigen</source>
        <translation>Help|Show help on the year view</translation>
    </message>
    <message>
        <source>Diagramm der Sonnenzeiten</source>
        <translation>Chart of the sun times</translation>
    </message>
    <message>
        <source>Diagramm der Tageslänge</source>
        <translation>Chart of the day length</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Sonnenzeiten %1 · %2° %3, %4° %5 · %6 · Modell %7</source>
        <translation>Sun times %1 · %2° %3, %4° %5 · %6 · Model %7</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Süden</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <comment>Norden</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Westen</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>O</source>
        <comment>Osten</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1.%2.%3:  Aufgang %4  Untergang %5  Tageslänge %6  ·  Dämmerung %7  Morgen %8  Abend %9  ·  Astronomisch %10</source>
        <translation>%3-%2-%1:  Sunrise %4  Sunset %5  Day length %6  ·  Twilight %7  Morning %8  Evening %9  ·  Astronomical %10</translation>
    </message>
    <message>
        <source>  ·  Mittag %1  ·  Nautisch %2  ·  Goldene Stunde %3 und %4  ·  Blaue Stunde %5 und %6</source>
        <translation>  ·  Solar noon %1  ·  Nautical %2  ·  Golden hour %3 and %4  ·  Blue hour %5 and %6</translation>
    </message>
</context>
<context>
    <name>Tdlg_ort</name>
    <message>
        <source>Standorte bearbeiten</source>
        <translation>Edit places</translation>
    </message>
    <message>
        <source>Ort eingeben</source>
        <translation>Enter places</translation>
    </message>
    <message>
        <source>Ort plus| Einen Ort anfügen</source>
        <translation>Add place| Add a place</translation>
    </message>
    <message>
        <source>Ort minus| Einen Ort entfernen</source>
        <translation>Remove place| Remove a place</translation>
    </message>
    <message>
        <source>nach unten| Standort nach unten verschieben</source>
        <translation>Move down| Move the place down</translation>
    </message>
    <message>
        <source>nach oben| Standort nach oben verschieben</source>
        <translation>Move up| Move the place up</translation>
    </message>
    <message>
        <source>Suchen| Eine Stadt suchen und als Ort anfügen</source>
        <translation>Find| Find a city and add it as a place</translation>
    </message>
    <message>
        <source>&amp;Suchen…</source>
        <translation>&amp;Find…</translation>
    </message>
    <message>
        <source>Liste der Orte</source>
        <translation>List of places</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Schliessen| Daten speichern und schliessen</source>
        <translation>Close| Save the data and close</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Abbrechen|Daten verwerfen und schliessen</source>
        <translation>Cancel|Discard the data and close</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Hilfe|Hilfe zu Ort</source>
        <translation>Help|Help on places</translation>
    </message>
    <message>
        <source>. Die Ortsliste wurde nicht gespeichert.</source>
        <translation>. The list of places was not saved.</translation>
    </message>
    <message>
        <source>Nord</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Ost</source>
        <translation>East</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Zeile %1 „%2“</source>
        <translation>Row %1 “%2”</translation>
    </message>
    <message>
        <source>%1 ist leer</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1 %2 liegt nicht zwischen %3 und %4</source>
        <translation>%1 %2 is not between %3 and %4</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine Zahl</source>
        <translation>%1 “%2” is not a number</translation>
    </message>
    <message numerus="yes">
        <source>… und %n weitere</source>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Mit diesen Koordinaten kann Tivar nicht rechnen; wo ein Text keine Zahl ist, nimmt das Hauptfenster %1 für Nord und %2 für Ost:</source>
        <translation>Tivar cannot calculate with these coordinates; where a text is not a number, the main window uses %1 for North and %2 for East:</translation>
    </message>
    <message>
        <source>Mit „Speichern“ wird die Liste so gespeichert, mit „Zurück“ bleibt sie zum Berichtigen offen.</source>
        <translation>“Save” saves the list as it is; “Back” keeps it open for correcting.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Zone und Region</source>
        <translation>Zone and region</translation>
    </message>
</context>
<context>
    <name>Tdlg_ortsuche</name>
    <message>
        <source>Ort suchen</source>
        <translation>Find place</translation>
    </message>
    <message>
        <source>&amp;Stadt:</source>
        <translation>&amp;City:</translation>
    </message>
    <message>
        <source>Name der Stadt, etwa Zürich</source>
        <translation>Name of the city, such as Zürich</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gebiet</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Nord</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Ost</source>
        <translation>East</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Gefundene Städte</source>
        <translation>Cities found</translation>
    </message>
    <message>
        <source>Zur Ortsliste &amp;hinzufügen</source>
        <translation>&amp;Add to list of places</translation>
    </message>
    <message>
        <source>&amp;Wählen</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stadt suchen|Den Namen einer Stadt eingeben; ab zwei Buchstaben erscheinen die passenden Städte, die größte zuerst</source>
        <translation>Find city|Enter the name of a city; from two letters on, the matching cities appear, the largest first</translation>
    </message>
    <message>
        <source>Gefundene Städte|Mit den Pfeiltasten eine Stadt wählen, mit der Eingabetaste übernehmen</source>
        <translation>Cities found|Choose a city with the arrow keys and take it with Enter</translation>
    </message>
    <message>
        <source>Wählen|Die gewählte Stadt im Hauptfenster zeigen</source>
        <translation>Select|Show the selected city in the main window</translation>
    </message>
    <message>
        <source>Zur Ortsliste hinzufügen|Die gewählte Stadt als Ort in die Ortsliste aufnehmen</source>
        <translation>Add to list of places|Add the selected city to the list of places as a place</translation>
    </message>
    <message>
        <source>Schließen|Dialog verlassen</source>
        <translation>Close|Leave the dialog</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Bitte mindestens zwei Buchstaben eingeben.</source>
        <translation>Please enter at least two letters.</translation>
    </message>
    <message>
        <source>Keine Stadt gefunden.</source>
        <translation>No city found.</translation>
    </message>
    <message>
        <source>. Die Stadt wurde nicht übernommen.</source>
        <translation>. The city was not used.</translation>
    </message>
    <message>
        <source>Erst eine Stadt der Liste wählen: mit Pfeil nach unten oder der Maus.</source>
        <translation>First choose a city in the list: with the down arrow or the mouse.</translation>
    </message>
</context>
<context>
    <name>Tdlg_position</name>
    <message>
        <source>Position rechnen</source>
        <translation>Convert position</translation>
    </message>
    <message>
        <source>Positionen Umrechnen</source>
        <translation>Convert positions</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Norden</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Osten</source>
        <translation>East</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Degrees</translation>
    </message>
    <message>
        <source>Grad und Minuten</source>
        <translation>Degrees and minutes</translation>
    </message>
    <message>
        <source>Grad Minuten Sekunden</source>
        <translation>Degrees minutes seconds</translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Ortname</source>
        <translation>Place name</translation>
    </message>
    <message>
        <source>&amp;Suchen…</source>
        <translation>&amp;Find…</translation>
    </message>
    <message>
        <source>Zeitzone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>GMS zu Grad</source>
        <translation>DMS to degrees</translation>
    </message>
    <message>
        <source>Grad zu GMS</source>
        <translation>Degrees to DMS</translation>
    </message>
    <message>
        <source>GM zu Grad</source>
        <translation>DM to degrees</translation>
    </message>
    <message>
        <source>Grad zu GM</source>
        <translation>Degrees to DM</translation>
    </message>
    <message>
        <source>GMS zu GM</source>
        <translation>DMS to DM</translation>
    </message>
    <message>
        <source>GM zu GMS</source>
        <translation>DM to DMS</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Grad Minuten Sekunden zu Grad umrechnen|Grad Minuten Sekunden zu Grad umrechnen</source>
        <translation>Convert degrees, minutes, seconds to degrees|Convert degrees, minutes, seconds to degrees</translation>
    </message>
    <message>
        <source>Grad in Grad Minuten Sekunden umrechnen|Grad in Grad Minuten Sekunden umrechnen</source>
        <translation>Convert degrees to degrees, minutes, seconds|Convert degrees to degrees, minutes, seconds</translation>
    </message>
    <message>
        <source>Grad Minuten Sekunden zu Grad und Minuten umrechnen|Grad Minuten Sekunden zu Grad und Minuten umrechnen</source>
        <translation>Convert degrees, minutes, seconds to degrees and minutes|Convert degrees, minutes, seconds to degrees and minutes</translation>
    </message>
    <message>
        <source>Grad und Minuten zu Grad Minuten Sekunden umrechnen|Grad und Minuten zu Grad Minuten Sekunden umrechnen</source>
        <translation>Convert degrees and minutes to degrees, minutes, seconds|Convert degrees and minutes to degrees, minutes, seconds</translation>
    </message>
    <message>
        <source>dezimal Grad zu Grad Minuten|dezimal Grad zu Grad und Minuten</source>
        <translation>Decimal degrees to degrees, minutes|Decimal degrees to degrees and minutes</translation>
    </message>
    <message>
        <source>Grad Minuten zu dezimal Grad|Grad Minuten zu dezimal Grad</source>
        <translation>Degrees, minutes to decimal degrees|Degrees, minutes to decimal degrees</translation>
    </message>
    <message>
        <source>Übernehmen | Position in Liste der Orte aufnehmen</source>
        <translation>Apply | Add the position to the list of places</translation>
    </message>
    <message>
        <source>Ortname | Name des Ortes eingeben</source>
        <translation>Place name | Enter the name of the place</translation>
    </message>
    <message>
        <source>Suchen | Eine Stadt suchen und ihre Angaben in die Felder übernehmen</source>
        <translation>Find | Find a city and fill its details into the fields</translation>
    </message>
    <message>
        <source>Zeitzone | Zeitzone eingeben</source>
        <translation>Time zone | Enter the time zone</translation>
    </message>
    <message>
        <source>Region | Zeitzone als Region wie Europe/Zurich, mit Sommerzeit; leer: es gilt die Zeitzone in ganzen Stunden</source>
        <translation>Region | Time zone as a region such as Europe/Zurich, with summer time; empty: the time zone in whole hours applies</translation>
    </message>
    <message>
        <source>Schliessen|Dialog verlassen</source>
        <translation>Close|Leave the dialog</translation>
    </message>
    <message>
        <source>Hilfe|Hilfe zu Position</source>
        <translation>Help|Help on positions</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Um einen Ort in die Ortsliste aufzunehmen, müssen alle Angaben vorhanden sein.</source>
        <translation>To add a place to the list of places, all fields must be filled in.</translation>
    </message>
    <message>
        <source>. Die Position wurde nicht übernommen.</source>
        <translation>. The position was not added.</translation>
    </message>
    <message>
        <source>Zone und Region</source>
        <translation>Zone and region</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Position kann nicht übernommen werden</source>
        <translation>The position cannot be added</translation>
    </message>
    <message>
        <source>Position wurde erfolgreich in die Liste aufgenommen</source>
        <translation>The position was added to the list</translation>
    </message>
    <message>
        <source>Position eintragen</source>
        <translation>Add position</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 ist leer</source>
        <translation>%1 is empty</translation>
    </message>
</context>
<context>
    <name>Tdlg_tag</name>
    <message>
        <source>%1 (Vortag)</source>
        <translation>%1 (day before)</translation>
    </message>
    <message>
        <source>Reicht über Mittag. %1</source>
        <translation>Lasts through noon. %1</translation>
    </message>
    <message>
        <source>Reicht über Mitternacht. %1</source>
        <translation>Lasts through midnight. %1</translation>
    </message>
    <message>
        <source>%1 mit Refraktion</source>
        <translation>%1 with refraction</translation>
    </message>
    <message>
        <source>Höhe mit Refraktion, wo das Auge die Sonne sieht; die anderen Höhen ohne Refraktion, wie die Ereignisse bestimmt sind</source>
        <translation>Altitude with refraction, where the eye sees the sun; the other altitudes without refraction, as the events are defined</translation>
    </message>
    <message>
        <source>Tagesverlauf</source>
        <translation>Day view</translation>
    </message>
    <message>
        <source>Höhe der Sonne über den Tag</source>
        <translation>Altitude of the sun over the day</translation>
    </message>
    <message>
        <source>Azimut der Sonne über den Tag</source>
        <translation>Azimuth of the sun over the day</translation>
    </message>
    <message>
        <source>Höhe der Sonne|Mit der Maus oder den Pfeiltasten einen Zeitpunkt ablesen</source>
        <translation>Altitude of the sun|Read off a moment with the mouse or the arrow keys</translation>
    </message>
    <message>
        <source>Azimut der Sonne|Mit der Maus oder den Pfeiltasten einen Zeitpunkt ablesen</source>
        <translation>Azimuth of the sun|Read off a moment with the mouse or the arrow keys</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ereignis</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>&amp;Ereignisse des Tages</source>
        <translation>&amp;Events of the day</translation>
    </message>
    <message>
        <source>&amp;Längen</source>
        <translation>&amp;Periods</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Schritt|Minuten zwischen den Zeilen der CSV-Datei</source>
        <translation>Step|Minutes between the rows of the CSV file</translation>
    </message>
    <message>
        <source>CSV-&amp;Schritt</source>
        <translation>CSV &amp;step</translation>
    </message>
    <message>
        <source>Als &amp;Bild speichern...</source>
        <translation>Save as &amp;image…</translation>
    </message>
    <message>
        <source>Als CS&amp;V speichern...</source>
        <translation>Save as CS&amp;V…</translation>
    </message>
    <message>
        <source>Als Bild speichern|Die Diagramme als PNG-Bild speichern</source>
        <translation>Save as image|Save the charts as a PNG image</translation>
    </message>
    <message>
        <source>Als CSV speichern|Höhe und Azimut der Sonne über den Tag als CSV-Datei speichern</source>
        <translation>Save as CSV|Save the altitude and azimuth of the sun over the day as a CSV file</translation>
    </message>
    <message>
        <source>Hilfe|Hilfe zum Tagesverlauf anzeigen</source>
        <translation>Help|Show help on the day view</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Süden</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <comment>Norden</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Westen</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>O</source>
        <comment>Osten</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>Jetzt %1: %2</source>
        <translation>Now %1: %2</translation>
    </message>
    <message>
        <source>Sonne %1° über dem Horizont, Azimut %2° %3</source>
        <translation>Sun %1° above the horizon, azimuth %2° %3</translation>
    </message>
    <message>
        <source>Sonne %1° unter dem Horizont, Azimut %2° %3</source>
        <translation>Sun %1° below the horizon, azimuth %2° %3</translation>
    </message>
    <message>
        <source>%1 %2,</source>
        <translation>%1 %2,</translation>
    </message>
    <message>
        <source>%1 in %2 min</source>
        <translation>%1 in %2 min</translation>
    </message>
    <message>
        <source>%1 in %2 h</source>
        <translation>%1 in %2 h</translation>
    </message>
    <message>
        <source>%1 in %2 h %3 min</source>
        <translation>%1 in %2 h %3 min</translation>
    </message>
    <message>
        <source>%1 · Höhe %2 (ohne Refraktion %3) · Azimut %4 %5</source>
        <translation>%1 · Altitude %2 (without refraction %3) · Azimuth %4 %5</translation>
    </message>
    <message>
        <source> · kein Schatten: die Sonne steht unter dem Horizont</source>
        <translation> · no shadow: the sun is below the horizon</translation>
    </message>
    <message>
        <source> · Schatten eines 1-m-Stabs %1 m nach %2 (%3)</source>
        <translation> · shadow of a 1 m pole %1 m towards %2 (%3)</translation>
    </message>
    <message>
        <source>Goldene Stunde morgens</source>
        <translation>Morning golden hour</translation>
    </message>
    <message>
        <source>Goldene Stunde abends</source>
        <translation>Evening golden hour</translation>
    </message>
    <message>
        <source>Blaue Stunde morgens</source>
        <translation>Morning blue hour</translation>
    </message>
    <message>
        <source>Blaue Stunde abends</source>
        <translation>Evening blue hour</translation>
    </message>
    <message>
        <source>Bürgerliche Dämmerung morgens</source>
        <translation>Morning civil twilight</translation>
    </message>
    <message>
        <source>Bürgerliche Dämmerung abends</source>
        <translation>Evening civil twilight</translation>
    </message>
    <message>
        <source>Nautische Dämmerung morgens</source>
        <translation>Morning nautical twilight</translation>
    </message>
    <message>
        <source>Nautische Dämmerung abends</source>
        <translation>Evening nautical twilight</translation>
    </message>
    <message>
        <source>Astronomische Dämmerung morgens</source>
        <translation>Morning astronomical twilight</translation>
    </message>
    <message>
        <source>Astronomische Dämmerung abends</source>
        <translation>Evening astronomical twilight</translation>
    </message>
    <message>
        <source>An diesem Tag gibt es diesen Zeitpunkt nicht.</source>
        <translation>This moment does not occur on this day.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>Alle %1 Ereignisse des Tages finden statt.</source>
        <translation>All %1 events of the day take place.</translation>
    </message>
    <message>
        <source>Es fehlen %1 von %2 Ereignissen:</source>
        <translation>%1 of %2 events are missing:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Sonnenstand am %1 · %2 %3, %4 %5 · %6 · Modell %7</source>
        <translation>Sun position on %1 · %2 %3, %4 %5 · %6 · Model %7</translation>
    </message>
    <message>
        <source>Eigene Koordinaten</source>
        <translation>Own coordinates</translation>
    </message>
</context>
<context>
    <name>Tfrm_main_tivar</name>
    <message>
        <source>Uhr: %1 das ganze Jahr, ohne Sommerzeit</source>
        <translation>Clock: %1 all year, without summer time</translation>
    </message>
    <message>
        <source>„%1“ als Nord und Ost übernommen</source>
        <translation>“%1” taken as North and East</translation>
    </message>
    <message>
        <source>„%1“ ist kein gespeicherter Ort</source>
        <translation>“%1” is not a stored place</translation>
    </message>
    <message>
        <source>%1 (eigene Koordinaten)</source>
        <translation>%1 (own coordinates)</translation>
    </message>
    <message>
        <source>%1: Passt die Zeitzone %2 zu Ost %3? Ihre Uhr geht mehr als eine Stunde neben der Sonnenzeit dort</source>
        <translation>%1: does the time zone %2 suit East %3? Its clock is more than an hour off the solar time there</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Zeitzone|In welcher Zeitzone befindet sich der Standort</source>
        <translation>Time zone|The time zone the place is in</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Datum| Wähle ein Datum</source>
        <translation>Date| Choose a date</translation>
    </message>
    <message>
        <source>Zeitzone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Ort| Wähle einen Ort</source>
        <translation>Place| Choose a place</translation>
    </message>
    <message>
        <source>Nord</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Ost</source>
        <translation>East</translation>
    </message>
    <message>
        <source>&amp;Berechnen</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>Berechnen| Berechne die Zeiten</source>
        <translation>Calculate| Calculate the times</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Beenden| Programm beenden</source>
        <translation>Exit| Close the program</translation>
    </message>
    <message>
        <source>&amp;Standorte...</source>
        <translation>&amp;Places…</translation>
    </message>
    <message>
        <source>Orte bearbeiten| Standorte bearbeiten</source>
        <translation>Edit places| Edit the list of places</translation>
    </message>
    <message>
        <source>&amp;Position...</source>
        <translation>P&amp;osition…</translation>
    </message>
    <message>
        <source>Position| Positionen berechnen</source>
        <translation>Position| Convert positions</translation>
    </message>
    <message>
        <source>&amp;Ort suchen…</source>
        <translation>&amp;Find place…</translation>
    </message>
    <message>
        <source>Ort suchen| Eine Stadt nach ihrem Namen suchen und zeigen</source>
        <translation>Find place| Find a city by its name and show it</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Hilfe| Hilfedatei zeigen</source>
        <translation>Help| Show the help file</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;About…</translation>
    </message>
    <message>
        <source>Info| Information über das Programm</source>
        <translation>About| Information about the program</translation>
    </message>
    <message>
        <source>Standorte...</source>
        <translation>Places…</translation>
    </message>
    <message>
        <source>&amp;Heute</source>
        <translation>&amp;Today</translation>
    </message>
    <message>
        <source>Heute| Das heutige Datum am Ort einstellen und berechnen</source>
        <translation>Today| Set today&apos;s date at the place and calculate</translation>
    </message>
    <message>
        <source>&amp;Tagesverlauf...</source>
        <translation>&amp;Day view…</translation>
    </message>
    <message>
        <source>Tagesverlauf| Sonnenstand und Ereignisse über den Tag zeigen</source>
        <translation>Day view| Show the sun&apos;s position and events over the day</translation>
    </message>
    <message>
        <source>Programm Tivar</source>
        <translation>Tivar</translation>
    </message>
    <message>
        <source>Hilfe|Hilfe aufrufen</source>
        <translation>Help|Open the help</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Rechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Programm|Programmbedienung</source>
        <translation>Program|Operating the program</translation>
    </message>
    <message>
        <source>Funktionen</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Funktion|Funktionen aufrufen</source>
        <translation>Function|Run functions</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>B&amp;earbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Jahresverlauf...</source>
        <translation>&amp;Year view…</translation>
    </message>
    <message>
        <source>Jahresverlauf| Sonnenzeiten über das ganze Jahr zeigen</source>
        <translation>Year view| Show the sun&apos;s times over the whole year</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>&amp;Genau</source>
        <translation>P&amp;recise</translation>
    </message>
    <message>
        <source>Genau| Genaue Berechnung statt des kompakten Modells</source>
        <translation>Precise| Precise calculation instead of the compact model</translation>
    </message>
    <message>
        <source>Aus diesem Modell stammen die angezeigten Zeiten</source>
        <translation>The times shown come from this model</translation>
    </message>
    <message>
        <source>Modell: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Berechnungen über dem 60. Breitengrad sind möglicherweise falsch, da die Sonne nicht untergeht oder nicht aufgeht.</source>
        <translation>Calculations beyond 60° latitude may be wrong, because the sun may not set or not rise.</translation>
    </message>
    <message>
        <source>Nord muss zwischen -90 und 90 Grad liegen.</source>
        <translation>North must be between -90 and 90 degrees.</translation>
    </message>
    <message>
        <source>Ost muss zwischen -180 und 180 Grad liegen.</source>
        <translation>East must be between -180 and 180 degrees.</translation>
    </message>
    <message>
        <source>%1 ist leer – gerechnet mit %2</source>
        <translation>%1 is empty – calculated with %2</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine Zahl – gerechnet mit %3</source>
        <translation>%1 “%2” is not a number – calculated with %3</translation>
    </message>
    <message>
        <source>Nord %1, Ost %2</source>
        <translation>North %1, East %2</translation>
    </message>
    <message>
        <source>Die Zeiten gelten für %1 am %2 (%3).</source>
        <translation>The times are for %1 on %2 (%3).</translation>
    </message>
    <message>
        <source>&amp;Automatisch</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>Automatisch| Nach jeder Änderung von Ort, Datum, Zeitzone, Koordinaten oder Modell neu rechnen</source>
        <translation>Automatic| Recalculate after every change of place, date, time zone, coordinates or model</translation>
    </message>
    <message>
        <source>Ort, Datum, Zeitzone oder Modell wurden seither geändert; „Berechnen“ rechnet mit den neuen Angaben.</source>
        <translation>Place, date, time zone or model have changed since; “Calculate” uses the new values.</translation>
    </message>
</context>
<context>
    <name>ZoneRegion</name>
    <message>
        <source>%1, im Sommer %2</source>
        <translation>%1, in summer %2</translation>
    </message>
    <message>
        <source>„%1“: Zone %2, Region %3 (%4)
</source>
        <translation>“%1”: zone %2, region %3 (%4)
</translation>
    </message>
    <message>
        <source>Die Zone passt nicht zur Region:

%1
Gerechnet wird mit der Region; die Zone gilt nur ohne sie. Trotzdem so speichern?</source>
        <translation>The zone does not match the region:

%1
Tivar calculates with the region; the zone applies only without one. Save anyway?</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CLI</name>
    <message>
        <source>no archived test matched</source>
        <translation>keine archivierte Prüfung gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n tests moved from the local spool into the archive</source>
        <translation>
            <numerusform>%n Prüfung aus der lokalen Warteschlange ins Archiv übertragen</numerusform>
            <numerusform>%n Prüfungen aus der lokalen Warteschlange ins Archiv übertragen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be kept in the local spool either. %2</source>
        <extracomment>%1 is the data file&apos;s path, %2 the archive&apos;s reason</extracomment>
        <translation>%1 konnte auch nicht in der lokalen Warteschlange gehalten werden. %2</translation>
    </message>
    <message>
        <source>archive import needs at least one data file</source>
        <translation>archive import braucht mindestens eine Datendatei</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; is damaged: test %2 no longer reads as it was archived.</source>
        <extracomment>%1 names the archive, %2 is the test&apos;s archive ID</extracomment>
        <translation>Das Archiv &quot;%1&quot; ist beschädigt: Prüfung %2 lässt sich nicht mehr so lesen, wie sie archiviert wurde.</translation>
    </message>
    <message>
        <source>a date is written YYYY-MM-DD</source>
        <extracomment>YYYY-MM-DD is the form the option takes, which stays as it is</extracomment>
        <translation>ein Datum wird YYYY-MM-DD geschrieben</translation>
    </message>
    <message>
        <source>no archived test has the ID %1</source>
        <translation>keine archivierte Prüfung hat die ID %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n tests into %1</source>
        <extracomment>%1 is the data file&apos;s path</extracomment>
        <translation>
            <numerusform>%n Prüfung nach %1 exportiert</numerusform>
            <numerusform>%n Prüfungen nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>archive export takes --vehicle REG or --id ID[,ID...], and one OUT</source>
        <translation>archive export nimmt --vehicle REG oder --id ID[,ID...] und ein OUT</translation>
    </message>
    <message>
        <source>--id takes archive IDs like 12,15</source>
        <translation>--id nimmt Archiv-IDs wie 12,15</translation>
    </message>
    <message>
        <source>archive compare takes two archive IDs</source>
        <translation>archive compare nimmt zwei Archiv-IDs</translation>
    </message>
    <message>
        <source>Before: ID %1, test #%2 of %3, %4, S/N %5</source>
        <extracomment>The earlier test of a comparison: %1 archive ID, %2 test number, %3 date and time, %4 registration, %5 serial number</extracomment>
        <translation>Vorher : ID %1, Prüfung Nr. %2 vom %3, %4, S/N %5</translation>
    </message>
    <message>
        <source>After : ID %1, test #%2 of %3, %4, S/N %5</source>
        <extracomment>The later test of a comparison, as &quot;Before: ...&quot;</extracomment>
        <translation>Nachher: ID %1, Prüfung Nr. %2 vom %3, %4, S/N %5</translation>
    </message>
    <message>
        <source>Position     Rating  Damping Value   -&gt; Rating  Damping Value   Change</source>
        <extracomment>The header of the comparison&apos;s table; the columns line up with their values below</extracomment>
        <translation>Position     Bewert. Dämpf.  Wert    -&gt; Bewert. Dämpf.  Wert    Änderung</translation>
    </message>
    <message>
        <source>damping ratio %1</source>
        <translation>Dämpfungsgrad %1</translation>
    </message>
    <message>
        <source>rating value %1</source>
        <translation>Bewertungswert %1</translation>
    </message>
    <message>
        <source>archive trend takes --vehicle REG</source>
        <translation>archive trend nimmt --vehicle REG</translation>
    </message>
    <message>
        <source>archive needs a command</source>
        <translation>archive braucht einen Befehl</translation>
    </message>
    <message>
        <source>unknown archive command %1</source>
        <translation>unbekannter archive-Befehl %1</translation>
    </message>
    <message>
        <source>--archive must not carry a password (every user of this machine can read a command line); keep it in the desktop&apos;s keyring (the program&apos;s Archive settings), ~/.pgpass or PGPASSWORD</source>
        <translation>--archive darf kein Passwort enthalten (jeder Benutzer dieses Rechners kann eine Befehlszeile lesen); bewahren Sie es im Schlüsselbund des Desktops (in den Archiv-Einstellungen des Programms), in ~/.pgpass oder in PGPASSWORD auf</translation>
    </message>
    <message>
        <source>the download was not archived. %1</source>
        <extracomment>%1 is the archive&apos;s reason</extracomment>
        <translation>der Download wurde nicht archiviert. %1</translation>
    </message>
    <message>
        <source>the download is kept in the local spool %1 and moves to the archive when it can be written</source>
        <extracomment>%1 is the spool&apos;s folder</extracomment>
        <translation>der Download wird in der lokalen Warteschlange %1 gehalten und ins Archiv übertragen, sobald es beschrieben werden kann</translation>
    </message>
    <message>
        <source>the download could not be kept in the local spool either. %1</source>
        <extracomment>%1 is the spool&apos;s reason</extracomment>
        <translation>der Download konnte auch nicht in der lokalen Warteschlange gehalten werden. %1</translation>
    </message>
    <message>
        <source>--%1 takes a number from 0 to %2</source>
        <extracomment>%1 is the option&apos;s name, %2 its highest value</extracomment>
        <translation>--%1 nimmt eine Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>--unit takes the unit&apos;s serial number</source>
        <translation>--unit nimmt die Seriennummer der Funkeinheit</translation>
    </message>
    <message>
        <source>%1 takes an input and an output file</source>
        <extracomment>%1 is the command, &quot;convert&quot; or &quot;export&quot;</extracomment>
        <translation>%1 nimmt eine Eingabe- und eine Ausgabedatei</translation>
    </message>
    <message>
        <source>--radio, --unit and --out are needed</source>
        <translation>--radio, --unit und --out werden benötigt</translation>
    </message>
    <message>
        <source>--port and --out are needed</source>
        <translation>--port und --out werden benötigt</translation>
    </message>
    <message>
        <source>give either --all or --tests</source>
        <translation>geben Sie entweder --all oder --tests an</translation>
    </message>
    <message>
        <source>--archive takes an archive URL, without --no-archive</source>
        <translation>--archive nimmt eine Archiv-URL, ohne --no-archive</translation>
    </message>
    <message>
        <source>--tests takes row numbers from 1 to %1, like 1,3,5-7</source>
        <extracomment>%1 is the highest row number</extracomment>
        <translation>--tests nimmt Zeilennummern von 1 bis %1, etwa 1,3,5-7</translation>
    </message>
    <message>
        <source>--timeout takes whole seconds (0: wait for ever)</source>
        <translation>--timeout nimmt ganze Sekunden (0: unbegrenzt warten)</translation>
    </message>
    <message>
        <source>--method is serial, usb or bluetooth</source>
        <extracomment>The method names stay as they are: they are the option&apos;s values</extracomment>
        <translation>--method ist serial, usb oder bluetooth</translation>
    </message>
    <message>
        <source>; they are in the archive (IDs %1)</source>
        <extracomment>Added to the line that says how many tests arrived before the break; %1 lists IDs</extracomment>
        <translation>; sie sind im Archiv (IDs %1)</translation>
    </message>
    <message>
        <source>; they wait in the local spool</source>
        <extracomment>Added to the line that says how many tests arrived before the break</extracomment>
        <translation>; sie warten in der lokalen Warteschlange</translation>
    </message>
    <message>
        <source>; written to %1</source>
        <extracomment>Added to the line about the tests that arrived, after &quot;; they are in the archive&quot;; %1 is the data file&apos;s path</extracomment>
        <translation>; nach %1 geschrieben</translation>
    </message>
    <message>
        <source>; they were written to %1</source>
        <translation>; sie wurden nach %1 geschrieben</translation>
    </message>
    <message>
        <source>; they were discarded</source>
        <extracomment>Added to the line that says how many tests arrived before the break</extracomment>
        <translation>; sie wurden verworfen</translation>
    </message>
    <message>
        <source>; nothing was written</source>
        <extracomment>Added to &quot;download aborted&quot; and the like: no data file was written</extracomment>
        <translation>; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>download aborted</source>
        <translation>Download abgebrochen</translation>
    </message>
    <message>
        <source>download cut off</source>
        <translation>Download unterbrochen</translation>
    </message>
    <message numerus="yes">
        <source>%1 S/N %2: %n tests</source>
        <extracomment>%1 is the meter&apos;s product name, %2 its serial number; %n counts the tests it lists</extracomment>
        <translation>
            <numerusform>%1 S/N %2: %n Prüfung</numerusform>
            <numerusform>%1 S/N %2: %n Prüfungen</numerusform>
        </translation>
    </message>
    <message>
        <source>the meter lists no test %1</source>
        <extracomment>%1 is a row number of the meter&apos;s test list</extracomment>
        <translation>der Tester führt keine Prüfung %1</translation>
    </message>
    <message>
        <source>The meter&apos;s firmware offers no test selection: all its tests were downloaded.</source>
        <translation>Die Firmware des Testers bietet keine Auswahl von Prüfungen: Alle seine Prüfungen wurden heruntergeladen.</translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n tests into %1</source>
        <extracomment>%1 is the data file&apos;s path</extracomment>
        <translation>
            <numerusform>%n Prüfung nach %1 heruntergeladen</numerusform>
            <numerusform>%n Prüfungen nach %1 heruntergeladen</numerusform>
        </translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>Calibration due date</source>
        <translation>Nächste Kalibrierung</translation>
    </message>
    <message>
        <source>Imperial or metric</source>
        <translation>Zoll oder metrisch</translation>
    </message>
    <message>
        <source>Tests since calibration</source>
        <translation>Prüfungen seit Kalibrierung</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <extracomment>When the data file was downloaded from the meter</extracomment>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Tests</source>
        <extracomment>The number of tests in the data file</extracomment>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Test #%1</source>
        <extracomment>%1 is the meter&apos;s test number</extracomment>
        <translation>Prüfung Nr. %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Examiner ID</source>
        <translation>Prüfer-ID</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Vehicle registration</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Chassis type</source>
        <translation>Fahrzeugtyp</translation>
    </message>
    <message>
        <source>Damping Ratio: %1</source>
        <extracomment>%1 is the damping ratio, a percentage or N/A</extracomment>
        <translation>Dämpfungsgrad: %1</translation>
    </message>
    <message>
        <source>Rating Value: %1</source>
        <extracomment>%1 is the rating value, a percentage or N/A</extracomment>
        <translation>Bewertungswert: %1</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The summary note of a test</extracomment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>info takes one file</source>
        <translation>info nimmt eine Datei</translation>
    </message>
    <message>
        <source>info needs a file</source>
        <translation>info braucht eine Datei</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>radio options: --pan-id N (decimal or 0x hex), --channel N,
  --dongle-timeout MS (the dongle&apos;s reply time-out; also --timeout MS),
  --connect-timeout MS (default 30000, 0: no limit),
  --request-timeout MS (the first and longest wait for the unit&apos;s answer; resends
  follow the measured round trip), --retries N (the unit counts as gone after N
  request time-outs of silence), --disconnect-retries N
A dongle whose line is lost ends the command with the line-lost message, exit 33.</source>
        <extracomment>The options and their values (N, MS) stay as they are; keep the lines under 80 characters</extracomment>
        <translation>Funkoptionen: --pan-id N (dezimal oder 0x hexadezimal), --channel N,
  --dongle-timeout MS (Antwortzeit des Funk-Dongles; auch --timeout MS),
  --connect-timeout MS (Vorgabe 30000, 0: unbegrenzt),
  --request-timeout MS (die erste und längste Wartezeit auf die Antwort der
  Funkeinheit; Wiederholungen folgen der gemessenen Umlaufzeit), --retries N
  (die Funkeinheit gilt nach N Zeitüberschreitungen ohne Antwort als verloren),
  --disconnect-retries N
Ein Funk-Dongle, dessen Leitung verloren geht, beendet den Befehl mit der
Meldung über die verlorene Leitung, Status 33.</translation>
    </message>
    <message>
        <source>unknown radio subcommand &quot;%1&quot;</source>
        <translation>unbekannter radio-Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--dongle is needed</source>
        <translation>--dongle wird benötigt</translation>
    </message>
    <message>
        <source>--dongle and --unit are needed</source>
        <translation>--dongle und --unit werden benötigt</translation>
    </message>
    <message>
        <source>one input at most</source>
        <translation>höchstens eine Eingabe</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the input file, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>sending interrupted; the unit acknowledged %n bytes</source>
        <translation>
            <numerusform>Senden unterbrochen; die Funkeinheit hat %n Byte bestätigt</numerusform>
            <numerusform>Senden unterbrochen; die Funkeinheit hat %n Byte bestätigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the unit connected again during the send, which was ended; the unit acknowledged %n bytes</source>
        <translation>
            <numerusform>die Funkeinheit hat sich während des Sendens neu verbunden, das Senden wurde beendet; die Funkeinheit hat %n Byte bestätigt</numerusform>
            <numerusform>die Funkeinheit hat sich während des Sendens neu verbunden, das Senden wurde beendet; die Funkeinheit hat %n Byte bestätigt</numerusform>
        </translation>
    </message>
    <message>
        <source>--sessions must be 1 or more</source>
        <translation>--sessions muss 1 oder mehr sein</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <extracomment>%1 is the output file, %2 the system&apos;s reason</extracomment>
        <translation>Schreiben von %1 fehlgeschlagen: %2</translation>
    </message>
    <message numerus="yes">
        <source>the unit stopped sending (no data for %1 s); %n bytes were kept</source>
        <extracomment>%1 is the silence limit in seconds; %n counts the bytes written</extracomment>
        <translation>
            <numerusform>die Funkeinheit sendet nicht mehr (%1 s keine Daten); %n Byte wurde behalten</numerusform>
            <numerusform>die Funkeinheit sendet nicht mehr (%1 s keine Daten); %n Byte wurden behalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>receiving interrupted; %n bytes were kept</source>
        <translation>
            <numerusform>Empfang unterbrochen; %n Byte wurde behalten</numerusform>
            <numerusform>Empfang unterbrochen; %n Byte wurden behalten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not &quot;%2&quot;</source>
        <extracomment>%1 is an option, %2 the value given to it</extracomment>
        <translation>%1 braucht eine ganze Zahl, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>more than one data file given</source>
        <translation>mehr als eine Datendatei angegeben</translation>
    </message>
    <message>
        <source>no data file given</source>
        <translation>keine Datendatei angegeben</translation>
    </message>
    <message>
        <source>give either --pdf or --html</source>
        <translation>geben Sie entweder --pdf oder --html an</translation>
    </message>
    <message>
        <source>--test belongs to --html</source>
        <translation>--test gehört zu --html</translation>
    </message>
    <message>
        <source>--from, --to and --landscape belong to --pdf</source>
        <translation>--from, --to und --landscape gehören zu --pdf</translation>
    </message>
    <message numerus="yes">
        <source>There is no test %1 in &quot;%2&quot;; it holds %n test(s).</source>
        <extracomment>%1 is the test number asked for, %2 the data file&apos;s path; %n counts its tests</extracomment>
        <translation>
            <numerusform>Es gibt keine Prüfung %1 in &quot;%2&quot;; die Datei enthält %n Prüfung.</numerusform>
            <numerusform>Es gibt keine Prüfung %1 in &quot;%2&quot;; die Datei enthält %n Prüfungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no tests from %1 to %2.</source>
        <extracomment>%1 and %2 are test numbers</extracomment>
        <translation>Es gibt keine Prüfungen von %1 bis %2.</translation>
    </message>
    <message>
        <source>usage: dampolog-cli %1</source>
        <extracomment>%1 is the command&apos;s synopsis, which stays as it is</extracomment>
        <translation>Aufruf: dampolog-cli %1</translation>
    </message>
    <message>
        <source>Try &quot;dampolog-cli %1 --help&quot;.</source>
        <extracomment>%1 is the command, such as &quot;archive&quot;</extracomment>
        <translation>Siehe &quot;dampolog-cli %1 --help&quot;.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <extracomment>%1 is a command-line argument the command does not take</extracomment>
        <translation>unerwartet: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>The manual page dampolog-cli(1) describes each option.</source>
        <translation>Die Handbuchseite dampolog-cli(1) beschreibt jede Option.</translation>
    </message>
    <message>
        <source>writing standard output failed: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Schreiben der Standardausgabe fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Ardelo Dampolog, headless front end</source>
        <translation>Ardelo Dampolog, Befehlszeilen-Oberfläche</translation>
    </message>
    <message>
        <source>Each command prints its own usage with --help.</source>
        <translation>Jeder Befehl zeigt mit --help seinen eigenen Aufruf.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label of the info command and its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A wheel position as a label, such as &quot;Front Left:&quot;</extracomment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Unknown failure in a worker thread</source>
        <translation>Unbekannter Fehler in einem Hintergrund-Thread</translation>
    </message>
</context>
<context>
    <name>TArchiveChoice</name>
    <message>
        <source>Enter the server&apos;s host name.</source>
        <translation>Geben Sie den Hostnamen des Servers ein.</translation>
    </message>
    <message>
        <source>The host name cannot contain spaces.</source>
        <translation>Der Hostname darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535.</source>
        <translation>Der Port ist eine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <source>Enter the name of the archive&apos;s database.</source>
        <translation>Geben Sie den Namen der Datenbank des Archivs ein.</translation>
    </message>
    <message>
        <source>The database name cannot contain spaces or &quot;/&quot;.</source>
        <translation>Der Datenbankname darf keine Leerzeichen und kein &quot;/&quot; enthalten.</translation>
    </message>
    <message>
        <source>The user name cannot contain spaces.</source>
        <translation>Der Benutzername darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Choose one of the SSL modes.</source>
        <translation>Wählen Sie einen der SSL-Modi.</translation>
    </message>
    <message>
        <source>The password cannot contain a line break.</source>
        <translation>Das Passwort darf keinen Zeilenumbruch enthalten.</translation>
    </message>
</context>
<context>
    <name>TArchiveConnectionTest</name>
    <message>
        <source>No PostgreSQL server answers at %1, port %2.</source>
        <translation>Unter %1, Port %2 antwortet kein PostgreSQL-Server.</translation>
    </message>
    <message>
        <source>The server refused the user &quot;%1&quot;: the password is wrong or missing.</source>
        <translation>Der Server hat den Benutzer &quot;%1&quot; abgewiesen: Das Passwort ist falsch oder fehlt.</translation>
    </message>
    <message>
        <source>The server has no database &quot;%1&quot;.</source>
        <translation>Der Server hat keine Datenbank &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The archive cannot be reached.</source>
        <translation>Das Archiv ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Connected to PostgreSQL %1. The archive was written by a later version of this program (schema %2); this version leaves it as it is.</source>
        <extracomment>%1 is the server&apos;s version, %2 the archive&apos;s schema version</extracomment>
        <translation>Mit PostgreSQL %1 verbunden. Das Archiv wurde von einer neueren Version dieses Programms geschrieben (Schema %2); diese Version lässt es unverändert.</translation>
    </message>
    <message>
        <source>Connected to PostgreSQL %1. The database holds no archive yet; it is set up with the first test kept there.</source>
        <extracomment>%1 is the server&apos;s version</extracomment>
        <translation>Mit PostgreSQL %1 verbunden. Die Datenbank enthält noch kein Archiv; es wird mit der ersten dort abgelegten Prüfung angelegt.</translation>
    </message>
    <message numerus="yes">
        <source>Connected to PostgreSQL %1. Archive schema %2, %n tests.</source>
        <extracomment>%1 is the server&apos;s version, %2 the archive&apos;s schema version; %n counts its tests</extracomment>
        <translation>
            <numerusform>Mit PostgreSQL %1 verbunden. Archivschema %2, %n Prüfung.</numerusform>
            <numerusform>Mit PostgreSQL %1 verbunden. Archivschema %2, %n Prüfungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server gave no answer within %1 seconds.</source>
        <translation>Der Server hat innerhalb von %1 Sekunden nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>TArchiveKeyring</name>
    <message>
        <source>the secret service gave no answer</source>
        <translation>der Geheimnisdienst hat nicht geantwortet</translation>
    </message>
    <message>
        <source>The archive&apos;s password was moved from the settings file to the desktop&apos;s keyring.</source>
        <translation>Das Passwort des Archivs wurde aus der Einstellungsdatei in den Schlüsselbund des Desktops verschoben.</translation>
    </message>
    <message>
        <source>The archive&apos;s password was moved from the settings file to %1.</source>
        <extracomment>%1 is the path of the password file</extracomment>
        <translation>Das Passwort des Archivs wurde aus der Einstellungsdatei nach %1 verschoben.</translation>
    </message>
    <message>
        <source>The archive&apos;s password stays in the settings file: %1.</source>
        <extracomment>%1 is why it could not be stored elsewhere</extracomment>
        <translation>Das Passwort des Archivs bleibt in der Einstellungsdatei: %1.</translation>
    </message>
</context>
<context>
    <name>TArchiveLocation</name>
    <message>
        <source>the URL holds a character that is not text</source>
        <translation>die URL enthält ein Zeichen, das kein Text ist</translation>
    </message>
    <message>
        <source>not a valid PostgreSQL URL</source>
        <translation>keine gültige PostgreSQL-URL</translation>
    </message>
    <message>
        <source>the port is no number from 1 to 65535</source>
        <translation>der Port ist keine Zahl von 1 bis 65535</translation>
    </message>
    <message>
        <source>sslmode is one of %1</source>
        <extracomment>%1 lists the SSL modes, which stay as they are</extracomment>
        <translation>sslmode ist eines von %1</translation>
    </message>
    <message>
        <source>the URL names no database (postgresql://user@host:port/database)</source>
        <translation>die URL nennt keine Datenbank (postgresql://user@host:port/database)</translation>
    </message>
    <message>
        <source>sqlite: needs a file path</source>
        <translation>sqlite: braucht einen Dateipfad</translation>
    </message>
    <message>
        <source>an archive in memory keeps nothing; give a file path</source>
        <translation>ein Archiv im Arbeitsspeicher behält nichts; geben Sie einen Dateipfad an</translation>
    </message>
    <message>
        <source>an archive file name must not end in a blank</source>
        <translation>ein Archivdateiname darf nicht mit einem Leerzeichen enden</translation>
    </message>
    <message>
        <source>an archive is sqlite:PATH or postgresql://user@host:port/database</source>
        <translation>ein Archiv ist sqlite:PATH oder postgresql://user@host:port/database</translation>
    </message>
    <message>
        <source>Qt&apos;s %1 driver is not installed (package %2).</source>
        <translation>Der Qt-Treiber %1 ist nicht installiert (Paket %2).</translation>
    </message>
</context>
<context>
    <name>TArchiveSpool</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be named; nothing was spooled.</source>
        <translation>Das Archiv &quot;%1&quot; lässt sich nicht benennen; nichts wurde in die Warteschlange gestellt.</translation>
    </message>
</context>
<context>
    <name>TAutoArchive</name>
    <message numerus="yes">
        <source>%n tests were still being written to the archive &quot;%1&quot;, which did not answer. They are kept in the local spool and move to the archive when it can be written again.</source>
        <extracomment>%1 names the archive; %n counts the tests</extracomment>
        <translation>
            <numerusform>%n Prüfung wurde noch in das Archiv &quot;%1&quot; geschrieben, das nicht geantwortet hat. Sie wird in der lokalen Warteschlange gehalten und ins Archiv übertragen, sobald es wieder beschrieben werden kann.</numerusform>
            <numerusform>%n Prüfungen wurden noch in das Archiv &quot;%1&quot; geschrieben, das nicht geantwortet hat. Sie werden in der lokalen Warteschlange gehalten und ins Archiv übertragen, sobald es wieder beschrieben werden kann.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests were still being written to the archive &quot;%1&quot;, which did not answer. Not all could be kept in the local spool: %2</source>
        <extracomment>%1 names the archive, %2 gives the spool&apos;s reasons; %n counts the tests</extracomment>
        <translation>
            <numerusform>%n Prüfung wurde noch in das Archiv &quot;%1&quot; geschrieben, das nicht geantwortet hat. Nicht alles konnte in der lokalen Warteschlange gehalten werden: %2</numerusform>
            <numerusform>%n Prüfungen wurden noch in das Archiv &quot;%1&quot; geschrieben, das nicht geantwortet hat. Nicht alle konnten in der lokalen Warteschlange gehalten werden: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1

These tests are kept in the local spool and move to the archive as soon as it can be written again. Everything else works as before.</source>
        <extracomment>%1 is why the archive could not be written</extracomment>
        <translation>%1

Diese Prüfungen werden in der lokalen Warteschlange gehalten und ins Archiv übertragen, sobald es wieder beschrieben werden kann. Alles andere funktioniert wie bisher.</translation>
    </message>
    <message>
        <source>%1

These tests were not put into the archive. Everything else works as before; the next download or opened file is tried again.</source>
        <extracomment>%1 is why the archive could not be written</extracomment>
        <translation>%1

Diese Prüfungen wurden nicht ins Archiv übernommen. Alles andere funktioniert wie bisher; beim nächsten Download oder bei der nächsten geöffneten Datei wird es erneut versucht.</translation>
    </message>
</context>
<context>
    <name>TDataFile</name>
    <message>
        <source>Failed to read from file &quot;%1&quot;, check that it is not already in use and you have read permission on the file/folder.</source>
        <extracomment>%1 is the data file&apos;s path</extracomment>
        <translation>Die Datei &quot;%1&quot; konnte nicht gelesen werden. Prüfen Sie, ob sie bereits verwendet wird und ob Sie Leserechte für die Datei bzw. den Ordner haben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not contain a valid Dampr data file signature, it is either corrupted or not a valid DPR file.</source>
        <extracomment>%1 is the data file&apos;s path; &quot;Dampr&quot; and &quot;DPR&quot; name the data file&apos;s format</extracomment>
        <translation>Die Datei &quot;%1&quot; enthält keine gültige Signatur einer Dampr-Datendatei; sie ist entweder beschädigt oder keine gültige DPR-Datei.</translation>
    </message>
    <message>
        <source>The DAMPR file &quot;%1&quot; is generated with a later version of this software, please download the latest version from %2 or contact Velkor to obtain the latest version.</source>
        <extracomment>%1 is the data file&apos;s path, %2 the maker&apos;s web site</extracomment>
        <translation>Die DAMPR-Datei &quot;%1&quot; wurde mit einer neueren Version dieser Software erstellt. Bitte laden Sie die neueste Version von %2 herunter oder wenden Sie sich an Velkor, um die neueste Version zu erhalten.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; contains invalid data, it is either corrupted or not a valid DPR file.</source>
        <extracomment>%1 is the data file&apos;s path</extracomment>
        <translation>Die Datei &quot;%1&quot; enthält ungültige Daten; sie ist entweder beschädigt oder keine gültige DPR-Datei.</translation>
    </message>
    <message>
        <source>Failed to write to file &quot;%1&quot;, check that it is not already in use and you have write permission on the file/folder.</source>
        <extracomment>%1 is the path of the file that could not be written</extracomment>
        <translation>Die Datei &quot;%1&quot; konnte nicht geschrieben werden. Prüfen Sie, ob sie bereits verwendet wird und ob Sie Schreibrechte für die Datei bzw. den Ordner haben.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text of the data file that should have been a whole number</extracomment>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <source>System</source>
        <extracomment>The language choice that follows the desktop&apos;s language</extracomment>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>TMACDongleController</name>
    <message>
        <source>Failed to communicate with UZBee MACdongle.</source>
        <translation>Die Kommunikation mit dem UZBee MACdongle ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to set PAN ID on UZBee MACdongle.</source>
        <translation>Die PAN-ID des UZBee MACdongle konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Failed to set Channel on UZBee MACdongle.</source>
        <translation>Der Kanal des UZBee MACdongle konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Failed to set Promiscuous Mode to Off on UZBee MACdongle.</source>
        <translation>Der Promiscuous-Modus des UZBee MACdongle konnte nicht ausgeschaltet werden.</translation>
    </message>
    <message>
        <source>Failed to set macDSN on UZBee MACdongle.</source>
        <translation>macDSN des UZBee MACdongle konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>The specified device is not a UZBee MACdongle.</source>
        <translation>Das angegebene Gerät ist kein UZBee MACdongle.</translation>
    </message>
    <message>
        <source>Cannot detect UZBee MACdongle on the specified device.</source>
        <translation>Am angegebenen Gerät wurde kein UZBee MACdongle erkannt.</translation>
    </message>
    <message>
        <source>Failed to retrieve MAC Address from UZBee MACdongle.</source>
        <translation>Die MAC-Adresse des UZBee MACdongle konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The language changes when Dampolog is started again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Dampolog.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>TPgpass</name>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TPrivateFile</name>
    <message>
        <source>cannot make the folder &quot;%1&quot;: %2</source>
        <translation>der Ordner &quot;%1&quot; kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot make the file &quot;%1&quot;: %2</source>
        <translation>die Datei &quot;%1&quot; kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot read the mode of &quot;%1&quot;: %2</source>
        <translation>die Zugriffsrechte von &quot;%1&quot; können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot make private &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht privat gemacht werden: %2</translation>
    </message>
</context>
<context>
    <name>TQuentaRFSDProcessor</name>
    <message>
        <source>Failed to communicate with UZBee MACdongle.</source>
        <translation>Die Kommunikation mit dem UZBee MACdongle ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Timed out waiting for a valid Connection Response from Ardelo Quenta.</source>
        <translation>Zeitüberschreitung beim Warten auf eine gültige Verbindungsantwort von Ardelo Quenta.</translation>
    </message>
    <message>
        <source>Timed out waiting for a valid Stream Data Connection Response from Ardelo Quenta.</source>
        <translation>Zeitüberschreitung beim Warten auf eine gültige Stream-Data-Verbindungsantwort von Ardelo Quenta.</translation>
    </message>
    <message>
        <source>Connection attempt aborted.</source>
        <translation>Verbindungsversuch abgebrochen.</translation>
    </message>
    <message>
        <source>Another thread is already attempting to establish a new connection using this resource.</source>
        <translation>Ein anderer Thread versucht bereits, über diese Ressource eine neue Verbindung aufzubauen.</translation>
    </message>
    <message>
        <source>Reentrant call (by the same thread) to TQuenRFSDProcessor::Connect method detected.</source>
        <translation>Wiedereintretender Aufruf (durch denselben Thread) der Methode TQuenRFSDProcessor::Connect erkannt.</translation>
    </message>
    <message>
        <source>Can only establish a new connection when this resource is in an idle state.</source>
        <translation>Eine neue Verbindung kann nur aufgebaut werden, wenn diese Ressource im Ruhezustand ist.</translation>
    </message>
    <message>
        <source>Cannot service incoming Stream Data connection requests while this resource is already actively attempting to establish connection with another device.</source>
        <translation>Eingehende Stream-Data-Verbindungsanfragen können nicht bedient werden, während diese Ressource bereits eine Verbindung zu einem anderen Gerät aufzubauen versucht.</translation>
    </message>
    <message>
        <source>Stream Data connection has already been established, any new incoming connection requests will be denied.</source>
        <translation>Die Stream-Data-Verbindung besteht bereits; neue eingehende Verbindungsanfragen werden abgelehnt.</translation>
    </message>
    <message>
        <source>Can only listen for incoming Stream Data connection requests when this resource is in an idle state.</source>
        <translation>Auf eingehende Stream-Data-Verbindungsanfragen kann nur gewartet werden, wenn diese Ressource im Ruhezustand ist.</translation>
    </message>
    <message>
        <source>Stream Data Connection Request Denied: The unit is already connected with another device.</source>
        <translation>Stream-Data-Verbindungsanfrage abgelehnt: Die Funkeinheit ist bereits mit einem anderen Gerät verbunden.</translation>
    </message>
    <message>
        <source>Stream Data Connection Request Denied: The unit is currently busy and cannot service the connection.</source>
        <translation>Stream-Data-Verbindungsanfrage abgelehnt: Die Funkeinheit ist gerade beschäftigt und kann die Verbindung nicht bedienen.</translation>
    </message>
    <message>
        <source>Stream Data Connection Request Denied: Unknown reason.</source>
        <translation>Stream-Data-Verbindungsanfrage abgelehnt: Unbekannter Grund.</translation>
    </message>
</context>
<context>
    <name>TRadioLink</name>
    <message>
        <source>The unit did not acknowledge the data.</source>
        <translation>Die Funkeinheit hat die Daten nicht bestätigt.</translation>
    </message>
</context>
<context>
    <name>TRating</name>
    <message>
        <source>Poor</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>The rating of a result code the meter does not define</extracomment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>Not available: a wheel not tested, or a figure the meter did not measure</extracomment>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>TSerialCommStream</name>
    <message>
        <source>The connection on %1 was lost: the device hung up or was unplugged.</source>
        <extracomment>%1 is the serial port&apos;s device path</extracomment>
        <translation>Die Verbindung über %1 ist verloren: Das Gerät hat aufgelegt oder wurde abgezogen.</translation>
    </message>
    <message>
        <source>The device on %1 sends more than can be read: the connection was closed.</source>
        <extracomment>%1 is the serial port&apos;s device path</extracomment>
        <translation>Das Gerät an %1 sendet mehr, als gelesen werden kann: Die Verbindung wurde geschlossen.</translation>
    </message>
    <message>
        <source>To use serial ports, join the &quot;dialout&quot; group (sudo usermod -aG dialout $USER) and log in again.</source>
        <extracomment>&quot;dialout&quot; and the command stay as they are</extracomment>
        <translation>Um serielle Schnittstellen zu nutzen, treten Sie der Gruppe &quot;dialout&quot; bei (sudo usermod -aG dialout $USER) und melden Sie sich neu an.</translation>
    </message>
</context>
<context>
    <name>TSummaryNote</name>
    <message numerus="yes">
        <source>%n shock absorber(s) doubtful</source>
        <extracomment>The end of the sentence &quot;There are %n shock absorber(s) failed and %1.&quot; where both occur</extracomment>
        <translation>
            <numerusform>%n Stoßdämpfer ist fraglich</numerusform>
            <numerusform>%n Stoßdämpfer sind fraglich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n shock absorber(s) failed and %1.</source>
        <extracomment>%1 is the clause &quot;%n shock absorber(s) doubtful&quot;; %n counts the failed ones</extracomment>
        <translation>
            <numerusform>%n Stoßdämpfer hat nicht bestanden, und %1.</numerusform>
            <numerusform>%n Stoßdämpfer haben nicht bestanden, und %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n shock absorber(s) failed.</source>
        <translation>
            <numerusform>%n Stoßdämpfer hat nicht bestanden.</numerusform>
            <numerusform>%n Stoßdämpfer haben nicht bestanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n shock absorber(s) doubtful.</source>
        <translation>
            <numerusform>%n Stoßdämpfer ist fraglich.</numerusform>
            <numerusform>%n Stoßdämpfer sind fraglich.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rating difference of the front axle exceeds 15%.</source>
        <translation>Der Unterschied der Bewertung an der Vorderachse übersteigt 15 %.</translation>
    </message>
    <message>
        <source>The rating difference of the rear axle exceeds 15%.</source>
        <translation>Der Unterschied der Bewertung an der Hinterachse übersteigt 15 %.</translation>
    </message>
</context>
<context>
    <name>TTestArchive</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Das Archiv &quot;%1&quot; kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be opened: %2</source>
        <translation>Das Archiv &quot;%1&quot; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; does not exist.</source>
        <translation>Das Archiv &quot;%1&quot; existiert nicht.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be read here: its log holds tests that only a copy can show, and no copy could be made in %2.</source>
        <translation>Das Archiv &quot;%1&quot; kann hier nicht gelesen werden: Sein Protokoll enthält Prüfungen, die nur eine Kopie zeigen kann, und in %2 konnte keine Kopie angelegt werden.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be written here, and its log holds tests that are not yet in its file: a private copy of both was read.</source>
        <translation>Das Archiv &quot;%1&quot; kann hier nicht beschrieben werden, und sein Protokoll enthält Prüfungen, die noch nicht in seiner Datei sind: Eine private Kopie von beiden wurde gelesen.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be opened: its folder cannot be created.</source>
        <translation>Das Archiv &quot;%1&quot; kann nicht geöffnet werden: Sein Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be written: the file is read-only.</source>
        <translation>Das Archiv &quot;%1&quot; kann nicht beschrieben werden: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be opened: the server did not answer within %2 s, and the connection to it was closed.</source>
        <translation>Das Archiv &quot;%1&quot; kann nicht geöffnet werden: Der Server hat nicht innerhalb von %2 s geantwortet, und die Verbindung zu ihm wurde geschlossen.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be read: the server did not answer within %2 s, and the connection to it was closed.</source>
        <translation>Das Archiv &quot;%1&quot; kann nicht gelesen werden: Der Server hat nicht innerhalb von %2 s geantwortet, und die Verbindung zu ihm wurde geschlossen.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be read: %2</source>
        <translation>Das Archiv &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be written: the server did not answer within %2 s, and the connection to it was closed.</source>
        <translation>Das Archiv &quot;%1&quot; kann nicht beschrieben werden: Der Server hat nicht innerhalb von %2 s geantwortet, und die Verbindung zu ihm wurde geschlossen.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be written: %2</source>
        <translation>Das Archiv &quot;%1&quot; kann nicht beschrieben werden: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be written: the disk that holds it is full (%2).</source>
        <extracomment>%1 names the archive, %2 is the system&apos;s reason</extracomment>
        <translation>Das Archiv &quot;%1&quot; kann nicht beschrieben werden: Der Datenträger, auf dem es liegt, ist voll (%2).</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; is damaged or is not an archive file (%2).</source>
        <extracomment>%1 names the archive, %2 is the database&apos;s reason</extracomment>
        <translation>Das Archiv &quot;%1&quot; ist beschädigt oder keine Archivdatei (%2).</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; is damaged: test %2 no longer reads as it was archived.</source>
        <extracomment>%1 names the archive, %2 is the test&apos;s archive ID</extracomment>
        <translation>Das Archiv &quot;%1&quot; ist beschädigt: Prüfung %2 lässt sich nicht mehr so lesen, wie sie archiviert wurde.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was written by a later version of this program (schema %2); it is left as it is.</source>
        <translation>Das Archiv &quot;%1&quot; wurde von einer neueren Version dieses Programms geschrieben (Schema %2); es bleibt unverändert.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be read here: it was written by an earlier version of this program and cannot be brought up to date where it cannot be written.</source>
        <translation>Das Archiv &quot;%1&quot; kann hier nicht gelesen werden: Es wurde von einer älteren Version dieses Programms geschrieben und kann nicht aktualisiert werden, wo es nicht beschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>TWheelPosition</name>
    <message>
        <source>Front Left</source>
        <translation>vorne links</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>vorne rechts</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>hinten rechts</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>hinten links</translation>
    </message>
</context>
<context>
    <name>TWorkbook</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Test No.</source>
        <translation>Prüfung Nr.</translation>
    </message>
    <message>
        <source>Test Date/Time</source>
        <translation>Datum/Uhrzeit der Prüfung</translation>
    </message>
    <message>
        <source>Vehicle Reg.</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Damping Ratio</source>
        <translation>Dämpfungsgrad</translation>
    </message>
    <message>
        <source>Rating Value</source>
        <translation>Bewertungswert</translation>
    </message>
    <message>
        <source>Result Code</source>
        <translation>Ergebniscode</translation>
    </message>
    <message>
        <source>Fundamental Freq. (Hz)</source>
        <translation>Eigenfrequenz (Hz)</translation>
    </message>
    <message>
        <source>Rebounds</source>
        <translation>Nachschwingungen</translation>
    </message>
    <message>
        <source>Sampling Rate (samples/s)</source>
        <translation>Abtastrate (Messpunkte/s)</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Messpunkte</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>Suspension tests of Ardelo meter %1</source>
        <extracomment>The workbook&apos;s title; %1 is the meter&apos;s serial number</extracomment>
        <translation>Fahrwerksprüfungen des Ardelo-Testers %1</translation>
    </message>
    <message>
        <source>Exported by %1</source>
        <extracomment>%1 is the program&apos;s name and version</extracomment>
        <translation>Exportiert von %1</translation>
    </message>
    <message>
        <source>Suspension test results and samples</source>
        <translation>Ergebnisse und Messpunkte von Fahrwerksprüfungen</translation>
    </message>
</context>
</TS>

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
    <name>TAbout</name>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>Das Betriebssystem hat keinen Speicher oder keine Ressourcen mehr.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation>Das Betriebssystem hat den Zugriff auf die angegebene Datei verweigert.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Der Speicher reichte nicht aus, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>The .exe file is invalid (non-Microsoft Win32 .exe or error in .exe image).</source>
        <translation>Die .exe-Datei ist ungültig (keine Microsoft-Win32-.exe oder Fehler im .exe-Abbild).</translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation>Eine Freigabeverletzung ist aufgetreten.</translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation>Die Dateizuordnung ist unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte nicht abgeschlossen werden, weil die Anfrage zu lange dauerte.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The Dynamic Data Exchange (DDE) transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>Die DDE-Transaktion (Dynamic Data Exchange) konnte nicht abgeschlossen werden, weil andere DDE-Transaktionen bearbeitet wurden.</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension.</source>
        <translation>Mit dieser Dateiendung ist kein Programm verknüpft.</translation>
    </message>
    <message>
        <source>The specified DLL was not found.</source>
        <translation>Die angegebene DLL wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Copyright © Velkor. All rights reserved.</source>
        <translation>Copyright © Velkor. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Failed to open web site link: %1</source>
        <extracomment>%1 says why, as a sentence.</extracomment>
        <translation>Die Webseite konnte nicht geöffnet werden: %1</translation>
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
    <name>TArchiveSettings</name>
    <message>
        <source>The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Das Passwort wird im Schlüsselbund der Arbeitsumgebung aufbewahrt, nie in der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>No secret service (keyring) runs on this desktop: the password can be kept in %1, readable only by you.</source>
        <translation>Auf dieser Arbeitsumgebung läuft kein Schlüsselbund-Dienst: Das Passwort kann in %1 aufbewahrt werden, nur für Sie lesbar.</translation>
    </message>
    <message>
        <source>DAMPOLOG_ARCHIVE is set: while it is, this program keeps tests in &quot;%1&quot;, whatever is chosen here.</source>
        <extracomment>DAMPOLOG_ARCHIVE is the name of an environment variable; %1 names an archive.</extracomment>
        <translation>DAMPOLOG_ARCHIVE ist gesetzt: Solange das so ist, legt dieses Programm Prüfungen in „%1“ ab, gleich was hier gewählt ist.</translation>
    </message>
    <message>
        <source>Archive settings</source>
        <translation>Archiv-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;This PC only</source>
        <translation>Nur &amp;dieser PC</translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Shared archive on a PostgreSQL server</source>
        <translation>&amp;Gemeinsames Archiv auf einem PostgreSQL-Server</translation>
    </message>
    <message>
        <source>Test &amp;connection</source>
        <translation>&amp;Verbindung prüfen</translation>
    </message>
    <message>
        <source>&amp;Import this PC&apos;s tests into the shared archive</source>
        <translation>Prüfungen dieses PCs ins gemeinsame Archiv &amp;importieren</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>network port of the server</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>unchanged</source>
        <extracomment>Shown in the empty password field: the password kept before stays.</extracomment>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>Use SS&amp;L</source>
        <translation>SS&amp;L verwenden</translation>
    </message>
    <message>
        <source>SSL mode</source>
        <translation>SSL-Modus</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>Testing the connection to %1...</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>Die Verbindung zu %1 wird geprüft...</translation>
    </message>
    <message>
        <source>The folder is made when the first test is kept there.</source>
        <translation>Der Ordner wird angelegt, wenn die erste Prüfung darin abgelegt wird.</translation>
    </message>
    <message>
        <source>This PC has no archived tests to import.</source>
        <translation>Dieser PC hat keine archivierten Prüfungen zum Importieren.</translation>
    </message>
    <message>
        <source>Importing this PC&apos;s tests into %1...</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>Die Prüfungen dieses PCs werden in %1 importiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%n tests imported, %1 already there (stopped on request).</source>
        <extracomment>%n tests were added to the archive, %1 were in it before.</extracomment>
        <translation>
            <numerusform>%n Prüfung importiert, %1 schon vorhanden (auf Wunsch angehalten).</numerusform>
            <numerusform>%n Prüfungen importiert, %1 schon vorhanden (auf Wunsch angehalten).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests imported, %1 already there.</source>
        <translation>
            <numerusform>%n Prüfung importiert, %1 schon vorhanden.</numerusform>
            <numerusform>%n Prüfungen importiert, %1 schon vorhanden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The keyring did not keep the password: %1</source>
        <extracomment>%1 is the keyring&apos;s reason.</extracomment>
        <translation>Der Schlüsselbund hat das Passwort nicht aufbewahrt: %1</translation>
    </message>
    <message>
        <source>No secret service (keyring) runs on this desktop, so the password cannot be kept there.

Keep it in %1, readable only by you?
(No: it is not kept; the archive then needs PGPASSWORD.)</source>
        <extracomment>%1 is the password file&apos;s path; PGPASSWORD is an environment variable.</extracomment>
        <translation>Auf dieser Arbeitsumgebung läuft kein Schlüsselbund-Dienst, daher kann das Passwort dort nicht aufbewahrt werden.

Soll es in %1 aufbewahrt werden, nur für Sie lesbar?
(Nein: Es wird nicht aufbewahrt; das Archiv braucht dann PGPASSWORD.)</translation>
    </message>
    <message>
        <source>The password was not kept: %1</source>
        <translation>Das Passwort wurde nicht aufbewahrt: %1</translation>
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
    <name>TCommandLine</name>
    <message>
        <source>usage: dampolog [FILE]
       dampolog --help | --version
</source>
        <extracomment>The option names and FILE stay as they are: they are typed.</extracomment>
        <translation>Aufruf: dampolog [FILE]
        dampolog --help | --version
</translation>
    </message>
    <message>
        <source>Ardelo Dampolog, the desktop datalogger of the Ardelo suspension meter.

%1
  FILE       a data file (.dpr) to open at start
  --help     show this text and end
  --version  show the version and end
</source>
        <extracomment>The option names and FILE stay as they are: they are typed.</extracomment>
        <translation>Ardelo Dampolog, das Programm zum Ardelo-Fahrwerkstester.

%1
  FILE       eine Datendatei (.dpr), die beim Start geöffnet wird
  --help     diesen Text zeigen und beenden
  --version  die Version zeigen und beenden
</translation>
    </message>
    <message>
        <source>dampolog: give one data file at most
%1</source>
        <translation>dampolog: Geben Sie höchstens eine Datendatei an
%1</translation>
    </message>
    <message>
        <source>dampolog: unknown option &quot;%1&quot;
%2</source>
        <extracomment>%1 is the option as typed, %2 the usage lines.</extracomment>
        <translation>dampolog: unbekannte Option „%1“
%2</translation>
    </message>
</context>
<context>
    <name>TCompare</name>
    <message>
        <source>Before (dashed line): %1 %2   %3   %4   (S/N %5, test #%6)</source>
        <extracomment>%1 %2 the test&apos;s date and time, %3 the registration, %4 the customer, %5 the meter&apos;s serial number, %6 the test&apos;s number.</extracomment>
        <translation>Vorher (gestrichelte Linie): %1 %2   %3   %4   (S/N %5, Prüfung Nr. %6)</translation>
    </message>
    <message>
        <source>After (solid line): %1 %2   %3   %4   (S/N %5, test #%6)</source>
        <translation>Nachher (durchgezogene Linie): %1 %2   %3   %4   (S/N %5, Prüfung Nr. %6)</translation>
    </message>
    <message>
        <source>Before %1</source>
        <extracomment>A legend entry; %1 is the test&apos;s date.</extracomment>
        <translation>Vorher %1</translation>
    </message>
    <message>
        <source>After %1</source>
        <extracomment>A legend entry; %1 is the test&apos;s date.</extracomment>
        <translation>Nachher %1</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>%1 traces</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Kurven Rad %1</translation>
    </message>
    <message>
        <source>Before: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, damping %3, value %4</source>
        <extracomment>%1 is a colour, %2 the rating word, %3 the damping ratio, %4 the rating value.</extracomment>
        <translation>Vorher: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, Dämpfung %3, Wert %4</translation>
    </message>
    <message>
        <source>After: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, damping %3, value %4</source>
        <translation>Nachher: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, Dämpfung %3, Wert %4</translation>
    </message>
    <message>
        <source>Before: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, damping %3</source>
        <extracomment>%1 is a colour, %2 the rating word, %3 the damping ratio.</extracomment>
        <translation>Vorher: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, Dämpfung %3</translation>
    </message>
    <message>
        <source>After: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, damping %3</source>
        <translation>Nachher: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, Dämpfung %3</translation>
    </message>
    <message>
        <source>Compare Tests</source>
        <translation>Prüfungen vergleichen</translation>
    </message>
    <message>
        <source>Better or worse: by the rating, else by the rating value (the damping ratio where there is none) moving more than %1 points.</source>
        <extracomment>%1 is a number of percentage points.</extracomment>
        <translation>Besser oder schlechter: nach der Bewertung, sonst nach dem Bewertungswert (wo keiner vorliegt, dem Dämpfungsgrad), wenn er sich um mehr als %1 Punkte ändert.</translation>
    </message>
    <message>
        <source>These are two different vehicles: %1 before, %2 after. The changes below compare different shock absorbers.</source>
        <extracomment>%1 and %2 are the two registrations.</extracomment>
        <translation>Das sind zwei verschiedene Fahrzeuge: %1 vorher, %2 nachher. Die Änderungen unten vergleichen verschiedene Stoßdämpfer.</translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Rad %1</translation>
    </message>
    <message>
        <source> (%1 %2)</source>
        <extracomment>%1 is the figure that decided (rating value, damping ratio), %2 its change.</extracomment>
        <translation> (%1 %2)</translation>
    </message>
    <message>
        <source>%1 ratings</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Bewertungen Rad %1</translation>
    </message>
    <message>
        <source>Wheel by wheel</source>
        <translation>Rad für Rad</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Rating
before</source>
        <translation>Bewertung
vorher</translation>
    </message>
    <message>
        <source>Rating
after</source>
        <translation>Bewertung
nachher</translation>
    </message>
    <message>
        <source>Damping ratio
before</source>
        <translation>Dämpfungsgrad
vorher</translation>
    </message>
    <message>
        <source>Damping ratio
after</source>
        <translation>Dämpfungsgrad
nachher</translation>
    </message>
    <message>
        <source>Damping ratio
change</source>
        <translation>Dämpfungsgrad
Änderung</translation>
    </message>
    <message>
        <source>Rating value
before</source>
        <translation>Bewertungswert
vorher</translation>
    </message>
    <message>
        <source>Rating value
after</source>
        <translation>Bewertungswert
nachher</translation>
    </message>
    <message>
        <source>Rating value
change</source>
        <translation>Bewertungswert
Änderung</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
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
    <name>TDesktopOpen</name>
    <message>
        <source>No program was found on this computer to show the folder. It is %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Auf diesem Computer wurde kein Programm gefunden, das den Ordner anzeigt. Er ist %1.</translation>
    </message>
    <message>
        <source>No program was found on this computer to show the report page. It is %1.</source>
        <translation>Auf diesem Computer wurde kein Programm gefunden, das die Berichtsseite anzeigt. Sie ist %1.</translation>
    </message>
</context>
<context>
    <name>TDownloadSession</name>
    <message>
        <source>the meter stopped answering (no data for %1 s)</source>
        <extracomment>Completes a sentence such as &quot;the download failed: ...&quot;; %1 is a number of seconds.</extracomment>
        <translation>der Tester hat nicht mehr geantwortet (seit %1 s keine Daten)</translation>
    </message>
    <message>
        <source>The meter stopped answering (no data for %1 s).</source>
        <translation>Der Tester hat nicht mehr geantwortet (seit %1 s keine Daten).</translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the meter stopped answering</source>
        <translation>
            <numerusform>%n Prüfung wurde empfangen, bevor der Tester nicht mehr antwortete</numerusform>
            <numerusform>%n Prüfungen wurden empfangen, bevor der Tester nicht mehr antwortete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the meter stopped answering</source>
        <translation>
            <numerusform>%n von %1 Prüfungen wurde empfangen, bevor der Tester nicht mehr antwortete</numerusform>
            <numerusform>%n von %1 Prüfungen wurden empfangen, bevor der Tester nicht mehr antwortete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the radio unit stopped answering</source>
        <translation>
            <numerusform>%n Prüfung wurde empfangen, bevor die Funkeinheit nicht mehr antwortete</numerusform>
            <numerusform>%n Prüfungen wurden empfangen, bevor die Funkeinheit nicht mehr antwortete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the radio unit stopped answering</source>
        <translation>
            <numerusform>%n von %1 Prüfungen wurde empfangen, bevor die Funkeinheit nicht mehr antwortete</numerusform>
            <numerusform>%n von %1 Prüfungen wurden empfangen, bevor die Funkeinheit nicht mehr antwortete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the meter sent invalid data</source>
        <translation>
            <numerusform>%n Prüfung wurde empfangen, bevor der Tester ungültige Daten sandte</numerusform>
            <numerusform>%n Prüfungen wurden empfangen, bevor der Tester ungültige Daten sandte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the meter sent invalid data</source>
        <translation>
            <numerusform>%n von %1 Prüfungen wurde empfangen, bevor der Tester ungültige Daten sandte</numerusform>
            <numerusform>%n von %1 Prüfungen wurden empfangen, bevor der Tester ungültige Daten sandte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the download was cancelled</source>
        <translation>
            <numerusform>%n Prüfung wurde empfangen, bevor der Download abgebrochen wurde</numerusform>
            <numerusform>%n Prüfungen wurden empfangen, bevor der Download abgebrochen wurde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the download was cancelled</source>
        <translation>
            <numerusform>%n von %1 Prüfungen wurde empfangen, bevor der Download abgebrochen wurde</numerusform>
            <numerusform>%n von %1 Prüfungen wurden empfangen, bevor der Download abgebrochen wurde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the line was lost</source>
        <translation>
            <numerusform>%n Prüfung wurde empfangen, bevor die Verbindung verloren ging</numerusform>
            <numerusform>%n Prüfungen wurden empfangen, bevor die Verbindung verloren ging</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the line was lost</source>
        <translation>
            <numerusform>%n von %1 Prüfungen wurde empfangen, bevor die Verbindung verloren ging</numerusform>
            <numerusform>%n von %1 Prüfungen wurden empfangen, bevor die Verbindung verloren ging</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDownloadWizard</name>
    <message>
        <source>Download Wizard</source>
        <translation>Download-Assistent</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Please select a communication method.</source>
        <translation>Bitte wählen Sie eine Verbindungsart.</translation>
    </message>
    <message>
        <source>Tick at least one test to download.</source>
        <translation>Wählen Sie mindestens eine Prüfung zum Herunterladen aus.</translation>
    </message>
    <message>
        <source>Please select a valid serial port.</source>
        <translation>Bitte wählen Sie einen gültigen seriellen Port.</translation>
    </message>
    <message>
        <source>Please enter the serial number of the Suspension Meter.</source>
        <translation>Bitte geben Sie die Seriennummer des Fahrwerkstesters ein.</translation>
    </message>
    <message>
        <source>Calling the Suspension Meter with serial number %1 over the radio. Check that the meter is turned ON and within range of the dongle, and that its serial number is right.</source>
        <translation>Der Fahrwerkstester mit der Seriennummer %1 wird über Funk gerufen. Prüfen Sie, ob der Tester EINGESCHALTET und in Reichweite des Dongles ist und ob seine Seriennummer stimmt.</translation>
    </message>
    <message>
        <source>If you are still stuck on this screen after Step (3), try switching the Suspension Meter off and on again, and check that you have selected the correct serial port.</source>
        <translation>Wenn es nach Schritt (3) auf dieser Seite nicht weitergeht, schalten Sie den Fahrwerkstester aus und wieder ein und prüfen Sie, ob Sie den richtigen seriellen Port gewählt haben.</translation>
    </message>
    <message>
        <source>Status: Waiting for connection...</source>
        <translation>Status: Warten auf Verbindung...</translation>
    </message>
    <message>
        <source>Status: Calling meter %1... (%2 s left)</source>
        <extracomment>%1 is the meter&apos;s serial number, %2 the seconds the call may still take.</extracomment>
        <translation>Status: Tester %1 wird gerufen... (noch %2 s)</translation>
    </message>
    <message>
        <source>The meter was not found on %1. Reconnect it, then press Next again.</source>
        <extracomment>%1 is the port, such as COM1 or /dev/ttyUSB0.</extracomment>
        <translation>Der Tester wurde an %1 nicht gefunden. Schließen Sie ihn wieder an und klicken Sie erneut auf Weiter.</translation>
    </message>
    <message>
        <source>
The Suspension Meter with serial number %1 did not answer. Check that it is turned ON and within range of the dongle, and that its serial number is right.</source>
        <translation>
Der Fahrwerkstester mit der Seriennummer %1 hat nicht geantwortet. Prüfen Sie, ob er EINGESCHALTET und in Reichweite des Dongles ist und ob seine Seriennummer stimmt.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 says how many tests arrived before the download broke off.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1; they are in the archive.</source>
        <extracomment>%1 says how many tests arrived before the download broke off.</extracomment>
        <translation>%1; sie sind im Archiv.</translation>
    </message>
    <message numerus="yes">
        <source>

%n tests are missing (No. %1).</source>
        <extracomment>%1 is the list of the missing tests&apos; numbers in the meter&apos;s list.</extracomment>
        <translation>
            <numerusform>

%n Prüfung fehlt (Nr. %1).</numerusform>
            <numerusform>

%n Prüfungen fehlen (Nr. %1).</numerusform>
        </translation>
    </message>
    <message>
        <source> The meter&apos;s firmware offers no test selection: all its tests are downloaded again, and those already here are skipped.</source>
        <translation> Die Firmware des Testers bietet keine Auswahl: Alle Prüfungen werden erneut heruntergeladen, die schon vorhandenen übersprungen.</translation>
    </message>
    <message>
        <source>Step (1): Please connect the Ardelo Suspension Meter to your computer at RS232 port using the supplied serial cable.</source>
        <translation>Schritt (1): Bitte schließen Sie den Ardelo-Fahrwerkstester mit dem mitgelieferten seriellen Kabel an den RS232-Port Ihres Computers an.</translation>
    </message>
    <message>
        <source>Step (2): Select the serial &amp;port you have connected the serial cable to:</source>
        <translation>Schritt (2): Wählen Sie den seriellen &amp;Port, an dem das serielle Kabel steckt:</translation>
    </message>
    <message>
        <source>Then click Next to continue.</source>
        <translation>Klicken Sie dann auf Weiter.</translation>
    </message>
    <message>
        <source>Step (2): Please make sure your Suspension Meter is turned ON. Connect the device to the PC via the supplied USB cable.</source>
        <translation>Schritt (2): Bitte vergewissern Sie sich, dass der Fahrwerkstester EINGESCHALTET ist. Verbinden Sie ihn mit dem mitgelieferten USB-Kabel mit dem PC.</translation>
    </message>
    <message>
        <source>Step (3): Specify the COM port used by the USB interface on your computer:</source>
        <translation>Schritt (3): Geben Sie den COM-Port an, den die USB-Schnittstelle auf Ihrem Computer verwendet:</translation>
    </message>
    <message>
        <source>Step (2): Please make sure the Suspension Meter is turned ON. Pair your PC with the Suspension Meter via the PC&apos;s Bluetooth interface. The bluetooth passkey (PIN) for the suspension meter is 7351.</source>
        <translation>Schritt (2): Bitte vergewissern Sie sich, dass der Fahrwerkstester EINGESCHALTET ist. Koppeln Sie Ihren PC über seine Bluetooth-Schnittstelle mit dem Fahrwerkstester. Der Bluetooth-Schlüssel (PIN) des Fahrwerkstesters ist 7351.</translation>
    </message>
    <message>
        <source>Step (3): Specify the COM port used by the Bluetooth interface on your computer:</source>
        <translation>Schritt (3): Geben Sie den COM-Port an, den die Bluetooth-Schnittstelle auf Ihrem Computer verwendet:</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Serial Connection</source>
        <translation>Serielles Kabel</translation>
    </message>
    <message>
        <source>Download over a serial cable</source>
        <translation>Über ein serielles Kabel herunterladen</translation>
    </message>
    <message>
        <source>USB Connection</source>
        <extracomment>The blanks line the version up with the one below it.</extracomment>
        <translation>USB-Verbindung</translation>
    </message>
    <message>
        <source>Download over a USB cable (meter v3 or above)</source>
        <translation>Über ein USB-Kabel herunterladen (Tester ab v3)</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Download over Bluetooth (meter v3 or above)</source>
        <translation>Über Bluetooth herunterladen (Tester ab v3)</translation>
    </message>
    <message>
        <source>Radio link</source>
        <translation>Funkverbindung</translation>
    </message>
    <message>
        <source>Download over the radio link through the USB dongle</source>
        <translation>Über Funk mit dem USB-Funk-Dongle herunterladen</translation>
    </message>
    <message>
        <source>Meter serial number</source>
        <translation>Seriennummer des Testers</translation>
    </message>
    <message>
        <source>Serial number of the meter to reach by radio</source>
        <translation>Seriennummer des Testers, der über Funk erreicht werden soll</translation>
    </message>
    <message>
        <source>Tests on the meter</source>
        <translation>Prüfungen im Tester</translation>
    </message>
    <message>
        <source>Tick the tests to download</source>
        <translation>Wählen Sie die Prüfungen zum Herunterladen aus</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Tick or clear every test</source>
        <translation>Alle Prüfungen aus- oder abwählen</translation>
    </message>
    <message>
        <source>Examiner ID</source>
        <translation>Prüfer-ID</translation>
    </message>
    <message>
        <source>Examiner of the test being downloaded</source>
        <translation>Prüfer der Prüfung, die heruntergeladen wird</translation>
    </message>
    <message>
        <source>Vehicle Reg. No.</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Vehicle of the test being downloaded</source>
        <translation>Fahrzeug der Prüfung, die heruntergeladen wird</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Fortschritt des Downloads</translation>
    </message>
    <message>
        <source>How much of the selected tests has arrived</source>
        <translation>Wie viel der gewählten Prüfungen angekommen ist</translation>
    </message>
    <message>
        <source>Suspension Meter S/N</source>
        <translation>Seriennummer des Fahrwerkstesters</translation>
    </message>
    <message>
        <source>Serial number of the meter</source>
        <translation>Seriennummer des Testers</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Anzahl der Prüfungen</translation>
    </message>
    <message>
        <source>How many tests were downloaded</source>
        <translation>Wie viele Prüfungen heruntergeladen wurden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop and close the wizard without taking any data</source>
        <translation>Abbrechen und den Assistenten schließen, ohne Daten zu übernehmen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back one step</source>
        <translation>Einen Schritt zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Go on to the next step</source>
        <translation>Zum nächsten Schritt</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Close the wizard and show the downloaded tests</source>
        <translation>Den Assistenten schließen und die heruntergeladenen Prüfungen zeigen</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serieller Port</translation>
    </message>
    <message>
        <source>The serial port the cable is connected to</source>
        <translation>Der serielle Port, an dem das Kabel steckt</translation>
    </message>
    <message>
        <source>USB port</source>
        <translation>USB-Port</translation>
    </message>
    <message>
        <source>The port of the meter&apos;s USB interface</source>
        <translation>Der Port der USB-Schnittstelle des Testers</translation>
    </message>
    <message>
        <source>Bluetooth port</source>
        <translation>Bluetooth-Port</translation>
    </message>
    <message>
        <source>The port of the meter&apos;s Bluetooth interface</source>
        <translation>Der Port der Bluetooth-Schnittstelle des Testers</translation>
    </message>
    <message>
        <source>Dongle port</source>
        <translation>Dongle-Port</translation>
    </message>
    <message>
        <source>The port of the USB radio dongle</source>
        <translation>Der Port des USB-Funk-Dongles</translation>
    </message>
    <message>
        <source>Step (1): Please select communication method:</source>
        <translation>Schritt (1): Bitte wählen Sie die Verbindungsart:</translation>
    </message>
    <message>
        <source>Requires a Serial Cable</source>
        <translation>Benötigt ein serielles Kabel</translation>
    </message>
    <message>
        <source>Requires a USB Cable                   (v3 or above)</source>
        <translation>Benötigt ein USB-Kabel (ab v3)</translation>
    </message>
    <message>
        <source>Requires a Bluetooth interface     (v3 or above)</source>
        <translation>Benötigt Bluetooth (ab v3)</translation>
    </message>
    <message>
        <source>Radio link (USB dongle)</source>
        <translation>Funk (USB-Dongle)</translation>
    </message>
    <message>
        <source>Requires the USB radio dongle</source>
        <translation>Benötigt den USB-Funk-Dongle</translation>
    </message>
    <message>
        <source>Step (2): Please make sure the Suspension Meter is turned ON and within radio range of the PC. Plug the USB radio dongle into the PC.</source>
        <translation>Schritt (2): Bitte vergewissern Sie sich, dass der Fahrwerkstester EINGESCHALTET und in Funkreichweite des PCs ist. Stecken Sie den USB-Funk-Dongle in den PC.</translation>
    </message>
    <message>
        <source>Step (3): Specify the COM port used by the USB radio dongle:</source>
        <translation>Schritt (3): Geben Sie den COM-Port des USB-Funk-Dongles an:</translation>
    </message>
    <message>
        <source>Step (4): Enter the serial number of the Suspension Meter:</source>
        <translation>Schritt (4): Geben Sie die Seriennummer des Fahrwerkstesters ein:</translation>
    </message>
    <message>
        <source>Step (3): Turn on your Ardelo Suspension Meter and select &apos;TRANSFER&apos; by pressing &apos;3&apos; from the keypad. This software will automatically commence download when a connection is detected.</source>
        <extracomment>TRANSFER is the word on the meter&apos;s display; 3 is its key.</extracomment>
        <translation>Schritt (3): Schalten Sie Ihren Ardelo-Fahrwerkstester ein und wählen Sie &apos;TRANSFER&apos; mit der Taste &apos;3&apos;. Das Programm beginnt den Download von selbst, sobald eine Verbindung besteht.</translation>
    </message>
    <message>
        <source>Select tests to upload:</source>
        <translation>Prüfungen zum Übertragen auswählen:</translation>
    </message>
    <message>
        <source>No</source>
        <comment>test number column</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Reg.</source>
        <translation>Kennz.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>Examiner ID:</source>
        <translation>Prüfer-ID:</translation>
    </message>
    <message>
        <source>Vehicle Reg. No.:</source>
        <translation>Kennzeichen:</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Download abgeschlossen.</translation>
    </message>
    <message>
        <source>Suspension Meter S/N:</source>
        <translation>Seriennr. des Testers:</translation>
    </message>
    <message>
        <source>Number of tests:</source>
        <translation>Anzahl der Prüfungen:</translation>
    </message>
    <message>
        <source>There is no data in the Velkor Suspension Meter.</source>
        <translation>Der Velkor-Fahrwerkstester enthält keine Daten.</translation>
    </message>
    <message>
        <source>Download interrupted.</source>
        <translation>Download unterbrochen.</translation>
    </message>
    <message>
        <source>Click Finish to keep the tests that arrived, or Next to download the missing tests.</source>
        <translation>Klicken Sie auf Fertig, um die angekommenen Prüfungen zu behalten, oder auf Weiter, um die fehlenden herunterzuladen.</translation>
    </message>
    <message>
        <source>%1; it is in the archive.</source>
        <extracomment>%1 says that one test arrived before the download broke off.</extracomment>
        <translation>%1; sie ist im Archiv.</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>HTML Report</source>
        <translation>HTML-Bericht</translation>
    </message>
    <message>
        <source>Open in &amp;browser</source>
        <translation>Im &amp;Browser öffnen</translation>
    </message>
    <message>
        <source>&amp;Save report as...</source>
        <translation>Bericht &amp;speichern unter...</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Bericht speichern unter</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <extracomment>File dialog filter: keep the pattern in brackets.</extracomment>
        <translation>Webseite (*.html)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Gespeichert als %1</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>History</source>
        <translation>Prüfhistorie</translation>
    </message>
    <message>
        <source>Test date</source>
        <translation>Prüfdatum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Vehicle registration</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Examiner ID</source>
        <translation>Prüfer-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Test #</source>
        <translation>Prüfung Nr.</translation>
    </message>
    <message>
        <source>Archived tests</source>
        <translation>Archivierte Prüfungen</translation>
    </message>
    <message>
        <source>&amp;Keep every download and opened data file in the archive</source>
        <translation>Jeden Download und jede geöffnete Datendatei im Archiv &amp;ablegen</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Datum von</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Datum bis</translation>
    </message>
    <message>
        <source>Vehicle &amp;registration:</source>
        <translation>&amp;Kennzeichen:</translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation>K&amp;unde:</translation>
    </message>
    <message>
        <source>E&amp;xaminer ID:</source>
        <translation>&amp;Prüfer-ID:</translation>
    </message>
    <message>
        <source>Test date:</source>
        <translation>Prüfdatum:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open the chosen tests in the main window</source>
        <translation>Die gewählten Prüfungen im Hauptfenster öffnen</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>Compare the two chosen tests wheel by wheel</source>
        <translation>Die zwei gewählten Prüfungen Rad für Rad vergleichen</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>Stop waiting for the archive</source>
        <translation>Nicht länger auf das Archiv warten</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Ask the archive again</source>
        <translation>Das Archiv erneut abfragen</translation>
    </message>
    <message>
        <source>Archive &amp;settings...</source>
        <translation>Archiv-&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Choose the archive: this PC&apos;s file or a shared server</source>
        <translation>Das Archiv wählen: die Datei dieses PCs oder einen gemeinsamen Server</translation>
    </message>
    <message>
        <source>Tre&amp;nd</source>
        <translation>Ver&amp;lauf</translation>
    </message>
    <message>
        <source>Chart every archived test of the chosen test&apos;s vehicle</source>
        <translation>Alle archivierten Prüfungen des Fahrzeugs der gewählten Prüfung als Diagramm zeigen</translation>
    </message>
    <message>
        <source>History - %1</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>Prüfhistorie - %1</translation>
    </message>
    <message numerus="yes">
        <source>History - %1 (unreachable, %n tests in the local spool)</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>
            <numerusform>Prüfhistorie - %1 (nicht erreichbar, %n Prüfung in der lokalen Warteschlange)</numerusform>
            <numerusform>Prüfhistorie - %1 (nicht erreichbar, %n Prüfungen in der lokalen Warteschlange)</numerusform>
        </translation>
    </message>
    <message>
        <source>History - %1 (unreachable)</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>Prüfhistorie - %1 (nicht erreichbar)</translation>
    </message>
    <message numerus="yes">
        <source>History - %1 (%n tests in the local spool)</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>
            <numerusform>Prüfhistorie - %1 (%n Prüfung in der lokalen Warteschlange)</numerusform>
            <numerusform>Prüfhistorie - %1 (%n Prüfungen in der lokalen Warteschlange)</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped waiting for the archive.</source>
        <translation>Das Warten auf das Archiv wurde beendet.</translation>
    </message>
    <message>
        <source>Searching the archive...</source>
        <translation>Das Archiv wird durchsucht...</translation>
    </message>
    <message numerus="yes">
        <source>
%n tests wait in the local spool until it can be written.</source>
        <translation>
            <numerusform>
%n Prüfung wartet in der lokalen Warteschlange, bis es beschrieben werden kann.</numerusform>
            <numerusform>
%n Prüfungen warten in der lokalen Warteschlange, bis es beschrieben werden kann.</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged in the archive: this test cannot be opened.</source>
        <translation>Im Archiv beschädigt: Diese Prüfung kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No archived test matches.</source>
        <translation>Keine archivierte Prüfung passt.</translation>
    </message>
    <message numerus="yes">
        <source>The newest %n matching tests.</source>
        <translation>
            <numerusform>Die %n neueste passende Prüfung.</numerusform>
            <numerusform>Die %n neuesten passenden Prüfungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests.</source>
        <translation>
            <numerusform>%n Prüfung.</numerusform>
            <numerusform>%n Prüfungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n of them damaged in the archive (shown in red); they cannot be opened.</source>
        <translation>
            <numerusform> %n davon im Archiv beschädigt (rot gezeigt); sie kann nicht geöffnet werden.</numerusform>
            <numerusform> %n davon im Archiv beschädigt (rot gezeigt); sie können nicht geöffnet werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n more wait in the local spool until the archive can be written.</source>
        <translation>
            <numerusform> %n weitere wartet in der lokalen Warteschlange, bis das Archiv beschrieben werden kann.</numerusform>
            <numerusform> %n weitere warten in der lokalen Warteschlange, bis das Archiv beschrieben werden kann.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the chosen tests...</source>
        <translation>Die gewählten Prüfungen werden gelesen...</translation>
    </message>
    <message>
        <source>The chosen tests are no longer in the archive.</source>
        <translation>Die gewählten Prüfungen sind nicht mehr im Archiv.</translation>
    </message>
    <message>
        <source>Reading the archive...</source>
        <translation>Das Archiv wird gelesen...</translation>
    </message>
</context>
<context>
    <name>THtmlReport</name>
    <message>
        <source>en</source>
        <comment>language code</comment>
        <extracomment>The language code of this translation (de, fr), which the HTML report names.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>%1 Wheel: %2</source>
        <extracomment>The picture&apos;s text: %1 is a wheel position such as Front Left, %2 its rating word.</extracomment>
        <translation>Rad %1: %2</translation>
    </message>
    <message>
        <source>Performance: %1</source>
        <extracomment>%1 is the wheel&apos;s rating word.</extracomment>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>A wheel not tested.</extracomment>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Suspension Test</source>
        <translation>Fahrwerksprüfung</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Download Date:</source>
        <translation>Download-Datum:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Test Date/Time:</source>
        <translation>Prüfdatum/-zeit:</translation>
    </message>
    <message>
        <source>Examiner ID:</source>
        <translation>Prüfer-ID:</translation>
    </message>
    <message>
        <source>Customer Name:</source>
        <translation>Kundenname:</translation>
    </message>
    <message>
        <source>Vehicle Rego:</source>
        <translation>Kennzeichen:</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rad</translation>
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
        <source>Suspension Rating</source>
        <translation>Fahrwerksbewertung</translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <translation>Rad %1</translation>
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
    <message>
        <source>Velkor Dampr Data File (*.dpr)|*dpr|All files (*.*)|*.*</source>
        <extracomment>File dialog filter: translate the names only, keep every &apos;|&apos; and pattern.</extracomment>
        <translation>Velkor-Dampr-Datendatei (*.dpr)|*dpr|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Velkor Dampr Datafile (*.dpr)|*dpr|All files (*.*)|*.*</source>
        <extracomment>File dialog filter: translate the names only, keep every &apos;|&apos; and pattern.</extracomment>
        <translation>Velkor-Dampr-Datendatei (*.dpr)|*dpr|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tab-separated file (*.XLS)|*.XLS|Tab-separated file (*.CSV)|*.CSV|Excel workbook (*.xlsx)|*.xlsx</source>
        <extracomment>File dialog filter: translate the names only, keep every &apos;|&apos; and pattern.</extracomment>
        <translation>Tabulatorgetrennte Datei (*.XLS)|*.XLS|Tabulatorgetrennte Datei (*.CSV)|*.CSV|Excel-Arbeitsmappe (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Report printed to %1</source>
        <translation>Bericht gedruckt in %1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt benutzten Dateien</translation>
    </message>
    <message>
        <source>Remove files not found</source>
        <translation>Nicht gefundene Dateien entfernen</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Export As</source>
        <translation>Exportieren als</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>Test #%1: %2 %3</source>
        <extracomment>%1 is the test&apos;s place in the file, %2 %3 its date and time.</extracomment>
        <translation>Prüfung Nr. %1: %2 %3</translation>
    </message>
    <message>
        <source>%1 Wheel: no test shown</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Rad %1: keine Prüfung angezeigt</translation>
    </message>
    <message>
        <source>%1 Wheel: rating %2</source>
        <extracomment>%1 is a wheel position such as Front Left, %2 the rating word.</extracomment>
        <translation>Rad %1: Bewertung %2</translation>
    </message>
    <message>
        <source>Do you want to save the data?</source>
        <translation>Möchten Sie die Daten speichern?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>The window&apos;s title before a file is opened or saved.</extracomment>
        <translation>Leer</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>HTML &amp;Report</source>
        <translation>HTML-&amp;Seite</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historie</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Zuletzt benutzte Dateien</translation>
    </message>
    <message>
        <source>&amp;Archive settings...</source>
        <translation>&amp;Archiv-Einstellungen...</translation>
    </message>
    <message>
        <source>Device Info:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Ardelo Suspension Meter</source>
        <translation>Ardelo-Fahrwerkstester</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Last calib:</source>
        <translation>Kalibriert:</translation>
    </message>
    <message>
        <source> Summary </source>
        <translation> Übersicht </translation>
    </message>
    <message>
        <source>Customer name:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Vehicle Reg.:</source>
        <translation>Kennzeichen:</translation>
    </message>
    <message>
        <source>Examiner ID:</source>
        <translation>Prüfer-ID:</translation>
    </message>
    <message>
        <source>Test Date/Time:</source>
        <translation>Prüfdatum/-zeit:</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Geladen:</translation>
    </message>
    <message>
        <source>%1 Wheel:</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Rad %1:</translation>
    </message>
    <message>
        <source>Double-click or press Enter to open the graph large</source>
        <translation>Doppelklicken oder Eingabetaste drücken, um das Diagramm groß zu öffnen</translation>
    </message>
    <message>
        <source>&amp;Copy Graph</source>
        <translation>Diagramm &amp;kopieren</translation>
    </message>
    <message>
        <source>Tests:</source>
        <translation>Prüfungen:</translation>
    </message>
    <message>
        <source>Test No.</source>
        <translation>Prüfung Nr.</translation>
    </message>
    <message>
        <source>Vehicle Reg.</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Test Date/Time</source>
        <translation>Prüfdatum/-zeit</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download tests from the meter</source>
        <translation>Prüfungen vom Tester herunterladen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open a data file; its arrow lists the files opened or saved last</source>
        <translation>Eine Datendatei öffnen; der Pfeil zeigt die zuletzt geöffneten oder gespeicherten Dateien</translation>
    </message>
    <message>
        <source>Save the data in a data file</source>
        <translation>Die Daten in einer Datendatei speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export the data for a spreadsheet</source>
        <translation>Die Daten für eine Tabellenkalkulation exportieren</translation>
    </message>
    <message>
        <source>HTML Report</source>
        <translation>HTML-Bericht</translation>
    </message>
    <message>
        <source>Show the HTML report of the selected test</source>
        <translation>Den HTML-Bericht der gewählten Prüfung zeigen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print a report of a range of tests, on paper or into a PDF file</source>
        <translation>Einen Bericht über mehrere Prüfungen drucken, auf Papier oder in eine PDF-Datei</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Prüfhistorie</translation>
    </message>
    <message>
        <source>Find archived tests by vehicle, customer, examiner or date, and compare two</source>
        <translation>Archivierte Prüfungen nach Fahrzeug, Kunde, Prüfer oder Datum finden und zwei vergleichen</translation>
    </message>
    <message>
        <source>Velkor</source>
        <translation>Velkor</translation>
    </message>
    <message>
        <source>The maker&apos;s logo</source>
        <translation>Das Logo des Herstellers</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Firmware version of the meter</source>
        <translation>Firmware-Version des Testers</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Serial number of the meter</source>
        <translation>Seriennummer des Testers</translation>
    </message>
    <message>
        <source>Last calib</source>
        <translation>Letzte Kalibrierung</translation>
    </message>
    <message>
        <source>Date the meter was last calibrated</source>
        <translation>Datum der letzten Kalibrierung des Testers</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Customer of the selected test</source>
        <translation>Kunde der gewählten Prüfung</translation>
    </message>
    <message>
        <source>Registration of the vehicle tested</source>
        <translation>Kennzeichen des geprüften Fahrzeugs</translation>
    </message>
    <message>
        <source>Examiner ID</source>
        <translation>Prüfer-ID</translation>
    </message>
    <message>
        <source>Examiner who made the selected test</source>
        <translation>Prüfer, der die gewählte Prüfung gemacht hat</translation>
    </message>
    <message>
        <source>When the selected test was made</source>
        <translation>Wann die gewählte Prüfung gemacht wurde</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>When the tests were downloaded from the meter</source>
        <translation>Wann die Prüfungen vom Tester heruntergeladen wurden</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>The tests of the data; the selected one is shown above</source>
        <translation>Die Prüfungen der Daten; die gewählte wird oben gezeigt</translation>
    </message>
    <message>
        <source>Test choice</source>
        <translation>Prüfungsauswahl</translation>
    </message>
    <message>
        <source>The tests of the data by number and date</source>
        <translation>Die Prüfungen der Daten nach Nummer und Datum</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Summary note: failed and doubtful shock absorbers and axles whose ratings differ</source>
        <translation>Zusammenfassung: durchgefallene und zweifelhafte Stoßdämpfer und Achsen mit abweichenden Bewertungen</translation>
    </message>
    <message>
        <source>%1 Wheel rating</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Bewertung Rad %1</translation>
    </message>
    <message>
        <source>%1 Wheel graph</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Diagramm Rad %1</translation>
    </message>
</context>
<context>
    <name>TMeterPorts</name>
    <message>
        <source> - DETECTED PORTS - </source>
        <extracomment>A heading in the port list, above the ports found on this computer.</extracomment>
        <translation> - GEFUNDENE PORTS - </translation>
    </message>
    <message>
        <source>No ports detected</source>
        <translation>Keine Ports gefunden</translation>
    </message>
    <message>
        <source> - ALL PORTS - </source>
        <extracomment>A heading in the port list, above every port name the program knows.</extracomment>
        <translation> - ALLE PORTS - </translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Kein Speicher mehr</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Failed to open serial port &quot;%1&quot;. The specified serial port is either invalid, or it is already in use by another application.</source>
        <extracomment>%1 is the port as chosen in the list, such as COM1 or /dev/ttyUSB0.</extracomment>
        <translation>Der serielle Port „%1“ konnte nicht geöffnet werden. Er ist entweder ungültig oder wird schon von einem anderen Programm benutzt.</translation>
    </message>
</context>
<context>
    <name>TMeterProtocol</name>
    <message>
        <source>Downloading Test #%1:</source>
        <extracomment>%1 is the number of the test in the meter&apos;s list.</extracomment>
        <translation>Prüfung Nr. %1 wird heruntergeladen:</translation>
    </message>
    <message>
        <source>Downloading (%1 of %2) ...</source>
        <extracomment>%1 is the number of the test being downloaded, %2 how many are downloaded.</extracomment>
        <translation>Download (%1 von %2) ...</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How much of the download has arrived; %1 is a number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Status: Connecting...</source>
        <translation>Status: Verbindung wird aufgebaut...</translation>
    </message>
    <message>
        <source>Status: Downloading...</source>
        <translation>Status: Download läuft...</translation>
    </message>
    <message>
        <source>Download Completed. Disconnecting now...</source>
        <translation>Download abgeschlossen. Verbindung wird getrennt...</translation>
    </message>
    <message>
        <source>Invalid data received from the Suspension Tester device.
This is possibly the result of serial communication transfer error, please check the cable and try again.
Error Code: %1</source>
        <extracomment>%1 is a code such as 0x223 that tells the developers where the data went wrong.</extracomment>
        <translation>Ungültige Daten vom Fahrwerkstester empfangen.
Möglicherweise ist bei der seriellen Übertragung ein Fehler aufgetreten; bitte prüfen Sie das Kabel und versuchen Sie es erneut.
Fehlercode: %1</translation>
    </message>
    <message>
        <source>
Data Received: %1</source>
        <extracomment>%1 is the line the meter sent, as it sent it.</extracomment>
        <translation>
Empfangene Daten: %1</translation>
    </message>
</context>
<context>
    <name>TPdfDocumentInfo</name>
    <message>
        <source>Suspension test report</source>
        <translation>Bericht der Fahrwerksprüfung</translation>
    </message>
    <message>
        <source>Suspension test report of %1</source>
        <extracomment>The PDF&apos;s subject; %1 lists the vehicles&apos; registrations.</extracomment>
        <translation>Bericht der Fahrwerksprüfung von %1</translation>
    </message>
    <message>
        <source>Suspension test report (%1)</source>
        <extracomment>The PDF&apos;s subject; %1 lists the tests&apos; dates.</extracomment>
        <translation>Bericht der Fahrwerksprüfung (%1)</translation>
    </message>
    <message>
        <source>Suspension test report of %1 (%2)</source>
        <extracomment>The PDF&apos;s subject; %1 lists the vehicles&apos; registrations, %2 the tests&apos; dates.</extracomment>
        <translation>Bericht der Fahrwerksprüfung von %1 (%2)</translation>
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
    <name>TPrint</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text typed in a page range box.</extracomment>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Ausrichtung:</translation>
    </message>
    <message>
        <source>There is no printer configured on this computer.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <extracomment>File dialog filter: keep the pattern in brackets.</extracomment>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>The printer reported an error; the report may be incomplete.</source>
        <translation>Der Drucker hat einen Fehler gemeldet; der Bericht ist vielleicht unvollständig.</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source> Printer </source>
        <translation> Drucker </translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Add each vehicle&apos;s &amp;history page (from the archive)</source>
        <translation>Für jedes Fahrzeug eine Seite &amp;Prüfhistorie anfügen (aus dem Archiv)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TPrintedReport</name>
    <message>
        <source>Page %1</source>
        <extracomment>%1 is the page&apos;s number.</extracomment>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Data Downloaded:</source>
        <translation>Daten geladen:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Calibration date:</source>
        <translation>Kalibrierdatum:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kalibrierung fällig:</translation>
    </message>
    <message>
        <source>Test date/time:</source>
        <translation>Prüfdatum/-zeit:</translation>
    </message>
    <message>
        <source>Examiner ID:</source>
        <translation>Prüfer-ID:</translation>
    </message>
    <message>
        <source>Customer Name:</source>
        <translation>Kundenname:</translation>
    </message>
    <message>
        <source>Vehicle Registration:</source>
        <translation>Kennzeichen:</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Rad %1</translation>
    </message>
    <message>
        <source>Damping Ratio</source>
        <translation>Dämpfungsgrad</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Rating Value</source>
        <translation>Bewertungswert</translation>
    </message>
    <message>
        <source>Suspension Rating</source>
        <translation>Fahrwerksbewertung</translation>
    </message>
    <message>
        <source>History of %1</source>
        <extracomment>%1 is the vehicle&apos;s registration.</extracomment>
        <translation>Prüfhistorie von %1</translation>
    </message>
    <message>
        <source>The printer could not be started, so nothing was printed. Check that the printer is available and try again.</source>
        <translation>Der Drucker konnte nicht gestartet werden, daher wurde nichts gedruckt. Prüfen Sie, ob der Drucker bereit ist, und versuchen Sie es erneut.</translation>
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
    <name>TRatingTrend</name>
    <message>
        <source>better</source>
        <extracomment>A wheel&apos;s verdict from one test to the next.</extracomment>
        <translation>besser</translation>
    </message>
    <message>
        <source>worse</source>
        <extracomment>A wheel&apos;s verdict from one test to the next.</extracomment>
        <translation>schlechter</translation>
    </message>
    <message>
        <source>no change</source>
        <extracomment>A wheel&apos;s verdict from one test to the next.</extracomment>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>changed</source>
        <extracomment>A wheel&apos;s verdict: the rating changed between SOFT and HARD, neither better nor worse.</extracomment>
        <translation>geändert</translation>
    </message>
    <message>
        <source>rating value</source>
        <translation>Bewertungswert</translation>
    </message>
    <message>
        <source>damping ratio</source>
        <translation>Dämpfungsgrad</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>A change in percentage points; %1 is the number with its sign.</extracomment>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>%1: rating</source>
        <extracomment>%1 is the verdict (better, worse...), decided by the rating words.</extracomment>
        <translation>%1: Bewertung</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>%1 is the verdict (better, worse...), %2 the figure that decided it, %3 its change.</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
</context>
<context>
    <name>TRegistrySettings</name>
    <message>
        <source>The settings file cannot be made readable by you alone, so no port, server or user name is kept in it until this is put right.

%1</source>
        <extracomment>%1 is the file and the system&apos;s reason.</extracomment>
        <translation>Die Einstellungsdatei kann nicht nur für Sie lesbar gemacht werden; darum wird darin kein Port, Server oder Benutzername gespeichert, bis das behoben ist.

%1</translation>
    </message>
</context>
<context>
    <name>TReportTexts</name>
    <message>
        <source>N/A</source>
        <extracomment>No calibration due date in the data.</extracomment>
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
    <name>TStartPanel</name>
    <message>
        <source>No tests shown yet</source>
        <translation>Noch keine Prüfungen angezeigt</translation>
    </message>
    <message>
        <source>Read the tests from the meter, or open a data file (.dpr). A data file can also be dropped on this window.</source>
        <translation>Laden Sie die Prüfungen vom Tester herunter oder öffnen Sie eine Datendatei (.dpr). Eine Datendatei kann auch auf dieses Fenster gezogen werden.</translation>
    </message>
    <message>
        <source>Download the tests from the meter...</source>
        <translation>Prüfungen vom Tester herunterladen...</translation>
    </message>
    <message>
        <source>Same as the Download button</source>
        <translation>Wie die Schaltfläche Download</translation>
    </message>
    <message>
        <source>Open a data file...</source>
        <translation>Eine Datendatei öffnen...</translation>
    </message>
    <message>
        <source>Same as the Open button</source>
        <translation>Wie die Schaltfläche Öffnen</translation>
    </message>
    <message>
        <source>Recent files:</source>
        <translation>Zuletzt benutzte Dateien:</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 (nicht gefunden)</translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Where the file written last went</source>
        <translation>Wohin die zuletzt geschriebene Datei ging</translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Show the folder of the file just written in the file manager</source>
        <translation>Den Ordner der eben geschriebenen Datei im Dateimanager zeigen</translation>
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
    <name>TTrend</name>
    <message>
        <source>Trend of %1</source>
        <extracomment>%1 is the vehicle&apos;s registration.</extracomment>
        <translation>Verlauf von %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: damping ratio (solid) and rating value (dashed) of each wheel over %n archived test(s); each test is shaded in the colour of its rating.</source>
        <extracomment>%1 is the vehicle&apos;s registration.</extracomment>
        <translation>
            <numerusform>%1: Dämpfungsgrad (durchgezogen) und Bewertungswert (gestrichelt) jedes Rads über %n archivierte Prüfung; jede Prüfung ist in der Farbe ihrer Bewertung hinterlegt.</numerusform>
            <numerusform>%1: Dämpfungsgrad (durchgezogen) und Bewertungswert (gestrichelt) jedes Rads über %n archivierte Prüfungen; jede Prüfung ist in der Farbe ihrer Bewertung hinterlegt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Rad %1</translation>
    </message>
    <message>
        <source>%1 Wheel trend</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Verlauf Rad %1</translation>
    </message>
</context>
<context>
    <name>TVehicleHistory</name>
    <message>
        <source>Reading the archive...</source>
        <translation>Das Archiv wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Trend</source>
        <extracomment>The title of a message about a vehicle&apos;s trend.</extracomment>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>TVehicleTrend</name>
    <message>
        <source>Test date</source>
        <translation>Prüfdatum</translation>
    </message>
    <message>
        <source>Percent (%)</source>
        <translation>Prozent (%)</translation>
    </message>
    <message>
        <source>Damping ratio</source>
        <extracomment>A legend entry.</extracomment>
        <translation>Dämpfungsgrad</translation>
    </message>
    <message>
        <source>Rating value</source>
        <extracomment>A legend entry.</extracomment>
        <translation>Bewertungswert</translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Rad %1</translation>
    </message>
</context>
<context>
    <name>TWheelChart</name>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Rad %1</translation>
    </message>
    <message>
        <source>Suspension Movement</source>
        <translation>Federbewegung</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>Suspension</source>
        <translation>Federung</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>Movement (meter units)</source>
        <translation>Bewegung (Einheiten des Testers)</translation>
    </message>
    <message>
        <source>%1 Wheel, rating %2</source>
        <extracomment>%1 is a wheel position such as Front Left, %2 the rating word. Keep &quot;, &quot; after the wheel.</extracomment>
        <translation>Rad %1, Bewertung %2</translation>
    </message>
    <message>
        <source>%1 Wheel, rating %2, damping ratio %3</source>
        <extracomment>%1 is a wheel position, %2 the rating word, %3 the damping ratio. Keep &quot;, &quot; after the wheel.</extracomment>
        <translation>Rad %1, Bewertung %2, Dämpfungsgrad %3</translation>
    </message>
    <message>
        <source>%1 Wheel, rating %2, damping ratio %3, rating value %4</source>
        <extracomment>%1 is a wheel position, %2 the rating word, %3 the damping ratio, %4 the rating value. Keep &quot;, &quot; after the wheel.</extracomment>
        <translation>Rad %1, Bewertung %2, Dämpfungsgrad %3, Bewertungswert %4</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>A wheel not tested.</extracomment>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Test time: %1 %2</source>
        <extracomment>%1 %2 are the test&apos;s date and time as the meter sent them.</extracomment>
        <translation>Prüfzeit: %1 %2</translation>
    </message>
    <message>
        <source>Damping Ratio: %1</source>
        <translation>Dämpfungsgrad: %1</translation>
    </message>
    <message>
        <source>Rating Value: %1</source>
        <translation>Bewertungswert: %1</translation>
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
    <name>TWheelZoom</name>
    <message>
        <source>%1 Wheel - Test #%2, %3 %4</source>
        <extracomment>%1 is a wheel position such as Front Left, %2 the test&apos;s number, %3 %4 its date and time.</extracomment>
        <translation>Rad %1 - Prüfung Nr. %2, %3 %4</translation>
    </message>
    <message>
        <source>This wheel was not tested.</source>
        <translation>Dieses Rad wurde nicht geprüft.</translation>
    </message>
    <message>
        <source>Point at the curve to read it.</source>
        <translation>Zeigen Sie auf die Kurve, um sie abzulesen.</translation>
    </message>
    <message>
        <source>Zoom: mouse wheel or +/-   Pan: drag or arrow keys   Whole graph: Home   Cursor: point at the curve or Shift+Left/Right</source>
        <translation>Zoom: Mausrad oder +/-   Verschieben: Ziehen oder Pfeiltasten   Ganzes Diagramm: Pos1   Cursor: auf die Kurve zeigen oder Umschalt+Links/Rechts</translation>
    </message>
    <message>
        <source>&amp;Show the %1 wheel of the same axle</source>
        <extracomment>%1 is a wheel position such as front right, in lower case.</extracomment>
        <translation>Rad %1 derselben Achse &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Whole graph</source>
        <translation>&amp;Ganzes Diagramm</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export PNG...</source>
        <translation>PNG e&amp;xportieren...</translation>
    </message>
    <message>
        <source>%1 Wheel graph, large: %2</source>
        <extracomment>%1 is a wheel position such as Front Left, %2 what the graph shows.</extracomment>
        <translation>Diagramm Rad %1, groß: %2</translation>
    </message>
    <message>
        <source>Mouse wheel or plus and minus zoom, drag or arrow keys pan, Home shows the whole graph, Shift with Left or Right moves the cursor</source>
        <translation>Mausrad oder Plus und Minus zoomen, Ziehen oder Pfeiltasten verschieben, Pos1 zeigt das ganze Diagramm, Umschalt mit Links oder Rechts bewegt den Cursor</translation>
    </message>
    <message>
        <source>Draw the other wheel&apos;s trace dashed on the same axes</source>
        <translation>Die Kurve des anderen Rads gestrichelt auf denselben Achsen zeichnen</translation>
    </message>
    <message>
        <source>Whole graph</source>
        <translation>Ganzes Diagramm</translation>
    </message>
    <message>
        <source>Show the whole trace again</source>
        <translation>Wieder die ganze Kurve zeigen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the graph as it is shown</source>
        <translation>Das Diagramm so drucken, wie es gezeigt wird</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>PNG exportieren</translation>
    </message>
    <message>
        <source>Write the graph as shown into a PNG image</source>
        <translation>Das Diagramm, wie es gezeigt wird, in ein PNG-Bild schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Cursor reading</source>
        <translation>Cursor-Ablesung</translation>
    </message>
    <message>
        <source>The time and the wheel&apos;s movement where the cursor stands</source>
        <translation>Zeit und Bewegung des Rads an der Stelle des Cursors</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Where the graph was last written</source>
        <translation>Wohin das Diagramm zuletzt geschrieben wurde</translation>
    </message>
    <message>
        <source>%1 (same axle)</source>
        <extracomment>A legend entry; %1 is a wheel position such as Front Right.</extracomment>
        <translation>%1 (dieselbe Achse)</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Time %1 s</source>
        <extracomment>The cursor&apos;s place on the time axis; %1 is in seconds.</extracomment>
        <translation>Zeit %1 s</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <extracomment>The cursor&apos;s place on the sample axis.</extracomment>
        <translation>Messpunkt %1</translation>
    </message>
    <message>
        <source>%1   Movement %2 (meter units)   sample %3 of %4</source>
        <extracomment>%1 is the time or sample, %2 the movement, %3 the sample&apos;s number, %4 how many there are.</extracomment>
        <translation>%1   Bewegung %2 (Einheiten des Testers)   Messpunkt %3 von %4</translation>
    </message>
    <message>
        <source>   %1 %2</source>
        <extracomment>The other wheel&apos;s movement: %1 is its position, %2 the movement.</extracomment>
        <translation>   %1 %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>Export Graph</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>File dialog filter: keep the pattern in brackets.</extracomment>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Peaks (minima in the data file)</source>
        <translation>Spitzen (Minima in der Datendatei)</translation>
    </message>
    <message>
        <source>Troughs (maxima in the data file)</source>
        <translation>Täler (Maxima in der Datendatei)</translation>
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

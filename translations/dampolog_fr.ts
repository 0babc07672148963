<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CLI</name>
    <message>
        <source>no archived test matched</source>
        <translation>aucun essai archivé ne correspond</translation>
    </message>
    <message numerus="yes">
        <source>%n tests moved from the local spool into the archive</source>
        <translation>
            <numerusform>%n essai transféré de la file d&apos;attente locale vers l&apos;archive</numerusform>
            <numerusform>%n essais transférés de la file d&apos;attente locale vers l&apos;archive</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be kept in the local spool either. %2</source>
        <extracomment>%1 is the data file&apos;s path, %2 the archive&apos;s reason</extracomment>
        <translation>%1 n&apos;a pas pu non plus être conservé dans la file d&apos;attente locale. %2</translation>
    </message>
    <message>
        <source>archive import needs at least one data file</source>
        <translation>archive import demande au moins un fichier de données</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; is damaged: test %2 no longer reads as it was archived.</source>
        <extracomment>%1 names the archive, %2 is the test&apos;s archive ID</extracomment>
        <translation>L&apos;archive &quot;%1&quot; est endommagée&#xa0;: l&apos;essai %2 ne se lit plus tel qu&apos;il a été archivé.</translation>
    </message>
    <message>
        <source>a date is written YYYY-MM-DD</source>
        <extracomment>YYYY-MM-DD is the form the option takes, which stays as it is</extracomment>
        <translation>une date s&apos;écrit YYYY-MM-DD</translation>
    </message>
    <message>
        <source>no archived test has the ID %1</source>
        <translation>aucun essai archivé n&apos;a l&apos;ID %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n tests into %1</source>
        <extracomment>%1 is the data file&apos;s path</extracomment>
        <translation>
            <numerusform>%n essai exporté dans %1</numerusform>
            <numerusform>%n essais exportés dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>archive export takes --vehicle REG or --id ID[,ID...], and one OUT</source>
        <translation>archive export prend --vehicle REG ou --id ID[,ID...], et un OUT</translation>
    </message>
    <message>
        <source>--id takes archive IDs like 12,15</source>
        <translation>--id prend des ID d&apos;archive comme 12,15</translation>
    </message>
    <message>
        <source>archive compare takes two archive IDs</source>
        <translation>archive compare prend deux ID d&apos;archive</translation>
    </message>
    <message>
        <source>Before: ID %1, test #%2 of %3, %4, S/N %5</source>
        <extracomment>The earlier test of a comparison: %1 archive ID, %2 test number, %3 date and time, %4 registration, %5 serial number</extracomment>
        <translation>Avant&#xa0;: ID %1, essai n° %2 du %3, %4, N/S %5</translation>
    </message>
    <message>
        <source>After : ID %1, test #%2 of %3, %4, S/N %5</source>
        <extracomment>The later test of a comparison, as &quot;Before: ...&quot;</extracomment>
        <translation>Après&#xa0;: ID %1, essai n° %2 du %3, %4, N/S %5</translation>
    </message>
    <message>
        <source>Position     Rating  Damping Value   -&gt; Rating  Damping Value   Change</source>
        <extracomment>The header of the comparison&apos;s table; the columns line up with their values below</extracomment>
        <translation>Position     Éval.   Amort.  Valeur  -&gt; Éval.   Amort.  Valeur  Variation</translation>
    </message>
    <message>
        <source>damping ratio %1</source>
        <translation>taux d&apos;amortissement %1</translation>
    </message>
    <message>
        <source>rating value %1</source>
        <translation>valeur d&apos;évaluation %1</translation>
    </message>
    <message>
        <source>archive trend takes --vehicle REG</source>
        <translation>archive trend prend --vehicle REG</translation>
    </message>
    <message>
        <source>archive needs a command</source>
        <translation>archive demande une commande</translation>
    </message>
    <message>
        <source>unknown archive command %1</source>
        <translation>commande archive inconnue %1</translation>
    </message>
    <message>
        <source>--archive must not carry a password (every user of this machine can read a command line); keep it in the desktop&apos;s keyring (the program&apos;s Archive settings), ~/.pgpass or PGPASSWORD</source>
        <translation>--archive ne doit pas contenir de mot de passe (tout utilisateur de cette machine peut lire une ligne de commande)&#xa0;; conservez-le dans le trousseau du bureau (les paramètres d&apos;archive du programme), dans ~/.pgpass ou dans PGPASSWORD</translation>
    </message>
    <message>
        <source>the download was not archived. %1</source>
        <extracomment>%1 is the archive&apos;s reason</extracomment>
        <translation>le téléchargement n&apos;a pas été archivé. %1</translation>
    </message>
    <message>
        <source>the download is kept in the local spool %1 and moves to the archive when it can be written</source>
        <extracomment>%1 is the spool&apos;s folder</extracomment>
        <translation>le téléchargement est conservé dans la file d&apos;attente locale %1 et passe dans l&apos;archive dès qu&apos;elle peut être écrite</translation>
    </message>
    <message>
        <source>the download could not be kept in the local spool either. %1</source>
        <extracomment>%1 is the spool&apos;s reason</extracomment>
        <translation>le téléchargement n&apos;a pas pu non plus être conservé dans la file d&apos;attente locale. %1</translation>
    </message>
    <message>
        <source>--%1 takes a number from 0 to %2</source>
        <extracomment>%1 is the option&apos;s name, %2 its highest value</extracomment>
        <translation>--%1 prend un nombre de 0 à %2</translation>
    </message>
    <message>
        <source>--unit takes the unit&apos;s serial number</source>
        <translation>--unit prend le numéro de série de l&apos;unité radio</translation>
    </message>
    <message>
        <source>%1 takes an input and an output file</source>
        <extracomment>%1 is the command, &quot;convert&quot; or &quot;export&quot;</extracomment>
        <translation>%1 prend un fichier d&apos;entrée et un fichier de sortie</translation>
    </message>
    <message>
        <source>--radio, --unit and --out are needed</source>
        <translation>--radio, --unit et --out sont nécessaires</translation>
    </message>
    <message>
        <source>--port and --out are needed</source>
        <translation>--port et --out sont nécessaires</translation>
    </message>
    <message>
        <source>give either --all or --tests</source>
        <translation>indiquez soit --all, soit --tests</translation>
    </message>
    <message>
        <source>--archive takes an archive URL, without --no-archive</source>
        <translation>--archive prend une URL d&apos;archive, sans --no-archive</translation>
    </message>
    <message>
        <source>--tests takes row numbers from 1 to %1, like 1,3,5-7</source>
        <extracomment>%1 is the highest row number</extracomment>
        <translation>--tests prend des numéros de ligne de 1 à %1, comme 1,3,5-7</translation>
    </message>
    <message>
        <source>--timeout takes whole seconds (0: wait for ever)</source>
        <translation>--timeout prend des secondes entières (0&#xa0;: attendre indéfiniment)</translation>
    </message>
    <message>
        <source>--method is serial, usb or bluetooth</source>
        <extracomment>The method names stay as they are: they are the option&apos;s values</extracomment>
        <translation>--method vaut serial, usb ou bluetooth</translation>
    </message>
    <message>
        <source>; they are in the archive (IDs %1)</source>
        <extracomment>Added to the line that says how many tests arrived before the break; %1 lists IDs</extracomment>
        <translation>&#xa0;; ils sont dans l&apos;archive (ID %1)</translation>
    </message>
    <message>
        <source>; they wait in the local spool</source>
        <extracomment>Added to the line that says how many tests arrived before the break</extracomment>
        <translation>&#xa0;; ils attendent dans la file d&apos;attente locale</translation>
    </message>
    <message>
        <source>; written to %1</source>
        <extracomment>Added to the line about the tests that arrived, after &quot;; they are in the archive&quot;; %1 is the data file&apos;s path</extracomment>
        <translation>&#xa0;; écrits dans %1</translation>
    </message>
    <message>
        <source>; they were written to %1</source>
        <translation>&#xa0;; ils ont été écrits dans %1</translation>
    </message>
    <message>
        <source>; they were discarded</source>
        <extracomment>Added to the line that says how many tests arrived before the break</extracomment>
        <translation>&#xa0;; ils ont été abandonnés</translation>
    </message>
    <message>
        <source>; nothing was written</source>
        <extracomment>Added to &quot;download aborted&quot; and the like: no data file was written</extracomment>
        <translation>&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>download aborted</source>
        <translation>téléchargement interrompu</translation>
    </message>
    <message>
        <source>download cut off</source>
        <translation>téléchargement coupé</translation>
    </message>
    <message numerus="yes">
        <source>%1 S/N %2: %n tests</source>
        <extracomment>%1 is the meter&apos;s product name, %2 its serial number; %n counts the tests it lists</extracomment>
        <translation>
            <numerusform>%1 N/S %2&#xa0;: %n essai</numerusform>
            <numerusform>%1 N/S %2&#xa0;: %n essais</numerusform>
        </translation>
    </message>
    <message>
        <source>the meter lists no test %1</source>
        <extracomment>%1 is a row number of the meter&apos;s test list</extracomment>
        <translation>le testeur ne liste aucun essai %1</translation>
    </message>
    <message>
        <source>The meter&apos;s firmware offers no test selection: all its tests were downloaded.</source>
        <translation>Le micrologiciel du testeur ne permet pas de choisir les essais&#xa0;: tous ses essais ont été téléchargés.</translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n tests into %1</source>
        <extracomment>%1 is the data file&apos;s path</extracomment>
        <translation>
            <numerusform>%n essai téléchargé dans %1</numerusform>
            <numerusform>%n essais téléchargés dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Date d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration due date</source>
        <translation>Prochain étalonnage</translation>
    </message>
    <message>
        <source>Imperial or metric</source>
        <translation>Impérial ou métrique</translation>
    </message>
    <message>
        <source>Tests since calibration</source>
        <translation>Essais depuis l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <extracomment>When the data file was downloaded from the meter</extracomment>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Tests</source>
        <extracomment>The number of tests in the data file</extracomment>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Test #%1</source>
        <extracomment>%1 is the meter&apos;s test number</extracomment>
        <translation>Essai n° %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Examiner ID</source>
        <translation>ID du contrôleur</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Vehicle registration</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Chassis type</source>
        <translation>Type de châssis</translation>
    </message>
    <message>
        <source>Damping Ratio: %1</source>
        <extracomment>%1 is the damping ratio, a percentage or N/A</extracomment>
        <translation>Taux d&apos;amortissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rating Value: %1</source>
        <extracomment>%1 is the rating value, a percentage or N/A</extracomment>
        <translation>Valeur d&apos;évaluation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The summary note of a test</extracomment>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>info takes one file</source>
        <translation>info prend un fichier</translation>
    </message>
    <message>
        <source>info needs a file</source>
        <translation>info demande un fichier</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>utilisation&#xa0;:</translation>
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
        <translation>options radio&#xa0;: --pan-id N (décimal ou hexadécimal 0x), --channel N,
  --dongle-timeout MS (délai de réponse de la clé radio&#xa0;; aussi --timeout MS),
  --connect-timeout MS (30000 par défaut, 0&#xa0;: sans limite),
  --request-timeout MS (la première et la plus longue attente de la réponse de
  l&apos;unité radio&#xa0;; les renvois suivent l&apos;aller-retour mesuré), --retries N (l&apos;unité
  radio est considérée comme perdue après N délais de silence),
  --disconnect-retries N
Une clé radio dont la ligne est perdue termine la commande avec le message de
ligne perdue, code 33.</translation>
    </message>
    <message>
        <source>unknown radio subcommand &quot;%1&quot;</source>
        <translation>sous-commande radio inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--dongle is needed</source>
        <translation>--dongle est nécessaire</translation>
    </message>
    <message>
        <source>--dongle and --unit are needed</source>
        <translation>--dongle et --unit sont nécessaires</translation>
    </message>
    <message>
        <source>one input at most</source>
        <translation>une entrée au plus</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the input file, %2 the system&apos;s reason</extracomment>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>sending interrupted; the unit acknowledged %n bytes</source>
        <translation>
            <numerusform>envoi interrompu&#xa0;; l&apos;unité radio a acquitté %n octet</numerusform>
            <numerusform>envoi interrompu&#xa0;; l&apos;unité radio a acquitté %n octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the unit connected again during the send, which was ended; the unit acknowledged %n bytes</source>
        <translation>
            <numerusform>l&apos;unité radio s&apos;est reconnectée pendant l&apos;envoi, qui a été arrêté&#xa0;; elle a acquitté %n octet</numerusform>
            <numerusform>l&apos;unité radio s&apos;est reconnectée pendant l&apos;envoi, qui a été arrêté&#xa0;; elle a acquitté %n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>--sessions must be 1 or more</source>
        <translation>--sessions doit valoir 1 ou plus</translation>
    </message>
    <message>
        <source>writing %1 failed: %2</source>
        <extracomment>%1 is the output file, %2 the system&apos;s reason</extracomment>
        <translation>l&apos;écriture de %1 a échoué&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>the unit stopped sending (no data for %1 s); %n bytes were kept</source>
        <extracomment>%1 is the silence limit in seconds; %n counts the bytes written</extracomment>
        <translation>
            <numerusform>l&apos;unité radio n&apos;envoie plus rien (aucune donnée depuis %1 s)&#xa0;; %n octet a été conservé</numerusform>
            <numerusform>l&apos;unité radio n&apos;envoie plus rien (aucune donnée depuis %1 s)&#xa0;; %n octets ont été conservés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>receiving interrupted; %n bytes were kept</source>
        <translation>
            <numerusform>réception interrompue&#xa0;; %n octet a été conservé</numerusform>
            <numerusform>réception interrompue&#xa0;; %n octets ont été conservés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option</extracomment>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not &quot;%2&quot;</source>
        <extracomment>%1 is an option, %2 the value given to it</extracomment>
        <translation>%1 demande un nombre entier, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <source>more than one data file given</source>
        <translation>plus d&apos;un fichier de données indiqué</translation>
    </message>
    <message>
        <source>no data file given</source>
        <translation>aucun fichier de données indiqué</translation>
    </message>
    <message>
        <source>give either --pdf or --html</source>
        <translation>indiquez soit --pdf, soit --html</translation>
    </message>
    <message>
        <source>--test belongs to --html</source>
        <translation>--test va avec --html</translation>
    </message>
    <message>
        <source>--from, --to and --landscape belong to --pdf</source>
        <translation>--from, --to et --landscape vont avec --pdf</translation>
    </message>
    <message numerus="yes">
        <source>There is no test %1 in &quot;%2&quot;; it holds %n test(s).</source>
        <extracomment>%1 is the test number asked for, %2 the data file&apos;s path; %n counts its tests</extracomment>
        <translation>
            <numerusform>Il n&apos;y a pas d&apos;essai %1 dans &quot;%2&quot;&#xa0;; le fichier contient %n essai.</numerusform>
            <numerusform>Il n&apos;y a pas d&apos;essai %1 dans &quot;%2&quot;&#xa0;; le fichier contient %n essais.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no tests from %1 to %2.</source>
        <extracomment>%1 and %2 are test numbers</extracomment>
        <translation>Il n&apos;y a pas d&apos;essais de %1 à %2.</translation>
    </message>
    <message>
        <source>usage: dampolog-cli %1</source>
        <extracomment>%1 is the command&apos;s synopsis, which stays as it is</extracomment>
        <translation>utilisation&#xa0;: dampolog-cli %1</translation>
    </message>
    <message>
        <source>Try &quot;dampolog-cli %1 --help&quot;.</source>
        <extracomment>%1 is the command, such as &quot;archive&quot;</extracomment>
        <translation>Essayez &quot;dampolog-cli %1 --help&quot;.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <extracomment>%1 is a command-line argument the command does not take</extracomment>
        <translation>inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>The manual page dampolog-cli(1) describes each option.</source>
        <translation>La page de manuel dampolog-cli(1) décrit chaque option.</translation>
    </message>
    <message>
        <source>writing standard output failed: %1</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>l&apos;écriture sur la sortie standard a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ardelo Dampolog, headless front end</source>
        <translation>Ardelo Dampolog, interface en ligne de commande</translation>
    </message>
    <message>
        <source>Each command prints its own usage with --help.</source>
        <translation>Chaque commande affiche sa propre utilisation avec --help.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label of the info command and its value</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A wheel position as a label, such as &quot;Front Left:&quot;</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <source>Unknown failure in a worker thread</source>
        <translation>Erreur inconnue dans un thread de travail</translation>
    </message>
</context>
<context>
    <name>TArchiveChoice</name>
    <message>
        <source>Enter the server&apos;s host name.</source>
        <translation>Saisissez le nom d&apos;hôte du serveur.</translation>
    </message>
    <message>
        <source>The host name cannot contain spaces.</source>
        <translation>Le nom d&apos;hôte ne peut pas contenir d&apos;espaces.</translation>
    </message>
    <message>
        <source>The port is a number from 1 to 65535.</source>
        <translation>Le port est un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>Enter the name of the archive&apos;s database.</source>
        <translation>Saisissez le nom de la base de données de l&apos;archive.</translation>
    </message>
    <message>
        <source>The database name cannot contain spaces or &quot;/&quot;.</source>
        <translation>Le nom de la base de données ne peut contenir ni espaces ni &quot;/&quot;.</translation>
    </message>
    <message>
        <source>The user name cannot contain spaces.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir d&apos;espaces.</translation>
    </message>
    <message>
        <source>Choose one of the SSL modes.</source>
        <translation>Choisissez l&apos;un des modes SSL.</translation>
    </message>
    <message>
        <source>The password cannot contain a line break.</source>
        <translation>Le mot de passe ne peut pas contenir de saut de ligne.</translation>
    </message>
</context>
<context>
    <name>TArchiveConnectionTest</name>
    <message>
        <source>No PostgreSQL server answers at %1, port %2.</source>
        <translation>Aucun serveur PostgreSQL ne répond sur %1, port %2.</translation>
    </message>
    <message>
        <source>The server refused the user &quot;%1&quot;: the password is wrong or missing.</source>
        <translation>Le serveur a refusé l&apos;utilisateur &quot;%1&quot;&#xa0;: le mot de passe est faux ou manquant.</translation>
    </message>
    <message>
        <source>The server has no database &quot;%1&quot;.</source>
        <translation>Le serveur n&apos;a pas de base de données &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The archive cannot be reached.</source>
        <translation>L&apos;archive est injoignable.</translation>
    </message>
    <message>
        <source>Connected to PostgreSQL %1. The archive was written by a later version of this program (schema %2); this version leaves it as it is.</source>
        <extracomment>%1 is the server&apos;s version, %2 the archive&apos;s schema version</extracomment>
        <translation>Connecté à PostgreSQL %1. L&apos;archive a été écrite par une version plus récente de ce programme (schéma %2)&#xa0;; cette version la laisse telle quelle.</translation>
    </message>
    <message>
        <source>Connected to PostgreSQL %1. The database holds no archive yet; it is set up with the first test kept there.</source>
        <extracomment>%1 is the server&apos;s version</extracomment>
        <translation>Connecté à PostgreSQL %1. La base de données ne contient pas encore d&apos;archive&#xa0;; elle est créée avec le premier essai qui y est conservé.</translation>
    </message>
    <message numerus="yes">
        <source>Connected to PostgreSQL %1. Archive schema %2, %n tests.</source>
        <extracomment>%1 is the server&apos;s version, %2 the archive&apos;s schema version; %n counts its tests</extracomment>
        <translation>
            <numerusform>Connecté à PostgreSQL %1. Schéma d&apos;archive %2, %n essai.</numerusform>
            <numerusform>Connecté à PostgreSQL %1. Schéma d&apos;archive %2, %n essais.</numerusform>
        </translation>
    </message>
    <message>
        <source>The server gave no answer within %1 seconds.</source>
        <translation>Le serveur n&apos;a pas répondu dans les %1 secondes.</translation>
    </message>
</context>
<context>
    <name>TArchiveKeyring</name>
    <message>
        <source>the secret service gave no answer</source>
        <translation>le service de secrets n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>The archive&apos;s password was moved from the settings file to the desktop&apos;s keyring.</source>
        <translation>Le mot de passe de l&apos;archive a été déplacé du fichier de paramètres vers le trousseau du bureau.</translation>
    </message>
    <message>
        <source>The archive&apos;s password was moved from the settings file to %1.</source>
        <extracomment>%1 is the path of the password file</extracomment>
        <translation>Le mot de passe de l&apos;archive a été déplacé du fichier de paramètres vers %1.</translation>
    </message>
    <message>
        <source>The archive&apos;s password stays in the settings file: %1.</source>
        <extracomment>%1 is why it could not be stored elsewhere</extracomment>
        <translation>Le mot de passe de l&apos;archive reste dans le fichier de paramètres&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>TArchiveLocation</name>
    <message>
        <source>the URL holds a character that is not text</source>
        <translation>l&apos;URL contient un caractère qui n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>not a valid PostgreSQL URL</source>
        <translation>URL PostgreSQL non valide</translation>
    </message>
    <message>
        <source>the port is no number from 1 to 65535</source>
        <translation>le port n&apos;est pas un nombre de 1 à 65535</translation>
    </message>
    <message>
        <source>sslmode is one of %1</source>
        <extracomment>%1 lists the SSL modes, which stay as they are</extracomment>
        <translation>sslmode vaut l&apos;un de %1</translation>
    </message>
    <message>
        <source>the URL names no database (postgresql://user@host:port/database)</source>
        <translation>l&apos;URL ne nomme aucune base de données (postgresql://user@host:port/database)</translation>
    </message>
    <message>
        <source>sqlite: needs a file path</source>
        <translation>sqlite: demande un chemin de fichier</translation>
    </message>
    <message>
        <source>an archive in memory keeps nothing; give a file path</source>
        <translation>une archive en mémoire ne conserve rien&#xa0;; indiquez un chemin de fichier</translation>
    </message>
    <message>
        <source>an archive file name must not end in a blank</source>
        <translation>un nom de fichier d&apos;archive ne doit pas finir par un blanc</translation>
    </message>
    <message>
        <source>an archive is sqlite:PATH or postgresql://user@host:port/database</source>
        <translation>une archive est sqlite:PATH ou postgresql://user@host:port/database</translation>
    </message>
    <message>
        <source>Qt&apos;s %1 driver is not installed (package %2).</source>
        <translation>Le pilote Qt %1 n&apos;est pas installé (paquet %2).</translation>
    </message>
</context>
<context>
    <name>TArchiveSpool</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be named; nothing was spooled.</source>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être nommée&#xa0;; rien n&apos;a été mis en file d&apos;attente.</translation>
    </message>
</context>
<context>
    <name>TAutoArchive</name>
    <message numerus="yes">
        <source>%n tests were still being written to the archive &quot;%1&quot;, which did not answer. They are kept in the local spool and move to the archive when it can be written again.</source>
        <extracomment>%1 names the archive; %n counts the tests</extracomment>
        <translation>
            <numerusform>%n essai était encore en cours d&apos;écriture dans l&apos;archive &quot;%1&quot;, qui n&apos;a pas répondu. Il est conservé dans la file d&apos;attente locale et passe dans l&apos;archive dès qu&apos;elle peut de nouveau être écrite.</numerusform>
            <numerusform>%n essais étaient encore en cours d&apos;écriture dans l&apos;archive &quot;%1&quot;, qui n&apos;a pas répondu. Ils sont conservés dans la file d&apos;attente locale et passent dans l&apos;archive dès qu&apos;elle peut de nouveau être écrite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests were still being written to the archive &quot;%1&quot;, which did not answer. Not all could be kept in the local spool: %2</source>
        <extracomment>%1 names the archive, %2 gives the spool&apos;s reasons; %n counts the tests</extracomment>
        <translation>
            <numerusform>%n essai était encore en cours d&apos;écriture dans l&apos;archive &quot;%1&quot;, qui n&apos;a pas répondu. Il n&apos;a pas pu être conservé dans la file d&apos;attente locale&#xa0;: %2</numerusform>
            <numerusform>%n essais étaient encore en cours d&apos;écriture dans l&apos;archive &quot;%1&quot;, qui n&apos;a pas répondu. Tous n&apos;ont pas pu être conservés dans la file d&apos;attente locale&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1

These tests are kept in the local spool and move to the archive as soon as it can be written again. Everything else works as before.</source>
        <extracomment>%1 is why the archive could not be written</extracomment>
        <translation>%1

Ces essais sont conservés dans la file d&apos;attente locale et passent dans l&apos;archive dès qu&apos;elle peut de nouveau être écrite. Tout le reste fonctionne comme avant.</translation>
    </message>
    <message>
        <source>%1

These tests were not put into the archive. Everything else works as before; the next download or opened file is tried again.</source>
        <extracomment>%1 is why the archive could not be written</extracomment>
        <translation>%1

Ces essais n&apos;ont pas été mis dans l&apos;archive. Tout le reste fonctionne comme avant&#xa0;; le prochain téléchargement ou fichier ouvert sera de nouveau tenté.</translation>
    </message>
</context>
<context>
    <name>TDataFile</name>
    <message>
        <source>Failed to read from file &quot;%1&quot;, check that it is not already in use and you have read permission on the file/folder.</source>
        <extracomment>%1 is the data file&apos;s path</extracomment>
        <translation>Impossible de lire le fichier &quot;%1&quot;&#xa0;; vérifiez qu&apos;il n&apos;est pas déjà utilisé et que vous avez le droit de lecture sur le fichier ou le dossier.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not contain a valid Dampr data file signature, it is either corrupted or not a valid DPR file.</source>
        <extracomment>%1 is the data file&apos;s path; &quot;Dampr&quot; and &quot;DPR&quot; name the data file&apos;s format</extracomment>
        <translation>Le fichier &quot;%1&quot; ne contient pas de signature valide de fichier de données Dampr&#xa0;; il est soit endommagé, soit pas un fichier DPR valide.</translation>
    </message>
    <message>
        <source>The DAMPR file &quot;%1&quot; is generated with a later version of this software, please download the latest version from %2 or contact Velkor to obtain the latest version.</source>
        <extracomment>%1 is the data file&apos;s path, %2 the maker&apos;s web site</extracomment>
        <translation>Le fichier DAMPR &quot;%1&quot; a été créé par une version plus récente de ce logiciel&#xa0;; téléchargez la dernière version sur %2 ou contactez Velkor pour l&apos;obtenir.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; contains invalid data, it is either corrupted or not a valid DPR file.</source>
        <extracomment>%1 is the data file&apos;s path</extracomment>
        <translation>Le fichier &quot;%1&quot; contient des données non valides&#xa0;; il est soit endommagé, soit pas un fichier DPR valide.</translation>
    </message>
    <message>
        <source>Failed to write to file &quot;%1&quot;, check that it is not already in use and you have write permission on the file/folder.</source>
        <extracomment>%1 is the path of the file that could not be written</extracomment>
        <translation>Impossible d&apos;écrire dans le fichier &quot;%1&quot;&#xa0;; vérifiez qu&apos;il n&apos;est pas déjà utilisé et que vous avez le droit d&apos;écriture sur le fichier ou le dossier.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text of the data file that should have been a whole number</extracomment>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <source>System</source>
        <extracomment>The language choice that follows the desktop&apos;s language</extracomment>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>TMACDongleController</name>
    <message>
        <source>Failed to communicate with UZBee MACdongle.</source>
        <translation>La communication avec le MACdongle UZBee a échoué.</translation>
    </message>
    <message>
        <source>Failed to set PAN ID on UZBee MACdongle.</source>
        <translation>Impossible de régler le PAN ID du MACdongle UZBee.</translation>
    </message>
    <message>
        <source>Failed to set Channel on UZBee MACdongle.</source>
        <translation>Impossible de régler le canal du MACdongle UZBee.</translation>
    </message>
    <message>
        <source>Failed to set Promiscuous Mode to Off on UZBee MACdongle.</source>
        <translation>Impossible de désactiver le mode promiscuité du MACdongle UZBee.</translation>
    </message>
    <message>
        <source>Failed to set macDSN on UZBee MACdongle.</source>
        <translation>Impossible de régler le macDSN du MACdongle UZBee.</translation>
    </message>
    <message>
        <source>The specified device is not a UZBee MACdongle.</source>
        <translation>Le périphérique indiqué n&apos;est pas un MACdongle UZBee.</translation>
    </message>
    <message>
        <source>Cannot detect UZBee MACdongle on the specified device.</source>
        <translation>Aucun MACdongle UZBee détecté sur le périphérique indiqué.</translation>
    </message>
    <message>
        <source>Failed to retrieve MAC Address from UZBee MACdongle.</source>
        <translation>Impossible de lire l&apos;adresse MAC du MACdongle UZBee.</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The language changes when Dampolog is started again.</source>
        <translation>La langue change au prochain démarrage de Dampolog.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>TPgpass</name>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>impossible de lire &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;écrire &quot;%1&quot;&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TPrivateFile</name>
    <message>
        <source>cannot make the folder &quot;%1&quot;: %2</source>
        <translation>impossible de créer le dossier &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot make the file &quot;%1&quot;: %2</source>
        <translation>impossible de créer le fichier &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read the mode of &quot;%1&quot;: %2</source>
        <translation>impossible de lire les droits de &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot make private &quot;%1&quot;: %2</source>
        <translation>impossible de rendre privé &quot;%1&quot;&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TQuentaRFSDProcessor</name>
    <message>
        <source>Failed to communicate with UZBee MACdongle.</source>
        <translation>La communication avec le MACdongle UZBee a échoué.</translation>
    </message>
    <message>
        <source>Timed out waiting for a valid Connection Response from Ardelo Quenta.</source>
        <translation>Délai dépassé en attendant une réponse de connexion valide d&apos;Ardelo Quenta.</translation>
    </message>
    <message>
        <source>Timed out waiting for a valid Stream Data Connection Response from Ardelo Quenta.</source>
        <translation>Délai dépassé en attendant une réponse de connexion Stream Data valide d&apos;Ardelo Quenta.</translation>
    </message>
    <message>
        <source>Connection attempt aborted.</source>
        <translation>Tentative de connexion interrompue.</translation>
    </message>
    <message>
        <source>Another thread is already attempting to establish a new connection using this resource.</source>
        <translation>Un autre thread tente déjà d&apos;établir une nouvelle connexion avec cette ressource.</translation>
    </message>
    <message>
        <source>Reentrant call (by the same thread) to TQuenRFSDProcessor::Connect method detected.</source>
        <translation>Appel réentrant (par le même thread) de la méthode TQuenRFSDProcessor::Connect détecté.</translation>
    </message>
    <message>
        <source>Can only establish a new connection when this resource is in an idle state.</source>
        <translation>Une nouvelle connexion ne peut être établie que lorsque cette ressource est au repos.</translation>
    </message>
    <message>
        <source>Cannot service incoming Stream Data connection requests while this resource is already actively attempting to establish connection with another device.</source>
        <translation>Impossible de traiter les demandes de connexion Stream Data entrantes pendant que cette ressource tente déjà d&apos;établir une connexion avec un autre appareil.</translation>
    </message>
    <message>
        <source>Stream Data connection has already been established, any new incoming connection requests will be denied.</source>
        <translation>La connexion Stream Data est déjà établie&#xa0;; toute nouvelle demande de connexion entrante sera refusée.</translation>
    </message>
    <message>
        <source>Can only listen for incoming Stream Data connection requests when this resource is in an idle state.</source>
        <translation>L&apos;écoute des demandes de connexion Stream Data entrantes n&apos;est possible que lorsque cette ressource est au repos.</translation>
    </message>
    <message>
        <source>Stream Data Connection Request Denied: The unit is already connected with another device.</source>
        <translation>Demande de connexion Stream Data refusée&#xa0;: l&apos;unité radio est déjà connectée à un autre appareil.</translation>
    </message>
    <message>
        <source>Stream Data Connection Request Denied: The unit is currently busy and cannot service the connection.</source>
        <translation>Demande de connexion Stream Data refusée&#xa0;: l&apos;unité radio est occupée et ne peut pas servir la connexion.</translation>
    </message>
    <message>
        <source>Stream Data Connection Request Denied: Unknown reason.</source>
        <translation>Demande de connexion Stream Data refusée&#xa0;: raison inconnue.</translation>
    </message>
</context>
<context>
    <name>TRadioLink</name>
    <message>
        <source>The unit did not acknowledge the data.</source>
        <translation>L&apos;unité radio n&apos;a pas acquitté les données.</translation>
    </message>
</context>
<context>
    <name>TRating</name>
    <message>
        <source>Poor</source>
        <translation>Mauvais</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Mou</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>The rating of a result code the meter does not define</extracomment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>Not available: a wheel not tested, or a figure the meter did not measure</extracomment>
        <translation>n. d.</translation>
    </message>
</context>
<context>
    <name>TSerialCommStream</name>
    <message>
        <source>The connection on %1 was lost: the device hung up or was unplugged.</source>
        <extracomment>%1 is the serial port&apos;s device path</extracomment>
        <translation>La connexion sur %1 a été perdue&#xa0;: l&apos;appareil a raccroché ou a été débranché.</translation>
    </message>
    <message>
        <source>The device on %1 sends more than can be read: the connection was closed.</source>
        <extracomment>%1 is the serial port&apos;s device path</extracomment>
        <translation>L&apos;appareil sur %1 envoie plus que ce qui peut être lu&#xa0;: la connexion a été fermée.</translation>
    </message>
    <message>
        <source>To use serial ports, join the &quot;dialout&quot; group (sudo usermod -aG dialout $USER) and log in again.</source>
        <extracomment>&quot;dialout&quot; and the command stay as they are</extracomment>
        <translation>Pour utiliser les ports série, rejoignez le groupe &quot;dialout&quot; (sudo usermod -aG dialout $USER) et reconnectez-vous.</translation>
    </message>
</context>
<context>
    <name>TSummaryNote</name>
    <message numerus="yes">
        <source>%n shock absorber(s) doubtful</source>
        <extracomment>The end of the sentence &quot;There are %n shock absorber(s) failed and %1.&quot; where both occur</extracomment>
        <translation>
            <numerusform>%n amortisseur est douteux</numerusform>
            <numerusform>%n amortisseurs sont douteux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n shock absorber(s) failed and %1.</source>
        <extracomment>%1 is the clause &quot;%n shock absorber(s) doubtful&quot;; %n counts the failed ones</extracomment>
        <translation>
            <numerusform>%n amortisseur est défaillant et %1.</numerusform>
            <numerusform>%n amortisseurs sont défaillants et %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n shock absorber(s) failed.</source>
        <translation>
            <numerusform>%n amortisseur est défaillant.</numerusform>
            <numerusform>%n amortisseurs sont défaillants.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n shock absorber(s) doubtful.</source>
        <translation>
            <numerusform>%n amortisseur est douteux.</numerusform>
            <numerusform>%n amortisseurs sont douteux.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rating difference of the front axle exceeds 15%.</source>
        <translation>L&apos;écart d&apos;évaluation de l&apos;essieu avant dépasse 15&#xa0;%.</translation>
    </message>
    <message>
        <source>The rating difference of the rear axle exceeds 15%.</source>
        <translation>L&apos;écart d&apos;évaluation de l&apos;essieu arrière dépasse 15&#xa0;%.</translation>
    </message>
</context>
<context>
    <name>TTestArchive</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be opened: %2.</source>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être ouverte&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be opened: %2</source>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être ouverte&#xa0;: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; does not exist.</source>
        <translation>L&apos;archive &quot;%1&quot; n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be read here: its log holds tests that only a copy can show, and no copy could be made in %2.</source>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être lue ici&#xa0;: son journal contient des essais que seule une copie peut montrer, et aucune copie n&apos;a pu être faite dans %2.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be written here, and its log holds tests that are not yet in its file: a private copy of both was read.</source>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être écrite ici, et son journal contient des essais qui ne sont pas encore dans son fichier&#xa0;: une copie privée des deux a été lue.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be opened: its folder cannot be created.</source>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être ouverte&#xa0;: son dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be written: the file is read-only.</source>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être écrite&#xa0;: le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be opened: the server did not answer within %2 s, and the connection to it was closed.</source>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être ouverte&#xa0;: le serveur n&apos;a pas répondu dans les %2 s, et la connexion a été fermée.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be read: the server did not answer within %2 s, and the connection to it was closed.</source>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être lue&#xa0;: le serveur n&apos;a pas répondu dans les %2 s, et la connexion a été fermée.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be read: %2</source>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be written: the server did not answer within %2 s, and the connection to it was closed.</source>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être écrite&#xa0;: le serveur n&apos;a pas répondu dans les %2 s, et la connexion a été fermée.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be written: %2</source>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be written: the disk that holds it is full (%2).</source>
        <extracomment>%1 names the archive, %2 is the system&apos;s reason</extracomment>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être écrite&#xa0;: le disque qui la contient est plein (%2).</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; is damaged or is not an archive file (%2).</source>
        <extracomment>%1 names the archive, %2 is the database&apos;s reason</extracomment>
        <translation>L&apos;archive &quot;%1&quot; est endommagée ou n&apos;est pas un fichier d&apos;archive (%2).</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; is damaged: test %2 no longer reads as it was archived.</source>
        <extracomment>%1 names the archive, %2 is the test&apos;s archive ID</extracomment>
        <translation>L&apos;archive &quot;%1&quot; est endommagée&#xa0;: l&apos;essai %2 ne se lit plus tel qu&apos;il a été archivé.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was written by a later version of this program (schema %2); it is left as it is.</source>
        <translation>L&apos;archive &quot;%1&quot; a été écrite par une version plus récente de ce programme (schéma %2)&#xa0;; elle est laissée telle quelle.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be read here: it was written by an earlier version of this program and cannot be brought up to date where it cannot be written.</source>
        <translation>L&apos;archive &quot;%1&quot; ne peut pas être lue ici&#xa0;: elle a été écrite par une version plus ancienne de ce programme et ne peut pas être mise à jour là où elle ne peut pas être écrite.</translation>
    </message>
</context>
<context>
    <name>TWheelPosition</name>
    <message>
        <source>Front Left</source>
        <translation>avant gauche</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>avant droite</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>arrière droite</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>arrière gauche</translation>
    </message>
</context>
<context>
    <name>TWorkbook</name>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Test No.</source>
        <translation>Essai n°</translation>
    </message>
    <message>
        <source>Test Date/Time</source>
        <translation>Date/heure de l&apos;essai</translation>
    </message>
    <message>
        <source>Vehicle Reg.</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Contrôleur</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roue</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Damping Ratio</source>
        <translation>Taux d&apos;amortissement</translation>
    </message>
    <message>
        <source>Rating Value</source>
        <translation>Valeur d&apos;évaluation</translation>
    </message>
    <message>
        <source>Result Code</source>
        <translation>Code de résultat</translation>
    </message>
    <message>
        <source>Fundamental Freq. (Hz)</source>
        <translation>Fréquence propre (Hz)</translation>
    </message>
    <message>
        <source>Rebounds</source>
        <translation>Rebonds</translation>
    </message>
    <message>
        <source>Sampling Rate (samples/s)</source>
        <translation>Fréquence d&apos;échantillonnage (éch./s)</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Temps (ms)</translation>
    </message>
    <message>
        <source>Suspension tests of Ardelo meter %1</source>
        <extracomment>The workbook&apos;s title; %1 is the meter&apos;s serial number</extracomment>
        <translation>Essais de suspension du testeur Ardelo %1</translation>
    </message>
    <message>
        <source>Exported by %1</source>
        <extracomment>%1 is the program&apos;s name and version</extracomment>
        <translation>Exporté par %1</translation>
    </message>
    <message>
        <source>Suspension test results and samples</source>
        <translation>Résultats et échantillons d&apos;essais de suspension</translation>
    </message>
</context>
</TS>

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
    <name>TAbout</name>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>Le système d&apos;exploitation n&apos;a plus de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Le fichier indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Le chemin indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation>Le système d&apos;exploitation a refusé l&apos;accès au fichier indiqué.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>La mémoire était insuffisante pour terminer l&apos;opération.</translation>
    </message>
    <message>
        <source>The .exe file is invalid (non-Microsoft Win32 .exe or error in .exe image).</source>
        <translation>Le fichier .exe n&apos;est pas valide (pas un .exe Win32 de Microsoft ou erreur dans l&apos;image .exe).</translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation>Une violation de partage s&apos;est produite.</translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation>L&apos;association du nom de fichier est incomplète ou non valide.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>La transaction DDE n&apos;a pas pu aboutir car le délai de la demande a expiré.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>The Dynamic Data Exchange (DDE) transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>La transaction DDE (Dynamic Data Exchange) n&apos;a pas pu aboutir car d&apos;autres transactions DDE étaient en cours.</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension.</source>
        <translation>Aucune application n&apos;est associée à cette extension de nom de fichier.</translation>
    </message>
    <message>
        <source>The specified DLL was not found.</source>
        <translation>La DLL indiquée est introuvable.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Copyright © Velkor. All rights reserved.</source>
        <translation>Copyright © Velkor. Tous droits réservés.</translation>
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
        <translation>Impossible d&apos;ouvrir le lien du site web&#xa0;: %1</translation>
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
    <name>TArchiveSettings</name>
    <message>
        <source>The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation>Le mot de passe est conservé dans le trousseau de clés du bureau, jamais dans le fichier de paramètres.</translation>
    </message>
    <message>
        <source>No secret service (keyring) runs on this desktop: the password can be kept in %1, readable only by you.</source>
        <translation>Aucun service de secrets (trousseau de clés) ne tourne sur ce bureau&#xa0;: le mot de passe peut être conservé dans %1, lisible par vous seul.</translation>
    </message>
    <message>
        <source>DAMPOLOG_ARCHIVE is set: while it is, this program keeps tests in &quot;%1&quot;, whatever is chosen here.</source>
        <extracomment>DAMPOLOG_ARCHIVE is the name of an environment variable; %1 names an archive.</extracomment>
        <translation>DAMPOLOG_ARCHIVE est défini&#xa0;: tant qu&apos;il l&apos;est, ce programme conserve les essais dans «&#xa0;%1&#xa0;», quel que soit le choix fait ici.</translation>
    </message>
    <message>
        <source>Archive settings</source>
        <translation>Paramètres de l&apos;archive</translation>
    </message>
    <message>
        <source>&amp;This PC only</source>
        <translation>&amp;Ce PC seulement</translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation>Ouvrir le &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Shared archive on a PostgreSQL server</source>
        <translation>Archive &amp;partagée sur un serveur PostgreSQL</translation>
    </message>
    <message>
        <source>Test &amp;connection</source>
        <translation>Tester la &amp;connexion</translation>
    </message>
    <message>
        <source>&amp;Import this PC&apos;s tests into the shared archive</source>
        <translation>&amp;Importer les essais de ce PC dans l&apos;archive partagée</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>network port of the server</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>unchanged</source>
        <extracomment>Shown in the empty password field: the password kept before stays.</extracomment>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>Use SS&amp;L</source>
        <translation>Utiliser SS&amp;L</translation>
    </message>
    <message>
        <source>SSL mode</source>
        <translation>Mode SSL</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de données&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Testing the connection to %1...</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>Test de la connexion à %1...</translation>
    </message>
    <message>
        <source>The folder is made when the first test is kept there.</source>
        <translation>Le dossier est créé quand le premier essai y est conservé.</translation>
    </message>
    <message>
        <source>This PC has no archived tests to import.</source>
        <translation>Ce PC n&apos;a aucun essai archivé à importer.</translation>
    </message>
    <message>
        <source>Importing this PC&apos;s tests into %1...</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>Importation des essais de ce PC dans %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n tests imported, %1 already there (stopped on request).</source>
        <extracomment>%n tests were added to the archive, %1 were in it before.</extracomment>
        <translation>
            <numerusform>%n essai importé, %1 déjà présents (arrêté à la demande).</numerusform>
            <numerusform>%n essais importés, %1 déjà présents (arrêté à la demande).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests imported, %1 already there.</source>
        <translation>
            <numerusform>%n essai importé, %1 déjà présents.</numerusform>
            <numerusform>%n essais importés, %1 déjà présents.</numerusform>
        </translation>
    </message>
    <message>
        <source>The keyring did not keep the password: %1</source>
        <extracomment>%1 is the keyring&apos;s reason.</extracomment>
        <translation>Le trousseau de clés n&apos;a pas conservé le mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <source>No secret service (keyring) runs on this desktop, so the password cannot be kept there.

Keep it in %1, readable only by you?
(No: it is not kept; the archive then needs PGPASSWORD.)</source>
        <extracomment>%1 is the password file&apos;s path; PGPASSWORD is an environment variable.</extracomment>
        <translation>Aucun service de secrets (trousseau de clés) ne tourne sur ce bureau, le mot de passe ne peut donc pas y être conservé.

Le conserver dans %1, lisible par vous seul&#xa0;?
(Non&#xa0;: il n&apos;est pas conservé&#xa0;; l&apos;archive demande alors PGPASSWORD.)</translation>
    </message>
    <message>
        <source>The password was not kept: %1</source>
        <translation>Le mot de passe n&apos;a pas été conservé&#xa0;: %1</translation>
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
    <name>TCommandLine</name>
    <message>
        <source>usage: dampolog [FILE]
       dampolog --help | --version
</source>
        <extracomment>The option names and FILE stay as they are: they are typed.</extracomment>
        <translation>usage&#xa0;: dampolog [FILE]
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
        <translation>Ardelo Dampolog, le logiciel du testeur de suspension Ardelo.

%1
  FILE       un fichier de données (.dpr) à ouvrir au démarrage
  --help     afficher ce texte et quitter
  --version  afficher la version et quitter
</translation>
    </message>
    <message>
        <source>dampolog: give one data file at most
%1</source>
        <translation>dampolog&#xa0;: indiquez au plus un fichier de données
%1</translation>
    </message>
    <message>
        <source>dampolog: unknown option &quot;%1&quot;
%2</source>
        <extracomment>%1 is the option as typed, %2 the usage lines.</extracomment>
        <translation>dampolog&#xa0;: option inconnue «&#xa0;%1&#xa0;»
%2</translation>
    </message>
</context>
<context>
    <name>TCompare</name>
    <message>
        <source>Before (dashed line): %1 %2   %3   %4   (S/N %5, test #%6)</source>
        <extracomment>%1 %2 the test&apos;s date and time, %3 the registration, %4 the customer, %5 the meter&apos;s serial number, %6 the test&apos;s number.</extracomment>
        <translation>Avant (ligne en tirets)&#xa0;: %1 %2   %3   %4   (N° série %5, essai n° %6)</translation>
    </message>
    <message>
        <source>After (solid line): %1 %2   %3   %4   (S/N %5, test #%6)</source>
        <translation>Après (ligne continue)&#xa0;: %1 %2   %3   %4   (N° série %5, essai n° %6)</translation>
    </message>
    <message>
        <source>Before %1</source>
        <extracomment>A legend entry; %1 is the test&apos;s date.</extracomment>
        <translation>Avant %1</translation>
    </message>
    <message>
        <source>After %1</source>
        <extracomment>A legend entry; %1 is the test&apos;s date.</extracomment>
        <translation>Après %1</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>%1 traces</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Courbes roue %1</translation>
    </message>
    <message>
        <source>Before: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, damping %3, value %4</source>
        <extracomment>%1 is a colour, %2 the rating word, %3 the damping ratio, %4 the rating value.</extracomment>
        <translation>Avant&#xa0;: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, amortissement %3, valeur %4</translation>
    </message>
    <message>
        <source>After: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, damping %3, value %4</source>
        <translation>Après&#xa0;: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, amortissement %3, valeur %4</translation>
    </message>
    <message>
        <source>Before: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, damping %3</source>
        <extracomment>%1 is a colour, %2 the rating word, %3 the damping ratio.</extracomment>
        <translation>Avant&#xa0;: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, amortissement %3</translation>
    </message>
    <message>
        <source>After: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, damping %3</source>
        <translation>Après&#xa0;: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, amortissement %3</translation>
    </message>
    <message>
        <source>Compare Tests</source>
        <translation>Comparer les essais</translation>
    </message>
    <message>
        <source>Better or worse: by the rating, else by the rating value (the damping ratio where there is none) moving more than %1 points.</source>
        <extracomment>%1 is a number of percentage points.</extracomment>
        <translation>Meilleur ou pire&#xa0;: selon l&apos;évaluation, sinon selon la valeur d&apos;évaluation (à défaut, le taux d&apos;amortissement) variant de plus de %1 points.</translation>
    </message>
    <message>
        <source>These are two different vehicles: %1 before, %2 after. The changes below compare different shock absorbers.</source>
        <extracomment>%1 and %2 are the two registrations.</extracomment>
        <translation>Ce sont deux véhicules différents&#xa0;: %1 avant, %2 après. Les variations ci-dessous comparent des amortisseurs différents.</translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Roue %1</translation>
    </message>
    <message>
        <source> (%1 %2)</source>
        <extracomment>%1 is the figure that decided (rating value, damping ratio), %2 its change.</extracomment>
        <translation> (%1 %2)</translation>
    </message>
    <message>
        <source>%1 ratings</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Évaluations roue %1</translation>
    </message>
    <message>
        <source>Wheel by wheel</source>
        <translation>Roue par roue</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Rating
before</source>
        <translation>Évaluation
avant</translation>
    </message>
    <message>
        <source>Rating
after</source>
        <translation>Évaluation
après</translation>
    </message>
    <message>
        <source>Damping ratio
before</source>
        <translation>Taux d&apos;amort.
avant</translation>
    </message>
    <message>
        <source>Damping ratio
after</source>
        <translation>Taux d&apos;amort.
après</translation>
    </message>
    <message>
        <source>Damping ratio
change</source>
        <translation>Taux d&apos;amort.
variation</translation>
    </message>
    <message>
        <source>Rating value
before</source>
        <translation>Valeur d&apos;éval.
avant</translation>
    </message>
    <message>
        <source>Rating value
after</source>
        <translation>Valeur d&apos;éval.
après</translation>
    </message>
    <message>
        <source>Rating value
change</source>
        <translation>Valeur d&apos;éval.
variation</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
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
    <name>TDesktopOpen</name>
    <message>
        <source>No program was found on this computer to show the folder. It is %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Aucun programme n&apos;a été trouvé sur cet ordinateur pour afficher le dossier. Il s&apos;agit de %1.</translation>
    </message>
    <message>
        <source>No program was found on this computer to show the report page. It is %1.</source>
        <translation>Aucun programme n&apos;a été trouvé sur cet ordinateur pour afficher la page du rapport. Il s&apos;agit de %1.</translation>
    </message>
</context>
<context>
    <name>TDownloadSession</name>
    <message>
        <source>the meter stopped answering (no data for %1 s)</source>
        <extracomment>Completes a sentence such as &quot;the download failed: ...&quot;; %1 is a number of seconds.</extracomment>
        <translation>le testeur ne répond plus (aucune donnée depuis %1 s)</translation>
    </message>
    <message>
        <source>The meter stopped answering (no data for %1 s).</source>
        <translation>Le testeur ne répond plus (aucune donnée depuis %1 s).</translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the meter stopped answering</source>
        <translation>
            <numerusform>%n essai a été reçu avant que le testeur ne réponde plus</numerusform>
            <numerusform>%n essais ont été reçus avant que le testeur ne réponde plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the meter stopped answering</source>
        <translation>
            <numerusform>%n essai sur %1 a été reçu avant que le testeur ne réponde plus</numerusform>
            <numerusform>%n essais sur %1 ont été reçus avant que le testeur ne réponde plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the radio unit stopped answering</source>
        <translation>
            <numerusform>%n essai a été reçu avant que l&apos;unité radio ne réponde plus</numerusform>
            <numerusform>%n essais ont été reçus avant que l&apos;unité radio ne réponde plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the radio unit stopped answering</source>
        <translation>
            <numerusform>%n essai sur %1 a été reçu avant que l&apos;unité radio ne réponde plus</numerusform>
            <numerusform>%n essais sur %1 ont été reçus avant que l&apos;unité radio ne réponde plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the meter sent invalid data</source>
        <translation>
            <numerusform>%n essai a été reçu avant que le testeur envoie des données non valides</numerusform>
            <numerusform>%n essais ont été reçus avant que le testeur envoie des données non valides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the meter sent invalid data</source>
        <translation>
            <numerusform>%n essai sur %1 a été reçu avant que le testeur envoie des données non valides</numerusform>
            <numerusform>%n essais sur %1 ont été reçus avant que le testeur envoie des données non valides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the download was cancelled</source>
        <translation>
            <numerusform>%n essai a été reçu avant que le téléchargement soit annulé</numerusform>
            <numerusform>%n essais ont été reçus avant que le téléchargement soit annulé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the download was cancelled</source>
        <translation>
            <numerusform>%n essai sur %1 a été reçu avant que le téléchargement soit annulé</numerusform>
            <numerusform>%n essais sur %1 ont été reçus avant que le téléchargement soit annulé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the line was lost</source>
        <translation>
            <numerusform>%n essai a été reçu avant que la liaison soit perdue</numerusform>
            <numerusform>%n essais ont été reçus avant que la liaison soit perdue</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the line was lost</source>
        <translation>
            <numerusform>%n essai sur %1 a été reçu avant que la liaison soit perdue</numerusform>
            <numerusform>%n essais sur %1 ont été reçus avant que la liaison soit perdue</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDownloadWizard</name>
    <message>
        <source>Download Wizard</source>
        <translation>Assistant de téléchargement</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Please select a communication method.</source>
        <translation>Veuillez choisir un mode de communication.</translation>
    </message>
    <message>
        <source>Tick at least one test to download.</source>
        <translation>Cochez au moins un essai à télécharger.</translation>
    </message>
    <message>
        <source>Please select a valid serial port.</source>
        <translation>Veuillez choisir un port série valide.</translation>
    </message>
    <message>
        <source>Please enter the serial number of the Suspension Meter.</source>
        <translation>Veuillez saisir le numéro de série du testeur de suspension.</translation>
    </message>
    <message>
        <source>Calling the Suspension Meter with serial number %1 over the radio. Check that the meter is turned ON and within range of the dongle, and that its serial number is right.</source>
        <translation>Appel par radio du testeur de suspension de numéro de série %1. Vérifiez que le testeur est ALLUMÉ et à portée de la clé radio, et que son numéro de série est juste.</translation>
    </message>
    <message>
        <source>If you are still stuck on this screen after Step (3), try switching the Suspension Meter off and on again, and check that you have selected the correct serial port.</source>
        <translation>Si vous restez bloqué sur cet écran après l&apos;étape (3), éteignez puis rallumez le testeur de suspension et vérifiez que vous avez choisi le bon port série.</translation>
    </message>
    <message>
        <source>Status: Waiting for connection...</source>
        <translation>État&#xa0;: en attente de connexion...</translation>
    </message>
    <message>
        <source>Status: Calling meter %1... (%2 s left)</source>
        <extracomment>%1 is the meter&apos;s serial number, %2 the seconds the call may still take.</extracomment>
        <translation>État&#xa0;: appel du testeur %1... (encore %2 s)</translation>
    </message>
    <message>
        <source>The meter was not found on %1. Reconnect it, then press Next again.</source>
        <extracomment>%1 is the port, such as COM1 or /dev/ttyUSB0.</extracomment>
        <translation>Le testeur est introuvable sur %1. Reconnectez-le, puis cliquez de nouveau sur Suivant.</translation>
    </message>
    <message>
        <source>
The Suspension Meter with serial number %1 did not answer. Check that it is turned ON and within range of the dongle, and that its serial number is right.</source>
        <translation>
Le testeur de suspension de numéro de série %1 n&apos;a pas répondu. Vérifiez qu&apos;il est ALLUMÉ et à portée de la clé radio, et que son numéro de série est juste.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 says how many tests arrived before the download broke off.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1; they are in the archive.</source>
        <extracomment>%1 says how many tests arrived before the download broke off.</extracomment>
        <translation>%1&#xa0;; ils sont dans l&apos;archive.</translation>
    </message>
    <message numerus="yes">
        <source>

%n tests are missing (No. %1).</source>
        <extracomment>%1 is the list of the missing tests&apos; numbers in the meter&apos;s list.</extracomment>
        <translation>
            <numerusform>

%n essai manque (n° %1).</numerusform>
            <numerusform>

%n essais manquent (n° %1).</numerusform>
        </translation>
    </message>
    <message>
        <source> The meter&apos;s firmware offers no test selection: all its tests are downloaded again, and those already here are skipped.</source>
        <translation> Le micrologiciel du testeur ne permet pas de choisir les essais&#xa0;: tous sont téléchargés à nouveau, et ceux déjà présents sont ignorés.</translation>
    </message>
    <message>
        <source>Step (1): Please connect the Ardelo Suspension Meter to your computer at RS232 port using the supplied serial cable.</source>
        <translation>Étape (1)&#xa0;: veuillez relier le testeur de suspension Ardelo au port RS232 de votre ordinateur avec le câble série fourni.</translation>
    </message>
    <message>
        <source>Step (2): Select the serial &amp;port you have connected the serial cable to:</source>
        <translation>Étape (2)&#xa0;: choisissez le &amp;port série auquel vous avez relié le câble série&#xa0;:</translation>
    </message>
    <message>
        <source>Then click Next to continue.</source>
        <translation>Cliquez ensuite sur Suivant pour continuer.</translation>
    </message>
    <message>
        <source>Step (2): Please make sure your Suspension Meter is turned ON. Connect the device to the PC via the supplied USB cable.</source>
        <translation>Étape (2)&#xa0;: veuillez vérifier que votre testeur de suspension est ALLUMÉ. Reliez-le au PC avec le câble USB fourni.</translation>
    </message>
    <message>
        <source>Step (3): Specify the COM port used by the USB interface on your computer:</source>
        <translation>Étape (3)&#xa0;: indiquez le port COM utilisé par l&apos;interface USB sur votre ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Step (2): Please make sure the Suspension Meter is turned ON. Pair your PC with the Suspension Meter via the PC&apos;s Bluetooth interface. The bluetooth passkey (PIN) for the suspension meter is 7351.</source>
        <translation>Étape (2)&#xa0;: veuillez vérifier que le testeur de suspension est ALLUMÉ. Appairez votre PC avec le testeur de suspension par l&apos;interface Bluetooth du PC. Le code Bluetooth (PIN) du testeur de suspension est 7351.</translation>
    </message>
    <message>
        <source>Step (3): Specify the COM port used by the Bluetooth interface on your computer:</source>
        <translation>Étape (3)&#xa0;: indiquez le port COM utilisé par l&apos;interface Bluetooth sur votre ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Serial Connection</source>
        <translation>Câble série</translation>
    </message>
    <message>
        <source>Download over a serial cable</source>
        <translation>Télécharger par un câble série</translation>
    </message>
    <message>
        <source>USB Connection</source>
        <extracomment>The blanks line the version up with the one below it.</extracomment>
        <translation>Connexion USB</translation>
    </message>
    <message>
        <source>Download over a USB cable (meter v3 or above)</source>
        <translation>Télécharger par un câble USB (testeur v3 ou plus)</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Download over Bluetooth (meter v3 or above)</source>
        <translation>Télécharger par Bluetooth (testeur v3 ou plus)</translation>
    </message>
    <message>
        <source>Radio link</source>
        <translation>Liaison radio</translation>
    </message>
    <message>
        <source>Download over the radio link through the USB dongle</source>
        <translation>Télécharger par liaison radio via la clé radio USB</translation>
    </message>
    <message>
        <source>Meter serial number</source>
        <translation>Numéro de série du testeur</translation>
    </message>
    <message>
        <source>Serial number of the meter to reach by radio</source>
        <translation>Numéro de série du testeur à joindre par radio</translation>
    </message>
    <message>
        <source>Tests on the meter</source>
        <translation>Essais du testeur</translation>
    </message>
    <message>
        <source>Tick the tests to download</source>
        <translation>Cochez les essais à télécharger</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Tick or clear every test</source>
        <translation>Cocher ou décocher tous les essais</translation>
    </message>
    <message>
        <source>Examiner ID</source>
        <translation>Identifiant du contrôleur</translation>
    </message>
    <message>
        <source>Examiner of the test being downloaded</source>
        <translation>Contrôleur de l&apos;essai en cours de téléchargement</translation>
    </message>
    <message>
        <source>Vehicle Reg. No.</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Vehicle of the test being downloaded</source>
        <translation>Véhicule de l&apos;essai en cours de téléchargement</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>How much of the selected tests has arrived</source>
        <translation>Part des essais choisis déjà reçue</translation>
    </message>
    <message>
        <source>Suspension Meter S/N</source>
        <translation>N° de série du testeur</translation>
    </message>
    <message>
        <source>Serial number of the meter</source>
        <translation>Numéro de série du testeur</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Nombre d&apos;essais</translation>
    </message>
    <message>
        <source>How many tests were downloaded</source>
        <translation>Nombre d&apos;essais téléchargés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop and close the wizard without taking any data</source>
        <translation>Arrêter et fermer l&apos;assistant sans reprendre de données</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Go back one step</source>
        <translation>Revenir d&apos;une étape</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go on to the next step</source>
        <translation>Passer à l&apos;étape suivante</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Close the wizard and show the downloaded tests</source>
        <translation>Fermer l&apos;assistant et afficher les essais téléchargés</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>The serial port the cable is connected to</source>
        <translation>Le port série auquel le câble est relié</translation>
    </message>
    <message>
        <source>USB port</source>
        <translation>Port USB</translation>
    </message>
    <message>
        <source>The port of the meter&apos;s USB interface</source>
        <translation>Le port de l&apos;interface USB du testeur</translation>
    </message>
    <message>
        <source>Bluetooth port</source>
        <translation>Port Bluetooth</translation>
    </message>
    <message>
        <source>The port of the meter&apos;s Bluetooth interface</source>
        <translation>Le port de l&apos;interface Bluetooth du testeur</translation>
    </message>
    <message>
        <source>Dongle port</source>
        <translation>Port de la clé radio</translation>
    </message>
    <message>
        <source>The port of the USB radio dongle</source>
        <translation>Le port de la clé radio USB</translation>
    </message>
    <message>
        <source>Step (1): Please select communication method:</source>
        <translation>Étape (1)&#xa0;: veuillez choisir le mode de communication&#xa0;:</translation>
    </message>
    <message>
        <source>Requires a Serial Cable</source>
        <translation>Nécessite un câble série</translation>
    </message>
    <message>
        <source>Requires a USB Cable                   (v3 or above)</source>
        <translation>Nécessite un câble USB (v3 ou plus)</translation>
    </message>
    <message>
        <source>Requires a Bluetooth interface     (v3 or above)</source>
        <translation>Nécessite le Bluetooth (v3 ou plus)</translation>
    </message>
    <message>
        <source>Radio link (USB dongle)</source>
        <translation>Radio (clé USB)</translation>
    </message>
    <message>
        <source>Requires the USB radio dongle</source>
        <translation>Nécessite la clé radio USB</translation>
    </message>
    <message>
        <source>Step (2): Please make sure the Suspension Meter is turned ON and within radio range of the PC. Plug the USB radio dongle into the PC.</source>
        <translation>Étape (2)&#xa0;: veuillez vérifier que le testeur de suspension est ALLUMÉ et à portée radio du PC. Branchez la clé radio USB sur le PC.</translation>
    </message>
    <message>
        <source>Step (3): Specify the COM port used by the USB radio dongle:</source>
        <translation>Étape (3)&#xa0;: indiquez le port COM utilisé par la clé radio USB&#xa0;:</translation>
    </message>
    <message>
        <source>Step (4): Enter the serial number of the Suspension Meter:</source>
        <translation>Étape (4)&#xa0;: saisissez le numéro de série du testeur de suspension&#xa0;:</translation>
    </message>
    <message>
        <source>Step (3): Turn on your Ardelo Suspension Meter and select &apos;TRANSFER&apos; by pressing &apos;3&apos; from the keypad. This software will automatically commence download when a connection is detected.</source>
        <extracomment>TRANSFER is the word on the meter&apos;s display; 3 is its key.</extracomment>
        <translation>Étape (3)&#xa0;: allumez votre testeur de suspension Ardelo et choisissez &apos;TRANSFER&apos; en appuyant sur la touche &apos;3&apos;. Le logiciel commence le téléchargement de lui-même dès qu&apos;une connexion est détectée.</translation>
    </message>
    <message>
        <source>Select tests to upload:</source>
        <translation>Choisissez les essais à transférer&#xa0;:</translation>
    </message>
    <message>
        <source>No</source>
        <comment>test number column</comment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Reg.</source>
        <translation>Immat.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Contrôleur</translation>
    </message>
    <message>
        <source>Examiner ID:</source>
        <translation>Identifiant du contrôleur&#xa0;:</translation>
    </message>
    <message>
        <source>Vehicle Reg. No.:</source>
        <translation>Immatriculation&#xa0;:</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Suspension Meter S/N:</source>
        <translation>N° de série du testeur&#xa0;:</translation>
    </message>
    <message>
        <source>Number of tests:</source>
        <translation>Nombre d&apos;essais&#xa0;:</translation>
    </message>
    <message>
        <source>There is no data in the Velkor Suspension Meter.</source>
        <translation>Le testeur de suspension Velkor ne contient aucune donnée.</translation>
    </message>
    <message>
        <source>Download interrupted.</source>
        <translation>Téléchargement interrompu.</translation>
    </message>
    <message>
        <source>Click Finish to keep the tests that arrived, or Next to download the missing tests.</source>
        <translation>Cliquez sur Terminer pour garder les essais reçus, ou sur Suivant pour télécharger les essais manquants.</translation>
    </message>
    <message>
        <source>%1; it is in the archive.</source>
        <extracomment>%1 says that one test arrived before the download broke off.</extracomment>
        <translation>%1&#xa0;; il est dans l&apos;archive.</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>HTML Report</source>
        <translation>Rapport HTML</translation>
    </message>
    <message>
        <source>Open in &amp;browser</source>
        <translation>Ouvrir dans le &amp;navigateur</translation>
    </message>
    <message>
        <source>&amp;Save report as...</source>
        <translation>&amp;Enregistrer le rapport sous...</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Enregistrer le rapport sous</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <extracomment>File dialog filter: keep the pattern in brackets.</extracomment>
        <translation>Page web (*.html)</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Enregistré sous %1</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Test date</source>
        <translation>Date de l&apos;essai</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Vehicle registration</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Examiner ID</source>
        <translation>Identifiant du contrôleur</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Test #</source>
        <translation>Essai n°</translation>
    </message>
    <message>
        <source>Archived tests</source>
        <translation>Essais archivés</translation>
    </message>
    <message>
        <source>&amp;Keep every download and opened data file in the archive</source>
        <translation>&amp;Conserver chaque téléchargement et chaque fichier de données ouvert dans l&apos;archive</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du&#xa0;:</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Au&#xa0;:</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Vehicle &amp;registration:</source>
        <translation>&amp;Immatriculation&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation>C&amp;lient&#xa0;:</translation>
    </message>
    <message>
        <source>E&amp;xaminer ID:</source>
        <translation>Identifiant du &amp;contrôleur&#xa0;:</translation>
    </message>
    <message>
        <source>Test date:</source>
        <translation>Date de l&apos;essai&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open the chosen tests in the main window</source>
        <translation>Ouvrir les essais choisis dans la fenêtre principale</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>Co&amp;mparer</translation>
    </message>
    <message>
        <source>Compare the two chosen tests wheel by wheel</source>
        <translation>Comparer les deux essais choisis roue par roue</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Stop waiting for the archive</source>
        <translation>Cesser d&apos;attendre l&apos;archive</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Ask the archive again</source>
        <translation>Interroger l&apos;archive de nouveau</translation>
    </message>
    <message>
        <source>Archive &amp;settings...</source>
        <translation>&amp;Paramètres de l&apos;archive...</translation>
    </message>
    <message>
        <source>Choose the archive: this PC&apos;s file or a shared server</source>
        <translation>Choisir l&apos;archive&#xa0;: le fichier de ce PC ou un serveur partagé</translation>
    </message>
    <message>
        <source>Tre&amp;nd</source>
        <translation>É&amp;volution</translation>
    </message>
    <message>
        <source>Chart every archived test of the chosen test&apos;s vehicle</source>
        <translation>Tracer tous les essais archivés du véhicule de l&apos;essai choisi</translation>
    </message>
    <message>
        <source>History - %1</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>Historique - %1</translation>
    </message>
    <message numerus="yes">
        <source>History - %1 (unreachable, %n tests in the local spool)</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>
            <numerusform>Historique - %1 (inaccessible, %n essai dans la file d&apos;attente locale)</numerusform>
            <numerusform>Historique - %1 (inaccessible, %n essais dans la file d&apos;attente locale)</numerusform>
        </translation>
    </message>
    <message>
        <source>History - %1 (unreachable)</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>Historique - %1 (inaccessible)</translation>
    </message>
    <message numerus="yes">
        <source>History - %1 (%n tests in the local spool)</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>
            <numerusform>Historique - %1 (%n essai dans la file d&apos;attente locale)</numerusform>
            <numerusform>Historique - %1 (%n essais dans la file d&apos;attente locale)</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped waiting for the archive.</source>
        <translation>Attente de l&apos;archive abandonnée.</translation>
    </message>
    <message>
        <source>Searching the archive...</source>
        <translation>Recherche dans l&apos;archive...</translation>
    </message>
    <message numerus="yes">
        <source>
%n tests wait in the local spool until it can be written.</source>
        <translation>
            <numerusform>
%n essai attend dans la file d&apos;attente locale qu&apos;elle puisse être écrite.</numerusform>
            <numerusform>
%n essais attendent dans la file d&apos;attente locale qu&apos;elle puisse être écrite.</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged in the archive: this test cannot be opened.</source>
        <translation>Endommagé dans l&apos;archive&#xa0;: cet essai ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>No archived test matches.</source>
        <translation>Aucun essai archivé ne correspond.</translation>
    </message>
    <message numerus="yes">
        <source>The newest %n matching tests.</source>
        <translation>
            <numerusform>Le %n essai correspondant le plus récent.</numerusform>
            <numerusform>Les %n essais correspondants les plus récents.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests.</source>
        <translation>
            <numerusform>%n essai.</numerusform>
            <numerusform>%n essais.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n of them damaged in the archive (shown in red); they cannot be opened.</source>
        <translation>
            <numerusform> %n d&apos;entre eux endommagé dans l&apos;archive (en rouge)&#xa0;; il ne peut pas être ouvert.</numerusform>
            <numerusform> %n d&apos;entre eux endommagés dans l&apos;archive (en rouge)&#xa0;; ils ne peuvent pas être ouverts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n more wait in the local spool until the archive can be written.</source>
        <translation>
            <numerusform> %n autre attend dans la file d&apos;attente locale que l&apos;archive puisse être écrite.</numerusform>
            <numerusform> %n autres attendent dans la file d&apos;attente locale que l&apos;archive puisse être écrite.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the chosen tests...</source>
        <translation>Lecture des essais choisis...</translation>
    </message>
    <message>
        <source>The chosen tests are no longer in the archive.</source>
        <translation>Les essais choisis ne sont plus dans l&apos;archive.</translation>
    </message>
    <message>
        <source>Reading the archive...</source>
        <translation>Lecture de l&apos;archive...</translation>
    </message>
</context>
<context>
    <name>THtmlReport</name>
    <message>
        <source>en</source>
        <comment>language code</comment>
        <extracomment>The language code of this translation (de, fr), which the HTML report names.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>%1 Wheel: %2</source>
        <extracomment>The picture&apos;s text: %1 is a wheel position such as Front Left, %2 its rating word.</extracomment>
        <translation>Roue %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Performance: %1</source>
        <extracomment>%1 is the wheel&apos;s rating word.</extracomment>
        <translation>Résultat&#xa0;: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>A wheel not tested.</extracomment>
        <translation>n. d.</translation>
    </message>
    <message>
        <source>Suspension Test</source>
        <translation>Essai de suspension</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>N° de série&#xa0;:</translation>
    </message>
    <message>
        <source>Download Date:</source>
        <translation>Date du téléchargement&#xa0;:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Micrologiciel&#xa0;:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Test Date/Time:</source>
        <translation>Date/heure de l&apos;essai&#xa0;:</translation>
    </message>
    <message>
        <source>Examiner ID:</source>
        <translation>Identifiant du contrôleur&#xa0;:</translation>
    </message>
    <message>
        <source>Customer Name:</source>
        <translation>Nom du client&#xa0;:</translation>
    </message>
    <message>
        <source>Vehicle Rego:</source>
        <translation>Immatriculation&#xa0;:</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roue</translation>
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
        <source>Suspension Rating</source>
        <translation>Évaluation de la suspension</translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <translation>Roue %1</translation>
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
    <message>
        <source>Velkor Dampr Data File (*.dpr)|*dpr|All files (*.*)|*.*</source>
        <extracomment>File dialog filter: translate the names only, keep every &apos;|&apos; and pattern.</extracomment>
        <translation>Fichier de données Velkor Dampr (*.dpr)|*dpr|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Velkor Dampr Datafile (*.dpr)|*dpr|All files (*.*)|*.*</source>
        <extracomment>File dialog filter: translate the names only, keep every &apos;|&apos; and pattern.</extracomment>
        <translation>Fichier de données Velkor Dampr (*.dpr)|*dpr|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Tab-separated file (*.XLS)|*.XLS|Tab-separated file (*.CSV)|*.CSV|Excel workbook (*.xlsx)|*.xlsx</source>
        <extracomment>File dialog filter: translate the names only, keep every &apos;|&apos; and pattern.</extracomment>
        <translation>Fichier séparé par tabulations (*.XLS)|*.XLS|Fichier séparé par tabulations (*.CSV)|*.CSV|Classeur Excel (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Report printed to %1</source>
        <translation>Rapport imprimé dans %1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>Remove files not found</source>
        <translation>Retirer les fichiers introuvables</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Export As</source>
        <translation>Exporter sous</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>Test #%1: %2 %3</source>
        <extracomment>%1 is the test&apos;s place in the file, %2 %3 its date and time.</extracomment>
        <translation>Essai n° %1&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>%1 Wheel: no test shown</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Roue %1&#xa0;: aucun essai affiché</translation>
    </message>
    <message>
        <source>%1 Wheel: rating %2</source>
        <extracomment>%1 is a wheel position such as Front Left, %2 the rating word.</extracomment>
        <translation>Roue %1&#xa0;: évaluation %2</translation>
    </message>
    <message>
        <source>Do you want to save the data?</source>
        <translation>Voulez-vous enregistrer les données&#xa0;?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>The window&apos;s title before a file is opened or saved.</extracomment>
        <translation>Vide</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>HTML &amp;Report</source>
        <translation>Page &amp;HTML</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>&amp;Archive settings...</source>
        <translation>Paramètres de l&apos;&amp;archive...</translation>
    </message>
    <message>
        <source>Device Info:</source>
        <translation>Appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Ardelo Suspension Meter</source>
        <translation>Testeur de suspension Ardelo</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Micrologiciel&#xa0;:</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>N° de série&#xa0;:</translation>
    </message>
    <message>
        <source>Last calib:</source>
        <translation>Étalonné&#xa0;:</translation>
    </message>
    <message>
        <source> Summary </source>
        <translation> Résumé </translation>
    </message>
    <message>
        <source>Customer name:</source>
        <translation>Client&#xa0;:</translation>
    </message>
    <message>
        <source>Vehicle Reg.:</source>
        <translation>Immat.&#xa0;:</translation>
    </message>
    <message>
        <source>Examiner ID:</source>
        <translation>Contrôleur&#xa0;:</translation>
    </message>
    <message>
        <source>Test Date/Time:</source>
        <translation>Date/heure de l&apos;essai&#xa0;:</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Téléchargé&#xa0;:</translation>
    </message>
    <message>
        <source>%1 Wheel:</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Roue %1&#xa0;:</translation>
    </message>
    <message>
        <source>Double-click or press Enter to open the graph large</source>
        <translation>Double-cliquez ou appuyez sur Entrée pour ouvrir le graphique en grand</translation>
    </message>
    <message>
        <source>&amp;Copy Graph</source>
        <translation>&amp;Copier le graphique</translation>
    </message>
    <message>
        <source>Tests:</source>
        <translation>Essais&#xa0;:</translation>
    </message>
    <message>
        <source>Test No.</source>
        <translation>Essai n°</translation>
    </message>
    <message>
        <source>Vehicle Reg.</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation>Contrôleur</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Test Date/Time</source>
        <translation>Date/heure de l&apos;essai</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download tests from the meter</source>
        <translation>Télécharger les essais depuis le testeur</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open a data file; its arrow lists the files opened or saved last</source>
        <translation>Ouvrir un fichier de données&#xa0;; sa flèche liste les derniers fichiers ouverts ou enregistrés</translation>
    </message>
    <message>
        <source>Save the data in a data file</source>
        <translation>Enregistrer les données dans un fichier de données</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export the data for a spreadsheet</source>
        <translation>Exporter les données pour un tableur</translation>
    </message>
    <message>
        <source>HTML Report</source>
        <translation>Rapport HTML</translation>
    </message>
    <message>
        <source>Show the HTML report of the selected test</source>
        <translation>Afficher le rapport HTML de l&apos;essai choisi</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print a report of a range of tests, on paper or into a PDF file</source>
        <translation>Imprimer un rapport d&apos;une série d&apos;essais, sur papier ou dans un fichier PDF</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Find archived tests by vehicle, customer, examiner or date, and compare two</source>
        <translation>Trouver des essais archivés par véhicule, client, contrôleur ou date, et en comparer deux</translation>
    </message>
    <message>
        <source>Velkor</source>
        <translation>Velkor</translation>
    </message>
    <message>
        <source>The maker&apos;s logo</source>
        <translation>Le logo du fabricant</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Firmware version of the meter</source>
        <translation>Version du micrologiciel du testeur</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Serial number of the meter</source>
        <translation>Numéro de série du testeur</translation>
    </message>
    <message>
        <source>Last calib</source>
        <translation>Dernier étalonnage</translation>
    </message>
    <message>
        <source>Date the meter was last calibrated</source>
        <translation>Date du dernier étalonnage du testeur</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Customer of the selected test</source>
        <translation>Client de l&apos;essai choisi</translation>
    </message>
    <message>
        <source>Registration of the vehicle tested</source>
        <translation>Immatriculation du véhicule testé</translation>
    </message>
    <message>
        <source>Examiner ID</source>
        <translation>Identifiant du contrôleur</translation>
    </message>
    <message>
        <source>Examiner who made the selected test</source>
        <translation>Contrôleur qui a fait l&apos;essai choisi</translation>
    </message>
    <message>
        <source>When the selected test was made</source>
        <translation>Date de l&apos;essai choisi</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>When the tests were downloaded from the meter</source>
        <translation>Date du téléchargement des essais depuis le testeur</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>The tests of the data; the selected one is shown above</source>
        <translation>Les essais des données&#xa0;; celui choisi est affiché au-dessus</translation>
    </message>
    <message>
        <source>Test choice</source>
        <translation>Choix de l&apos;essai</translation>
    </message>
    <message>
        <source>The tests of the data by number and date</source>
        <translation>Les essais des données par numéro et date</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Summary note: failed and doubtful shock absorbers and axles whose ratings differ</source>
        <translation>Remarque de synthèse&#xa0;: amortisseurs défaillants ou douteux et essieux aux évaluations différentes</translation>
    </message>
    <message>
        <source>%1 Wheel rating</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Évaluation roue %1</translation>
    </message>
    <message>
        <source>%1 Wheel graph</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Graphique roue %1</translation>
    </message>
</context>
<context>
    <name>TMeterPorts</name>
    <message>
        <source> - DETECTED PORTS - </source>
        <extracomment>A heading in the port list, above the ports found on this computer.</extracomment>
        <translation> - PORTS DÉTECTÉS - </translation>
    </message>
    <message>
        <source>No ports detected</source>
        <translation>Aucun port détecté</translation>
    </message>
    <message>
        <source> - ALL PORTS - </source>
        <extracomment>A heading in the port list, above every port name the program knows.</extracomment>
        <translation> - TOUS LES PORTS - </translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Échec inconnu</translation>
    </message>
    <message>
        <source>Failed to open serial port &quot;%1&quot;. The specified serial port is either invalid, or it is already in use by another application.</source>
        <extracomment>%1 is the port as chosen in the list, such as COM1 or /dev/ttyUSB0.</extracomment>
        <translation>Impossible d&apos;ouvrir le port série «&#xa0;%1&#xa0;». Ce port série n&apos;est pas valide ou il est déjà utilisé par une autre application.</translation>
    </message>
</context>
<context>
    <name>TMeterProtocol</name>
    <message>
        <source>Downloading Test #%1:</source>
        <extracomment>%1 is the number of the test in the meter&apos;s list.</extracomment>
        <translation>Téléchargement de l&apos;essai n° %1&#xa0;:</translation>
    </message>
    <message>
        <source>Downloading (%1 of %2) ...</source>
        <extracomment>%1 is the number of the test being downloaded, %2 how many are downloaded.</extracomment>
        <translation>Téléchargement (%1 sur %2)...</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How much of the download has arrived; %1 is a number from 0 to 100.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Status: Connecting...</source>
        <translation>État&#xa0;: connexion...</translation>
    </message>
    <message>
        <source>Status: Downloading...</source>
        <translation>État&#xa0;: téléchargement...</translation>
    </message>
    <message>
        <source>Download Completed. Disconnecting now...</source>
        <translation>Téléchargement terminé. Déconnexion...</translation>
    </message>
    <message>
        <source>Invalid data received from the Suspension Tester device.
This is possibly the result of serial communication transfer error, please check the cable and try again.
Error Code: %1</source>
        <extracomment>%1 is a code such as 0x223 that tells the developers where the data went wrong.</extracomment>
        <translation>Données non valides reçues du testeur de suspension.
C&apos;est peut-être le résultat d&apos;une erreur de transmission série&#xa0;; veuillez vérifier le câble et réessayer.
Code d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>
Data Received: %1</source>
        <extracomment>%1 is the line the meter sent, as it sent it.</extracomment>
        <translation>
Données reçues&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TPdfDocumentInfo</name>
    <message>
        <source>Suspension test report</source>
        <translation>Rapport d&apos;essai de suspension</translation>
    </message>
    <message>
        <source>Suspension test report of %1</source>
        <extracomment>The PDF&apos;s subject; %1 lists the vehicles&apos; registrations.</extracomment>
        <translation>Rapport d&apos;essai de suspension de %1</translation>
    </message>
    <message>
        <source>Suspension test report (%1)</source>
        <extracomment>The PDF&apos;s subject; %1 lists the tests&apos; dates.</extracomment>
        <translation>Rapport d&apos;essai de suspension (%1)</translation>
    </message>
    <message>
        <source>Suspension test report of %1 (%2)</source>
        <extracomment>The PDF&apos;s subject; %1 lists the vehicles&apos; registrations, %2 the tests&apos; dates.</extracomment>
        <translation>Rapport d&apos;essai de suspension de %1 (%2)</translation>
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
    <name>TPrint</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text typed in a page range box.</extracomment>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientation&#xa0;:</translation>
    </message>
    <message>
        <source>There is no printer configured on this computer.</source>
        <translation>Aucune imprimante n&apos;est configurée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <extracomment>File dialog filter: keep the pattern in brackets.</extracomment>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The printer reported an error; the report may be incomplete.</source>
        <translation>L&apos;imprimante a signalé une erreur&#xa0;; le rapport est peut-être incomplet.</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source> Printer </source>
        <translation> Imprimante </translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configurer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Plage d&apos;impression</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Add each vehicle&apos;s &amp;history page (from the archive)</source>
        <translation>Ajouter la page d&apos;&amp;historique de chaque véhicule (depuis l&apos;archive)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TPrintedReport</name>
    <message>
        <source>Page %1</source>
        <extracomment>%1 is the page&apos;s number.</extracomment>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation>N° de série&#xa0;:</translation>
    </message>
    <message>
        <source>Data Downloaded:</source>
        <translation>Données téléchargées&#xa0;:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Micrologiciel&#xa0;:</translation>
    </message>
    <message>
        <source>Calibration date:</source>
        <translation>Date d&apos;étalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Étalonnage prévu&#xa0;:</translation>
    </message>
    <message>
        <source>Test date/time:</source>
        <translation>Date/heure de l&apos;essai&#xa0;:</translation>
    </message>
    <message>
        <source>Examiner ID:</source>
        <translation>Identifiant du contrôleur&#xa0;:</translation>
    </message>
    <message>
        <source>Customer Name:</source>
        <translation>Nom du client&#xa0;:</translation>
    </message>
    <message>
        <source>Vehicle Registration:</source>
        <translation>Immatriculation&#xa0;:</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roue</translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Roue %1</translation>
    </message>
    <message>
        <source>Damping Ratio</source>
        <translation>Taux d&apos;amortissement</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n. d.</translation>
    </message>
    <message>
        <source>Rating Value</source>
        <translation>Valeur d&apos;évaluation</translation>
    </message>
    <message>
        <source>Suspension Rating</source>
        <translation>Évaluation de la suspension</translation>
    </message>
    <message>
        <source>History of %1</source>
        <extracomment>%1 is the vehicle&apos;s registration.</extracomment>
        <translation>Historique de %1</translation>
    </message>
    <message>
        <source>The printer could not be started, so nothing was printed. Check that the printer is available and try again.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée, rien n&apos;a donc été imprimé. Vérifiez que l&apos;imprimante est disponible et réessayez.</translation>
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
    <name>TRatingTrend</name>
    <message>
        <source>better</source>
        <extracomment>A wheel&apos;s verdict from one test to the next.</extracomment>
        <translation>meilleur</translation>
    </message>
    <message>
        <source>worse</source>
        <extracomment>A wheel&apos;s verdict from one test to the next.</extracomment>
        <translation>pire</translation>
    </message>
    <message>
        <source>no change</source>
        <extracomment>A wheel&apos;s verdict from one test to the next.</extracomment>
        <translation>sans changement</translation>
    </message>
    <message>
        <source>changed</source>
        <extracomment>A wheel&apos;s verdict: the rating changed between SOFT and HARD, neither better nor worse.</extracomment>
        <translation>changé</translation>
    </message>
    <message>
        <source>rating value</source>
        <translation>valeur d&apos;évaluation</translation>
    </message>
    <message>
        <source>damping ratio</source>
        <translation>taux d&apos;amortissement</translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>A change in percentage points; %1 is the number with its sign.</extracomment>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1: rating</source>
        <extracomment>%1 is the verdict (better, worse...), decided by the rating words.</extracomment>
        <translation>%1&#xa0;: évaluation</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>%1 is the verdict (better, worse...), %2 the figure that decided it, %3 its change.</extracomment>
        <translation>%1&#xa0;: %2 %3</translation>
    </message>
</context>
<context>
    <name>TRegistrySettings</name>
    <message>
        <source>The settings file cannot be made readable by you alone, so no port, server or user name is kept in it until this is put right.

%1</source>
        <extracomment>%1 is the file and the system&apos;s reason.</extracomment>
        <translation>Le fichier de paramètres ne peut pas être rendu lisible par vous seul&#xa0;; aucun port, serveur ni nom d&apos;utilisateur n&apos;y est donc conservé tant que ce n&apos;est pas corrigé.

%1</translation>
    </message>
</context>
<context>
    <name>TReportTexts</name>
    <message>
        <source>N/A</source>
        <extracomment>No calibration due date in the data.</extracomment>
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
    <name>TStartPanel</name>
    <message>
        <source>No tests shown yet</source>
        <translation>Aucun essai affiché pour l&apos;instant</translation>
    </message>
    <message>
        <source>Read the tests from the meter, or open a data file (.dpr). A data file can also be dropped on this window.</source>
        <translation>Téléchargez les essais depuis le testeur ou ouvrez un fichier de données (.dpr). Un fichier de données peut aussi être déposé sur cette fenêtre.</translation>
    </message>
    <message>
        <source>Download the tests from the meter...</source>
        <translation>Télécharger les essais depuis le testeur...</translation>
    </message>
    <message>
        <source>Same as the Download button</source>
        <translation>Comme le bouton Télécharger</translation>
    </message>
    <message>
        <source>Open a data file...</source>
        <translation>Ouvrir un fichier de données...</translation>
    </message>
    <message>
        <source>Same as the Open button</source>
        <translation>Comme le bouton Ouvrir</translation>
    </message>
    <message>
        <source>Recent files:</source>
        <translation>Fichiers récents&#xa0;:</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>%1 (introuvable)</translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Where the file written last went</source>
        <translation>Emplacement du dernier fichier écrit</translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation>Ouvrir le &amp;dossier</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Show the folder of the file just written in the file manager</source>
        <translation>Afficher le dossier du fichier qui vient d&apos;être écrit dans le gestionnaire de fichiers</translation>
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
    <name>TTrend</name>
    <message>
        <source>Trend of %1</source>
        <extracomment>%1 is the vehicle&apos;s registration.</extracomment>
        <translation>Évolution de %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: damping ratio (solid) and rating value (dashed) of each wheel over %n archived test(s); each test is shaded in the colour of its rating.</source>
        <extracomment>%1 is the vehicle&apos;s registration.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: taux d&apos;amortissement (trait continu) et valeur d&apos;évaluation (tirets) de chaque roue sur %n essai archivé&#xa0;; chaque essai est teinté de la couleur de son évaluation.</numerusform>
            <numerusform>%1&#xa0;: taux d&apos;amortissement (trait continu) et valeur d&apos;évaluation (tirets) de chaque roue sur %n essais archivés&#xa0;; chaque essai est teinté de la couleur de son évaluation.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Roue %1</translation>
    </message>
    <message>
        <source>%1 Wheel trend</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Évolution roue %1</translation>
    </message>
</context>
<context>
    <name>TVehicleHistory</name>
    <message>
        <source>Reading the archive...</source>
        <translation>Lecture de l&apos;archive...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Trend</source>
        <extracomment>The title of a message about a vehicle&apos;s trend.</extracomment>
        <translation>Évolution</translation>
    </message>
</context>
<context>
    <name>TVehicleTrend</name>
    <message>
        <source>Test date</source>
        <translation>Date de l&apos;essai</translation>
    </message>
    <message>
        <source>Percent (%)</source>
        <translation>Pourcentage (%)</translation>
    </message>
    <message>
        <source>Damping ratio</source>
        <extracomment>A legend entry.</extracomment>
        <translation>Taux d&apos;amortissement</translation>
    </message>
    <message>
        <source>Rating value</source>
        <extracomment>A legend entry.</extracomment>
        <translation>Valeur d&apos;évaluation</translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Roue %1</translation>
    </message>
</context>
<context>
    <name>TWheelChart</name>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation>Roue %1</translation>
    </message>
    <message>
        <source>Suspension Movement</source>
        <translation>Mouvement de la suspension</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>Suspension</source>
        <translation>Suspension</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message>
        <source>Movement (meter units)</source>
        <translation>Mouvement (unités du testeur)</translation>
    </message>
    <message>
        <source>%1 Wheel, rating %2</source>
        <extracomment>%1 is a wheel position such as Front Left, %2 the rating word. Keep &quot;, &quot; after the wheel.</extracomment>
        <translation>Roue %1, évaluation %2</translation>
    </message>
    <message>
        <source>%1 Wheel, rating %2, damping ratio %3</source>
        <extracomment>%1 is a wheel position, %2 the rating word, %3 the damping ratio. Keep &quot;, &quot; after the wheel.</extracomment>
        <translation>Roue %1, évaluation %2, taux d&apos;amortissement %3</translation>
    </message>
    <message>
        <source>%1 Wheel, rating %2, damping ratio %3, rating value %4</source>
        <extracomment>%1 is a wheel position, %2 the rating word, %3 the damping ratio, %4 the rating value. Keep &quot;, &quot; after the wheel.</extracomment>
        <translation>Roue %1, évaluation %2, taux d&apos;amortissement %3, valeur d&apos;évaluation %4</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>A wheel not tested.</extracomment>
        <translation>n. d.</translation>
    </message>
    <message>
        <source>Test time: %1 %2</source>
        <extracomment>%1 %2 are the test&apos;s date and time as the meter sent them.</extracomment>
        <translation>Heure de l&apos;essai&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Damping Ratio: %1</source>
        <translation>Taux d&apos;amortissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rating Value: %1</source>
        <translation>Valeur d&apos;évaluation&#xa0;: %1</translation>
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
    <name>TWheelZoom</name>
    <message>
        <source>%1 Wheel - Test #%2, %3 %4</source>
        <extracomment>%1 is a wheel position such as Front Left, %2 the test&apos;s number, %3 %4 its date and time.</extracomment>
        <translation>Roue %1 - essai n° %2, %3 %4</translation>
    </message>
    <message>
        <source>This wheel was not tested.</source>
        <translation>Cette roue n&apos;a pas été testée.</translation>
    </message>
    <message>
        <source>Point at the curve to read it.</source>
        <translation>Pointez la courbe pour la lire.</translation>
    </message>
    <message>
        <source>Zoom: mouse wheel or +/-   Pan: drag or arrow keys   Whole graph: Home   Cursor: point at the curve or Shift+Left/Right</source>
        <translation>Zoom&#xa0;: molette ou +/-   Déplacer&#xa0;: glisser ou flèches   Graphique entier&#xa0;: Début   Curseur&#xa0;: pointer la courbe ou Maj+Gauche/Droite</translation>
    </message>
    <message>
        <source>&amp;Show the %1 wheel of the same axle</source>
        <extracomment>%1 is a wheel position such as front right, in lower case.</extracomment>
        <translation>&amp;Afficher la roue %1 du même essieu</translation>
    </message>
    <message>
        <source>&amp;Whole graph</source>
        <translation>Graphique &amp;entier</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Export PNG...</source>
        <translation>E&amp;xporter en PNG...</translation>
    </message>
    <message>
        <source>%1 Wheel graph, large: %2</source>
        <extracomment>%1 is a wheel position such as Front Left, %2 what the graph shows.</extracomment>
        <translation>Graphique roue %1, en grand&#xa0;: %2</translation>
    </message>
    <message>
        <source>Mouse wheel or plus and minus zoom, drag or arrow keys pan, Home shows the whole graph, Shift with Left or Right moves the cursor</source>
        <translation>La molette ou plus et moins zooment, glisser ou les flèches déplacent, Début affiche le graphique entier, Maj avec Gauche ou Droite déplace le curseur</translation>
    </message>
    <message>
        <source>Draw the other wheel&apos;s trace dashed on the same axes</source>
        <translation>Tracer la courbe de l&apos;autre roue en tirets sur les mêmes axes</translation>
    </message>
    <message>
        <source>Whole graph</source>
        <translation>Graphique entier</translation>
    </message>
    <message>
        <source>Show the whole trace again</source>
        <translation>Afficher de nouveau toute la courbe</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print the graph as it is shown</source>
        <translation>Imprimer le graphique tel qu&apos;il est affiché</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <source>Write the graph as shown into a PNG image</source>
        <translation>Écrire le graphique tel qu&apos;affiché dans une image PNG</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Cursor reading</source>
        <translation>Lecture du curseur</translation>
    </message>
    <message>
        <source>The time and the wheel&apos;s movement where the cursor stands</source>
        <translation>Le temps et le mouvement de la roue à l&apos;emplacement du curseur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Where the graph was last written</source>
        <translation>Emplacement du dernier enregistrement du graphique</translation>
    </message>
    <message>
        <source>%1 (same axle)</source>
        <extracomment>A legend entry; %1 is a wheel position such as Front Right.</extracomment>
        <translation>%1 (même essieu)</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Time %1 s</source>
        <extracomment>The cursor&apos;s place on the time axis; %1 is in seconds.</extracomment>
        <translation>Temps %1 s</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <extracomment>The cursor&apos;s place on the sample axis.</extracomment>
        <translation>Échantillon %1</translation>
    </message>
    <message>
        <source>%1   Movement %2 (meter units)   sample %3 of %4</source>
        <extracomment>%1 is the time or sample, %2 the movement, %3 the sample&apos;s number, %4 how many there are.</extracomment>
        <translation>%1   Mouvement %2 (unités du testeur)   échantillon %3 sur %4</translation>
    </message>
    <message>
        <source>   %1 %2</source>
        <extracomment>The other wheel&apos;s movement: %1 is its position, %2 the movement.</extracomment>
        <translation>   %1 %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>Export Graph</source>
        <translation>Exporter le graphique</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>File dialog filter: keep the pattern in brackets.</extracomment>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Peaks (minima in the data file)</source>
        <translation>Pics (minima du fichier de données)</translation>
    </message>
    <message>
        <source>Troughs (maxima in the data file)</source>
        <translation>Creux (maxima du fichier de données)</translation>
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

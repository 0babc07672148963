<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CLI</name>
    <message numerus="yes">
        <source>%n tests moved from the local spool into the archive</source>
        <translation>
            <numerusform>%n test moved from the local spool into the archive</numerusform>
            <numerusform>%n tests moved from the local spool into the archive</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n tests into %1</source>
        <extracomment>%1 is the data file&apos;s path</extracomment>
        <translation>
            <numerusform>Exported %n test into %1</numerusform>
            <numerusform>Exported %n tests into %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 S/N %2: %n tests</source>
        <extracomment>%1 is the meter&apos;s product name, %2 its serial number; %n counts the tests it lists</extracomment>
        <translation>
            <numerusform>%1 S/N %2: %n test</numerusform>
            <numerusform>%1 S/N %2: %n tests</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n tests into %1</source>
        <extracomment>%1 is the data file&apos;s path</extracomment>
        <translation>
            <numerusform>Downloaded %n test into %1</numerusform>
            <numerusform>Downloaded %n tests into %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sending interrupted; the unit acknowledged %n bytes</source>
        <translation>
            <numerusform>sending interrupted; the unit acknowledged %n byte</numerusform>
            <numerusform>sending interrupted; the unit acknowledged %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the unit connected again during the send, which was ended; the unit acknowledged %n bytes</source>
        <translation>
            <numerusform>the unit connected again during the send, which was ended; the unit acknowledged %n byte</numerusform>
            <numerusform>the unit connected again during the send, which was ended; the unit acknowledged %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the unit stopped sending (no data for %1 s); %n bytes were kept</source>
        <extracomment>%1 is the silence limit in seconds; %n counts the bytes written</extracomment>
        <translation>
            <numerusform>the unit stopped sending (no data for %1 s); %n byte was kept</numerusform>
            <numerusform>the unit stopped sending (no data for %1 s); %n bytes were kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>receiving interrupted; %n bytes were kept</source>
        <translation>
            <numerusform>receiving interrupted; %n byte was kept</numerusform>
            <numerusform>receiving interrupted; %n bytes were kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There is no test %1 in &quot;%2&quot;; it holds %n test(s).</source>
        <extracomment>%1 is the test number asked for, %2 the data file&apos;s path; %n counts its tests</extracomment>
        <translation>
            <numerusform>There is no test %1 in &quot;%2&quot;; it holds %n test.</numerusform>
            <numerusform>There is no test %1 in &quot;%2&quot;; it holds %n tests.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TArchiveConnectionTest</name>
    <message numerus="yes">
        <source>Connected to PostgreSQL %1. Archive schema %2, %n tests.</source>
        <extracomment>%1 is the server&apos;s version, %2 the archive&apos;s schema version; %n counts its tests</extracomment>
        <translation>
            <numerusform>Connected to PostgreSQL %1. Archive schema %2, %n test.</numerusform>
            <numerusform>Connected to PostgreSQL %1. Archive schema %2, %n tests.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TArchiveSettings</name>
    <message numerus="yes">
        <source>%n tests imported, %1 already there (stopped on request).</source>
        <extracomment>%n tests were added to the archive, %1 were in it before.</extracomment>
        <translation>
            <numerusform>%n test imported, %1 already there (stopped on request).</numerusform>
            <numerusform>%n tests imported, %1 already there (stopped on request).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests imported, %1 already there.</source>
        <translation>
            <numerusform>%n test imported, %1 already there.</numerusform>
            <numerusform>%n tests imported, %1 already there.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAutoArchive</name>
    <message numerus="yes">
        <source>%n tests were still being written to the archive &quot;%1&quot;, which did not answer. They are kept in the local spool and move to the archive when it can be written again.</source>
        <extracomment>%1 names the archive; %n counts the tests</extracomment>
        <translation>
            <numerusform>%n test was still being written to the archive &quot;%1&quot;, which did not answer. They are kept in the local spool and move to the archive when it can be written again.</numerusform>
            <numerusform>%n tests were still being written to the archive &quot;%1&quot;, which did not answer. They are kept in the local spool and move to the archive when it can be written again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests were still being written to the archive &quot;%1&quot;, which did not answer. Not all could be kept in the local spool: %2</source>
        <extracomment>%1 names the archive, %2 gives the spool&apos;s reasons; %n counts the tests</extracomment>
        <translation>
            <numerusform>%n test was still being written to the archive &quot;%1&quot;, which did not answer. Not all could be kept in the local spool: %2</numerusform>
            <numerusform>%n tests were still being written to the archive &quot;%1&quot;, which did not answer. Not all could be kept in the local spool: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDownloadSession</name>
    <message numerus="yes">
        <source>%n test was received before the meter stopped answering</source>
        <translation>
            <numerusform>%n test was received before the meter stopped answering</numerusform>
            <numerusform>%n test was received before the meter stopped answering</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the meter stopped answering</source>
        <translation>
            <numerusform>%n of %1 tests was received before the meter stopped answering</numerusform>
            <numerusform>%n of %1 tests were received before the meter stopped answering</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the radio unit stopped answering</source>
        <translation>
            <numerusform>%n test was received before the radio unit stopped answering</numerusform>
            <numerusform>%n test was received before the radio unit stopped answering</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the radio unit stopped answering</source>
        <translation>
            <numerusform>%n of %1 tests was received before the radio unit stopped answering</numerusform>
            <numerusform>%n of %1 tests were received before the radio unit stopped answering</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the meter sent invalid data</source>
        <translation>
            <numerusform>%n test was received before the meter sent invalid data</numerusform>
            <numerusform>%n test was received before the meter sent invalid data</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the meter sent invalid data</source>
        <translation>
            <numerusform>%n of %1 tests was received before the meter sent invalid data</numerusform>
            <numerusform>%n of %1 tests were received before the meter sent invalid data</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the download was cancelled</source>
        <translation>
            <numerusform>%n test was received before the download was cancelled</numerusform>
            <numerusform>%n test was received before the download was cancelled</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the download was cancelled</source>
        <translation>
            <numerusform>%n of %1 tests was received before the download was cancelled</numerusform>
            <numerusform>%n of %1 tests were received before the download was cancelled</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the line was lost</source>
        <translation>
            <numerusform>%n test was received before the line was lost</numerusform>
            <numerusform>%n test was received before the line was lost</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the line was lost</source>
        <translation>
            <numerusform>%n of %1 tests was received before the line was lost</numerusform>
            <numerusform>%n of %1 tests were received before the line was lost</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDownloadWizard</name>
    <message numerus="yes">
        <source>

%n tests are missing (No. %1).</source>
        <extracomment>%1 is the list of the missing tests&apos; numbers in the meter&apos;s list.</extracomment>
        <translation>
            <numerusform>

%n test is missing (No. %1).</numerusform>
            <numerusform>

%n tests are missing (No. %1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message numerus="yes">
        <source>History - %1 (unreachable, %n tests in the local spool)</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>
            <numerusform>History - %1 (unreachable, %n test in the local spool)</numerusform>
            <numerusform>History - %1 (unreachable, %n tests in the local spool)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>History - %1 (%n tests in the local spool)</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation>
            <numerusform>History - %1 (%n test in the local spool)</numerusform>
            <numerusform>History - %1 (%n tests in the local spool)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
%n tests wait in the local spool until it can be written.</source>
        <translation>
            <numerusform>
%n test waits in the local spool until it can be written.</numerusform>
            <numerusform>
%n tests wait in the local spool until it can be written.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The newest %n matching tests.</source>
        <translation>
            <numerusform>The newest %n matching test.</numerusform>
            <numerusform>The newest %n matching tests.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests.</source>
        <translation>
            <numerusform>%n test.</numerusform>
            <numerusform>%n tests.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n of them damaged in the archive (shown in red); they cannot be opened.</source>
        <translation>
            <numerusform> %n of them damaged in the archive (shown in red); it cannot be opened.</numerusform>
            <numerusform> %n of them damaged in the archive (shown in red); they cannot be opened.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n more wait in the local spool until the archive can be written.</source>
        <translation>
            <numerusform> %n more wait in the local spool until the archive can be written.</numerusform>
            <numerusform> %n more wait in the local spool until the archive can be written.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSummaryNote</name>
    <message numerus="yes">
        <source>%n shock absorber(s) doubtful</source>
        <extracomment>The end of the sentence &quot;There are %n shock absorber(s) failed and %1.&quot; where both occur</extracomment>
        <translation>
            <numerusform>%n shock absorber(s) doubtful</numerusform>
            <numerusform>%n shock absorber(s) doubtful</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n shock absorber(s) failed and %1.</source>
        <extracomment>%1 is the clause &quot;%n shock absorber(s) doubtful&quot;; %n counts the failed ones</extracomment>
        <translation>
            <numerusform>There are %n shock absorber(s) failed and %1.</numerusform>
            <numerusform>There are %n shock absorber(s) failed and %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n shock absorber(s) failed.</source>
        <translation>
            <numerusform>There are %n shock absorber(s) failed.</numerusform>
            <numerusform>There are %n shock absorber(s) failed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n shock absorber(s) doubtful.</source>
        <translation>
            <numerusform>There are %n shock absorber(s) doubtful.</numerusform>
            <numerusform>There are %n shock absorber(s) doubtful.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTrend</name>
    <message numerus="yes">
        <source>%1: damping ratio (solid) and rating value (dashed) of each wheel over %n archived test(s); each test is shaded in the colour of its rating.</source>
        <extracomment>%1 is the vehicle&apos;s registration.</extracomment>
        <translation>
            <numerusform>%1: damping ratio (solid) and rating value (dashed) of each wheel over %n archived test; each test is shaded in the colour of its rating.</numerusform>
            <numerusform>%1: damping ratio (solid) and rating value (dashed) of each wheel over %n archived test(s); each test is shaded in the colour of its rating.</numerusform>
        </translation>
    </message>
</context>
</TS>

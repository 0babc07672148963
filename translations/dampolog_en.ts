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
</TS>

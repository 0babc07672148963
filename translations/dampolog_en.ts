<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QString</name>
    <message>
        <source>PDF file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The .exe file is invalid (non-Microsoft Win32 .exe or error in .exe image).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sharing violation occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name association is incomplete or invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dynamic Data Exchange (DDE) transaction could not be completed because other DDE transactions were being processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified DLL was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © Velkor. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open web site link: %1</source>
        <extracomment>%1 says why, as a sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TArchiveSettings</name>
    <message>
        <source>The password is kept in the desktop&apos;s keyring, never in the settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No secret service (keyring) runs on this desktop: the password can be kept in %1, readable only by you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAMPOLOG_ARCHIVE is set: while it is, this program keeps tests in &quot;%1&quot;, whatever is chosen here.</source>
        <extracomment>DAMPOLOG_ARCHIVE is the name of an environment variable; %1 names an archive.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;This PC only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shared archive on a PostgreSQL server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test &amp;connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import this PC&apos;s tests into the shared archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <comment>network port of the server</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unchanged</source>
        <extracomment>Shown in the empty password field: the password kept before stays.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use SS&amp;L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing the connection to %1...</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is made when the first test is kept there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This PC has no archived tests to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing this PC&apos;s tests into %1...</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n tests imported, %1 already there (stopped on request).</source>
        <extracomment>%n tests were added to the archive, %1 were in it before.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests imported, %1 already there.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The keyring did not keep the password: %1</source>
        <extracomment>%1 is the keyring&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No secret service (keyring) runs on this desktop, so the password cannot be kept there.

Keep it in %1, readable only by you?
(No: it is not kept; the archive then needs PGPASSWORD.)</source>
        <extracomment>%1 is the password file&apos;s path; PGPASSWORD is an environment variable.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password was not kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>usage: dampolog [FILE]
       dampolog --help | --version
</source>
        <extracomment>The option names and FILE stay as they are: they are typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardelo Dampolog, the desktop datalogger of the Ardelo suspension meter.

%1
  FILE       a data file (.dpr) to open at start
  --help     show this text and end
  --version  show the version and end
</source>
        <extracomment>The option names and FILE stay as they are: they are typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dampolog: give one data file at most
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dampolog: unknown option &quot;%1&quot;
%2</source>
        <extracomment>%1 is the option as typed, %2 the usage lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCompare</name>
    <message>
        <source>Before (dashed line): %1 %2   %3   %4   (S/N %5, test #%6)</source>
        <extracomment>%1 %2 the test&apos;s date and time, %3 the registration, %4 the customer, %5 the meter&apos;s serial number, %6 the test&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After (solid line): %1 %2   %3   %4   (S/N %5, test #%6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before %1</source>
        <extracomment>A legend entry; %1 is the test&apos;s date.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After %1</source>
        <extracomment>A legend entry; %1 is the test&apos;s date.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 traces</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, damping %3, value %4</source>
        <extracomment>%1 is a colour, %2 the rating word, %3 the damping ratio, %4 the rating value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, damping %3, value %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, damping %3</source>
        <extracomment>%1 is a colour, %2 the rating word, %3 the damping ratio.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After: &lt;b&gt;&lt;font color=&quot;%1&quot;&gt;%2&lt;/font&gt;&lt;/b&gt;, damping %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Better or worse: by the rating, else by the rating value (the damping ratio where there is none) moving more than %1 points.</source>
        <extracomment>%1 is a number of percentage points.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are two different vehicles: %1 before, %2 after. The changes below compare different shock absorbers.</source>
        <extracomment>%1 and %2 are the two registrations.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 %2)</source>
        <extracomment>%1 is the figure that decided (rating value, damping ratio), %2 its change.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ratings</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel by wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating
before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating
after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping ratio
before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping ratio
after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping ratio
change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating value
before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating value
after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating value
change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDesktopOpen</name>
    <message>
        <source>No program was found on this computer to show the folder. It is %1.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program was found on this computer to show the report page. It is %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDownloadSession</name>
    <message>
        <source>the meter stopped answering (no data for %1 s)</source>
        <extracomment>Completes a sentence such as &quot;the download failed: ...&quot;; %1 is a number of seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meter stopped answering (no data for %1 s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the meter stopped answering</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the meter stopped answering</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the radio unit stopped answering</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the radio unit stopped answering</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the meter sent invalid data</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the meter sent invalid data</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the download was cancelled</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the download was cancelled</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n test was received before the line was lost</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 tests were received before the line was lost</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDownloadWizard</name>
    <message>
        <source>Download Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a communication method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick at least one test to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a valid serial port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the serial number of the Suspension Meter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calling the Suspension Meter with serial number %1 over the radio. Check that the meter is turned ON and within range of the dongle, and that its serial number is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are still stuck on this screen after Step (3), try switching the Suspension Meter off and on again, and check that you have selected the correct serial port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Waiting for connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Calling meter %1... (%2 s left)</source>
        <extracomment>%1 is the meter&apos;s serial number, %2 the seconds the call may still take.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meter was not found on %1. Reconnect it, then press Next again.</source>
        <extracomment>%1 is the port, such as COM1 or /dev/ttyUSB0.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The Suspension Meter with serial number %1 did not answer. Check that it is turned ON and within range of the dongle, and that its serial number is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 says how many tests arrived before the download broke off.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; they are in the archive.</source>
        <extracomment>%1 says how many tests arrived before the download broke off.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>

%n tests are missing (No. %1).</source>
        <extracomment>%1 is the list of the missing tests&apos; numbers in the meter&apos;s list.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> The meter&apos;s firmware offers no test selection: all its tests are downloaded again, and those already here are skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (1): Please connect the Ardelo Suspension Meter to your computer at RS232 port using the supplied serial cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (2): Select the serial &amp;port you have connected the serial cable to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then click Next to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (2): Please make sure your Suspension Meter is turned ON. Connect the device to the PC via the supplied USB cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (3): Specify the COM port used by the USB interface on your computer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (2): Please make sure the Suspension Meter is turned ON. Pair your PC with the Suspension Meter via the PC&apos;s Bluetooth interface. The bluetooth passkey (PIN) for the suspension meter is 7351.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (3): Specify the COM port used by the Bluetooth interface on your computer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download over a serial cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Connection</source>
        <extracomment>The blanks line the version up with the one below it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download over a USB cable (meter v3 or above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download over Bluetooth (meter v3 or above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download over the radio link through the USB dongle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number of the meter to reach by radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests on the meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick the tests to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick or clear every test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examiner ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examiner of the test being downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Reg. No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle of the test being downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much of the selected tests has arrived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspension Meter S/N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number of the meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many tests were downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and close the wizard without taking any data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back one step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on to the next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the wizard and show the downloaded tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial port the cable is connected to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port of the meter&apos;s USB interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port of the meter&apos;s Bluetooth interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dongle port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port of the USB radio dongle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (1): Please select communication method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires a Serial Cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires a USB Cable                   (v3 or above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires a Bluetooth interface     (v3 or above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio link (USB dongle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires the USB radio dongle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (2): Please make sure the Suspension Meter is turned ON and within radio range of the PC. Plug the USB radio dongle into the PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (3): Specify the COM port used by the USB radio dongle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (4): Enter the serial number of the Suspension Meter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (3): Turn on your Ardelo Suspension Meter and select &apos;TRANSFER&apos; by pressing &apos;3&apos; from the keypad. This software will automatically commence download when a connection is detected.</source>
        <extracomment>TRANSFER is the word on the meter&apos;s display; 3 is its key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select tests to upload:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <comment>test number column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examiner ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Reg. No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspension Meter S/N:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of tests:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no data in the Velkor Suspension Meter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Finish to keep the tests that arrived, or Next to download the missing tests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; it is in the archive.</source>
        <extracomment>%1 says that one test arrived before the download broke off.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>HTML Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in &amp;browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save report as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <extracomment>File dialog filter: keep the pattern in brackets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle registration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examiner ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep every download and opened data file in the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle &amp;registration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ustomer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xaminer ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the chosen tests in the main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the two chosen tests wheel by wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop waiting for the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the archive again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive &amp;settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the archive: this PC&apos;s file or a shared server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tre&amp;nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart every archived test of the chosen test&apos;s vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History - %1</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>History - %1 (unreachable, %n tests in the local spool)</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>History - %1 (unreachable)</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>History - %1 (%n tests in the local spool)</source>
        <extracomment>%1 names the archive.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped waiting for the archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching the archive...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>
%n tests wait in the local spool until it can be written.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged in the archive: this test cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No archived test matches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The newest %n matching tests.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n of them damaged in the archive (shown in red); they cannot be opened.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n more wait in the local spool until the archive can be written.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the chosen tests...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen tests are no longer in the archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the archive...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THtmlReport</name>
    <message>
        <source>en</source>
        <comment>language code</comment>
        <extracomment>The language code of this translation (de, fr), which the HTML report names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel: %2</source>
        <extracomment>The picture&apos;s text: %1 is a wheel position such as Front Left, %2 its rating word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance: %1</source>
        <extracomment>%1 is the wheel&apos;s rating word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>A wheel not tested.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspension Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Date/Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examiner ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Rego:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspension Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velkor Dampr Datafile (*.dpr)|*dpr|All files (*.*)|*.*</source>
        <extracomment>File dialog filter: translate the names only, keep every &apos;|&apos; and pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab-separated file (*.XLS)|*.XLS|Tab-separated file (*.CSV)|*.CSV|Excel workbook (*.xlsx)|*.xlsx</source>
        <extracomment>File dialog filter: translate the names only, keep every &apos;|&apos; and pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report printed to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove files not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test #%1: %2 %3</source>
        <extracomment>%1 is the test&apos;s place in the file, %2 %3 its date and time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel: no test shown</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel: rating %2</source>
        <extracomment>%1 is a wheel position such as Front Left, %2 the rating word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <extracomment>The window&apos;s title before a file is opened or saved.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML &amp;Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Archive settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardelo Suspension Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calib:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Summary </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Reg.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examiner ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Date/Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel:</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click or press Enter to open the graph large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Reg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download tests from the meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a data file; its arrow lists the files opened or saved last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the data in a data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the data for a spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the HTML report of the selected test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print a report of a range of tests, on paper or into a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find archived tests by vehicle, customer, examiner or date, and compare two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velkor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maker&apos;s logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version of the meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number of the meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last calib</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date the meter was last calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer of the selected test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration of the vehicle tested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examiner ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examiner who made the selected test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the selected test was made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the tests were downloaded from the meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tests of the data; the selected one is shown above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tests of the data by number and date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary note: failed and doubtful shock absorbers and axles whose ratings differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel rating</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel graph</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeterPorts</name>
    <message>
        <source> - DETECTED PORTS - </source>
        <extracomment>A heading in the port list, above the ports found on this computer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ports detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - ALL PORTS - </source>
        <extracomment>A heading in the port list, above every port name the program knows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open serial port &quot;%1&quot;. The specified serial port is either invalid, or it is already in use by another application.</source>
        <extracomment>%1 is the port as chosen in the list, such as COM1 or /dev/ttyUSB0.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeterProtocol</name>
    <message>
        <source>Invalid data received from the Suspension Tester device.<byte value="xd"/>
This is possibly the result of serial communication transfer error, please check the cable and try again.<byte value="xd"/>
Error Code: %1</source>
        <extracomment>%1 is a code such as 0x223 that tells the developers where the data went wrong.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Data Received: %1</source>
        <extracomment>%1 is the line the meter sent, as it sent it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading Test #%1:</source>
        <extracomment>%1 is the number of the test in the meter&apos;s list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading (%1 of %2) ...</source>
        <extracomment>%1 is the number of the test being downloaded, %2 how many are downloaded.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>How much of the download has arrived; %1 is a number from 0 to 100.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed. Disconnecting now...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPdfDocumentInfo</name>
    <message>
        <source>Suspension test report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspension test report of %1</source>
        <extracomment>The PDF&apos;s subject; %1 lists the vehicles&apos; registrations.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspension test report (%1)</source>
        <extracomment>The PDF&apos;s subject; %1 lists the tests&apos; dates.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspension test report of %1 (%2)</source>
        <extracomment>The PDF&apos;s subject; %1 lists the vehicles&apos; registrations, %2 the tests&apos; dates.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrint</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is the text typed in a page range box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer configured on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <extracomment>File dialog filter: keep the pattern in brackets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer reported an error; the report may be incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrint::QString</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Printer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add each vehicle&apos;s &amp;history page (from the archive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrintedReport</name>
    <message>
        <source>Page %1</source>
        <extracomment>%1 is the page&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Downloaded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test date/time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examiner ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Registration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspension Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History of %1</source>
        <extracomment>%1 is the vehicle&apos;s registration.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started, so nothing was printed. Check that the printer is available and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRatingTrend</name>
    <message>
        <source>better</source>
        <extracomment>A wheel&apos;s verdict from one test to the next.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>worse</source>
        <extracomment>A wheel&apos;s verdict from one test to the next.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no change</source>
        <extracomment>A wheel&apos;s verdict from one test to the next.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed</source>
        <extracomment>A wheel&apos;s verdict: the rating changed between SOFT and HARD, neither better nor worse.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rating value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damping ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points</source>
        <extracomment>A change in percentage points; %1 is the number with its sign.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: rating</source>
        <extracomment>%1 is the verdict (better, worse...), decided by the rating words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>%1 is the verdict (better, worse...), %2 the figure that decided it, %3 its change.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRegistrySettings</name>
    <message>
        <source>The settings file cannot be made readable by you alone, so no port, server or user name is kept in it until this is put right.

%1</source>
        <extracomment>%1 is the file and the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportTexts</name>
    <message>
        <source>N/A</source>
        <extracomment>No calibration due date in the data.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStartPanel</name>
    <message>
        <source>No tests shown yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the tests from the meter, or open a data file (.dpr). A data file can also be dropped on this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the tests from the meter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as the Download button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a data file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as the Open button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the file written last went</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the folder of the file just written in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTrend</name>
    <message>
        <source>Trend of %1</source>
        <extracomment>%1 is the vehicle&apos;s registration.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: damping ratio (solid) and rating value (dashed) of each wheel over %n archived test(s); each test is shaded in the colour of its rating.</source>
        <extracomment>%1 is the vehicle&apos;s registration.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel trend</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVehicleHistory</name>
    <message>
        <source>Reading the archive...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend</source>
        <extracomment>The title of a message about a vehicle&apos;s trend.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVehicleTrend</name>
    <message>
        <source>Test date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping ratio</source>
        <extracomment>A legend entry.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating value</source>
        <extracomment>A legend entry.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWheelChart</name>
    <message>
        <source>%1 Wheel</source>
        <extracomment>%1 is a wheel position such as Front Left.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspension Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement (meter units)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel, rating %2</source>
        <extracomment>%1 is a wheel position such as Front Left, %2 the rating word. Keep &quot;, &quot; after the wheel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel, rating %2, damping ratio %3</source>
        <extracomment>%1 is a wheel position, %2 the rating word, %3 the damping ratio. Keep &quot;, &quot; after the wheel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel, rating %2, damping ratio %3, rating value %4</source>
        <extracomment>%1 is a wheel position, %2 the rating word, %3 the damping ratio, %4 the rating value. Keep &quot;, &quot; after the wheel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>A wheel not tested.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test time: %1 %2</source>
        <extracomment>%1 %2 are the test&apos;s date and time as the meter sent them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping Ratio: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating Value: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWheelZoom</name>
    <message>
        <source>%1 Wheel - Test #%2, %3 %4</source>
        <extracomment>%1 is a wheel position such as Front Left, %2 the test&apos;s number, %3 %4 its date and time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This wheel was not tested.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point at the curve to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom: mouse wheel or +/-   Pan: drag or arrow keys   Whole graph: Home   Cursor: point at the curve or Shift+Left/Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show the %1 wheel of the same axle</source>
        <extracomment>%1 is a wheel position such as front right, in lower case.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export PNG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Wheel graph, large: %2</source>
        <extracomment>%1 is a wheel position such as Front Left, %2 what the graph shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse wheel or plus and minus zoom, drag or arrow keys pan, Home shows the whole graph, Shift with Left or Right moves the cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the other wheel&apos;s trace dashed on the same axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole trace again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the graph as it is shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the graph as shown into a PNG image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time and the wheel&apos;s movement where the cursor stands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the graph was last written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (same axle)</source>
        <extracomment>A legend entry; %1 is a wheel position such as Front Right.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time %1 s</source>
        <extracomment>The cursor&apos;s place on the time axis; %1 is in seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample %1</source>
        <extracomment>The cursor&apos;s place on the sample axis.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   Movement %2 (meter units)   sample %3 of %4</source>
        <extracomment>%1 is the time or sample, %2 the movement, %3 the sample&apos;s number, %4 how many there are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   %1 %2</source>
        <extracomment>The other wheel&apos;s movement: %1 is its position, %2 the movement.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>File dialog filter: keep the pattern in brackets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peaks (minima in the data file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troughs (maxima in the data file)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

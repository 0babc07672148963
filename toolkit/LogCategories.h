#pragma once
// One logging category per subsystem, so that a problem in the field can be traced without a
// debugger. Warnings are always on; debug lines are off until switched on, for example:
//   QT_LOGGING_RULES="dampolog.rf.debug=true;dampolog.download.debug=true" dampolog
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcComm)     // dampolog.comm: serial lines opened, closed, lost
Q_DECLARE_LOGGING_CATEGORY(lcRf)       // dampolog.rf: dongle packets, connects, resends
Q_DECLARE_LOGGING_CATEGORY(lcDownload) // dampolog.download: each exchange and how it ended
Q_DECLARE_LOGGING_CATEGORY(lcArchive)  // dampolog.archive: imports, the spool, the writer

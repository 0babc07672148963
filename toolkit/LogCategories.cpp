/*
 * Defines the four categories, each showing only warnings and above by default.
 */
#include "LogCategories.h"

Q_LOGGING_CATEGORY(lcComm, "dampolog.comm", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRf, "dampolog.rf", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDownload, "dampolog.download", QtWarningMsg)
Q_LOGGING_CATEGORY(lcArchive, "dampolog.archive", QtWarningMsg)

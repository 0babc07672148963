#pragma once
// Reading a data file for a command: the program's own message on stderr and the exit status.
#include "CliCommand.h"
#include "Damprtest.h"

namespace cli {

// esSuccess, esReadBase + the load status, or esReadNotInteger.
int ReadDataFile(const QString& Path, TDAMPRTEST& DataSet);

} // namespace cli

// dampolog-cli convert: reads a data file and writes it again with the program's writer (the
// export is the same operation).
#include "CliDataFile.h"

namespace {

int RunConvert(const QStringList& Arguments);

DAMPOLOG_CLI_COMMAND(ConvertCommand, "convert", "convert IN OUT", RunConvert)

int RunConvert(const QStringList& Arguments)
{
  for (const QString& arg : Arguments)
    if (arg.startsWith("--"))
      return cli::UsageError(ConvertCommand, "unknown option \"" + arg + "\"");
  if (Arguments.size() != 2)
    return cli::UsageError(ConvertCommand, "convert takes an input and an output file");
  TDAMPRTEST dataSet;
  if (const int status = cli::ReadDataFile(Arguments[0], dataSet); status != cli::esSuccess)
    return status;
  if (!dataSet.SaveToFile(Arguments[1])) {
    cli::Err() << WriteFailureMessage(Arguments[1]) << Qt::endl;
    return cli::esWriteFailed;
  }
  return cli::esSuccess;
}

} // namespace

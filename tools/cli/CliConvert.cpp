// dampolog-cli convert and export: read a data file and write it again. Convert always writes the
// data file; export writes what the main window's Export writes for OUT's extension (a workbook
// for .xlsx, the data file text otherwise).
#include "CliDataFile.h"
#include "WorkbookExport.h"

namespace {

int RunConvert(const QStringList& Arguments);
int RunExport(const QStringList& Arguments);

DAMPOLOG_CLI_COMMAND(ConvertCommand, "convert", "convert IN OUT", RunConvert)
DAMPOLOG_CLI_COMMAND(ExportCommand, "export", "export IN OUT", RunExport)

int Rewrite(const cli::TCommand& Command, const QStringList& Arguments,
            bool (*Write)(TDAMPRTEST&, const QString&))
{
  for (const QString& arg : Arguments)
    if (arg.startsWith("-") && arg != "-")
      return cli::UsageError(Command, cli::UnknownOptionText(arg));
  if (Arguments.size() != 2)
    //: %1 is the command, "convert" or "export"
    return cli::UsageError(
        Command,
        TCli::tr("%1 takes an input and an output file").arg(QString::fromLatin1(Command.Name)));
  TDAMPRTEST dataSet;
  if (const int status = cli::ReadDataFile(Arguments[0], dataSet); status != cli::esSuccess)
    return status;
  if (!Write(dataSet, Arguments[1])) {
    cli::Err() << WriteFailureMessage(Arguments[1]) << Qt::endl;
    return cli::esWriteFailed;
  }
  return cli::esSuccess;
}

int RunConvert(const QStringList& Arguments)
{
  return Rewrite(ConvertCommand, Arguments,
                 [](TDAMPRTEST& DataSet, const QString& Path) { return DataSet.SaveToFile(Path); });
}

int RunExport(const QStringList& Arguments)
{
  return Rewrite(ExportCommand, Arguments, ExportDataSet);
}

} // namespace

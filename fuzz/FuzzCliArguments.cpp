// dampolog-cli's argument reading on arbitrary arguments (one a line): the radio options as the
// download and radio commands parse them, the rows of --tests, a unit's serial number and the
// archive IDs. Checks that a refusal says why, that what is accepted lies within its range, and
// that no row list, however long, costs more than the rows of a test list.
#include "CliArguments.h"
#include "FuzzCheck.h"

#include <QCommandLineParser>
#include <cstdint>

namespace {

[[noreturn]] void Fail(const char* What)
{
  FuzzFail("fuzz_cli_arguments", What);
}

void CheckRows(const QString& Text)
{
  QSet<int> rows;
  if (!cli::ParseRows(Text, rows))
    return;
  if (rows.isEmpty() || rows.size() > cli::MaxRow)
    Fail("an accepted row list without rows or with too many");
  for (const int row : rows)
    if (row < 1 || row > cli::MaxRow)
      Fail("an accepted row outside the test list");
}

void CheckSerial(const QString& Text)
{
  quint32 serial = 0;
  if (!cli::ParseUnitSerial(Text, serial))
    return;
  quint32 again = 0;
  if (!cli::ParseUnitSerial(QString::number(serial), again) || again != serial)
    Fail("a serial number does not read back as itself");
}

void CheckIds(const QString& Text)
{
  QList<qint64> ids;
  const QStringList parts = Text.split(u',');
  if (!cli::ParseIds(parts, ids))
    return;
  if (ids.size() != parts.size())
    Fail("an ID list accepted with a part left out");
  for (const qint64 id : ids)
    if (id <= 0)
      Fail("an archive ID below 1 accepted");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
  QCommandLineParser parser;
  const QCommandLineOption tests("tests", "", "LIST");
  const QCommandLineOption unit("unit", "", "SERIAL");
  const QCommandLineOption id("id", "", "IDS");
  parser.addOptions({tests, unit, id});
  cli::TRadioOptions::AddTo(parser);
  if (!parser.parse(QStringList{"dampolog-cli"} + text.split(u'\n'))) {
    if (parser.errorText().isEmpty())
      Fail("a refused command line without a reason");
    return 0;
  }
  cli::TRadioOptions options;
  QString error;
  if (options.Read(parser, error) == !error.isEmpty())
    Fail("the radio options' verdict and their message disagree");
  for (const QString& value : parser.values(tests))
    CheckRows(value);
  for (const QString& value : parser.values(unit))
    CheckSerial(value);
  for (const QString& value : parser.values(id))
    CheckIds(value);
  return 0;
}

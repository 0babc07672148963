// dampolog-cli archive: import data files into the test archive, list and export archived tests,
// compare two of them wheel by wheel, and give a vehicle's trend.
#include "CliArchive.h"

#include "ArchiveSpool.h"
#include "CliArguments.h"
#include "CliDataFile.h"
#include "CliJson.h"
#include "DataFileWriter.h"
#include "TestArchive.h"
#include "TestComparison.h"
#include "VehicleTrend.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <csignal>
#include <memory>
#include <optional>

namespace {

int RunArchive(const QStringList& Arguments);

QString NoMatchText()
{
  return TCli::tr("no archived test matched");
}

DAMPOLOG_CLI_COMMAND(
    ArchiveCommand, "archive",
    "archive import [--archive URL] FILE...\n"
    "  dampolog-cli archive list [--archive URL] [--vehicle REG] [--customer TEXT] "
    "[--examiner ID] [--from DATE] [--to DATE] [--json]\n"
    "  dampolog-cli archive export [--archive URL] (--vehicle REG | --id ID[,ID...]) OUT\n"
    "  dampolog-cli archive compare [--archive URL] ID1 ID2 [--json]\n"
    "  dampolog-cli archive trend [--archive URL] --vehicle REG [--json]",
    RunArchive)

const QCommandLineOption ArchiveOption("archive", "", "URL");

// Reading commands never create an archive, and read one on read-only media.
std::unique_ptr<TTestArchive> OpenArchive(const QCommandLineParser& Parser,
                                          TArchiveAccess Access = TArchiveAccess::Read)
{
  try {
    auto archive =
        std::make_unique<TTestArchive>(ChosenArchiveUrl(Parser.value(ArchiveOption)), Access);
    if (!archive->Notice().isEmpty())
      cli::Err() << "dampolog-cli: " << archive->Notice() << Qt::endl;
    return archive;
  } catch (const EArchive& E) {
    cli::Err() << E.Message() << Qt::endl;
    return nullptr;
  }
}

// Parses Arguments (after the subcommand) with the --archive option and Options.
std::optional<QStringList> Parse(QCommandLineParser& Parser, const QStringList& Arguments,
                                 const QList<QCommandLineOption>& Options, int& Status)
{
  Parser.addOption(ArchiveOption);
  Parser.addOptions(Options);
  if (!Parser.parse(QStringList{"archive"} + Arguments)) {
    Status = cli::UsageError(ArchiveCommand, cli::ParseErrorText(Parser));
    return std::nullopt;
  }
  if (Parser.isSet(ArchiveOption) && !cli::CheckArchiveOption(Parser.value(ArchiveOption))) {
    Status = cli::esUsage;
    return std::nullopt;
  }
  return Parser.positionalArguments();
}

// Tests that waited in the local spool for Archive go in now that it can be written; a spool
// that cannot move yet is only tried again later.
void MoveWaiting(TTestArchive& Archive, const QString& Url)
{
  try {
    if (const int moved = archivespool::MoveSpooled(Archive, Url); moved > 0)
      cli::Err() << "dampolog-cli: "
                 << TCli::tr("%n tests moved from the local spool into the archive", nullptr, moved)
                 << Qt::endl;
  } catch (const EArchive&) {
  }
}

// Keeps the tests of File in the local spool of the archive Url names, as a download that
// cannot be archived; the status to end with.
int SpoolFile(const QString& File, const TDAMPRTEST& DataSet, const QString& Url)
{
  try {
    archivespool::Spool(Url, DataSet, QFileInfo(File).absoluteFilePath());
    // Beside the "PATH: N added, M already there" lines, in the same words whatever the language.
    cli::Out() << File << ": " << DataSet.Tests.size() << " kept in the local spool" << Qt::endl;
    return cli::esSuccess;
  } catch (const EArchive& E) {
    //: %1 is the data file's path, %2 the archive's reason
    cli::Err()
        << "dampolog-cli: "
        << TCli::tr("%1 could not be kept in the local spool either. %2").arg(File, E.Message())
        << Qt::endl;
    return cli::esArchiveFailed;
  }
}

int Import(const QStringList& Arguments)
{
  QCommandLineParser parser;
  int status = cli::esSuccess;
  const auto files = Parse(parser, Arguments, {}, status);
  if (!files)
    return status;
  if (files->isEmpty())
    return cli::UsageError(ArchiveCommand, TCli::tr("archive import needs at least one data file"));
  const QString url = ChosenArchiveUrl(parser.value(ArchiveOption));
  // An archive that cannot be opened or written gets the files' tests into the local spool,
  // where they wait for it as a download's do.
  std::unique_ptr<TTestArchive> archive;
  try {
    archive = std::make_unique<TTestArchive>(url);
  } catch (const EArchive& E) {
    cli::Err() << "dampolog-cli: " << cli::Warning(E.Message()) << Qt::endl;
  }
  // For the tests: the importer stops itself after this many tests, inside the transaction, so a
  // test can kill it there.
  bool stopSet = false;
  const int stopAfter = qEnvironmentVariableIntValue("DAMPOLOG_ARCHIVE_STOP_AFTER", &stopSet);
  if (stopSet && archive)
    archive->OnTestAdded = [stopAfter](int Added) {
      if (Added == stopAfter)
        std::raise(SIGSTOP);
    };
  for (const QString& file : *files) {
    TDAMPRTEST dataSet;
    if (const int read = cli::ReadDataFile(file, dataSet); read != cli::esSuccess) {
      status = status == cli::esSuccess ? read : status;
      continue;
    }
    int kept = cli::esSuccess;
    if (archive) {
      try {
        const TArchiveImport result = archive->Import(dataSet, QFileInfo(file).absoluteFilePath());
        cli::Out() << file << ": " << result.Added << " added, ";
        if (result.Updated > 0)
          cli::Out() << result.Updated << " updated, ";
        cli::Out() << result.AlreadyThere << " already there" << Qt::endl;
      } catch (const EArchive& E) {
        cli::Err() << "dampolog-cli: " << cli::Warning(E.Message()) << Qt::endl;
        archive.reset();
      }
    }
    if (!archive)
      kept = SpoolFile(file, dataSet, url);
    status = status == cli::esSuccess ? kept : status;
  }
  if (archive)
    MoveWaiting(*archive, url);
  return status;
}

const QCommandLineOption VehicleOption("vehicle", "", "REG");
const QCommandLineOption CustomerOption("customer", "", "TEXT");
const QCommandLineOption ExaminerOption("examiner", "", "ID");
const QCommandLineOption FromOption("from", "", "DATE");
const QCommandLineOption ToOption("to", "", "DATE");
const QCommandLineOption JsonOption("json");
const QCommandLineOption IdOption("id", "", "IDS");

// YYYY-MM-DD and nothing else; an invalid date otherwise.
QDate StrictDate(const QString& Text)
{
  static const QRegularExpression pattern(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}$)"));
  return pattern.match(Text).hasMatch() ? QDate::fromString(Text, QStringLiteral("yyyy-MM-dd"))
                                        : QDate();
}

// A field as one column of text on a terminal: control characters (a tab, an escape sequence)
// and the backslash written as escapes.
QString Escaped(const QString& Text)
{
  QString out;
  out.reserve(Text.size());
  for (const QChar c : Text) {
    const char16_t u = c.unicode();
    if (u == u'\\')
      out += QStringLiteral("\\\\");
    else if (u == u'\t')
      out += QStringLiteral("\\t");
    else if (u == u'\n')
      out += QStringLiteral("\\n");
    else if (u == u'\r')
      out += QStringLiteral("\\r");
    else if (u < 0x20 || (u >= 0x7f && u < 0xa0))
      out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
    else
      out += c;
  }
  return out;
}

// Rows newest first; the status to end with: no match and damaged tests are reported here, and
// still leave Rows (the damaged ones among them) to show.
int SearchArchive(TTestArchive& Archive, const TArchiveFilter& Filter,
                  QList<TArchivedTestRow>& Rows)
{
  try {
    Rows = Archive.Search(Filter);
  } catch (const EArchive& E) {
    cli::Err() << E.Message() << Qt::endl;
    return cli::esArchiveFailed;
  }
  int status = cli::esSuccess;
  for (const TArchivedTestRow& row : std::as_const(Rows))
    if (row.Damaged) {
      //: %1 names the archive, %2 is the test's archive ID
      cli::Err() << TCli::tr("The archive \"%1\" is damaged: test %2 no longer reads as it was "
                             "archived.")
                        .arg(Archive.Location().Display(), QString::number(row.ID))
                 << Qt::endl;
      status = cli::esArchiveFailed;
    }
  if (!Rows.isEmpty())
    return status;
  cli::Err() << "dampolog-cli: " << NoMatchText() << Qt::endl;
  return cli::esNoMatch;
}

int List(const QStringList& Arguments)
{
  QCommandLineParser parser;
  int status = cli::esSuccess;
  const auto rest = Parse(
      parser, Arguments,
      {VehicleOption, CustomerOption, ExaminerOption, FromOption, ToOption, JsonOption}, status);
  if (!rest)
    return status;
  if (!rest->isEmpty())
    return cli::UsageError(ArchiveCommand, cli::UnexpectedText(rest->first()));
  TArchiveFilter filter;
  filter.Vehicle = parser.value(VehicleOption);
  filter.Customer = parser.value(CustomerOption);
  filter.Examiner = parser.value(ExaminerOption);
  for (const auto& [option, date] :
       {std::pair{&FromOption, &filter.From}, std::pair{&ToOption, &filter.To}}) {
    if (!parser.isSet(*option))
      continue;
    *date = StrictDate(parser.value(*option));
    if (!date->isValid())
      //: YYYY-MM-DD is the form the option takes, which stays as it is
      return cli::UsageError(ArchiveCommand, TCli::tr("a date is written YYYY-MM-DD"));
  }
  const auto archive = OpenArchive(parser);
  if (!archive)
    return cli::esArchiveFailed;
  QList<TArchivedTestRow> rows;
  status = SearchArchive(*archive, filter, rows);
  if (status == cli::esArchiveFailed && rows.isEmpty())
    return status;
  if (parser.isSet(JsonOption)) {
    cli::TJsonWriter json(cli::Out());
    json.BeginArray();
    for (const TArchivedTestRow& row : rows) {
      if (row.Damaged)
        continue;
      json.BeginObject();
      json.Field("ID", row.ID);
      cli::TestDateTimeFields(json, row.TestDate, row.TestTime);
      json.Field("VehicleRegistration", row.VehicleRegistration);
      json.Field("CustomerName", row.CustomerName);
      json.Field("ExaminerID", row.ExaminerID);
      json.Field("SerialNumber", row.SerialNumber);
      json.Field("TestNumber", qint64(row.TestNumber));
      json.EndObject();
    }
    json.EndArray();
    cli::Out() << Qt::endl;
  } else {
    for (const TArchivedTestRow& row : rows)
      if (!row.Damaged)
        cli::Out() << row.ID << '\t' << Escaped(row.TestDate) << ' ' << Escaped(row.TestTime)
                   << '\t' << Escaped(row.VehicleRegistration) << '\t' << Escaped(row.CustomerName)
                   << '\t' << Escaped(row.ExaminerID) << '\t' << Escaped(row.SerialNumber) << '\n';
    cli::Out().flush();
  }
  return status;
}

// Says which ID of the tests asked for is not in the archive; the status to end with.
int NoSuchTest(const QList<qint64>& Missing)
{
  cli::Err() << "dampolog-cli: "
             << TCli::tr("no archived test has the ID %1").arg(Missing.constFirst()) << Qt::endl;
  return cli::esNoMatch;
}

// Loads the tests Ids name; the status to end with when that fails.
int LoadTests(TTestArchive& Archive, const QList<qint64>& Ids, TDAMPRTEST& DataSet)
{
  QList<qint64> missing;
  try {
    if (Archive.Load(Ids, DataSet, &missing))
      return cli::esSuccess;
  } catch (const EArchive& E) {
    cli::Err() << E.Message() << Qt::endl;
    return cli::esArchiveFailed;
  }
  return NoSuchTest(missing);
}

// Writes the tests Ids name into Out a test at a time, so that an export of thousands holds one
// test at once; Out is replaced only once every test is written.
int ExportTests(TTestArchive& Archive, const QList<qint64>& Ids, const QString& Out)
{
  QList<qint64> missing;
  try {
    TDAMPRTEST meter;
    if (Archive.ReadMeterBlock(Ids, meter, &missing)) {
      bool complete = true; // no test went missing while it was written
      const bool saved = SaveDataFileText(Out, [&](QIODevice& Device) {
        TDataFileWriter writer(Device, meter);
        bool sound = writer.Begin(Ids.size());
        complete = Archive.LoadEach(
            Ids, [&](TTest& Test) { sound = sound && writer.Add(Test); }, &missing);
        return complete && writer.End() && sound;
      });
      if (saved) {
        //: %1 is the data file's path
        cli::Err() << TCli::tr("Exported %n tests into %1", nullptr, int(Ids.size())).arg(Out)
                   << Qt::endl;
        return cli::esSuccess;
      }
      if (complete) {
        cli::Err() << WriteFailureMessage(Out) << Qt::endl;
        return cli::esWriteFailed;
      }
    }
  } catch (const EArchive& E) {
    cli::Err() << E.Message() << Qt::endl;
    return cli::esArchiveFailed;
  }
  return NoSuchTest(missing);
}

int Export(const QStringList& Arguments)
{
  QCommandLineParser parser;
  int status = cli::esSuccess;
  const auto rest = Parse(parser, Arguments, {VehicleOption, IdOption}, status);
  if (!rest)
    return status;
  if (rest->size() != 1 || parser.isSet(VehicleOption) == parser.isSet(IdOption))
    return cli::UsageError(
        ArchiveCommand,
        TCli::tr("archive export takes --vehicle REG or --id ID[,ID...], and one OUT"));
  QList<qint64> ids;
  if (parser.isSet(IdOption) && !cli::ParseIds(parser.value(IdOption).split(u','), ids))
    return cli::UsageError(ArchiveCommand, TCli::tr("--id takes archive IDs like 12,15"));
  const auto archive = OpenArchive(parser);
  if (!archive)
    return cli::esArchiveFailed;
  if (parser.isSet(VehicleOption)) {
    TArchiveFilter filter;
    filter.Vehicle = parser.value(VehicleOption);
    QList<TArchivedTestRow> rows;
    if (const int found = SearchArchive(*archive, filter, rows); found != cli::esSuccess)
      return found;
    // Oldest first, as the meter lists its tests.
    for (const TArchivedTestRow& row : rows)
      ids.prepend(row.ID);
  }
  return ExportTests(*archive, ids, rest->constFirst());
}

void WriteSide(QTextStream& Out, const TComparedSide& Side)
{
  Out << cli::Column(Side.Rating.Text, 8) << cli::Column(Side.DampingRatioText, 8)
      << cli::Column(Side.RatingValueOffered ? Side.RatingValueText : QStringLiteral("-"), 8);
}

int Compare(const QStringList& Arguments)
{
  QCommandLineParser parser;
  int status = cli::esSuccess;
  const auto rest = Parse(parser, Arguments, {JsonOption}, status);
  if (!rest)
    return status;
  QList<qint64> ids;
  if (rest->size() != 2 || !cli::ParseIds(*rest, ids))
    return cli::UsageError(ArchiveCommand, TCli::tr("archive compare takes two archive IDs"));
  const auto archive = OpenArchive(parser);
  if (!archive)
    return cli::esArchiveFailed;
  TDAMPRTEST before, after;
  for (const auto& [id, dataSet] : {std::pair{ids[0], &before}, std::pair{ids[1], &after}})
    if (const int loaded = LoadTests(*archive, {id}, *dataSet); loaded != cli::esSuccess)
      return loaded;
  const bool json = parser.isSet(JsonOption);
  const auto wheels = CompareTests(before, after, json ? TWording::English : TWording::Translated);
  QTextStream& out = cli::Out();
  if (json) {
    cli::TJsonWriter json(out);
    json.BeginObject();
    json.Key("Before");
    cli::WriteTestJson(json, before, before.Tests.constFirst(), false);
    json.Key("After");
    cli::WriteTestJson(json, after, after.Tests.constFirst(), false);
    json.Key("Wheels");
    json.BeginArray();
    const auto side = [&json](const char* name, const TComparedSide& s) {
      json.Key(name);
      json.BeginObject();
      json.Field("Rating", s.Rating.Text);
      json.Field("DampingRatioText", s.DampingRatioText);
      json.Key("RatingValueText");
      s.RatingValueOffered ? json.String(s.RatingValueText) : json.Null();
      json.EndObject();
    };
    for (const TComparedWheel& w : wheels) {
      json.BeginObject();
      json.Field("Position", w.Position);
      side("Before", w.Before);
      side("After", w.After);
      json.Key("Change");
      json.BeginObject();
      json.Field("Rating", w.RatingChange);
      json.Field("DampingRatio", w.DampingRatioChange);
      json.Field("RatingValue", w.RatingValueChange);
      json.EndObject();
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    out << Qt::endl;
    return cli::esSuccess;
  }
  //: The earlier test of a comparison: %1 archive ID, %2 test number, %3 date and time, %4
  //: registration, %5 serial number
  const QString beforeLine = TCli::tr("Before: ID %1, test #%2 of %3, %4, S/N %5");
  //: The later test of a comparison, as "Before: ..."
  const QString afterLine = TCli::tr("After : ID %1, test #%2 of %3, %4, S/N %5");
  for (const auto& [line, id, d] :
       {std::tuple{&beforeLine, ids[0], &before}, std::tuple{&afterLine, ids[1], &after}}) {
    const TTest& t = d->Tests.constFirst();
    out << line->arg(QString::number(id), QString::number(t.TestNumber),
                     t.TestDate + u' ' + t.TestTime, t.VehicleRegistration, d->SerialNumber)
        << '\n';
  }
  //: The header of the comparison's table; the columns line up with their values below
  out << '\n'
      << TCli::tr("Position     Rating  Damping Value   -> Rating  Damping Value   Change") << '\n';
  for (const TComparedWheel& w : wheels) {
    out << cli::Column(w.Position, 13);
    WriteSide(out, w.Before);
    out << "-> ";
    WriteSide(out, w.After);
    QStringList change;
    if (!w.RatingChange.isEmpty())
      change << w.RatingChange;
    if (!w.DampingRatioChange.isEmpty())
      change << TCli::tr("damping ratio %1").arg(w.DampingRatioChange);
    if (!w.RatingValueChange.isEmpty())
      change << TCli::tr("rating value %1").arg(w.RatingValueChange);
    out << change.join(", ") << '\n';
  }
  out.flush();
  return cli::esSuccess;
}

// A wheel's percentage as the trend charts it: the number, or N/A where there is none.
QString TrendPercent(double Value)
{
  return std::isfinite(Value) ? PercentText(Value) : NotAvailableText();
}

void WriteTrendJson(cli::TJsonWriter& Json, const TDAMPRTEST& Numbers, qint64 Id, const TTest& Test,
                    const std::array<TTrendSample, WheelCountFixed>& Wheels)
{
  Json.BeginObject();
  Json.Field("ID", Id);
  Json.Field("TestDate", Test.TestDate);
  Json.Field("TestTime", Test.TestTime);
  Json.Key("TestDateTime");
  const QDateTime when = Wheels[0].When;
  when.isValid() ? Json.String(when.toString(Qt::ISODate)) : Json.Null();
  Json.Key("Wheels");
  Json.BeginArray();
  for (int j = 0; j < WheelCountFixed; ++j) {
    const TTrendSample& w = Wheels[size_t(j)];
    Json.BeginObject();
    Json.Field("Position", WheelPositionName(j, TWording::English));
    // The trend's rating box in the program's English, as scripts read it.
    Json.Field("Rating", WheelRatingBox(Numbers, Test, j, TWording::English).Text);
    Json.Key("DampingRatio");
    Json.Number(w.DampingRatio);
    Json.Key("RatingValue");
    Json.Number(w.RatingValue);
    Json.EndObject();
  }
  Json.EndArray();
  Json.EndObject();
}

// One line or object per archived test of the vehicle, oldest first, with each wheel's rating,
// damping ratio and rating value as the trend window charts them.
int Trend(const QStringList& Arguments)
{
  QCommandLineParser parser;
  int status = cli::esSuccess;
  const auto rest = Parse(parser, Arguments, {VehicleOption, JsonOption}, status);
  if (!rest)
    return status;
  if (!rest->isEmpty() || parser.value(VehicleOption).trimmed().isEmpty())
    return cli::UsageError(ArchiveCommand, TCli::tr("archive trend takes --vehicle REG"));
  const auto archive = OpenArchive(parser);
  if (!archive)
    return cli::esArchiveFailed;
  const bool json = parser.isSet(JsonOption);
  QTextStream& out = cli::Out();
  cli::TJsonWriter writer(out);
  const TDAMPRTEST numbers;
  int tests = 0;
  try {
    archive->ReadVehicleValues(parser.value(VehicleOption), [&](qint64 Id, const TTest& Test) {
      const auto wheels = TrendOfTest(numbers, Test);
      if (json && tests++ == 0)
        writer.BeginArray(); // nothing at all when nothing matches
      if (json)
        return WriteTrendJson(writer, numbers, Id, Test, wheels);
      ++tests;
      out << Id << '\t' << Escaped(Test.TestDate) << ' ' << Escaped(Test.TestTime);
      for (const TTrendSample& w : wheels)
        out << '\t' << w.Rating.Text << ' ' << TrendPercent(w.DampingRatio) << ' '
            << TrendPercent(w.RatingValue);
      out << '\n';
    });
  } catch (const EArchive& E) {
    out.flush();
    cli::Err() << E.Message() << Qt::endl;
    return cli::esArchiveFailed;
  }
  if (json && tests > 0) {
    writer.EndArray();
    out << Qt::endl;
  }
  out.flush();
  if (tests > 0)
    return cli::esSuccess;
  cli::Err() << "dampolog-cli: " << NoMatchText() << Qt::endl;
  return cli::esNoMatch;
}

int RunArchive(const QStringList& Arguments)
{
  const QString sub = Arguments.value(0);
  const QStringList rest = Arguments.mid(1);
  if (sub == "import")
    return Import(rest);
  if (sub == "list")
    return List(rest);
  if (sub == "export")
    return Export(rest);
  if (sub == "compare")
    return Compare(rest);
  if (sub == "trend")
    return Trend(rest);
  return cli::UsageError(ArchiveCommand, sub.isEmpty()
                                             ? TCli::tr("archive needs a command")
                                             : TCli::tr("unknown archive command %1").arg(sub));
}

} // namespace

namespace cli {

bool CheckArchiveOption(const QString& Url)
{
  TArchiveLocation location;
  QString error;
  if (!ParseArchiveUrl(Url, location, error)) {
    Err() << "dampolog-cli: --archive: " << error << Qt::endl;
    return false;
  }
  if (!location.Password.isEmpty()) {
    Err() << "dampolog-cli: "
          << TCli::tr("--archive must not carry a password (every user of this machine can read a "
                      "command line); keep it in the desktop's keyring (the program's Archive "
                      "settings), ~/.pgpass or PGPASSWORD")
          << Qt::endl;
    return false;
  }
  return true;
}

TKeepResult ArchiveDownload(TAutoArchive& Keeper, const TDAMPRTEST& DataSet, const QString& Url,
                            const QString& Source)
{
  if (Url.isEmpty() && !ArchivingEnabled())
    return TKeepResult();
  const QString url = ChosenArchiveUrl(Url);
  // No clock of its own: the archive closes a server that stops answering after its statement
  // bound, and the writer then spools. A live archive that is slow, or busy moving the spool
  // first, is waited for rather than having the download spooled behind its back.
  const std::optional<TKeepResult> kept = Keeper.KeepAndWait(DataSet, Source, url, -1);
  if (!kept) {
    // The writer ended without an outcome: what waits for it goes to the spool.
    TKeepResult result;
    result.Tests = int(DataSet.Tests.size());
    result.Spooled = true;
    if (const QString left = Keeper.Finish(0); !left.isEmpty())
      Err() << "dampolog-cli: " << cli::Warning(left) << Qt::endl;
    return result;
  }
  if (kept->Tests == 0)
    return *kept; // nothing was handed over
  if (kept->MovedFromSpool > 0)
    Err() << "dampolog-cli: "
          << TCli::tr("%n tests moved from the local spool into the archive", nullptr,
                      kept->MovedFromSpool)
          << Qt::endl;
  if (kept->InArchive)
    return *kept;
  //: %1 is the archive's reason
  Err() << "dampolog-cli: "
        << cli::Warning(TCli::tr("the download was not archived. %1").arg(kept->Failure))
        << Qt::endl;
  if (kept->Spooled)
    //: %1 is the spool's folder
    Err() << "dampolog-cli: "
          << TCli::tr("the download is kept in the local spool %1 and moves to the archive when it "
                      "can be written")
                 .arg(archivespool::SpoolPath(url))
          << Qt::endl;
  else
    //: %1 is the spool's reason
    Err() << "dampolog-cli: "
          << cli::Warning(TCli::tr("the download could not be kept in the local spool either. %1")
                              .arg(kept->SpoolFailure))
          << Qt::endl;
  return *kept;
}

} // namespace cli

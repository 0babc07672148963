// The built dampolog-cli on real files: info as text and JSON, convert, export (the workbook read
// back by a real spreadsheet reader), and the exit status and message of every way reading or
// writing can fail.
#include "BuildTree.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <span>
#include <unistd.h>

namespace {

// The outcome of one run of the command line. Standard output stays raw bytes so JSON and
// converted files compare byte for byte, and standard error is decoded as UTF-8 for the message
// checks.
struct TRun {
  int Status = -1;
  QByteArray Out;
  QString Err;
};

// Environment entries: "NAME=value" sets, "NAME" removes. Prefix runs the program through
// another one (setpriv).
TRun Cli(const QStringList& Arguments, const QStringList& Environment = {},
         const QStringList& Prefix = {})
{
  // Made once for all runs and removed when the test program ends. Every run gets it as
  // XDG_RUNTIME_DIR, unless the caller's Environment list names the variable alone, because that
  // list is applied afterwards and removes it.
  static const QTemporaryDir runtime;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  for (const QString& entry : Environment) {
    // The entry is split at its first '=' only, so a value may itself hold '='; an entry without
    // one removes the variable.
    const qsizetype equals = entry.indexOf('=');
    if (equals < 0)
      environment.remove(entry);
    else
      environment.insert(entry.left(equals), entry.mid(equals + 1));
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  // With a prefix, its first entry is the program started, and its other entries come before the
  // CLI's path. For example {"setpriv", "--reuid=65534", ...} becomes setpriv --reuid=65534 ...
  // DAMPOLOG_CLI info FILE.
  if (Prefix.isEmpty())
    process.start(DAMPOLOG_CLI, Arguments);
  else
    process.start(Prefix.first(), Prefix.mid(1) + QStringList{DAMPOLOG_CLI} + Arguments);
  // The wait is at most 60 seconds, and the exit code and output are read after it whether or not
  // the process finished.
  process.waitForFinished(60000);
  return {process.exitCode(), process.readAllStandardOutput(),
          QString::fromUtf8(process.readAllStandardError())};
}

// Written by hand from the layout: one test, front left and rear left tested, LF line ends, the
// customer name in the Windows generation's 8-bit text.
const QByteArray HandFile = "Software version\tDAMPR 1.21\n"
                            "Product Name\tArdelo\n"
                            "Firmware version\t3\n"
                            "Firmware version suffix\t1\n"
                            "Serial number\t77\n"
                            "Calibration date\ta\n"
                            "Calibration due date\tb\n"
                            "Imperial or metric\tM\n"
                            "Tests performed since last calibration\t5\n"
                            "Date and time of data download\tnow\n"
                            "Number of records in file\t1\n"
                            "#####\n"
                            "Test #9\n"
                            "Version\t1\n"
                            "Test date\td\n"
                            "Test time\tt\n"
                            "Examiner ID\tE\n"
                            "Customer name\tM\xFCller\n"
                            "Vehicle registration\tR\n"
                            "Wheels Count\t4\n"
                            "Wheel1 Samples\t1\n"
                            "Wheel2 Samples\t0\n"
                            "Wheel3 Samples\t0\n"
                            "Wheel4 Samples\t2\n"
                            "Calc Method\t1\n"
                            "Chassis Type\t1\n"
                            "Front Axle Rating\t0\n"
                            "Rear Axle Rating\t0\n"
                            "####\n"
                            "WHEEL#0\n"
                            "Version\t1\n"
                            "Test date\td\n"
                            "Test time\tt\n"
                            "Damping efficiency\t45.67\n"
                            "Fundamental Freq.\t1\n"
                            "No Of Rebounds\t2\n"
                            "Shock Result\t0\n"
                            "Test duration\t8\n"
                            "Sampling Rate\t100\n"
                            "m\t1\t2\t3\n"
                            "c\t4\t5\t6\n"
                            "Test Mode\t1\n"
                            "Ref Rating\t70\n"
                            "Init Mag\t1\n"
                            "NoMx\t1\n"
                            "i\tm\tidx\t\n"
                            "0\t2.5\t4\n"
                            "NoMn\t0\n"
                            "i\tm\tidx\t\n"
                            "Number of samples\t1\n"
                            "Timestamp\tX\tY\tZ\tMAG\n"
                            "00:00.000\t1\t2\t3\t4.5\n"
                            "####\n"
                            "WHEEL#3\n"
                            "Version\t1\n"
                            "Test date\td\n"
                            "Test time\tt\n"
                            "Damping efficiency\t0\n"
                            "Fundamental Freq.\t1\n"
                            "No Of Rebounds\t2\n"
                            "Shock Result\t7\n"
                            "Test duration\t8\n"
                            "Sampling Rate\t100\n"
                            "m\t0\t0\t0\n"
                            "c\t0\t0\t0\n"
                            "Test Mode\t1\n"
                            "Ref Rating\t50\n"
                            "Init Mag\t1\n"
                            "NoMx\t0\n"
                            "i\tm\tidx\t\n"
                            "NoMn\t0\n"
                            "i\tm\tidx\t\n"
                            "Number of samples\t2\n"
                            "Timestamp\tX\tY\tZ\tMAG\n"
                            "00:00.000\t0\t0\t0\t-1\n"
                            "00:00.010\t0\t0\t0\t3\n";

} // namespace

TEST(CliInfo, JsonOfAHandWrittenFile)
{
  TTempDir dir;
  // A failed write stops the test here, so no later check runs against a missing file.
  ASSERT_TRUE(dir.WriteFile("hand.dpr", HandFile));
  // --samples adds the per-wheel sample arrays such as MAG; the next test shows that without it
  // the key is absent.
  const TRun run = Cli({"info", dir.Path("hand.dpr"), "--json", "--samples"});
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  QJsonParseError error;
  const QJsonObject top = QJsonDocument::fromJson(run.Out, &error).object();
  // The parse result is checked after object() has been taken; on failure the raw output is
  // printed to show what the program wrote.
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.Out.constData();
  EXPECT_EQ(top["ProductName"].toString(), "Ardelo");
  EXPECT_EQ(top["RecordCount"].toInt(), 1);
  const QJsonObject test = top["Tests"].toArray()[0].toObject();
  EXPECT_EQ(test["TestNumber"].toInt(), 9);
  // The file holds the name with the single 8-bit byte 0xFC, and the program turns it into the
  // character ü.
  EXPECT_EQ(test["CustomerName"].toString(), QString::fromUtf8("Müller"));
  // The first and fourth wheels are present: they have the WHEEL#0 and WHEEL#3 records, counted
  // from zero, and the non-zero sample counts.
  EXPECT_EQ(test["WheelPresent"].toArray(), (QJsonArray{1, 0, 0, 1}));
  // The note counts only one failure. Wheel 0 is POOR, while wheel 3, rated UNKNOWN, is not
  // counted among the failed.
  EXPECT_EQ(test["SummaryNote"].toString(), "There are 1 shock absorber(s) failed.");
  const QJsonArray wheels = test["Wheels"].toArray();
  ASSERT_EQ(wheels.size(), 4);
  const QJsonObject w0 = wheels[0].toObject();
  EXPECT_EQ(w0["Rating"].toString(), "POOR");
  EXPECT_EQ(w0["RatingColor"].toString(), "#ff0000");
  // The efficiency 45.67 shown with one decimal gives 45.7%, and the reference rating 70 gives
  // 70.0%.
  EXPECT_EQ(w0["DampingRatioText"].toString(), "45.7%");
  EXPECT_EQ(w0["RatingValueText"].toString(), "70.0%");
  EXPECT_EQ(w0["M"].toArray(), (QJsonArray{1, 2, 3}));
  // The NoMx row "0\t2.5\t4" becomes M 2.5 and Idx 4; the leading row number is not kept.
  EXPECT_EQ(w0["Maxima"].toArray(), (QJsonArray{QJsonObject{{"M", 2.5}, {"Idx", 4}}}));
  // MAG is the last column of the single sample line of wheel 0.
  EXPECT_EQ(w0["MAG"].toArray(), QJsonArray{4.5});
  // Wheel index 1 has no record and no samples, so it shows N/A rather than a rating.
  EXPECT_EQ(wheels[1].toObject()["Rating"].toString(), "N/A");
  const QJsonObject w3 = wheels[3].toObject();
  // Wheel 3 has a damping efficiency of 0 and shock result 7: its rating is UNKNOWN and it shows
  // no ratio.
  EXPECT_EQ(w3["Rating"].toString(), "UNKNOWN");
  EXPECT_EQ(w3["DampingRatioText"].toString(), "N/A");
  // MagMax and MagMin are texts derived from the two MAG samples, -1 and 3.
  EXPECT_EQ(w3["MagMax"].toString(), "3");
  EXPECT_EQ(w3["MagMin"].toString(), "-1");
  // Keys keep the data set's field order.
  EXPECT_LT(run.Out.indexOf("\"ProductName\""), run.Out.indexOf("\"FirmwareVersion\""));
}

TEST(CliInfo, TextSummaryAndNoRatingValueForChassisTypeZero)
{
  TTempDir dir;
  // The text is a copy, so the second file differs from the first only in its chassis type.
  QByteArray text = HandFile;
  ASSERT_TRUE(dir.WriteFile("a.dpr", text));
  TRun run = Cli({"info", dir.Path("a.dpr")});
  ASSERT_EQ(run.Status, 0);
  // The exact padding of the text summary line is part of the check.
  EXPECT_TRUE(run.Out.contains("Front Left:  POOR    Damping Ratio: 45.7%   Rating Value: 70.0%"))
      << run.Out.constData();
  EXPECT_TRUE(run.Out.contains("Note: There are 1 shock absorber(s) failed."));
  // With chassis type 0 the program gives no rating value text and no summary note, although the
  // efficiency of wheel 0 is unchanged.
  text.replace("Chassis Type\t1", "Chassis Type\t0");
  ASSERT_TRUE(dir.WriteFile("b.dpr", text));
  run = Cli({"info", "--json", dir.Path("b.dpr")});
  ASSERT_EQ(run.Status, 0);
  const QJsonObject test =
      QJsonDocument::fromJson(run.Out).object()["Tests"].toArray()[0].toObject();
  EXPECT_TRUE(test["Wheels"].toArray()[0].toObject()["RatingValueText"].isNull());
  EXPECT_FALSE(test["Wheels"].toArray()[0].toObject().contains("MAG"));
  EXPECT_EQ(test["SummaryNote"].toString(), "");
}

// The command line speaks the environment's language in its messages, its help and its
// readable output; JSON stays the program's English.
TEST(CliInfo, FollowsTheEnvironmentsLanguage)
{
  TTempDir dir;
  ASSERT_TRUE(dir.WriteFile("hand.dpr", HandFile));
  // One language case: the LANGUAGE value, the arguments, whether the text is looked for on
  // standard output (true) or standard error, and a fragment the output must contain.
  struct TCase {
    const char* Language;
    QStringList Arguments;
    bool Stdout;
    const char* Expected;
  };
  // missing.dpr is never written, so info must fail to read it and print its message.
  const QString file = dir.Path("hand.dpr"), missing = dir.Path("missing.dpr");
  const TCase cases[] = {
      {"de", {"info", file}, true, "Seriennummer: 77"},
      {"de", {"info", file}, true, "vorne links: SCHLECHT Dämpfungsgrad: 45.7%"},
      {"de", {"info", file}, true, "Hinweis: 1 Stoßdämpfer hat nicht bestanden."},
      {"fr", {"info", file}, true, "Numéro de série\u00a0: 77"},
      {"fr", {"info", file}, true, "Remarque\u00a0: 1 amortisseur est défaillant."},
      {"de", {"info", missing}, false, "Die Datei \""},
      {"fr", {"info", missing}, false, "Impossible de lire le fichier \""},
      {"de", {"--help"}, true, "Jeder Befehl zeigt mit --help seinen eigenen Aufruf."},
      {"fr", {"--help"}, true, "Chaque commande affiche sa propre utilisation avec --help."},
      {"fr", {"info"}, false, "utilisation\u00a0: dampolog-cli info FILE"},
  };
  for (const TCase& c : cases) {
    // Only LANGUAGE is added; everything else comes from the test's own environment.
    const TRun run = Cli(c.Arguments, {QStringLiteral("LANGUAGE=") + c.Language});
    // Failure and usage messages go to standard error, while summaries and help go to standard
    // output.
    const QString shown = c.Stdout ? QString::fromUtf8(run.Out) : run.Err;
    EXPECT_TRUE(shown.contains(QString::fromUtf8(c.Expected)))
        << c.Language << ": " << shown.toStdString();
  }
  // Under German the JSON keeps the English note, rating and N/A texts.
  const TRun json = Cli({"info", "--json", file}, {"LANGUAGE=de"});
  const QJsonObject test =
      QJsonDocument::fromJson(json.Out).object()["Tests"].toArray()[0].toObject();
  EXPECT_EQ(test["SummaryNote"].toString(), "There are 1 shock absorber(s) failed.");
  EXPECT_EQ(test["Wheels"].toArray()[0].toObject()["Rating"].toString(), "POOR");
  EXPECT_EQ(test["Wheels"].toArray()[1].toObject()["DampingRatioText"].toString(), "N/A");
}

TEST(CliConvert, WritesTheCurrentFormatThatReadsBackTheSame)
{
  TTempDir dir;
  ASSERT_TRUE(dir.WriteFile("hand.dpr", HandFile));
  // convert writes the text format whatever the target's name is; the checks below read it as
  // text.
  ASSERT_EQ(Cli({"convert", dir.Path("hand.dpr"), dir.Path("out.xls")}).Status, 0);
  const QByteArray converted = dir.ReadFile("out.xls");
  // The LF line ends of the hand-written file become CR LF.
  EXPECT_TRUE(converted.startsWith("Software version\tDAMPR 1.21\r\nProduct Name\tArdelo\r\n"));
  // The 8-bit ü is written as its UTF-8 bytes C3 BC.
  EXPECT_TRUE(converted.contains("Customer name\tM\xC3\xBC"
                                 "ller\r\n"));
  // The maxima magnitude is written with six decimals, so 2.5 becomes 2.500000.
  EXPECT_TRUE(converted.contains("0\t2.500000\t4\r\n"));
  ASSERT_EQ(Cli({"convert", dir.Path("out.xls"), dir.Path("again.dpr")}).Status, 0);
  // Converting the converted file again gives identical bytes, so the format is stable after one
  // pass.
  EXPECT_EQ(dir.ReadFile("again.dpr"), converted);
  const TRun a = Cli({"info", "--json", "--samples", dir.Path("hand.dpr")});
  const TRun b = Cli({"info", "--json", "--samples", dir.Path("again.dpr")});
  // The original and the twice-converted file give the same JSON, samples included, so nothing was
  // lost on the way.
  EXPECT_EQ(a.Out, b.Out);
}

// One expected workbook cell. A null Value stands for an empty cell, whose type is then not
// checked, while its format always is.
struct TCellCheck {
  int Row; // 0 is the header
  int Col;
  QJsonValue Value;
  const char* Type; // "n" number, "s" text, "d" date
  const char* Format = "General";
};

// The workbook as a real spreadsheet reader sees it; empty when it cannot be read.
QJsonObject ReadWorkbook(const QString& Path)
{
  QProcess reader;
  // Debian's interpreter, which has the python3-openpyxl module.
  reader.start("/usr/bin/python3", {SourceTreePath("tests/model/ReadWorkbook.py"), Path});
  reader.waitForFinished(60000);
  // A failing reader is recorded as a failure but does not stop the test. Output that does not
  // parse gives an empty object, so the cell checks fail instead of crashing.
  EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().constData();
  return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

TEST(CliExport, WorkbookCellsAreTypedAndNamesExact)
{
  TTempDir dir;
  QByteArray file = HandFile;
  // The pattern ends in "Examiner", which follows only the test's date and time, so the wheels'
  // date lines stay "d" and "t".
  file.replace("Test date\td\nTest time\tt\nExaminer",
               "Test date\t07/12/2026\nTest time\t10:05:30\nExaminer");
  // An ampersand and angle brackets must come out of the workbook's XML as plain text.
  file.replace("Customer name\tM\xFCller", "Customer name\tM\xFCller & <S\xF6hne>");
  // 300 samples per second stamp every 3 ms, not 3.33.
  file.replace("Sampling Rate\t100\nm\t0", "Sampling Rate\t300\nm\t0");
  // Only the rear left wheel has m 0 and a stamp of 00:00.010, so both replacements touch that
  // wheel alone.
  file.replace("00:00.010\t0", "00:00.003\t0");
  ASSERT_TRUE(dir.WriteFile("hand.dpr", file));
  const TRun run = Cli({"export", dir.Path("hand.dpr"), dir.Path("out.xlsx")});
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();

  const QJsonObject book = ReadWorkbook(dir.Path("out.xlsx"));
  EXPECT_EQ(book["order"].toArray(), (QJsonArray{"Results", "Samples"}));
  const QJsonObject results = book["sheets"]["Results"].toObject();
  const QJsonObject samples = book["sheets"]["Samples"].toObject();
  for (const QJsonObject& sheet : {results, samples}) {
    EXPECT_EQ(sheet["freeze"].toString(), "A2");
    // Printed one page wide, landscape, every page under the header row.
    QJsonObject page = sheet["page"].toObject();
    // The paper size depends on the locale and is checked in the next test.
    page.remove("paperSize"); // follows the locale
    EXPECT_EQ(page, (QJsonObject{{"orientation", "landscape"},
                                 {"fitToPage", true},
                                 {"fitToWidth", 1},
                                 {"fitToHeight", 0},
                                 {"titleRows", "$1:$1"}}));
  }
  const QJsonObject properties = book["properties"].toObject();
  EXPECT_EQ(properties["creator"].toString(), "Ardelo Dampolog 3.00");
  EXPECT_EQ(properties["application"].toString(), "Ardelo Dampolog 3.00");
  EXPECT_TRUE(properties["damaged"].isNull()) << "a zip entry with a wrong checksum";
  EXPECT_EQ(properties["title"].toString(), "Suspension tests of Ardelo meter 77");
  ASSERT_EQ(results["rows"].toArray().size(), 5); // header and four wheels
  ASSERT_EQ(samples["rows"].toArray().size(), 4); // header and three samples

  // Row 1 is front left and row 4 rear left. Ratios are stored as fractions with a 0.0% format, so
  // 45.67 becomes 0.4567 and a reference rating of 70 becomes 0.7. The date 07/12/2026 is read day
  // first, giving 2026-12-07.
  const TCellCheck resultCells[] = {
      {0, 0, "Test No.", "s"},
      {0, 7, "Damping Ratio", "s"},
      {0, 10, "Fundamental Freq. (Hz)", "s"},
      {0, 12, "Sampling Rate (samples/s)", "s"},
      {1, 0, 9, "n"},
      {1, 1, "2026-12-07T10:05:30", "d", "dd/mm/yyyy hh:mm:ss"},
      {1, 2, "R", "s"},
      {1, 3, QString::fromUtf8("Müller & <Söhne>"), "s"},
      {1, 4, "E", "s"},
      {1, 5, "Front Left", "s"},
      {1, 6, "POOR", "s"},
      {1, 7, 0.4567, "n", "0.0%"},
      {1, 8, 0.7, "n", "0.0%"},
      {1, 9, 0, "n"},
      {1, 10, 1, "n"},
      {1, 11, 2, "n"},
      {1, 12, 100, "n"},
      {2, 5, "Front Right", "s"},
      {2, 6, "N/A", "s"},
      {2, 7, QJsonValue::Null, "n"},
      {4, 5, "Rear Left", "s"},
      {4, 6, "UNKNOWN", "s"},
      {4, 7, QJsonValue::Null, "n"}, // a damping efficiency of 0 shows no ratio
      {4, 8, QJsonValue::Null, "n"}, // and, as the chart title, no rating value
      {4, 9, 7, "n"},
      {4, 12, 300, "n"},
  };
  // Each sample row carries its test number, its wheel, the index of the sample within that wheel
  // and its time in ms. The rear left wheel's second sample, index 1, is at 3 ms, matching 300
  // samples per second.
  const TCellCheck sampleCells[] = {
      {0, 3, "Time (ms)", "s"}, {0, 7, "MAG", "s"}, {1, 0, 9, "n"}, {1, 1, "Front Left", "s"},
      {1, 2, 0, "n"},           {1, 3, 0, "n"},     {1, 4, 1, "n"}, {1, 7, 4.5, "n"},
      {3, 1, "Rear Left", "s"}, {3, 2, 1, "n"},     {3, 3, 3, "n"}, {3, 7, 3, "n"},
  };
  for (const auto& [sheet, cells] :
       {std::pair{results, std::span<const TCellCheck>(resultCells)},
        std::pair{samples, std::span<const TCellCheck>(sampleCells)}}) {
    for (const TCellCheck& check : cells) {
      // A cell missing from the reader's JSON gives an empty object, so its checks fail rather
      // than crash.
      const QJsonObject cell = sheet["rows"][check.Row][check.Col].toObject();
      const std::string where = std::to_string(check.Row) + "," + std::to_string(check.Col);
      // Numbers are compared within 1e-9, because fractions such as 0.4567 need not come back
      // exactly.
      if (check.Value.isDouble()) {
        EXPECT_NEAR(cell["v"].toDouble(), check.Value.toDouble(), 1e-9) << where;
      } else {
        EXPECT_EQ(cell["v"], check.Value) << where;
      }
      // Empty cells carry no type to compare.
      if (!check.Value.isNull()) {
        EXPECT_EQ(cell["t"].toString(), check.Type) << where;
      }
      EXPECT_EQ(cell["f"].toString(), check.Format) << where;
    }
  }
}

// Printed on A4, or on Letter where the locale measures in US units; readable in every locale,
// a decimal comma included.
TEST(CliExport, WorkbookPaperFollowsTheLocale)
{
  TTempDir dir;
  ASSERT_TRUE(dir.WriteFile("hand.dpr", HandFile));
  const struct {
    const char* Locale;
    int Paper;
  } cases[] = {{"en_GB.UTF-8", 9}, {"de_DE.UTF-8", 9}, {"C", 9}, {"en_US.UTF-8", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Locale);
    // Each locale gets its own workbook, so one run cannot hide another's result.
    const QString out = dir.Path(QString(c.Locale) + ".xlsx");
    // LC_ALL overrides every other locale variable of the test's environment.
    ASSERT_EQ(Cli({"export", dir.Path("hand.dpr"), out}, {QString("LC_ALL=") + c.Locale}).Status,
              0);
    const QJsonObject sheets = ReadWorkbook(out)["sheets"].toObject();
    for (const char* sheet : {"Results", "Samples"})
      EXPECT_EQ(sheets[sheet]["page"]["paperSize"].toInt(), c.Paper) << sheet;
  }
}

TEST(CliExport, ExtensionChoosesTheFormatAndAFailedWorkbookLeavesNothing)
{
  TTempDir dir;
  ASSERT_TRUE(dir.WriteFile("hand.dpr", HandFile));
  // The upper-case .XLS name still selects the text format, giving the same bytes as convert.
  ASSERT_EQ(Cli({"export", dir.Path("hand.dpr"), dir.Path("text.XLS")}).Status, 0);
  ASSERT_EQ(Cli({"convert", dir.Path("hand.dpr"), dir.Path("text.dpr")}).Status, 0);
  EXPECT_EQ(dir.ReadFile("text.XLS"), dir.ReadFile("text.dpr"));
  ASSERT_EQ(Cli({"export", dir.Path("hand.dpr"), dir.Path("book.XLSX")}).Status, 0);
  EXPECT_TRUE(dir.ReadFile("book.XLSX").startsWith("PK")); // a zip package

  // An existing target that must survive a failed export unchanged.
  ASSERT_TRUE(dir.WriteFile("old.xlsx", "previous"));
  // The folder loses its write permission while old.xlsx stays writable; the test expects the
  // export to fail rather than write old.xlsx in place.
  QFile(dir.Path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const TRun denied = Cli({"export", dir.Path("hand.dpr"), dir.Path("old.xlsx")});
  // Write permission is restored before the checks, so the temporary folder can still be removed.
  QFile(dir.Path())
      .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (getuid() != 0) { // a superuser writes anyway
    EXPECT_EQ(denied.Status, 20);
    EXPECT_TRUE(denied.Err.startsWith("Failed to write to file \"" + dir.Path("old.xlsx")));
    EXPECT_EQ(dir.ReadFile("old.xlsx"), "previous");
  }
  // The target folder does not exist, which must give the write status 20.
  const TRun missing = Cli({"export", dir.Path("hand.dpr"), dir.Path("none/out.xlsx")});
  EXPECT_EQ(missing.Status, 20);
  // No file whose name contains "export" may be left behind, hidden ones included.
  EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).filter("export").size(), 0);
}

TEST(CliExitStatus, EveryFailureHasItsStatusAndMessage)
{
  TTempDir dir;
  // Writes a file into the temporary folder and returns its path; a failed write is recorded
  // without stopping the test.
  const auto file = [&dir](const char* name, const QByteArray& bytes) {
    EXPECT_TRUE(dir.WriteFile(name, bytes));
    return dir.Path(name);
  };
  QByteArray later = HandFile, invalid = HandFile, notInteger = HandFile;
  // The three broken copies: a later format version, a renamed header key and a test number that
  // is no integer.
  later.replace("DAMPR 1.21", "DAMPR 1.22");
  invalid.replace("Serial number", "Serial");
  notInteger.replace("Test #9", "Test #nine");

  // The program's message, then the system's reason on a line of its own.
  ASSERT_TRUE(dir.WriteFile("locked.dpr", HandFile));
  // Empty permissions leave the file readable by no one except the superuser, hence the prefix
  // below.
  QFile::setPermissions(dir.Path("locked.dpr"), QFile::Permissions());
  // As the superuser, the run goes through setpriv as user and group 65534 with no extra groups,
  // so the permission applies.
  const QStringList asNobody =
      geteuid() == 0 ? QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}
                     : QStringList{};
  const struct {
    QString Path;
    const char* Reason;
    QStringList Prefix;
  } unreadable[] = {{dir.Path("missing.dpr"), "No such file or directory", {}},
                    {dir.Path(), "Is a directory", {}},
                    {dir.Path("locked.dpr"), "Permission denied", asNobody}};
  for (const auto& c : unreadable) {
    SCOPED_TRACE(c.Reason);
    // The runtime folder is removed and the locale forced to C.UTF-8. The exact two-line message
    // below shows that neither adds any other output and that the system's reason is in English.
    const TRun run = Cli({"info", c.Path}, {"XDG_RUNTIME_DIR", "LC_ALL=C.UTF-8"}, c.Prefix);
    EXPECT_EQ(run.Status, 11);
    // The trimmed message must be exactly two lines: the program's text, then the system's reason.
    EXPECT_EQ(run.Err.trimmed().split('\n'),
              (QStringList{"Failed to read from file \"" + c.Path +
                               "\", check that it is not already in use and you have "
                               "read permission on the file/folder.",
                           c.Reason}));
  }
  // A file without the signature line gives 12.
  EXPECT_EQ(Cli({"info", file("sig.dpr", "hello\n")}).Status, 12);
  // A file of a later version gives 13, and no o.dpr is written (checked below).
  EXPECT_EQ(Cli({"convert", file("later.dpr", later), dir.Path("o.dpr")}).Status, 13);
  const TRun bad = Cli({"info", file("invalid.dpr", invalid)});
  EXPECT_EQ(bad.Status, 14);
  EXPECT_TRUE(bad.Err.contains("contains invalid data")) << bad.Err.toStdString();
  const TRun nine = Cli({"info", file("nine.dpr", notInteger)});
  EXPECT_EQ(nine.Status, 15);
  // A test number that is not an integer gives 15 and exactly this message.
  EXPECT_EQ(nine.Err.trimmed(), "'nine' is not a valid integer value");
  const TRun write = Cli({"convert", file("good.dpr", HandFile), dir.Path("none/out.dpr")});
  EXPECT_EQ(write.Status, 20);
  EXPECT_TRUE(write.Err.startsWith("Failed to write to file \"" + dir.Path("none/out.dpr")));
  EXPECT_FALSE(QFile::exists(dir.Path("o.dpr")));
  // Usage errors give 1: a missing file, a second file, an unknown option, and convert without a
  // target.
  EXPECT_EQ(Cli({"info"}).Status, 1);
  EXPECT_EQ(Cli({"info", "a", "b"}).Status, 1);
  EXPECT_EQ(Cli({"info", "a", "--xml"}).Status, 1);
  EXPECT_EQ(Cli({"convert", "a"}).Status, 1);
}

// Outside the usual setting: a target that is no regular file, a folder the user cannot write, no
// runtime folder, a locale whose decimal separator is neither a dot nor a comma.
TEST(CliOutside, ConvertsAndReadsWhereTheUsualAssumptionsFail)
{
  TTempDir dir;
  // Others may read and search the folder, so the program running as user 65534 can reach in.dpr
  // and locked/.
  QFile::setPermissions(dir.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::ExeOther);
  const QString in = dir.Path("in.dpr");
  {
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(HandFile);
  }
  // /dev/stdout is no regular file; the converted text must arrive on standard output with nothing
  // on standard error.
  const TRun toStdout = Cli({"convert", in, "/dev/stdout"});
  EXPECT_EQ(toStdout.Status, 0) << toStdout.Err.toStdString();
  EXPECT_TRUE(toStdout.Out.startsWith("Software version\tDAMPR 1.21\r\n"));
  EXPECT_TRUE(toStdout.Err.isEmpty()) << toStdout.Err.toStdString();

  // A file the user may write in a folder the user may not: written in place. The superuser may
  // write anywhere, so the program then runs as nobody.
  ASSERT_TRUE(QDir().mkdir(dir.Path("locked")));
  const QString out = dir.Path("locked/out.dpr");
  {
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  // Others may write out.dpr, while below nobody may write the folder that holds it.
  QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                 QFile::WriteOther);
  QFile::setPermissions(dir.Path("locked"),
                        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  const QStringList asNobody =
      geteuid() == 0 ? QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}
                     : QStringList{};
  // The run also has no runtime folder, and it goes through setpriv when the test runs as the
  // superuser.
  const TRun locked = Cli({"convert", in, out}, {"XDG_RUNTIME_DIR"}, asNobody);
  EXPECT_EQ(locked.Status, 0) << locked.Err.toStdString();
  // The old contents "old" have been replaced by the converted text.
  EXPECT_TRUE(dir.ReadFile("locked/out.dpr").startsWith("Software version"));
  EXPECT_TRUE(locked.Err.isEmpty()) << locked.Err.toStdString();
  // The owner gets write permission back, so the temporary folder can be removed.
  QFile::setPermissions(dir.Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  for (const char* locale : {"ar_EG.UTF-8", "fa_IR.UTF-8", "de_DE.UTF-8"}) {
    SCOPED_TRACE(locale);
    // The runtime folder is removed in these runs as well; the program must neither fail nor write
    // to standard error.
    const TRun info = Cli({"info", "--json", in}, {QString("LC_ALL=") + locale, "XDG_RUNTIME_DIR"});
    EXPECT_EQ(info.Status, 0) << info.Err.toStdString();
    EXPECT_TRUE(info.Err.isEmpty()) << info.Err.toStdString();
  }

  // A PDF report into a missing folder must give status 40 and the write message.
  const TRun pdf = Cli({"report", "--pdf", dir.Path("none/x.pdf"), in}, {"XDG_RUNTIME_DIR"});
  EXPECT_EQ(pdf.Status, 40);
  EXPECT_TRUE(pdf.Err.startsWith("Failed to write to file")) << pdf.Err.toStdString();
}

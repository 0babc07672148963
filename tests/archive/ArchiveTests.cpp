// The archive's library against both stores: what goes in comes back byte for byte, a test seen
// twice is kept once, searches, comparisons, and archives that cannot be used.
#include "ArchiveSchema.h"
#include "ArchiveTestSupport.h"
#include "AutoArchive.h"
#include "BuildTree.h"
#include "DataFileWriter.h"
#include "LanguageScope.h"
#include "PostgresServer.h"
#include "SampleDataSet.h"
#include "TestComparison.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using TArchive = TArchiveStoreTest;
// Runs every TEST_P of TArchive once against SQLite and once against PostgreSQL.
DAMPOLOG_FOR_BOTH_STORES(TArchive);

// Texts and values at the edges of what a data set holds.
TDAMPRTEST OddDataSet()
{
  TDAMPRTEST d = MakeSampleDataSet({2, 12, {true, false, true, true}}, 9);
  d.FirmwareVersionSuffix = QString(); // null, not merely empty
  TTest& t = d.Tests[0];
  t.CustomerName = QStringLiteral("Zoë Ångström-Ølberg 東京");
  // An embedded NUL and a private-use character check that stored texts are not cut at NUL or
  // altered.
  t.VehicleRegistration = QStringLiteral("AB\u0000CD \uE000x");
  t.ExaminerID = QStringLiteral("  padded  ");
  // The largest quint32 would overflow a signed 32-bit column.
  t.TestNumber = std::numeric_limits<quint32>::max();
  TWheel& w = t.Wheels[0];
  w.RecordTag = QStringLiteral("tag");
  w.SpareText1 = QStringLiteral("spare 1");
  w.SpareText2 = QStringLiteral("spare 2");
  w.NoMx = QStringLiteral("9"); // more than the six entries a wheel holds
  // Values that are not whole millionths must come back bit for bit as well.
  w.X[0] = 0.1 + 0.2;
  w.Y[1] = 1.0 / 3.0;
  // -0.0 differs from 0.0 only in its sign bit, which the byte comparison below would catch.
  w.Z[2] = -0.0;
  w.MAG[3] = 1e300;
  w.Y.removeLast(); // series of different lengths
  TTest& second = d.Tests[1];
  // The second test keeps only two wheels, so tests with different wheel counts share one data
  // set.
  second.WheelsCount = 2;
  second.Wheels.resize(2);
  return d;
}

TEST_P(TArchive, EveryDataSetComesBackByteForByte)
{
  struct TCase {
    QString Name;
    TDAMPRTEST DataSet;
  };
  QList<TCase> cases;
  // Every .dpr file in the source tree's fuzz corpus must load cleanly before it is used as a
  // case.
  const QDir corpus(QString::fromLocal8Bit(SourceTreePath("fuzz/corpus")));
  for (const QString& file : corpus.entryList({QStringLiteral("*.dpr")})) {
    TCase c{file, {}};
    ASSERT_EQ(c.DataSet.LoadFromFile(corpus.filePath(file)), lsOK) << file.toStdString();
    cases << c;
  }
  cases << TCase{"generated", MakeSampleDataSet({3, 25, {true, false, true, true}}, 2)}
        << TCase{"no tested wheel", MakeSampleDataSet({2, 3, {false, false, false, false}}, 3)}
        << TCase{"odd texts and values", OddDataSet()};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name.toStdString());
    // Each data set in an archive of its own, so the corpus files' shared tests all go in.
    SetUp();
    const auto archive = Open();
    const TArchiveImport result = archive->Import(c.DataSet, c.Name);
    // The archive is new for each case, so every test in the data set must be added.
    EXPECT_EQ(result.Added, c.DataSet.Tests.size());
    TDAMPRTEST back;
    ASSERT_TRUE(archive->Load(ArchivedIds(*archive), back));
    // The serialized forms are compared, so any lost or altered field or value shows up as
    // differing bytes.
    EXPECT_EQ(DataFileBytes(back), DataFileBytes(c.DataSet));
    EXPECT_TRUE(back.Tests == c.DataSet.Tests); // the texts kept in memory only, too
    // A loaded set counts as holding data but is unsaved and has no file name.
    EXPECT_TRUE(back.HasData && !back.Saved && back.FileName.isEmpty());
  }
}

TEST_P(TArchive, TheSameTestIsKeptOnce)
{
  struct TCase {
    const char* Change;
    std::function<void(TDAMPRTEST&)> Apply;
    int Added;
  };
  // Customer and download time do not decide whether a test is already there; serial number, test
  // number, test date and test time each make it a new test.
  const TCase cases[] = {
      {"nothing", [](TDAMPRTEST&) {}, 0},
      {"the customer", [](TDAMPRTEST& d) { d.Tests[0].CustomerName = "Other"; }, 0},
      {"the download time", [](TDAMPRTEST& d) { d.DownloadDateTime = "8/12/26 9:00"; }, 0},
      {"the serial number", [](TDAMPRTEST& d) { d.SerialNumber = "S2"; }, 1},
      {"the test number", [](TDAMPRTEST& d) { d.Tests[0].TestNumber = 99; }, 1},
      {"the test date", [](TDAMPRTEST& d) { d.Tests[0].TestDate = "08/12/2026"; }, 1},
      {"the test time", [](TDAMPRTEST& d) { d.Tests[0].TestTime = "11:00:01"; }, 1},
  };
  const TDAMPRTEST original = MakeSampleDataSet({1, 5}, 4);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Change);
    // Every case opens the same FUrl, so from the second case on, the import of original finds it
    // already there and still returns its existing ID.
    const auto archive = Open();
    const QList<qint64> first = archive->Import(original, "first").Ids;
    TDAMPRTEST changed = original;
    c.Apply(changed);
    const TArchiveImport result = archive->Import(changed, "second");
    EXPECT_EQ(result.Added, c.Added);
    EXPECT_EQ(result.AlreadyThere, 1 - c.Added);
    // The ID of the test that was there already, or a new one.
    ASSERT_EQ(result.Ids.size(), 1);
    // The returned ID equals the first import's ID exactly when nothing was added.
    EXPECT_EQ(result.Ids[0] == first.value(0), c.Added == 0);
  }
  // A test repeated within one data set counts as already there.
  TDAMPRTEST twice = MakeSampleDataSet({1, 5}, 5);
  // A copy of the first test is appended, so the second occurrence is found already there within
  // the same import.
  twice.Tests << twice.Tests[0];
  const TArchiveImport result = Open()->Import(twice, "twice");
  EXPECT_EQ(result.Added, 1);
  EXPECT_EQ(result.AlreadyThere, 1);
  EXPECT_EQ(result.Ids.size(), 2);
  // Both positions report the one stored test's ID.
  EXPECT_EQ(result.Ids.value(0), result.Ids.value(1));
}

TEST_P(TArchive, SearchMatchesPrefixesWhateverTheCaseNewestFirst)
{
  struct TRow {
    const char* Registration;
    const char* Customer;
    const char* Examiner;
    const char* Date;
    const char* Time;
  };
  // Covers ASCII and non-ASCII case folding, LIKE wildcards meant literally, two-digit years, and
  // a date and time that cannot be read.
  const TRow rows[] = {
      {"AB-100", "Smith", "E1", "01/02/2026", "09:00:00"},
      {"ab-200", "smithers", "E2", "15/03/2026", "10:00:00"},
      {"ÄRZ 1", "Ölberg", "e1", "15/03/2026", "08:00:00"},
      {"ärz 2", "Øster", "E10", "20/11/2025", "12:00:00"},
      {"X%Y", "Percent", "E3", "05/05/26", "07:30"},
      {"X_Z", "Underscore", "E3", "06/05/26", "07:30"},
      {"XAY", "Plain", "E3", "not a date", "??"},
  };
  TDAMPRTEST d = MakeSampleDataSet({int(std::size(rows)), 2}, 6);
  for (size_t i = 0; i < std::size(rows); ++i) {
    TTest& t = d.Tests[qsizetype(i)];
    t.TestNumber = quint32(i + 1);
    t.VehicleRegistration = QString::fromUtf8(rows[i].Registration);
    t.CustomerName = QString::fromUtf8(rows[i].Customer);
    t.ExaminerID = QString::fromUtf8(rows[i].Examiner);
    t.TestDate = QString::fromUtf8(rows[i].Date);
    t.TestTime = QString::fromUtf8(rows[i].Time);
  }
  const auto archive = Open();
  ASSERT_EQ(archive->Import(d, "search").Added, int(std::size(rows)));

  struct TCase {
    TArchiveFilter Filter;
    QStringList Expected; // registrations, newest first
  };
  const auto date = [](const char* Text) { return QDate::fromString(Text, Qt::ISODate); };
  const auto filter = [](QString Vehicle, QString Customer = {}, QString Examiner = {},
                         QDate From = {}, QDate To = {}, int Limit = 0) {
    return TArchiveFilter{Vehicle, Customer, Examiner, From, To, Limit};
  };
  // With no filter the order is newest first: 06/05/26 and 05/05/26 are read as 2026, the two
  // 15/03/2026 tests are ordered by time (10:00 before 08:00), and the unreadable "not a date"
  // comes last.
  const TCase cases[] = {
      {filter({}), {"X_Z", "X%Y", "ab-200", "ÄRZ 1", "AB-100", "ärz 2", "XAY"}},
      {filter("ab"), {"ab-200", "AB-100"}},
      {filter(" AB-1 "), {"AB-100"}},
      {filter("äRZ"), {"ÄRZ 1", "ärz 2"}},
      {filter("X%"), {"X%Y"}},
      {filter("X_"), {"X_Z"}},
      {filter("%"), {}},
      {filter({}, "SMITH"), {"ab-200", "AB-100"}},
      {filter({}, "öl"), {"ÄRZ 1"}},
      {filter({}, "ø"), {"ärz 2"}},
      {filter({}, {}, "e1"), {"ÄRZ 1", "AB-100", "ärz 2"}},
      {filter("a", {}, "E1"), {"AB-100"}},
      {filter({}, {}, {}, date("2026-02-01"), date("2026-03-15")), {"ab-200", "ÄRZ 1", "AB-100"}},
      {filter({}, {}, {}, {}, date("2025-12-31")), {"ärz 2"}},
      {filter({}, {}, {}, date("2026-05-06")), {"X_Z"}},
      {filter({}, {}, {}, {}, {}, 2), {"X_Z", "X%Y"}},
  };
  for (const TCase& c : cases) {
    QStringList found;
    for (const TArchivedTestRow& row : archive->Search(c.Filter))
      found << row.VehicleRegistration;
    EXPECT_EQ(found, c.Expected) << "vehicle " << c.Filter.Vehicle.toStdString() << " customer "
                                 << c.Filter.Customer.toStdString();
  }
}

TEST_P(TArchive, ComparisonShowsEachWheelsChange)
{
  // Both sets come from seed 7: wheel 3 is untested before, and wheel 2 is untested after.
  TDAMPRTEST before = MakeSampleDataSet({1, 20, {true, true, true, false}}, 7);
  TDAMPRTEST after = MakeSampleDataSet({1, 20, {true, true, false, true}}, 7);
  // The changed test date makes the second import a new test rather than one already there.
  after.Tests[0].TestDate = "07/12/2027";
  const auto set = [](TDAMPRTEST& d, int j, const char* code, const char* damping,
                      const char* rating) {
    TWheel& w = d.Tests[0].Wheels[j];
    w.ResultCode = code, w.DampingEfficiency = damping, w.RefRating = rating;
  };
  set(before, 0, "2", "45.0", "60.0"), set(after, 0, "0", "30.5", "50.0");
  set(before, 1, "2", "40.0", "55.0"), set(after, 1, "2", "40.0", "55.0");
  set(before, 2, "1", "33.3", "41.0");
  set(after, 3, "3", "70.0", "80.0");
  const auto archive = Open();
  archive->Import(before, "before");
  archive->Import(after, "after");
  // The IDs are sorted ascending, so ids[0] is the before test.
  const QList<qint64> ids = ArchivedIds(*archive);
  TDAMPRTEST b, a;
  ASSERT_TRUE(archive->Load({ids[0]}, b));
  ASSERT_TRUE(archive->Load({ids[1]}, a));
  const auto wheels = CompareTests(b, a);

  struct TExpected {
    const char* Before;
    const char* After;
    const char* Rating;
    const char* Damping;
    const char* Value;
  };
  const TExpected expected[] = {
      {"GOOD", "POOR", "GOOD -> POOR", "-14.5%", "-10.0%"},
      {"GOOD", "GOOD", "", "0.0%", "0.0%"},
      {"SOFT", "N/A", "SOFT -> N/A", "", ""},
      {"N/A", "HARD", "N/A -> HARD", "", ""},
  };
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    const TComparedWheel& w = wheels[size_t(j)];
    EXPECT_EQ(w.Position, WheelPositionName(j));
    EXPECT_EQ(w.Before.Rating.Text, expected[j].Before);
    EXPECT_EQ(w.After.Rating.Text, expected[j].After);
    EXPECT_EQ(w.RatingChange, expected[j].Rating);
    EXPECT_EQ(w.DampingRatioChange, expected[j].Damping);
    EXPECT_EQ(w.RatingValueChange, expected[j].Value);
  }
  EXPECT_EQ(wheels[0].Before.DampingRatioText, "45.0%");
  EXPECT_EQ(wheels[0].After.RatingValueText, "50.0%");
}

// A comparison reads in the chosen language, "not available" included, and in English for the
// command line's JSON; a figure shown as not available never gives a change in any language.
TEST(Comparison, ReadsInTheChosenLanguage)
{
  TDAMPRTEST before = MakeSampleDataSet({1, 20, {true, true, true, false}}, 7);
  TDAMPRTEST after = MakeSampleDataSet({1, 20, {true, true, false, true}}, 7);
  before.Tests[0].Wheels[2].ResultCode = "1", before.Tests[0].Wheels[2].DampingEfficiency = "33.3";
  after.Tests[0].Wheels[2].DampingEfficiency = "0"; // a number, but not shown
  after.Tests[0].Wheels[3].ResultCode = "3";
  struct TCase {
    const char* Language;
    const char* Position;
    const char* Lost;
    const char* Gained;
  };
  const TCase cases[] = {
      {"en", "Rear Right", "SOFT -> N/A", "N/A -> HARD"},
      {"de", "hinten rechts", "WEICH -> k. A.", "k. A. -> HART"},
      {"fr", "arri\u00e8re droite", "MOU -> n. d.", "n. d. -> DUR"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Language);
    // The scope sets the language for the current iteration and ends with it.
    const TLanguageScope language(QString::fromLatin1(c.Language));
    const auto shown = CompareTests(before, after);
    EXPECT_EQ(shown[2].Position, QString::fromUtf8(c.Position));
    EXPECT_EQ(shown[2].RatingChange, QString::fromUtf8(c.Lost));
    EXPECT_EQ(shown[3].RatingChange, QString::fromUtf8(c.Gained));
    EXPECT_EQ(shown[2].DampingRatioChange, "");
    // TWording::English gives English wording whatever language is active.
    const auto english = CompareTests(before, after, TWording::English);
    EXPECT_EQ(english[2].Position, "Rear Right");
    EXPECT_EQ(english[2].RatingChange, "SOFT -> N/A");
    EXPECT_EQ(english[2].DampingRatioChange, "");
  }
}

// The archive's messages in the chosen language.
TEST(ArchiveMessages, ReadInTheChosenLanguage)
{
  struct TCase {
    const char* Language;
    const char* Url;
    const char* Error;
  };
  const TCase cases[] = {
      {"de", "sqlite:", "sqlite: braucht einen Dateipfad"},
      {"fr", "mysql://db/g", "une archive est sqlite:PATH ou postgresql://user@host:port/database"},
  };
  for (const TCase& c : cases) {
    const TLanguageScope language(QString::fromLatin1(c.Language));
    TArchiveLocation location;
    QString error;
    EXPECT_FALSE(ParseArchiveUrl(QString::fromLatin1(c.Url), location, error));
    EXPECT_EQ(error, QString::fromUtf8(c.Error)) << c.Language;
  }
  const TLanguageScope german(QStringLiteral("de"));
  try {
    // Opening a missing SQLite file for reading throws instead of creating the file.
    TTestArchive missing(QStringLiteral("sqlite:/nonexistent/archive.sqlite"),
                         TArchiveAccess::Read);
    ADD_FAILURE() << "a missing archive opened for reading";
  } catch (const EArchive& E) {
    EXPECT_TRUE(E.Message().endsWith("existiert nicht.")) << E.Message().toStdString();
  }
}

TEST_P(TArchive, DamageAndLaterVersionsGiveAMessageNamingTheArchive)
{
  const auto archive = Open();
  archive->Import(MakeSampleDataSet({1, 20}, 8), "one");
  const qint64 id = ArchivedIds(*archive).constFirst();
  const QString name = archive->Location().Display();

  // Three bytes that do not decode as samples are put on every front-left wheel; only Load, not
  // the import, meets them.
  Execute("UPDATE wheels SET samples = ? WHERE position = 0", {QByteArray("\x01\x05\x00", 3)});
  TDAMPRTEST d;
  try {
    archive->Load({id}, d);
    ADD_FAILURE() << "a damaged sample blob loaded";
  } catch (const EArchive& E) {
    EXPECT_TRUE(E.Message().contains(name)) << E.Message().toStdString();
    EXPECT_TRUE(E.Message().contains("damaged")) << E.Message().toStdString();
  }

  // A schema number higher than the program knows makes the next Open refuse the archive and leave
  // it untouched.
  Execute("UPDATE archive_info SET value = '99' WHERE name = 'schema_version'");
  try {
    Open();
    ADD_FAILURE() << "an archive of a later schema opened";
  } catch (const EArchive& E) {
    EXPECT_EQ(E.Message(), "The archive \"" + name +
                               "\" was written by a later version of this program (schema 99); "
                               "it is left as it is.");
  }
}

TEST(ArchiveFile, ADamagedOrUnusableFileIsNamedInTheMessage)
{
  TTempDir dir;
  {
    // The inner scope closes the archive before its file is read back.
    TTestArchive archive("sqlite:" + dir.Path("good.sqlite"));
    archive.Import(MakeSampleDataSet({40, 200}, 1), "good");
  }
  QByteArray good = dir.ReadFile("good.sqlite");
  // The file must be large enough that scrambling from byte 4096 onward damages the data while
  // leaving the start of the file intact.
  ASSERT_GT(good.size(), 40000);
  QByteArray scrambled = good;
  for (qsizetype i = 4096; i < scrambled.size(); i += 7)
    scrambled[i] = char(i * 31);
  ASSERT_TRUE(dir.WriteFile("garbage.sqlite", QByteArray(5000, 'x')));
  ASSERT_TRUE(dir.WriteFile("scrambled.sqlite", scrambled));
  ASSERT_TRUE(QDir(dir.Path()).mkdir("folder.sqlite"));
  ASSERT_TRUE(dir.WriteFile("plainfile", "x"));

  struct TCase {
    QString File;
    const char* Says;
  };
  const TCase cases[] = {
      {"garbage.sqlite", "is damaged or is not an archive file"},
      {"scrambled.sqlite", "is damaged"},
      {"folder.sqlite", "cannot be"},
      {"plainfile/below.sqlite", "cannot be opened"},
  };
  for (const TCase& c : cases) {
    const QString path = dir.Path(c.File);
    try {
      TTestArchive archive("sqlite:" + path);
      // Every test is loaded, since damage may surface only when rows are actually read.
      for (const TArchivedTestRow& row : archive.Search({})) {
        TDAMPRTEST d;
        archive.Load({row.ID}, d);
      }
      ADD_FAILURE() << c.File.toStdString() << " read without complaint";
    } catch (const EArchive& E) {
      EXPECT_TRUE(E.Message().startsWith("The archive \"" + path + "\""))
          << E.Message().toStdString();
      EXPECT_TRUE(E.Message().contains(c.Says)) << E.Message().toStdString();
    }
  }
}

TEST(ArchiveLocation, UrlsAreReadAndShownWithoutAPassword)
{
  struct TCase {
    QString Url;
    bool Valid;
    TArchiveKind Kind;
    QString Host;
    int Port;
    QString User;
    QString Database;
    QString Display;
  };
  const TCase cases[] = {
      {"sqlite:/data/a.sqlite", true, TArchiveKind::SQLite, "", 5432, "", "", "/data/a.sqlite"},
      {"postgresql://exam@db.local:5433/garage", true, TArchiveKind::PostgreSQL, "db.local", 5433,
       "exam", "garage", "postgresql://exam@db.local:5433/garage"},
      {"postgresql:///garage?host=/run/pg", true, TArchiveKind::PostgreSQL, "/run/pg", 5432, "",
       "garage", "postgresql:///garage?host=/run/pg"},
      {"postgres://exam:S3cret@db/garage", true, TArchiveKind::PostgreSQL, "db", 5432, "exam",
       "garage", "postgresql://exam@db/garage"},
      // Names with a meaning in a URL, and hosts QUrl would rewrite, are shown so they read back.
      {"postgresql://ex%40am@db/ga%3Fr", true, TArchiveKind::PostgreSQL, "db", 5432, "ex@am",
       "ga?r", "postgresql://ex%40am@db/ga%3Fr"},
      {"postgresql:///garage?host=db/x", true, TArchiveKind::PostgreSQL, "db/x", 5432, "", "garage",
       "postgresql:///garage?host=db/x"},
      {"postgresql:///garage?host=7", true, TArchiveKind::PostgreSQL, "7", 5432, "", "garage",
       "postgresql:///garage?host=7"},
      {"postgresql://db:0/garage", false, {}, "", 0, "", "", ""},
      {"postgresql://db.local", false, {}, "", 0, "", "", ""},
      {"postgresql:///g?port=x", false, {}, "", 0, "", "", ""},
      {"mysql://db/garage", false, {}, "", 0, "", "", ""},
      // A character that is no text would be read back as U+FFFD: another archive.
      {QString::fromUtf8("postgresql:///ga\xf1\xbf\xbf\xbfrage"), false, {}, "", 0, "", "", ""},
      {"sqlite:", false, {}, "", 0, "", "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Url.toStdString());
    TArchiveLocation location;
    QString error;
    ASSERT_EQ(ParseArchiveUrl(c.Url, location, error), c.Valid) << error.toStdString();
    if (!c.Valid) {
      EXPECT_FALSE(error.isEmpty());
      continue;
    }
    EXPECT_EQ(location.Kind, c.Kind);
    if (c.Kind == TArchiveKind::PostgreSQL) {
      EXPECT_EQ(location.Host, c.Host);
      EXPECT_EQ(location.Port, c.Port);
      EXPECT_EQ(location.User, c.User);
      EXPECT_EQ(location.Database, c.Database);
    }
    EXPECT_EQ(location.Display(), c.Display);
  }
  // The default lives in the user's data folder, under the settings' names.
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  // The original value is saved and written back afterwards.
  qputenv("XDG_DATA_HOME", "/home/x/data");
  EXPECT_EQ(DefaultArchivePath(), "/home/x/data/Velkor/Ardelo Suspension Meter/archive.sqlite");
  qputenv("XDG_DATA_HOME", dataHome); // the spool lives there for the other tests
}

TEST(ArchivePostgres, APasswordNeverAppearsInAMessage)
{
  QString error;
  bool started = false;
  const TPostgresServer& server = SharedPostgresServer(error, started);
  ASSERT_TRUE(started) << error.toStdString();
  // A role with a password makes the server check it when the archive connects.
  ASSERT_TRUE(server.Execute("CREATE ROLE examiner LOGIN PASSWORD 'Sup3r-Secret'", error))
      << error.toStdString();
  ASSERT_TRUE(server.Execute("CREATE DATABASE garage OWNER examiner", error))
      << error.toStdString();
  // %1 takes the password; the connection goes through the server's socket folder.
  const QString base = "postgresql://examiner:%1@/garage?host=" + server.SocketFolder();
  TTestArchive archive(base.arg("Sup3r-Secret"));
  EXPECT_EQ(archive.Import(MakeSampleDataSet({2, 5}), "pw").Added, 2);
  EXPECT_FALSE(archive.Location().Display().contains("Sup3r"));
  try {
    TTestArchive wrong(base.arg("Wr0ng-Secret"));
    ADD_FAILURE() << "a wrong password was accepted";
  } catch (const EArchive& E) {
    EXPECT_FALSE(E.Message().contains("Wr0ng")) << E.Message().toStdString();
    EXPECT_TRUE(E.Message().contains("password authentication failed"))
        << E.Message().toStdString();
  }
  // On a command line every user of the machine could read it: refused there, accepted from
  // the environment.
  const TCliResult refused = RunCli({"archive", "list", "--archive", base.arg("Sup3r-Secret")});
  EXPECT_EQ(refused.ExitCode, 1);
  EXPECT_FALSE(refused.Err.contains("Sup3r")) << refused.Err.toStdString();
  const TCliResult listed =
      RunCli({"archive", "list"}, {"DAMPOLOG_ARCHIVE=" + base.arg("Sup3r-Secret")});
  EXPECT_EQ(listed.ExitCode, 0) << listed.Err.toStdString();
  // The two imported tests give two lines of output.
  EXPECT_EQ(listed.Out.count('\n'), 2);
}

TEST_P(TArchive, TheWriterThreadKeepsEverythingAndWarnsOncePerFailure)
{
  QStringList warnings;
  const auto keep = [&](TAutoArchive& Writer, quint32 Seed) {
    Writer.Keep(MakeSampleDataSet({2, 10}, Seed), "opened");
  };
  // The writer takes its archive URL from DAMPOLOG_ARCHIVE, as the per-step changes below rely on.
  qputenv("DAMPOLOG_ARCHIVE", FUrl.toLocal8Bit());
  {
    TAutoArchive writer([&](const QString& Message) { warnings << Message; });
    for (quint32 seed = 1; seed <= 5; ++seed)
      keep(writer, seed);
    // Leaving writes what is still queued.
  }
  // Five keeps of two tests each give 10.
  EXPECT_EQ(Open()->TestCount(), 10);

  // The parent "file" is a plain file, so this SQLite path can never be opened.
  const QString broken = "sqlite:" + FDir.Path("file/below.sqlite");
  ASSERT_TRUE(FDir.WriteFile("file", "a file where a folder should be"));
  TAutoArchive writer([&](const QString& Message) { warnings << Message; });
  struct TStep {
    const char* Archive;
    int Warnings; // in all, after this step
  };
  // A repeated failure adds no warning; after a success, the next failure warns again, giving 2 in
  // all.
  const TStep steps[] = {{"broken", 1}, {"broken", 1}, {"working", 1}, {"broken", 2}};
  quint32 seed = 10;
  for (const TStep& step : steps) {
    qputenv("DAMPOLOG_ARCHIVE", (step.Archive[0] == 'b' ? broken : FUrl).toLocal8Bit());
    keep(writer, seed++);
    // Waiting first makes any warning from this keep ready before the events are processed.
    writer.WaitUntilDone();
    QCoreApplication::processEvents(); // the warning is queued to this thread
    EXPECT_EQ(warnings.size(), step.Warnings) << step.Archive;
  }
  qunsetenv("DAMPOLOG_ARCHIVE");
  EXPECT_TRUE(warnings.constFirst().contains(FDir.Path("file/below.sqlite")));
  // Only the one working step adds to FUrl: 10 + 2 = 12.
  EXPECT_EQ(Open()->TestCount(), 12);
}

} // namespace

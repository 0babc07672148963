// A vehicle's trend out of the archive, against both stores: one query of the wheels' values
// that never reads their samples, and dampolog-cli archive trend on top of it.
#include "ArchiveTestSupport.h"
#include "SampleDataSet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class TArchiveTrend : public TArchiveStoreTest {
protected:
  // Four tests with long sample series: three of KA-100 (the newest first, one with its rear
  // left wheel untested), one of KA-1000 (sharing its prefix) and one of "KA 100" (sharing its
  // search key). Returns the data set as archived.
  TDAMPRTEST ArchiveVehicle()
  {
    TDAMPRTEST d = MakeSampleDataSet({5, 2000}, 21);
    const char* registrations[] = {"KA-100", "ka-100 ", "KA-1000", "KA 100", "KA-100"};
    const char* dates[] = {"01/09/2026", "01/03/2026", "01/05/2026", "01/06/2026", "15/03/2026"};
    for (int i = 0; i < 5; ++i) {
      d.Tests[i].VehicleRegistration = QLatin1String(registrations[i]);
      d.Tests[i].TestDate = QLatin1String(dates[i]);
    }
    d.Tests[4].WheelPresent[3] = 0;
    d.Tests[4].ChassisType = QStringLiteral("0");
    Open()->Import(d, QStringLiteral("trend"));
    return d;
  }
};
DAMPOLOG_FOR_BOTH_STORES(TArchiveTrend);

TEST_P(TArchiveTrend, ValuesOfTheVehicleAloneOldestFirstWithoutTheirSamples)
{
  const TDAMPRTEST archived = ArchiveVehicle();
  const auto archive = Open();
  QList<int> order; // indices into archived.Tests
  archive->ReadVehicleValues(QStringLiteral(" Ka-100"), [&](qint64, const TTest& Test) {
    for (int i = 0; i < archived.Tests.size(); ++i)
      if (archived.Tests[i].TestDate == Test.TestDate)
        order << i;
    const TTest& original = archived.Tests[order.constLast()];
    EXPECT_EQ(Test.TestTime, original.TestTime);
    EXPECT_EQ(Test.ChassisType, original.ChassisType);
    EXPECT_EQ(Test.WheelPresent, original.WheelPresent);
    ASSERT_EQ(Test.Wheels.size(), original.Wheels.size());
    for (int j = 0; j < Test.Wheels.size(); ++j) {
      EXPECT_EQ(Test.Wheels[j].DampingEfficiency, original.Wheels[j].DampingEfficiency);
      EXPECT_EQ(Test.Wheels[j].RefRating, original.Wheels[j].RefRating);
      EXPECT_EQ(Test.Wheels[j].ResultCode, original.Wheels[j].ResultCode);
      EXPECT_TRUE(Test.Wheels[j].MAG.isEmpty() && Test.Wheels[j].SampleCount == 0);
    }
  });
  EXPECT_EQ(order, QList<int>({1, 4, 0}));
  // Twelve wheels of a few short texts each: a single wheel's samples would be far more.
  EXPECT_GT(archive->ValueBytesRead(), 0);
  EXPECT_LT(archive->ValueBytesRead(), 16 * 13 * 40);

  // Samples that no longer decode: a full load fails on them, the values still read.
  Execute(QStringLiteral("UPDATE wheels SET samples = ?"), {QByteArray("not samples")});
  TDAMPRTEST loaded;
  EXPECT_THROW(archive->Load(ArchivedIds(*archive), loaded), EArchive);
  int read = 0;
  archive->ReadVehicleValues(QStringLiteral("KA-100"), [&](qint64, const TTest&) { ++read; });
  EXPECT_EQ(read, 3);

  int none = 0;
  archive->ReadVehicleValues(QStringLiteral("KA-1"), [&](qint64, const TTest&) { ++none; });
  archive->ReadVehicleValues(QStringLiteral("  "), [&](qint64, const TTest&) { ++none; });
  EXPECT_EQ(none, 0) << "a prefix or nothing names no vehicle";
}

TEST_P(TArchiveTrend, TheCommandPrintsOneRowPerTestOldestFirst)
{
  const TDAMPRTEST archived = ArchiveVehicle();
  const auto cli = [&](const QStringList& Arguments) {
    return RunCli(QStringList{"archive", "trend", "--archive", FUrl} + Arguments);
  };
  const TCliResult text = cli({"--vehicle", "ka-100"});
  ASSERT_EQ(text.ExitCode, 0) << text.Err.toStdString();
  const QStringList lines = text.Out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].contains("\t01/03/2026 ")) << lines[0].toStdString();
  const QStringList cells = lines[1].split('\t');
  ASSERT_EQ(cells.size(), 6) << lines[1].toStdString();
  EXPECT_TRUE(cells[1].startsWith("15/03/2026 "));
  EXPECT_EQ(cells[5], "N/A N/A N/A") << "the untested wheel";
  EXPECT_TRUE(cells[2].endsWith(" N/A")) << "chassis type 0 offers no rating value";

  const TCliResult json = cli({"--vehicle", "KA-100", "--json"});
  ASSERT_EQ(json.ExitCode, 0) << json.Err.toStdString();
  const QJsonArray rows = QJsonDocument::fromJson(json.Out.toUtf8()).array();
  ASSERT_EQ(rows.size(), 3) << json.Out.toStdString();
  const QJsonObject first = rows[0].toObject();
  EXPECT_EQ(first["TestDate"].toString(), "01/03/2026");
  EXPECT_TRUE(first["TestDateTime"].toString().startsWith("2026-03-01T"));
  const QJsonObject wheel = first["Wheels"].toArray()[1].toObject();
  EXPECT_EQ(wheel["Position"].toString(), "Front Right");
  EXPECT_TRUE(wheel["DampingRatio"].isDouble()) << "numbers are numbers";
  EXPECT_DOUBLE_EQ(wheel["DampingRatio"].toDouble(),
                   archived.Tests[1].Wheels[1].DampingEfficiency.toDouble());
  EXPECT_TRUE(rows[1].toObject()["Wheels"].toArray()[3].toObject()["RatingValue"].isNull());

  const struct {
    QStringList Arguments;
    int ExitCode;
  } failures[] = {{{"--vehicle", "ZZ-1"}, 51},
                  {{"--vehicle", "ZZ-1", "--json"}, 51},
                  {{}, 1},
                  {{"--vehicle", "KA-100", "extra"}, 1}};
  for (const auto& f : failures) {
    const TCliResult r = cli(f.Arguments);
    EXPECT_EQ(r.ExitCode, f.ExitCode) << f.Arguments.join(' ').toStdString();
    EXPECT_TRUE(r.Out.isEmpty()) << r.Out.toStdString();
  }
}

} // namespace

// The data file: its exact layout, reading every format version, every load status, damaged and
// hostile files, the two encodings, and a save that fails without losing the previous file.
#include "Damprtest.h"
#include "DataFileWriter.h"
#include "Evaluation.h"
#include "Exceptions.h"
#include "ModelTestSupport.h"
#include "NumberText.h"
#include "SampleDataSet.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// The layout restated from the format, line by line, CR LF at every end.
QByteArray Lines(std::initializer_list<const char*> List)
{
  QByteArray out;
  // Every line, the last included, ends in CR LF, so the text ends with a line end as written
  // files do.
  for (const char* line : List)
    out.append(line).append("\r\n");
  return out;
}

// Must equal what SmallDataSet() writes, byte for byte. WHEEL#1 is the second wheel, the only one
// with samples (Wheel2 Samples 2), and its stamps at 0 and 3 ms follow the rate of 300.
const QByteArray SmallFileText = Lines({
    "Software version\tDAMPR 1.21",
    "Product Name\tArdelo",
    "Firmware version\t3",
    "Firmware version suffix\t05",
    "Serial number\tS1",
    "Calibration date\t01/01/26",
    "Calibration due date\t01/01/27",
    "Imperial or metric\tM",
    "Tests performed since last calibration\t12",
    "Date and time of data download\t7/12/26 9:00:00 AM",
    "Number of records in file\t1",
    "#################################################################",
    "Test #42",
    "Version\t2",
    "Test date\t06/12/26",
    "Test time\t14:05",
    "Examiner ID\tE7",
    "Customer name\tSmith",
    "Vehicle registration\tXY 123",
    "Wheels Count\t4",
    "Wheel1 Samples\t0",
    "Wheel2 Samples\t2",
    "Wheel3 Samples\t0",
    "Wheel4 Samples\t0",
    "Calc Method\t3",
    "Chassis Type\t2",
    "Front Axle Rating\t1",
    "Rear Axle Rating\t0",
    "###############   TEST#42      WHEEL#1   #######################",
    "WHEEL#1",
    "Version\t5",
    "Test date\t06/12/26",
    "Test time\t14:06",
    "Damping efficiency\t45.67",
    "Fundamental Freq.\t1.8",
    "No Of Rebounds\t3",
    "Shock Result\t2",
    "Test duration\t7.5",
    "Sampling Rate\t300",
    "m\t1\t-2\t3",
    "c\t4\t5\t6",
    "Test Mode\t1",
    "Ref Rating\t61.5",
    "Init Mag\t950.5",
    "NoMx\t2",
    "i\tm\tidx\t",
    "0\t10.500000\t3",
    "1\t-0.250000\t7",
    "NoMn\t1",
    "i\tm\tidx\t",
    "0\t-12.125000\t9",
    "Number of samples\t2",
    "Timestamp\tX\tY\tZ\tMAG",
    "00:00.000\t1.000000\t0.100000\t100.000000\t12.500000",
    "00:00.003\t-2.500000\t0.200000\t3.000000\t-7.250000",
});

// A file of the first format version, as the earliest program wrote it.
const QByteArray Version10Text = Lines({
    "Software version\tDAMPR 1.0",
    "Product Name\tArdelo",
    "Firmware version\t1",
    "Firmware version suffix\t",
    "Serial number\tS0",
    "Calibration date\tx",
    "Calibration due date\ty",
    "Imperial or metric\tI",
    "Tests performed since last calibration\t3",
    "Date and time of data download\tz",
    "Number of records in file\t1",
    "#################################################################",
    "Test #7",
    "Version\t1",
    "Test date\td",
    "Test time\tt",
    "Examiner ID\t",
    "Customer name\t",
    "Vehicle registration\t",
    "Wheels Count\t4",
    "Wheel1 Samples\t1",
    "Wheel2 Samples\t0",
    "Wheel3 Samples\t0",
    "Wheel4 Samples\t0",
    "###############   TEST#7      WHEEL#0   #######################",
    "WHEEL#0",
    "Version\t1",
    "Test date\td",
    "Test time\tt",
    "Damping efficiency\t0",
    "Fundamental Freq.\t2",
    "No Of Rebounds\t1",
    "Shock Result\t0",
    "Test duration\t5",
    "Sampling Rate\t100",
    "Number of samples\t1",
    "Timestamp\tX\tY\tZ\tMAG",
    "00:00.000\t1\t2\t3\t4",
});

TLoadStatus Load(TDAMPRTEST& d, const QByteArray& Bytes)
{
  // The name "mem.dpr" is what ExpectedAfterRead is given too, so the FileName fields compare
  // equal.
  return d.LoadFromBytes(Bytes, "mem.dpr");
}

QByteArray Replace(QByteArray Text, const char* From, const char* To)
{
  // A pattern missing from the text fails the test, so a mistyped pattern cannot quietly leave the
  // text unchanged; Text is a copy, and the changed copy is returned.
  EXPECT_TRUE(Text.contains(From)) << From;
  return Text.replace(From, To);
}

} // namespace

TEST(DataFileWriter, WritesTheLayoutByteForByte)
{
  EXPECT_EQ(DataFileBytes(SmallDataSet()), SmallFileText);
  TTempDir dir;
  TDAMPRTEST d = SmallDataSet();
  ASSERT_TRUE(d.SaveToFile(dir.Path("a.dpr")));
  EXPECT_EQ(dir.ReadFile("a.dpr"), SmallFileText);
  // A successful save marks the data set as saved and takes the new file name.
  EXPECT_TRUE(d.Saved);
  EXPECT_EQ(d.FileName, dir.Path("a.dpr"));
}

TEST(DataFileWriter, TextsAreWrittenAsTheyReadBack)
{
  // A meter's text may end in blanks or control bytes and hold line breaks; the file keeps what
  // the reader gives back, so saving what was read changes nothing.
  TDAMPRTEST d = SmallDataSet();
  // Leading tab and blank, trailing blank and control byte are trimmed, and the CR LF inside
  // becomes two blanks, as the expected "Smith  Jr" shows.
  d.Tests[0].CustomerName = "\t Smith\r\nJr \x01";
  // The sample stamps follow the rate as the file shows it.
  for (TWheel& wheel : d.Tests[0].Wheels)
    wheel.SamplingRate += "\x19\x19";
  // The stamps are still 3 ms apart, so the writer uses the rate with the control bytes trimmed.
  EXPECT_EQ(DataFileBytes(d),
            Replace(SmallFileText, "Customer name\tSmith", "Customer name\tSmith  Jr"));
}

TEST(DataFileWriter, NumbersUseADotUnderACommaLocale)
{
  // Under a comma locale, and with the data set marked as not using a dot, the file still gets
  // dots.
  TLocaleScope scope(GermanLocale());
  TDAMPRTEST d = SmallDataSet();
  d.DecimalPointIsDot = false;
  EXPECT_EQ(DataFileBytes(d), SmallFileText);
}

TEST(DataFileRoundTrip, EveryVersionReadsBackByItsTable)
{
  const TDAMPRTEST original = MakeSampleDataSet({3, 25, {true, false, true, true}});
  struct TCase {
    double Version;
    const char* Text;
  };
  for (const TCase& c :
       {TCase{1.0, "1.0"}, TCase{1.1, "1.1"}, TCase{1.2, "1.2"}, TCase{1.21, "1.21"}}) {
    SCOPED_TRACE(c.Text);
    // Builds the field table of one format version from its number and its text.
    const datafile::TFormat format = datafile::TFormat::ForVersion(c.Version, c.Text);
    const QByteArray bytes = DataFileBytes(original, format);
    TDAMPRTEST read;
    ASSERT_EQ(Load(read, bytes), lsOK);
    TDAMPRTEST expected = ExpectedAfterRead(original, "mem.dpr");
    // Fields a version lacks read back as "0": before 1.2 the method, chassis and axle ratings,
    // test mode and reference rating; in 1.0 also m and c; before 1.21 the extrema counts, Init
    // Mag and the extrema rows.
    for (TTest& t : expected.Tests) {
      if (c.Version < 1.2)
        t.CalcMethod = t.ChassisType = t.FrontAxleRating = t.RearAxleRating = "0";
      for (int j = 0; j < 4; ++j) {
        // Wheels that were not tested keep their fields as they are.
        if (t.WheelPresent[size_t(j)] == 0)
          continue;
        TWheel& w = t.Wheels[j];
        if (c.Version <= 1.0)
          w.M = w.C = {0, 0, 0};
        if (c.Version < 1.2)
          w.TestMode = w.RefRating = "0";
        if (c.Version < 1.21) {
          w.InitMag = w.NoMx = w.NoMn = "0";
          w.Maxima = w.Minima = {};
        }
      }
    }
    EXPECT_TRUE(read == expected);
    // What was read writes out to the same text again.
    EXPECT_EQ(DataFileBytes(read, format), bytes);
  }
}

TEST(DataFileRoundTrip, HandWrittenVersion10FileReadsWithTheDefaults)
{
  TDAMPRTEST d;
  ASSERT_EQ(Load(d, Version10Text), lsOK);
  ASSERT_EQ(d.Tests.size(), 1);
  const TTest& t = d.Tests[0];
  EXPECT_EQ(t.TestNumber, 7u);
  // Fields the first version lacks read as "0".
  EXPECT_EQ(t.ChassisType, "0");
  EXPECT_EQ(t.CalcMethod, "0");
  EXPECT_EQ(t.WheelPresent, (std::array<qint32, 4>{1, 0, 0, 0}));
  const TWheel& w = t.Wheels[0];
  EXPECT_EQ(w.TestMode, "0");
  EXPECT_EQ(w.RefRating, "0");
  EXPECT_EQ(w.NoMx, "0");
  EXPECT_EQ(w.M, (std::array<qint32, 3>{0, 0, 0}));
  EXPECT_EQ(w.MAG, TDoubleDynArray{4.0});
  // MagMax is derived from the samples: the single MAG of 4 gives "4".
  EXPECT_EQ(w.MagMax, "4");
  // An untested wheel keeps version "0".
  EXPECT_EQ(t.Wheels[1].Version, "0");
  EXPECT_TRUE(d.BuildSummaryNote(t).isEmpty());
}

TEST(DataFileRoundTrip, ALargerDataSetThroughARealFileUnderACommaLocale)
{
  TLocaleScope scope(GermanLocale());
  TTempDir dir;
  TDAMPRTEST original = MakeSampleDataSet({5, 400});
  original.DecimalPointIsDot = false;
  for (TTest& t : original.Tests)
    for (TWheel& w : t.Wheels) {
      // The comma locale only affects the MagMax and MagMin texts, which the reader recomputes in
      // the locale's format.
      w.MagMax.replace('.', ','); // recomputed in the locale's own format
      w.MagMin.replace('.', ',');
    }
  // A real file written and read under a comma locale must give the same data set.
  ASSERT_TRUE(original.SaveToFile(dir.Path("big.dpr")));
  TDAMPRTEST read;
  ASSERT_EQ(read.LoadFromFile(dir.Path("big.dpr")), lsOK);
  EXPECT_TRUE(read == ExpectedAfterRead(original, dir.Path("big.dpr")));
}

TEST(DataFileReader, AcceptsLineFeedsAloneAndTrimsValues)
{
  // The byte order mark is skipped.
  QByteArray text = "\xEF\xBB\xBF" + SmallFileText; // an editor's byte order mark
  text.replace("\r\n", "\n");
  // Blanks and tabs around a value are trimmed, and LF alone is accepted as a line end.
  text = Replace(text, "Customer name\tSmith", "Customer name\t  Smith \t");
  TDAMPRTEST d;
  ASSERT_EQ(Load(d, text), lsOK);
  EXPECT_EQ(d.Tests[0].CustomerName, "Smith");
  EXPECT_EQ(d.Tests[0].Wheels[1].MAG, (TDoubleDynArray{12.5, -7.25}));
  // Loading marks the data set as loaded, with data and saved, under the given name.
  EXPECT_TRUE(d.DataLoaded && d.HasData && d.Saved);
  EXPECT_EQ(d.FileName, "mem.dpr");
}

TEST(DataFileReader, RecordCountZeroGivesDataWithoutTests)
{
  // The header is cut before the record count and ends with a count of 0, so there is no test
  // section at all.
  const QByteArray text = SmallFileText.left(SmallFileText.indexOf("Number of records")) +
                          "Number of records in file\t0\r\n";
  TDAMPRTEST d;
  ASSERT_EQ(Load(d, text), lsOK);
  EXPECT_TRUE(d.HasData);
  EXPECT_TRUE(d.Tests.isEmpty());
  EXPECT_EQ(d.RecordCount, 0);
}

TEST(DataFileReader, EveryStatusAndTheDataSetStaysAsItWas)
{
  TTempDir dir;
  TDAMPRTEST d = SmallDataSet();
  d.FileName = "previous.dpr";
  // Every failed load below must leave the data set exactly like this copy.
  const TDAMPRTEST before = d;
  EXPECT_EQ(d.LoadFromFile(dir.Path("missing.dpr")), lsCannotOpen);
  // A folder opens as no file and gives the same status as a missing one.
  EXPECT_EQ(d.LoadFromFile(dir.Path()), lsCannotOpen); // a folder
  EXPECT_EQ(Load(d, ""), lsNoSignature);
  // /dev/zero never gives a line end; the reader must stop and report no signature rather than
  // read forever.
  if (QFile::exists("/dev/zero")) { // endless bytes without a line end
    EXPECT_EQ(d.LoadFromFile("/dev/zero"), lsNoSignature);
  }
  // The signature needs a version number, and the key is case sensitive.
  EXPECT_EQ(Load(d, "Software version\tDAMPR"), lsNoSignature);
  EXPECT_EQ(Load(d, "software version\tDAMPR 1.21\r\n"), lsNoSignature);
  EXPECT_EQ(Load(d, "\x89PNG\r\n\x1a\n"), lsNoSignature);
  // Versions 1.3 and 2 are later than 1.21.
  EXPECT_EQ(Load(d, Replace(SmallFileText, "DAMPR 1.21", "DAMPR 1.3")), lsLaterVersion);
  EXPECT_EQ(Load(d, Replace(SmallFileText, "DAMPR 1.21", "DAMPR 2")), lsLaterVersion);
  // Other keys are case sensitive too, and a wrong key gives invalid data.
  EXPECT_EQ(Load(d, Replace(SmallFileText, "Serial number", "Serial Number")), lsInvalidData);
  // The cut of 30 bytes ends the file inside its last sample line.
  EXPECT_EQ(Load(d, SmallFileText.left(SmallFileText.size() - 30)), lsInvalidData);
  EXPECT_EQ(Load(d, Replace(SmallFileText, "m\t1\t-2\t3", "m\t1\tx\t3")), lsInvalidData);
  EXPECT_EQ(Load(d, Replace(SmallFileText, "c\t4\t5\t6", "c\t4\t5")), lsInvalidData);
  EXPECT_EQ(Load(d, Replace(SmallFileText, "0\t10.500000\t3", "0\tten\t3")), lsInvalidData);
  // The file's numbers must use a dot; a decimal comma is invalid data.
  EXPECT_EQ(Load(d, Replace(SmallFileText, "\t-7.250000", "\t-7,25")), lsInvalidData);
  // 3 ms is the only stamp that fits the second sample at 300 per second.
  EXPECT_EQ(Load(d, Replace(SmallFileText, "00:00.003", "00:00.004")), lsInvalidData);
  // The wheel record number must match the wheel that has samples.
  EXPECT_EQ(Load(d, Replace(SmallFileText, "WHEEL#1\r\n", "WHEEL#2\r\n")), lsInvalidData);
  // The count 1 is rejected here, as are -1 and 5.
  EXPECT_EQ(Load(d, Replace(SmallFileText, "Wheels Count\t4", "Wheels Count\t1")), lsInvalidData);
  EXPECT_EQ(Load(d, Replace(SmallFileText, "Wheels Count\t4", "Wheels Count\t-1")), lsInvalidData);
  EXPECT_EQ(Load(d, Replace(SmallFileText, "Wheels Count\t4", "Wheels Count\t5")), lsInvalidData);
  EXPECT_EQ(Load(d, Replace(SmallFileText, "NoMn\t1", "NoMn\t-1")), lsInvalidData);
  EXPECT_EQ(Load(d, Replace(SmallFileText, "file\t1", "file\t-1")), lsInvalidData);
  EXPECT_EQ(Load(d, Replace(SmallFileText, "Number of samples\t2", "Number of samples\t-2")),
            lsInvalidData);
  // Sample lines stamped at another rate.
  EXPECT_EQ(Load(d, Replace(SmallFileText, "Sampling Rate\t300", "Sampling Rate\t200")),
            lsInvalidData);
  // After all these failures the data set is unchanged.
  EXPECT_TRUE(d == before);
}

TEST(DataFileReader, IntegerFieldsThatDoNotConvertThrowAndChangeNothing)
{
  TDAMPRTEST d = SmallDataSet();
  const TDAMPRTEST before = d;
  // Integer fields that fail to convert raise EConvertError instead of returning a status.
  for (const auto& [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
           {"file\t1", "file\tone"},
           {"Test #42", "Test #4x"},
           {"Wheels Count\t4", "Wheels Count\t4.0"},
           {"Wheel2 Samples\t2", "Wheel2 Samples\t"},
           {"WHEEL#1\r\n", "WHEEL#A\r\n"},
           {"NoMx\t2", "NoMx\ttwo"},
           {"0\t-12.125000\t9", "0\t-12.125000\t9.5"},
           {"Number of samples\t2", "Number of samples\t99999999999"}}) {
    SCOPED_TRACE(to);
    EXPECT_THROW(Load(d, Replace(SmallFileText, from, to)), EConvertError);
  }
  EXPECT_TRUE(d == before);
}

TEST(DataFileReader, HugeClaimedCountsRunOutInsteadOfAllocating)
{
  TDAMPRTEST d;
  // The reader runs out of lines and reports invalid data instead of reserving room for the
  // claimed count first.
  EXPECT_EQ(Load(d, Replace(SmallFileText, "file\t1", "file\t2147483647")), lsInvalidData);
  // The last 60 bytes, the two sample lines, are cut off, and the claimed count is huge.
  EXPECT_EQ(Load(d, Replace(SmallFileText.left(SmallFileText.size() - 60), "Number of samples\t2",
                            "Number of samples\t2147483647")),
            lsInvalidData);
  // Claimed counts above six maxima read six rows and keep the count.
  QByteArray text = Replace(SmallFileText, "NoMx\t2", "NoMx\t9");
  // Four rows are added, so six maxima rows follow the claimed count of 9.
  text = Replace(text, "1\t-0.250000\t7\r\n",
                 "1\t-0.250000\t7\r\n2\t1.000000\t1\r\n3\t1.000000\t1\r\n4\t1.000000\t1\r\n"
                 "5\t1.000000\t1\r\n");
  ASSERT_EQ(Load(d, text), lsOK);
  EXPECT_EQ(d.Tests[0].Wheels[1].NoMx, "9");
  // Index 5 holds the last row added, whose idx is 1.
  EXPECT_EQ(d.Tests[0].Wheels[1].Maxima[5].Idx, 1);
  // The writer writes back the count of 9 and the six rows, so the bytes match.
  EXPECT_EQ(DataFileBytes(d), text);
}

TEST(DataFileReader, WindowsLinesAndUtf8LinesInOneFile)
{
  // The single 0xFC byte is not valid UTF-8, while the examiner line is; each line is decoded on
  // its own.
  QByteArray text = Replace(SmallFileText, "Customer name\tSmith", "Customer name\tM\xFCller");
  text = Replace(text, "Examiner ID\tE7", "Examiner ID\tJos\xC3\xA9 \xE2\x82\xAC");
  TDAMPRTEST d;
  ASSERT_EQ(Load(d, text), lsOK);
  EXPECT_EQ(d.Tests[0].CustomerName, QString::fromUtf8("Müller"));
  EXPECT_EQ(d.Tests[0].ExaminerID, QString::fromUtf8("José €"));
  // Written back as UTF-8.
  EXPECT_TRUE(DataFileBytes(d).contains("Customer name\tM\xC3\xBCller\r\n"));
}

TEST(DataFileReader, LongTextsThatTheWriterWritesReadBack)
{
  TDAMPRTEST d = SmallDataSet();
  // 500 characters of é, 1000 bytes in UTF-8.
  d.Tests[0].CustomerName = QString(500, QChar(0x00e9));
  d.Tests[0].Wheels[1].MAG[0] = 1e300; // a sample line of over 300 characters
  TDAMPRTEST read;
  ASSERT_EQ(Load(read, DataFileBytes(d)), lsOK);
  EXPECT_EQ(read.Tests[0].CustomerName, d.Tests[0].CustomerName);
  EXPECT_EQ(read.Tests[0].Wheels[1].MAG[0], 1e300);
  // No line of a data file is anywhere near this long.
  TDAMPRTEST e;
  // A value of 70000 characters makes the file invalid data.
  EXPECT_EQ(Load(e, Replace(SmallFileText, "Smith", QByteArray(70000, 'a').constData())),
            lsInvalidData);
}

TEST(DataFileEdgeCases, WhatTheWriterWritesAlwaysReadsBack)
{
  TDAMPRTEST d = SmallDataSet();
  TTest& t = d.Tests[0];
  t.TestNumber = 4000000000u; // above the signed range
  t.CustomerName = "A\r\nB";  // a line break inside a value
  // A byte order mark shields the control bytes after it from the trimming.
  t.ExaminerID = QChar(0xFEFF) + QStringLiteral("\x1b"
                                                "EX01");
  TWheel& w = t.Wheels[1];
  w.NoMx = "8";           // more than the six entries held
  w.NoMn = "many";        // no integer
  w.SamplingRate = "0.5"; // truncates to no rate at all
  w.SampleCount = 3;      // more than the two samples held
  // A tested wheel that recorded no samples, and an untested one claiming samples.
  t.WheelPresent = {0, 1, 1, 0};
  t.Wheels[2] = TWheel();
  t.Wheels[2].Version = "4";
  t.Wheels[2].ResultCode = "0";
  t.Wheels[3].SampleCount = 5;

  const QByteArray bytes = DataFileBytes(d);
  // A rate of 0.5 truncates to 0, so no stamp interval can be derived.
  EXPECT_TRUE(bytes.contains("00:00.000\t-2.500000")) << "no interval: every stamp is zero";
  TDAMPRTEST read;
  ASSERT_EQ(Load(read, bytes), lsOK);
  const TTest& r = read.Tests[0];
  EXPECT_EQ(r.TestNumber, 4000000000u);
  // A line break inside a value comes back as two blanks.
  EXPECT_EQ(r.CustomerName, "A  B");
  EXPECT_EQ(r.ExaminerID, t.ExaminerID);
  EXPECT_EQ(r.WheelPresent, (std::array<qint32, 4>{0, 1, 1, 0}));
  // The claimed count of 8 is kept, with only the rows that are held.
  EXPECT_EQ(r.Wheels[1].NoMx, "8");
  EXPECT_EQ(r.Wheels[1].Maxima, w.Maxima);
  // A count that is no integer reads back as "0".
  EXPECT_EQ(r.Wheels[1].NoMn, "0");
  // The count read is the number of sample lines written, 2, not the 3 claimed.
  EXPECT_EQ(r.Wheels[1].SampleCount, 2);
  EXPECT_EQ(r.Wheels[1].MAG, w.MAG);
  EXPECT_EQ(r.Wheels[2].Version, "4");
  // A tested wheel without samples reads with a count of 0 and no MagMax.
  EXPECT_EQ(r.Wheels[2].SampleCount, 0);
  EXPECT_TRUE(r.Wheels[2].MagMax.isEmpty());
  // The 5 samples claimed by an untested wheel are not kept.
  EXPECT_EQ(r.Wheels[3].SampleCount, 0);
  // Writing what was read gives the same bytes again.
  EXPECT_EQ(DataFileBytes(read), bytes);
}

TEST(DataFileEdgeCases, AMeterThatTestedFewerThanFourWheels)
{
  TDAMPRTEST d = SmallDataSet();
  d.Tests[0].WheelsCount = 2; // as downloaded: four wheel records, the last two untested
  TDAMPRTEST read;
  ASSERT_EQ(Load(read, DataFileBytes(d)), lsOK);
  EXPECT_TRUE(read == ExpectedAfterRead(d, "mem.dpr"));
  // Four wheel records are read whatever the count says.
  EXPECT_EQ(read.Tests[0].Wheels.size(), 4);
}

TEST(DataFileEdgeCases, TestWithoutTestedWheelsIsFollowedByTheNextTest)
{
  TDAMPRTEST d = MakeSampleDataSet({2, 3, {false, false, false, false}});
  const QByteArray bytes = DataFileBytes(d);
  // With no tested wheel, the next test's separator line directly follows the rear axle rating.
  EXPECT_TRUE(bytes.contains("Rear Axle Rating\t3\r\n####################")) << bytes.constData();
  TDAMPRTEST read;
  ASSERT_EQ(Load(read, bytes), lsOK);
  EXPECT_TRUE(read == ExpectedAfterRead(d, "mem.dpr"));
}

// The disk fills up part way through a save (works for every user, unlike folder permissions).
class TFileSizeLimit {
public:
  // SIGXFSZ is ignored first, so a write past the limit fails with an error instead of ending the
  // test process. Only the soft limit is lowered.
  explicit TFileSizeLimit(rlim_t Bytes)
  {
    FPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &FPrevious);
    rlimit limit = FPrevious;
    limit.rlim_cur = Bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor's steps in reverse order.
  ~TFileSizeLimit()
  {
    setrlimit(RLIMIT_FSIZE, &FPrevious);
    std::signal(SIGXFSZ, FPreviousHandler);
  }

private:
  rlimit FPrevious{};
  void (*FPreviousHandler)(int) = nullptr;
};

TEST(DataFileSave, AFailedSaveKeepsThePreviousFileAndTheDataSet)
{
  TTempDir dir;
  ASSERT_TRUE(dir.WriteFile("keep.dpr", "previous contents"));
  // A data set whose file is larger than the 16384-byte limit set below.
  TDAMPRTEST d = MakeSampleDataSet({3, 400});
  bool saved = true;
  {
    // The limit ends with this scope, before any check runs.
    TFileSizeLimit limit(16384);
    saved = d.SaveToFile(dir.Path("keep.dpr"));
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(dir.ReadFile("keep.dpr"), "previous contents");
  // No temporary file is left beside the kept one.
  EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{"keep.dpr"});
  EXPECT_FALSE(d.Saved);
  // A failed save does not take the new file name.
  EXPECT_TRUE(d.FileName.isEmpty());
  // A missing folder and an empty name fail too.
  EXPECT_FALSE(d.SaveToFile(dir.Path("no/such/folder/x.dpr")));
  EXPECT_FALSE(d.SaveToFile(""));
  EXPECT_FALSE(d.Saved);
  // And the same save succeeds once there is room.
  ASSERT_TRUE(d.SaveToFile(dir.Path("keep.dpr")));
  // Once there is room, the file holds exactly what the writer makes.
  EXPECT_EQ(dir.ReadFile("keep.dpr"), DataFileBytes(d));
}

// Locales whose decimal separator is neither a dot nor a comma (ar_EG, fa_IR) read the meter's
// and the files' dot texts too, and the texts the reader makes itself read back; what is shown
// keeps the locale's separator.
TEST(DataFileRoundTrip, EveryKindOfDecimalSeparator)
{
  // Dot, comma and two separators that are neither.
  for (const char* name : {"en_US", "de_DE", "ar_EG", "fa_IR"}) {
    SCOPED_TRACE(name);
    // Sets the default locale for this scope, as QLocale() on the next line then shows.
    TLocaleScope scope{QLocale(QString::fromLatin1(name))};
    const QString point = QLocale().decimalPoint();
    TDAMPRTEST data;
    double value = 0;
    // Dot texts, as the meter and the files write them, parse under every locale.
    EXPECT_TRUE(data.ParseNumber("75.5", value));
    EXPECT_EQ(value, 75.5);
    EXPECT_TRUE(data.ParseNumber("-1.5E-5", value));
    EXPECT_EQ(value, -1.5e-5);
    for (const double x : {-7.25, 12.5, 1.5e17, 0.00001, -15000.0}) {
      // The text holds only digits, '-', 'E' and the locale's separator, and it must parse back to
      // exactly x.
      const QString text = GeneralNumberText(x);
      for (const QChar c : text)
        EXPECT_TRUE((c >= '0' && c <= '9') || c == '-' || c == 'E' || QString(c) == point)
            << text.toStdString();
      EXPECT_TRUE(data.ParseNumber(text, value)) << text.toStdString();
      EXPECT_EQ(value, x);
    }
    // One decimal with the locale's separator: 45.67 becomes 45, separator, 7%.
    EXPECT_EQ(PercentText(45.67), "45" + point + "7%");

    // A file it wrote reads back with its version, also one without samples.
    TTempDir dir;
    for (const bool samples : {true, false}) {
      TDAMPRTEST original = SmallDataSet();
      // Takes the flag a fresh data set has under this locale.
      original.DecimalPointIsDot = data.DecimalPointIsDot;
      if (!samples)
        original.Tests[0].WheelPresent = {0, 0, 0, 0};
      ASSERT_TRUE(original.SaveToFile(dir.Path("x.dpr")));
      TDAMPRTEST read;
      ASSERT_EQ(read.LoadFromFile(dir.Path("x.dpr")), lsOK);
      ASSERT_EQ(read.Tests.size(), 1);
      EXPECT_EQ(read.Tests[0].ChassisType, "2"); // only files of a late version carry it
      if (samples) {
        EXPECT_EQ(read.Tests[0].Wheels[1].MAG, original.Tests[0].Wheels[1].MAG);
      }
    }
  }
}

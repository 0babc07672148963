// The meter protocol against an in-memory meter: exact line framing, the handshake's matching
// and resend rule, the test list, the selection mask and every way a reply can be refused.
#include "MeterProtocol.h"
#include "MeterTestSupport.h"

#include <gtest/gtest.h>
#include <utility>

using namespace std::chrono_literals;

namespace {

// The scripted meter answers each wake-up with the prompt that WaitForReady matches byte by byte.
const QByteArray Wake = "INIT_DAMPR+DATALOGGER\r";
const QByteArray Prompt = "Ready>\r";
// The explicit length keeps the trailing zero byte, which the char literal alone would cut off.
// Download replies are keyed on this ending, so they arrive only after the whole selection mask
// has been written.
const QByteArray MaskEnd("\r\r\0", 3);

// Nine identity lines. The first, fourth and eighth fill the product name, serial number and tests
// since calibration, and the ninth is the test count that sizes the rest of the reply.
QStringList Identity(const QString& Firmware, const QString& Suffix, const QString& Count)
{
  return {"Ardelo SM",  Firmware, Suffix, "SN-77", "01/02/2026",
          "01/02/2027", "Metric", "12",   Count};
}

// One test as the list sends it: seven fields and ten lines the desktop skips.
QStringList ListedTest(int Number)
{
  // The displayed row takes the registration, customer, date with time, and the fifth field. With
  // Number 8 the time is "10:8", because the argument is not zero-padded.
  QStringList lines{"3",
                    QString::number(Number),
                    "05/12/2026",
                    QString("10:%1").arg(Number),
                    QString("EX%1").arg(Number),
                    QString("Cust %1").arg(Number),
                    QString("REG%1").arg(Number)};
  for (int k = 0; k < 10; ++k)
    lines << "skip";
  return lines;
}

// Seven fields, then the wheel flag count and one flag per wheel. With Extra, four more lines
// follow; the first ends up as ChassisType and the last as CalcMethod.
QStringList TestHeader(int Number, const QList<int>& Flags, bool Extra)
{
  QStringList lines{"3",    QString::number(Number),      "05/12/2026", "10:00", "EX1", "Cust",
                    "REG1", QString::number(Flags.size())};
  for (int flag : Flags)
    lines << QString::number(flag);
  if (Extra)
    lines << "1"
          << "80"
          << "75"
          << "2";
  return lines;
}

// A present wheel's record, its samples and its closing line. Samples are whole lines, so a
// raw wheel passes the marker and four lines per sample.
QStringList Wheel(int SampleCount, bool Extra, const QStringList& Samples)
{
  QStringList lines{"3",  "TAG", "05/12/2026", "10:00", "1", "8.0", "55.5", "1.5", "2", "2",
                    "50", "1",   "2",          "3",     "4", "5",   "6",    "9.5", "2", "2"};
  // Six maxima, each a value line then an index line. For k = 5 this gives 15.25 and 50, which the
  // field test reads back as Maxima[5].
  for (int k = 0; k < 6; ++k)
    lines << QString("%1.25").arg(10 + k) << QString::number(k * 10);
  // Six minima built the same way. For k = 2 this gives -2.5 with index 25.
  for (int k = 0; k < 6; ++k)
    lines << QString("-%1.5").arg(k) << QString::number(k * 10 + 5);
  lines << "spare1"
        << "spare2"
        << "90.5"
        << "10.5" << QString::number(SampleCount);
  // Extra adds the test mode and the reference rating.
  if (Extra)
    lines << "1"
          << "71";
  return lines + Samples + QStringList{"end"};
}

// One line per sample, 0.5, 1.5 and so on. Read as plain samples, they fill MAG only and leave X
// at zero.
QStringList PlainSamples(int Count)
{
  QStringList lines;
  for (int s = 0; s < Count; ++s)
    lines << QString("%1.5").arg(s);
  return lines;
}

} // namespace

// One protocol on its own scripted meter.
struct TMeterRun {
  TMeterRun()
  {
    Protocol.SetStream(&Stream);
    // A short resend interval lets the wake-up repeat quickly when a prompt is spoiled.
    Protocol.SetResendInterval(40ms);
  }
  TDAMPRTEST Data;
  TMeterRequests Requests;
  TRecordingView View;
  TScriptStream Stream;
  // Declared last because members are built in declaration order, so Data, Requests and View
  // already exist when the protocol binds to them.
  TMeterProtocol Protocol{Data, Requests, View};
};

class MeterProtocolTest : public ::testing::Test, protected TMeterRun {
protected:
  // The prompt answers the wake-up, and only then does the list reply answer TESTLIST.
  void ListReply(const QByteArray& Reply)
  {
    Stream.Answer(Wake, Prompt);
    Stream.Answer("TESTLIST\r", Reply);
  }
  void DownloadReply(const QByteArray& Reply)
  {
    Stream.Answer(Wake, Prompt);
    Stream.Answer(MaskEnd, Reply);
  }
  // Returns whatever was written after the first occurrence of Command, such as the selection mask
  // that follows SELECTEDUPLOAD.
  QByteArray SentAfter(const QByteArray& Command) const
  {
    const QByteArray written = Stream.Written();
    return written.mid(written.indexOf(Command) + Command.size());
  }
  // Checks for exactly one refusal message ending in the code, plus the received text when one is
  // given. It also checks that the view closed and the stream was disconnected. An empty Received
  // means no "Data Received" part is expected.
  void ExpectInvalid(const QString& Code, const QString& Received)
  {
    ASSERT_EQ(View.Messages.size(), 1);
    const QString expected = "\r\nError Code: " + Code +
                             (Received.isEmpty() ? QString() : "\r\nData Received: " + Received);
    EXPECT_TRUE(View.Messages[0].startsWith(
        "Invalid data received from the Suspension Tester device.\r\nThis is possibly the result "
        "of serial communication transfer error, please check the cable and try again."));
    EXPECT_TRUE(View.Messages[0].endsWith(expected)) << View.Messages[0].toStdString();
    EXPECT_EQ(Protocol.LastErrorCode(), Code);
    EXPECT_TRUE(View.Closed);
    EXPECT_FALSE(Stream.IsConnected());
  }
};

TEST_F(MeterProtocolTest, LineFramingKeepsLineFeedsAndStopsTextAtZeroByte)
{
  // Explicit lengths keep the embedded zero byte. A line feed stays inside the line, text after a
  // zero byte is dropped, and a lone carriage return frames an empty line.
  Stream.Answer("x", QByteArray("first\nsecond\r", 13) + QByteArray("ab\0cd\r", 6) + "\r");
  Stream.Write('x');
  QString line;
  ASSERT_TRUE(Protocol.ReadLine(line));
  EXPECT_EQ(line, "first\nsecond");
  ASSERT_TRUE(Protocol.ReadLine(line));
  EXPECT_EQ(line, "ab");
  ASSERT_TRUE(Protocol.ReadLine(line));
  EXPECT_EQ(line, "");
}

TEST_F(MeterProtocolTest, EightBitTextsKeepEveryCharacter)
{
  // A name stored by the meter in 8-bit Windows text, the same name in UTF-8, and a refused
  // sample whose text is shown back to the user.
  View.Rows << QStringList{"1"};
  View.Ticked = {true};
  QByteArray reply = Lines(Identity("3", "10", "1"));
  // A handwritten header where the customer name carries a single 8-bit byte and the registration
  // is already UTF-8. One wheel flag is set and the four extra lines follow.
  reply += "3\r1\r05/12/2026\r10:00\rEX1\rM\xfcller\rK\xc3\xb6ln-1\r1\r1\r1\r80\r75\r2\r";
  // The first 51 lines are the wheel record up to its sample count (20 + 12 + 12 + 5 + 2). The
  // single sample line that follows starts with an 8-bit byte, is refused with 0x471, and is
  // echoed back converted to UTF-8.
  reply += Lines(Wheel(1, true, {}).mid(0, 51)) + "\xb0"
                                                  "5\r";
  DownloadReply(reply);
  EXPECT_FALSE(Protocol.DownloadSelectedTests(TCommMethod::Serial));
  ExpectInvalid("0x471", QString::fromUtf8("\xc2\xb0"
                                           "5"));
  TMeterRun list;
  list.Stream.Answer(Wake, Prompt);
  // The same name bytes go into a test list. ListedTest(1).mid(7) supplies the ten skipped lines
  // after the seven handwritten fields.
  list.Stream.Answer("TESTLIST\r", Lines(Identity("3", "10", "1")) +
                                       "3\r1\r05/12/2026\r10:00\rEX1\rM\xfcller\rK\xc3\xb6ln-1\r" +
                                       Lines(ListedTest(1).mid(7)));
  ASSERT_TRUE(list.Protocol.DownloadTestList(TCommMethod::Serial));
  // The 8-bit name comes back as UTF-8, and the UTF-8 registration is kept unchanged.
  EXPECT_EQ(list.Data.Tests[0].CustomerName, QString::fromUtf8("M\xc3\xbcller"));
  EXPECT_EQ(list.Data.Tests[0].VehicleRegistration, QString::fromUtf8("K\xc3\xb6ln-1"));
}

TEST_F(MeterProtocolTest, LineOf15999BytesFitsAnd16000WithoutReturnIsRefused)
{
  // 15999 bytes plus a return fit. A further 16000 bytes with no return in reach are refused with
  // 0x076 and no received text.
  Stream.Answer("x", QByteArray(15999, 'a') + '\r' + QByteArray(16000, 'b') + '\r');
  Stream.Write('x');
  QString line;
  ASSERT_TRUE(Protocol.ReadLine(line));
  EXPECT_EQ(line.size(), 15999);
  EXPECT_FALSE(Protocol.ReadLine(line));
  ExpectInvalid("0x076", QString());
}

TEST_F(MeterProtocolTest, NoisySpoiledPromptIsIgnoredUntilWakeUpIsRepeated)
{
  // "xyR" then the prompt: its R mismatches the expected e and the match restarts after it.
  Stream.Answer(Wake, "xyR" + Prompt);
  Stream.Answer(Wake, Prompt);
  ASSERT_TRUE(Protocol.WaitForReady(TCommMethod::Serial));
  // The spoiled first prompt is not accepted, so a second wake-up goes out after the resend
  // interval and its clean prompt ends the wait.
  EXPECT_EQ(Stream.Written(), Wake + Wake);
  EXPECT_TRUE(Stream.IsConnected());
  // A partial prompt ended by some other byte does not hide the prompt that follows.
  Stream.Answer(Wake, "garbage\rRead\n" + Prompt);
  ASSERT_TRUE(Protocol.WaitForReady(TCommMethod::Serial));
}

TEST_F(MeterProtocolTest, TestListFillsIdentityAndOneRowPerTestInCaptionOrder)
{
  // Two listed tests, numbers 7 and 8, after an identity announcing a count of 2.
  ListReply(Lines(Identity("3", "10", "2") + ListedTest(7) + ListedTest(8)));
  ASSERT_TRUE(Protocol.DownloadTestList(TCommMethod::Serial));
  EXPECT_EQ(Data.ProductName, "Ardelo SM");
  EXPECT_EQ(Data.SerialNumber, "SN-77");
  EXPECT_EQ(Data.TestsSinceCalibration, "12");
  EXPECT_EQ(Data.RecordCount, 2);
  EXPECT_TRUE(Data.DataLoaded);
  ASSERT_EQ(View.Rows.size(), 2);
  // The row's first column is the list position "2", not the test number, which is kept in Data.
  EXPECT_EQ(View.Rows[1], (QStringList{"2", "REG8", "Cust 8", "05/12/2026 10:8", "EX8"}));
  EXPECT_EQ(Data.Tests[1].TestNumber, 8u);
  EXPECT_EQ(View.PercentCaptions.last(), "100%");
  EXPECT_EQ(View.Pages, QStringList{"list"});
}

TEST_F(MeterProtocolTest, TestCountMustBeAPlausibleInteger)
{
  // Each count is refused: non-digits, a trailing line feed, a negative value, a value too large,
  // a leading space, and empty text. Empty text adds no "Data Received" part.
  for (const QString& count : {QString("abc"), QString("12\n"), QString("-1"),
                               QString("2000000000"), QString(" 3"), QString("")}) {
    SCOPED_TRACE(count.toStdString());
    TMeterRun run;
    // The names bind to TMeterRun's members in declaration order.
    auto& [data, requests, view, stream, protocol] = run;
    stream.Answer(Wake, Prompt);
    stream.Answer("TESTLIST\r", Lines(Identity("3", "10", count)));
    EXPECT_FALSE(protocol.DownloadTestList(TCommMethod::Serial));
    ASSERT_EQ(view.Messages.size(), 1);
    EXPECT_TRUE(view.Messages[0].endsWith(
        "Error Code: 0x223" + (count.isEmpty() ? QString() : "\r\nData Received: " + count)));
    EXPECT_TRUE(data.Tests.isEmpty());
  }
}

TEST_F(MeterProtocolTest, CancelWhileListArrivesKeepsRowsReadSoFar)
{
  QStringList reply = Identity("3", "10", "40");
  for (int n = 1; n <= 40; ++n)
    reply += ListedTest(n);
  ListReply(Lines(reply));
  // Cancel is pressed once two rows are shown. The bounds below show the abort landed early among
  // the forty tests, and the empty message list shows a cancel is not reported as an error.
  View.OnPump = [this](TRecordingView& V) {
    if (V.Rows.size() >= 2)
      Requests.AbortRequested = true;
  };
  EXPECT_FALSE(Protocol.DownloadTestList(TCommMethod::Serial));
  // The UI is pumped every few hundred bytes even while the reply streams in.
  EXPECT_GE(View.Rows.size(), 2);
  EXPECT_LT(View.Rows.size(), 10);
  EXPECT_EQ(View.Rows[1][0], "2");
  EXPECT_TRUE(View.Messages.isEmpty());
}

TEST_F(MeterProtocolTest, SelectionMaskGoesOutByteByByteAndSizesTheDownload)
{
  for (int n = 1; n <= 4; ++n)
    View.Rows << QStringList{QString::number(n)};
  // The ticks become the mask "0101", one character per row. Both selected rows are answered by
  // the same one-wheel test sent twice.
  View.Ticked = {false, true, false, true};
  const QStringList test = TestHeader(2, {1, 0, 0, 0}, true) + Wheel(2, true, PlainSamples(2));
  DownloadReply(Lines(Identity("3", "10", "2") + test + test));
  ASSERT_TRUE(Protocol.DownloadSelectedTests(TCommMethod::Serial));
  EXPECT_EQ(SentAfter("SELECTEDUPLOAD\r"), QByteArray("0101\r\r\0", 7));
  EXPECT_EQ(Data.RecordCount, 2);
  EXPECT_EQ(Data.Tests.size(), 2);
  // The reply's identity with firmware "3" leaves the legacy assumption off.
  EXPECT_FALSE(Protocol.LegacyFirmware());
  EXPECT_TRUE(Data.HasData);
  EXPECT_FALSE(Data.DownloadDateTime.isEmpty());
  EXPECT_EQ(View.Downloading, "Download Completed. Disconnecting now...");
  EXPECT_EQ(View.PercentCaptions.first(), "0%");
  EXPECT_EQ(View.PercentCaptions.last(), "100%");
  EXPECT_EQ(View.LastPosition, View.ProgressMaximum);
  EXPECT_EQ(View.ProgressMaximum, 80);
  EXPECT_FALSE(View.PositionWentBack);
}

TEST_F(MeterProtocolTest, WheelRecordFieldsAndSamplesLandInTheirPlaces)
{
  View.Rows << QStringList{"1"};
  View.Ticked = {true};
  // Flags {0, 1} announce two wheels with only the second present, so the single wheel record
  // lands in Wheels[1] and the other slots stay untested.
  DownloadReply(Lines(Identity("3", "10", "1") + TestHeader(9, {0, 1}, true) +
                      Wheel(3, true, PlainSamples(3))));
  ASSERT_TRUE(Protocol.DownloadSelectedTests(TCommMethod::Serial));
  const TTest& test = Data.Tests[0];
  EXPECT_EQ(test.TestNumber, 9u);
  EXPECT_EQ(test.WheelsCount, 2);
  EXPECT_EQ(test.WheelPresent, (std::array<qint32, 4>{0, 1, 0, 0}));
  EXPECT_EQ(test.ChassisType, "1");
  EXPECT_EQ(test.CalcMethod, "2");
  // Every reader looks at four wheels: those not sent are untested.
  ASSERT_EQ(test.Wheels.size(), 4);
  EXPECT_EQ(test.Wheels[0].Version, "0");
  EXPECT_EQ(test.Wheels[0].SampleCount, 0);
  EXPECT_EQ(test.Wheels[3].Version, "0");
  const TWheel& wheel = test.Wheels[1];
  EXPECT_EQ(wheel.RecordTag, "TAG");
  EXPECT_EQ(wheel.DampingEfficiency, "55.5");
  EXPECT_EQ(wheel.M, (std::array<qint32, 3>{1, 2, 3}));
  EXPECT_EQ(wheel.C, (std::array<qint32, 3>{4, 5, 6}));
  EXPECT_DOUBLE_EQ(wheel.Maxima[5].M, 15.25);
  EXPECT_EQ(wheel.Maxima[5].Idx, 50);
  EXPECT_DOUBLE_EQ(wheel.Minima[2].M, -2.5);
  EXPECT_EQ(wheel.Minima[2].Idx, 25);
  EXPECT_EQ(wheel.SpareText2, "spare2");
  EXPECT_EQ(wheel.MagMax, "90.5");
  EXPECT_EQ(wheel.TestMode, "1");
  EXPECT_EQ(wheel.RefRating, "71");
  EXPECT_EQ(wheel.MAG, (TDoubleDynArray{0.5, 1.5, 2.5}));
  EXPECT_EQ(wheel.X, (TDoubleDynArray{0, 0, 0}));
}

TEST(MeterProtocolDelivery, BytewiseAndSplitDeliveryGiveTheSameDataSetAsBulk)
{
  // Lines split across reads at every possible place, and a carriage return as a read's last
  // or first byte, must frame exactly as one bulk read does.
  const QByteArray reply =
      Lines(Identity("3", "10", "1") + TestHeader(4, {1, 0, 1, 1}, true) +
            Wheel(5, true, PlainSamples(5)) +
            Wheel(2, true, {"WITH_RAWDATA", "1", "2", "3", "4", "5", "6", "7", "8"}) +
            Wheel(1, true, {"0.125"}));
  TDAMPRTEST bulk;
  // The chunk-0 run is kept as the reference, and every split delivery must produce equal tests.
  for (int chunk : {0, 1, 2, 7, 13}) {
    TMeterRun run;
    run.Stream.ChunkLimit = chunk;
    run.View.Rows << QStringList{"1"};
    run.View.Ticked = {true};
    run.Stream.Answer(Wake, Prompt);
    run.Stream.Answer(MaskEnd, reply);
    ASSERT_TRUE(run.Protocol.DownloadSelectedTests(TCommMethod::Serial)) << chunk;
    // The download time is cleared because it is stamped per run.
    run.Data.DownloadDateTime.clear();
    if (chunk == 0) {
      bulk = run.Data;
      ASSERT_EQ(bulk.Tests.size(), 1);
      // Wheel 2 carries the raw marker, so its samples are four lines each: 1,2,3,4 and 5,6,7,8
      // give Y = 2,6.
      EXPECT_EQ(bulk.Tests[0].Wheels[2].Y, (TDoubleDynArray{2, 6}));
      EXPECT_EQ(bulk.Tests[0].Wheels[3].MAG, (TDoubleDynArray{0.125}));
    } else {
      EXPECT_EQ(run.Data.Tests, bulk.Tests) << chunk;
    }
  }
}

TEST_F(MeterProtocolTest, RawMarkerIsLookedForOnEveryWheel)
{
  View.Rows << QStringList{"1"};
  View.Ticked = {true};
  // After the marker, each sample spans four lines read as X, Y, Z and MAG.
  const QStringList raw{"WITH_RAWDATA", "1", "2", "3", "4", "5", "6", "7", "8"};
  DownloadReply(Lines(Identity("3", "10", "1") + TestHeader(1, {1, 1}, true) + Wheel(2, true, raw) +
                      Wheel(2, true, PlainSamples(2))));
  ASSERT_TRUE(Protocol.DownloadSelectedTests(TCommMethod::Serial));
  const TWheel& first = Data.Tests[0].Wheels[0];
  EXPECT_EQ(first.X, (TDoubleDynArray{1, 5}));
  EXPECT_EQ(first.Z, (TDoubleDynArray{3, 7}));
  EXPECT_EQ(first.MAG, (TDoubleDynArray{4, 8}));
  // The second wheel has no marker and is read as plain samples, even though the first wheel was
  // raw.
  EXPECT_EQ(Data.Tests[0].Wheels[1].MAG, (TDoubleDynArray{0.5, 1.5}));
}

TEST_F(MeterProtocolTest, LegacyAssumptionSendsFixedMaskAndNewerMeterSendsNothing)
{
  Protocol.SetLegacyFirmware(true);
  DownloadReply(Lines(Identity("3", "10", "0")));
  ASSERT_TRUE(Protocol.DownloadSelectedTests(TCommMethod::Serial));
  // Under the legacy assumption the mask is a fixed 110 zeros, whatever rows exist, followed by
  // the usual ending.
  EXPECT_EQ(SentAfter("SELECTEDUPLOAD\r"), QByteArray(110, '0') + MaskEnd);
  EXPECT_FALSE(Protocol.LegacyFirmware());
  EXPECT_EQ(Data.RecordCount, 0);
  EXPECT_FALSE(Data.HasData);
}

TEST_F(MeterProtocolTest, LongListsGetAMaskOfTheirOwnLength)
{
  for (int n = 0; n < 700; ++n)
    View.Rows << QStringList{QString::number(n + 1)};
  // Only the last of 700 rows is ticked. The mask grows to 700 characters plus the three-byte
  // ending, and its '1' sits at index 699.
  View.Ticked = QList<bool>(700, false);
  View.Ticked[699] = true;
  DownloadReply(Lines(Identity("3", "10", "1") + TestHeader(700, {0}, true)));
  ASSERT_TRUE(Protocol.DownloadSelectedTests(TCommMethod::Serial));
  const QByteArray mask = SentAfter("SELECTEDUPLOAD\r");
  EXPECT_EQ(mask.size(), 703);
  EXPECT_EQ(mask[699], '1');
  EXPECT_EQ(Data.Tests[0].TestNumber, 700u);
}

TEST_F(MeterProtocolTest, CountsThatWouldSizeMemoryAreRefusedBeforeUse)
{
  struct TCase {
    int Line;
    const char* Text;
    const char* Code;
  } cases[] = {
      {16, "5", "0x266"}, {16, "-1", "0x266"}, {66, "-4", "0x403"}, {66, "2000000000", "0x403"}};
  const QStringList good =
      Identity("3", "10", "1") + TestHeader(1, {1}, false) + Wheel(1, false, PlainSamples(1));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    QStringList reply = good;
    ASSERT_LT(c.Line, reply.size());
    reply[c.Line] = c.Text;
    TMeterRun run;
    auto& [data, requests, view, stream, protocol] = run;
    protocol.SetLegacyFirmware(true);
    stream.Answer(Wake, Prompt);
    // The good identity is replaced with one carrying firmware "1" and suffix "13" while legacy
    // firmware is assumed. The records here are built without the extra lines.
    stream.Answer(MaskEnd, Lines(Identity("1", "13", "1") + reply.mid(9)));
    EXPECT_FALSE(protocol.DownloadSelectedTests(TCommMethod::Serial));
    ASSERT_EQ(view.Messages.size(), 1);
    EXPECT_TRUE(view.Messages[0].contains(QString("Error Code: ") + c.Code));
  }
}

TEST_F(MeterProtocolTest, AbortDuringDownloadReturnsWithoutMarkingTheDataSet)
{
  View.Rows << QStringList{"1"};
  View.Ticked = {true};
  DownloadReply(Lines(Identity("3", "10", "1") + TestHeader(1, {1, 1}, true) +
                      Wheel(300, true, PlainSamples(300))));
  // Cancel is pressed once the download page is shown, partway through the 300 samples.
  View.OnPump = [this](TRecordingView& V) {
    if (V.Pages.contains("download"))
      Requests.AbortRequested = true;
  };
  // The abort flag is cleared when the reply starts, so only a later press counts.
  EXPECT_FALSE(Protocol.DownloadSelectedTests(TCommMethod::Serial));
  // The aborted download leaves the data unmarked with no download time, and raises no message.
  EXPECT_FALSE(Data.HasData);
  EXPECT_TRUE(Data.DownloadDateTime.isEmpty());
  EXPECT_TRUE(View.Messages.isEmpty());
}

TEST_F(MeterProtocolTest, CancelAtTheReplysFirstPumpIsReadBeforeTheBufferedLines)
{
  // The whole reply is already waiting when the exchange pumps at its start; one press of Cancel
  // there stops it at the next line instead of being cleared unread.
  const QStringList test = TestHeader(1, {1}, true) + Wheel(2, true, PlainSamples(2));
  for (const bool list : {true, false}) {
    SCOPED_TRACE(list ? "list" : "download");
    TMeterRun run;
    auto& [data, requests, view, stream, protocol] = run;
    stream.Answer(Wake, Prompt);
    if (list) {
      stream.Answer("TESTLIST\r", Lines(Identity("3", "10", "1") + ListedTest(1)));
    } else {
      view.Rows << QStringList{"1"};
      view.Ticked = {true};
      stream.Answer(MaskEnd, Lines(Identity("3", "10", "1") + test));
    }
    bool pressed = false;
    // std::exchange returns the old flag, so Cancel is pressed only at the first pump after a page
    // is shown.
    view.OnPump = [&](TRecordingView& V) {
      if (!V.Pages.isEmpty() && !std::exchange(pressed, true))
        run.Requests.AbortRequested = true; // clang 14 cannot capture a structured binding
    };
    EXPECT_FALSE(list ? protocol.DownloadTestList(TCommMethod::Serial)
                      : protocol.DownloadSelectedTests(TCommMethod::Serial));
    // The stop lands before even the identity lines are stored.
    EXPECT_TRUE(data.ProductName.isEmpty());
    EXPECT_FALSE(data.HasData);
  }
}

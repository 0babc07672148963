// dampolog-cli radio info against the simulated dongle: what it prints and its exit status.
#include "BuildTree.h"
#include "RadioTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each case starts its own simulated dongle with SimOptions, runs radio info on it with
// CliOptions, and checks the exit status, the whole standard output and, when given, a fragment of
// standard error; the PAN ID 0x1234 given on the command line prints as 4660, and --mac 0xA is
// padded to sixteen hex digits.
TEST(CliRadioInfo, PrintsTheDongleAddressOrTheFailureWithItsStatus)
{
  const struct {
    QStringList SimOptions;
    QStringList CliOptions;
    int Status;
    QString Out, Err;
  } cases[] = {
      {{}, {}, 0, "MAC address: 0x0123456789ABCDEF\n", ""},
      {{"--mac", "0xA"},
       {"--json", "--pan-id", "0x1234", "--channel", "20"},
       0,
       "{\"MACAddress\": \"0x000000000000000A\", \"PANID\": 4660, \"Channel\": 20}\n",
       ""},
      {{"--no-identity"},
       {"--timeout", "100"},
       33,
       "",
       "Cannot detect UZBee MACdongle on the specified device.\n"},
      {{"--refuse", "channel"}, {}, 33, "", "Failed to set Channel on UZBee MACdongle.\n"},
      {{}, {"--channel", "256"}, 1, "", "dampolog-cli: --channel takes a number from 0 to 255\n"},
  };
  for (const auto& c : cases) {
    const std::string what = (c.SimOptions + c.CliOptions).join(' ').toStdString();
    TSimulatedDongle sim(c.SimOptions);
    TChildProcess cli(DAMPOLOG_CLI_PATH,
                      QStringList{"radio", "info", "--dongle", sim.DevicePath()} + c.CliOptions);
    EXPECT_EQ(cli.Wait(20000), c.Status) << what;
    QString out;
    // Reads standard output until ReadLine returns an empty string, putting back each newline so
    // the text compares with Out.
    for (QString line; !(line = cli.ReadLine(100)).isEmpty();)
      out += line + "\n";
    EXPECT_EQ(out, c.Out) << what;
    if (!c.Err.isEmpty()) {
      EXPECT_TRUE(cli.ErrorOutput().contains(c.Err)) << what << cli.ErrorOutput().toStdString();
    }
    // Every connection, failed or not, ends with the closing command.
    if (c.Status != 1) {
      // The status 1 case, the rejected --channel 256, is left out of this check.
      EXPECT_EQ(sim.Lines("rx DLDR=00", 1).size(), 1) << what;
    }
  }

  // A device path that does not exist fails with status 32 and the system's error text.
  TChildProcess cli(DAMPOLOG_CLI_PATH, {"radio", "info", "--dongle", "/nonexistent/dongle"});
  EXPECT_EQ(cli.Wait(20000), 32);
  EXPECT_TRUE(cli.ErrorOutput().contains("No such file or directory"));
}

} // namespace

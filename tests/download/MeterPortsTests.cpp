// What the wizard's port lists hold and what their texts name.
#include "MeterPorts.h"
#include "MeterTestSupport.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <new>
#include <system_error>

TEST(PortList, DetectedPortsComeBetweenTheHeadings)
{
  const QStringList list = BuildPortList({"/dev/ttyUSB0", "/dev/rfcomm0"});
  // Two detected paths between the two headings give four entries, followed by COM1 through COM40
  // as the full list.
  ASSERT_EQ(list.size(), 4 + 40);
  EXPECT_EQ(list.mid(0, 4), (QStringList{" - DETECTED PORTS - ", "/dev/ttyUSB0", "/dev/rfcomm0",
                                         " - ALL PORTS - "}));
  EXPECT_EQ(list[4], "COM1");
  EXPECT_EQ(list.last(), "COM40");
  // With nothing detected, a placeholder line takes the detected slot, so the list is heading,
  // placeholder, heading and forty COM names, 43 entries in all.
  const QStringList none = BuildPortList({});
  EXPECT_EQ(none[1], "No ports detected");
  EXPECT_EQ(none.size(), 43);
}

TEST(PortList, TextsNameComPortsOrDevicePaths)
{
  EXPECT_EQ(ParsePortText("com12").ComPortNo, 12u);
  EXPECT_TRUE(ParsePortText("COM1").Valid);
  EXPECT_EQ(ParsePortText("/tmp/meter link").DevicePath, "/tmp/meter link");
  // A descriptive label followed by " - " and a path yields only the path after the separator.
  EXPECT_EQ(ParsePortText("FT232R USB UART - /dev/serial/by-id/usb-FTDI_A1-if00").DevicePath,
            "/dev/serial/by-id/usb-FTDI_A1-if00");
  // Refused texts include a bare prefix, port zero, non-digits, an embedded space or sign, the
  // headings, the placeholder, an empty text, and a name with neither a COM prefix nor a path.
  for (const QString& bad : QStringList{"COM", "COM0", "COMx", "COM 3", "COM-2", " - ALL PORTS - ",
                                        "No ports detected", "", "ttyS0"})
    EXPECT_FALSE(ParsePortText(bad).Valid) << bad.toStdString();
}

TEST(PortList, StoredPositionIsClampedToTheList)
{
  // With 45 entries the valid positions are 0 to 44, so 99 becomes the last entry and -3 the
  // first.
  EXPECT_EQ(ClampPortIndex(99, 45), 44);
  EXPECT_EQ(ClampPortIndex(-3, 45), 0);
  EXPECT_EQ(ClampPortIndex(7, 45), 7);
}

TEST(PortList, ExtraPortsComeFromTheEnvironment)
{
  // The empty segment between the doubled colon is dropped, leaving two paths.
  qputenv("DAMPOLOG_EXTRA_PORTS", "/tmp/a::/tmp/b");
  EXPECT_EQ(ExtraPortsFromEnvironment(), (QStringList{"/tmp/a", "/tmp/b"}));
  qunsetenv("DAMPOLOG_EXTRA_PORTS");
  EXPECT_TRUE(ExtraPortsFromEnvironment().isEmpty());
}

// Whatever opening the port throws becomes a message; nothing reaches the event loop.
TEST(PortList, EveryFailureToOpenBecomesAMessage)
{
  // A stream whose Connect runs whichever thrower is set: a platform error, a std::system_error, a
  // bad_alloc, and a thrown int that is no exception class at all.
  struct TThrowingStream : TScriptStream {
    std::function<void()> Throw;
    void Connect() override { Throw(); }
  };
  const std::function<void()> failures[] = {
      [] { throw EOSError(EBUSY); },
      [] {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      },
      [] { throw std::bad_alloc(); },
      [] { throw 42; },
  };
  for (const auto& failure : failures) {
    TThrowingStream stream;
    stream.Throw = failure;
    // A non-empty result means the throw was turned into a message instead of escaping
    // ConnectPort.
    EXPECT_FALSE(ConnectPort(stream).isEmpty());
  }
  // The plain scripted stream is expected to connect, giving an empty message.
  TScriptStream good;
  EXPECT_TRUE(ConnectPort(good).isEmpty());
  EXPECT_EQ(OpenFailedMessage("COM3"),
            "Failed to open serial port \"COM3\". The specified serial port is either invalid, or "
            "it is already in use by another application.");
}

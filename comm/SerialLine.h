#pragma once
// Opening and claiming a serial port, its line settings and their application to the open tty.
#include <QString>
#include <QtGlobal>

enum TParityType { ptEven, ptMark, ptNone, ptOdd, ptSpace };
enum TDataBitsType { dbtFive, dbtSix, dbtSeven, dbtEight };
enum TStopBitsType { sbtOne, sbtOnePointFive, sbtTwo };
enum TFlowControlType { fctNone, fctSoftware, fctHardware };

struct TSerialLineSettings {
  quint32 BaudRate = 9600;
  TParityType Parity = ptNone;
  TDataBitsType DataBits = dbtEight;
  TStopBitsType StopBits = sbtOne;
  TFlowControlType FlowControl = fctNone;
};

// The device of port COMn: PortName when one is given, else /dev/ttyS(n-1); empty for port 0,
// which has no device (opening it fails with the system's text).
QString SerialDevicePath(unsigned ComPortNo, const QString& PortName);

// How an open tty was claimed, so that closing it hands the port back as it was found.
struct TSerialPortClaim {
  bool Locked = false;       // our lock on the device
  bool ExclusiveSet = false; // the tty's exclusive mode
};

// Opens the tty for reading and writing, non-blocking, and claims it: the lock turns away any
// other port of ours (also a superuser's), and exclusive mode refuses other opens of the tty
// except a superuser's. Throws EOSError with the system's text (EBUSY when the port is in use);
// nothing stays open then.
int OpenSerialPort(const QString& Path, TSerialPortClaim& Claim);

enum class TPendingOutput { Discard, Send };

// Closes a tty from OpenSerialPort. Received bytes the driver still holds are discarded, and so
// is its output unless it is to be sent. Only a claimed port is touched: a refused open must
// neither flush the owner's bytes nor open the owner's port to others.
void CloseSerialPort(int Fd, TSerialPortClaim& Claim, TPendingOutput Output);

// The character-size, parity and stop-bit flags of the settings, in the tty's control flags.
unsigned SerialFramingFlags(const TSerialLineSettings& Settings);

// Puts the tty into raw byte mode with these settings: any baud rate (a non-standard one through
// the arbitrary-rate interface), mark and space parity, 1.5 stop bits as the UART's long stop
// (1.5 with five data bits, else 2). Software flow control is XON/XOFF both ways; hardware flow
// control holds DTR and RTS on, the others hold them off. A device without modem lines (a
// pseudo-terminal) is accepted as it is. With CtsFlow, hardware flow control also holds output
// while the device drops CTS (and the driver drives RTS for input). Throws EOSError with the
// system's text when the port refuses.
void ApplySerialLineSettings(int Fd, const TSerialLineSettings& Settings, bool CtsFlow = false);

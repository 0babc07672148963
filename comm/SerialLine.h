#pragma once
// The line settings of a serial port and their application to an open tty.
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

// Puts the tty into raw byte mode with these settings: any baud rate (a non-standard one through
// the arbitrary-rate interface), mark and space parity, 1.5 stop bits as the UART's long stop
// (1.5 with five data bits, else 2). Software flow control is XON/XOFF both ways; hardware flow
// control holds DTR and RTS on, the others hold them off. A device without modem lines (a
// pseudo-terminal) is accepted as it is. Throws EOSError with the system's text when the port
// refuses. The character-size, parity and stop-bit flags of the settings, in the tty's control
// flags.
unsigned SerialFramingFlags(const TSerialLineSettings& Settings);

void ApplySerialLineSettings(int Fd, const TSerialLineSettings& Settings);

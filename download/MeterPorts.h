#pragma once
// The port lists of the download wizard and what their entries mean. "COMn" entries stand for
// the n-th serial port; device paths (detected ports, a typed pseudo-terminal or /dev/rfcomm0)
// are opened as they are.
#include <QString>
#include <QStringList>

class TCommStream;

inline constexpr int MaxListedComPort = 40;

struct TPortChoice {
  bool Valid = false;
  QString DevicePath;     // set for a text starting with "/"
  unsigned ComPortNo = 0; // set for "COMn", n >= 1
};

// What a port list text names (a device path, "COMn", or a detected port's "description - path");
// not Valid for headings and anything else.
TPortChoice ParsePortText(const QString& Text);

// The list shown for every method: the detected heading, the detected ports (or "No ports
// detected"), the all-ports heading and COM1 to COM40.
QStringList BuildPortList(const QStringList& Detected);

// Extra device paths to list first, from DAMPOLOG_EXTRA_PORTS (colon-separated); a simulated
// meter announces its pseudo-terminal this way.
QStringList ExtraPortsFromEnvironment();

// A stored list position applied to a list of Count entries: negative gives the first entry,
// past the end the last.
int ClampPortIndex(int Index, int Count);

// Connects Stream. Any failure, whatever was thrown (the system's refusal, a worker thread that
// cannot start, memory running out), comes back as its message; empty on success. Advice, when
// given, gets one line for the user where the system's refusal has a usual remedy, else empty.
QString ConnectPort(TCommStream& Stream, QString* Advice = nullptr);
// The message shown when the port named PortText (as the user chose it) cannot be opened.
QString OpenFailedMessage(const QString& PortText);

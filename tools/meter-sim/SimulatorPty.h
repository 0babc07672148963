#pragma once
// The pseudo-terminal a simulator serves on. It holds the terminal's far end open itself, so the
// program may close and re-open the port between exchanges; the near end is non-blocking.
#include <QString>

class TSimulatorPty {
public:
  TSimulatorPty() = default;
  ~TSimulatorPty() { Close(); }
  TSimulatorPty(const TSimulatorPty&) = delete;
  TSimulatorPty& operator=(const TSimulatorPty&) = delete;

  // False with Error set when the terminal cannot be made.
  bool Open(QString& Error);
  // Closes both ends: the program sees the line hang up.
  void Close();
  // The near end, -1 when closed.
  int Fd() const { return FMaster; }
  QString DevicePath() const { return FDevicePath; }

private:
  int FMaster = -1;
  int FSlave = -1;
  QString FDevicePath;
};

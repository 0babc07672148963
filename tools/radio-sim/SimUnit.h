#pragma once
// The radio units on the simulated air. A unit is a replaceable part: it hears the frames sent to
// its address and answers through its host; what it says is up to its kind (a frame mirror, the
// stream-data peers, a meter behind a stream).
#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>

// What the air offers one unit. All calls come on the simulator's single thread.
class TSimUnitHost {
public:
  // This unit's station address and the dongle's.
  virtual quint64 Address() const = 0;
  virtual quint64 DongleAddress() const = 0;
  // Sends one frame over the air (with its loss, duplication and delay).
  virtual void Send(quint64 To, const QByteArray& Payload) = 0;
  // Runs Action once after Milliseconds on the simulator's thread.
  virtual void After(int Milliseconds, std::function<void()> Action) = 0;
  // A line of the simulator's log (with --log).
  virtual void Log(const QString& Text) = 0;

protected:
  ~TSimUnitHost() = default;
};

class TSimUnit {
public:
  explicit TSimUnit(TSimUnitHost& Host) : FHost(Host) {}
  virtual ~TSimUnit() = default;
  TSimUnit(const TSimUnit&) = delete;
  TSimUnit& operator=(const TSimUnit&) = delete;

  // The dongle has finished its set-up and listens to the air: units that open streams themselves
  // may start now. Called at every set-up, so a unit may start again after a reconnect.
  virtual void LinkUp() {}
  // The dongle stopped listening (the program closed its link).
  virtual void LinkDown() {}
  // A frame sent to this unit.
  virtual void Receive(quint64 From, const QByteArray& Payload) = 0;
  // A one-line summary for --stats; empty for none.
  virtual QString Stats() const { return {}; }

protected:
  TSimUnitHost& Host() { return FHost; }

private:
  TSimUnitHost& FHost;
};

// One --unit argument: SERIAL[:MODE[:KEY=VALUE,...]].
struct TUnitDescription {
  quint32 SerialNo = 0;
  QString Mode;
  QMap<QString, QString> Settings;

  // False with Error set for a malformed argument.
  static bool Parse(const QString& Text, TUnitDescription& Description, QString& Error);
};

using TUnitFactory = std::function<std::unique_ptr<TSimUnit>(TSimUnitHost& Host)>;

// Echoes every frame's payload back to its sender: enough to test the dongle layers.
class TMirrorUnit : public TSimUnit {
public:
  using TSimUnit::TSimUnit;
  void Receive(quint64 From, const QByteArray& Payload) override { Host().Send(From, Payload); }
};

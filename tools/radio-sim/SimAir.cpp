/*
 * Carries frames between the simulated dongles and units through the shared scheduler. A dongle's
 * frame is given zero, one or two copies by Copies, then queued for every other dongle and, when
 * its destination is a unit on an accepted channel, for that unit. A unit sends through its slot,
 * and its frames go to every dongle. Each unit is owned by a slot keyed by its station address;
 * the slot remembers the PAN ID and channel of the last frame delivered to the unit and numbers
 * the unit's outgoing frames. Link changes are counted across dongles, so the units see one up and
 * one down for the whole air.
 */
#include "SimAir.h"

#include <cstdio>

namespace {

constexpr quint16 DefaultPanId = 0xE4AA;

} // namespace

QString AddressText(quint64 Address)
{
  // arg pads to 16 digits and toUpper fixes the letter case: 0x12ab gives "00000000000012AB".
  return QStringLiteral("%1").arg(Address, 16, 16, QLatin1Char('0')).toUpper();
}

quint64 StationAddress(quint16 Manufacturer, quint16 DeviceType, quint32 SerialNo)
{
  // Example: manufacturer 0, device type 3 and serial 42 give 0x000000030000002A.
  return (quint64(Manufacturer) << 48) | (quint64(DeviceType) << 32) | SerialNo;
}

// One unit on the air: its address, and the PAN and channel it last heard, which its own frames
// use.
class TSimAir::TSlot final : public TSimUnitHost {
public:
  TSlot(TSimAir& Air, quint64 Address) : FAir(Air), FAddress(Address) {}

  quint64 Address() const override { return FAddress; }
  quint64 DongleAddress() const override
  {
    // Units address the first dongle added; with none, address 0.
    return FAir.FDongles.empty() ? 0 : FAir.FDongles.front().Address;
  }
  void Send(quint64 To, const QByteArray& Payload) override { FAir.FromUnit(*this, To, Payload); }
  void After(int Milliseconds, std::function<void()> Action) override
  {
    FAir.FScheduler.After(Milliseconds, std::move(Action));
  }
  void Log(const QString& Text) override
  {
    // Only the low 32 bits, the serial number, are shown.
    FAir.Log(QStringLiteral("unit %1 %2").arg(FAddress & 0xFFFFFFFF).arg(Text));
  }

  std::unique_ptr<TSimUnit> Unit;
  // These hold until the first frame reaches the unit, so a unit that sends first uses them.
  quint16 PanId = DefaultPanId;
  quint8 Channel = 12;
  // As a quint8 this wraps from 255 to 0.
  quint8 Sequence = 0;

private:
  TSimAir& FAir;
  quint64 FAddress;
};

TSimAir::TSimAir(const TRadioSimOptions& Options, TSimScheduler& Scheduler)
    : FOptions(Options), FScheduler(Scheduler), FRandom(Options.Seed)
{
}

TSimAir::~TSimAir() = default;

int TSimAir::AddDongle(quint64 Address, std::function<void(const TAirFrame&)> Receiver)
{
  // Every dongle starts on channel 12 until SetDongleChannel. The returned index is its position
  // in FDongles.
  FDongles.push_back({Address, 12, std::move(Receiver)});
  return int(FDongles.size()) - 1;
}

void TSimAir::SetDongleChannel(int Dongle, quint8 Channel)
{
  // at throws on an index that no dongle has.
  FDongles.at(size_t(Dongle)).Channel = Channel;
}

bool TSimAir::AddUnit(quint32 SerialNo, const TUnitFactory& Make)
{
  const quint64 address = UnitAddress(SerialNo);
  // A repeated serial gives a repeated address and is refused before any unit is made.
  if (FUnits.count(address))
    return false;
  auto slot = std::make_unique<TSlot>(*this, address);
  slot->Unit = Make(*slot);
  FUnits.emplace(address, std::move(slot));
  return true;
}

int TSimAir::Copies(TAirStats& Stats)
{
  ++Stats.Sent;
  // Hundredths of a percent, from the generator's raw output, so a seed means the same losses
  // with every standard library.
  if (FOptions.LossPercent > 0 && FRandom() % 10000 < FOptions.LossPercent * 100) {
    ++Stats.Lost;
    return 0;
  }
  if (FOptions.DuplicatePercent > 0 && FRandom() % 10000 < FOptions.DuplicatePercent * 100) {
    ++Stats.Duplicated;
    return 2;
  }
  return 1;
}

void TSimAir::FromDongle(int Dongle, const TAirFrame& Frame)
{
  const int copies = Copies(FDown);
  LogFrame('>', Frame.Destination, Frame.Payload, copies);
  // Another PC's dongle hears it too.
  ToDongles(Frame, copies, Dongle);
  const auto found = FUnits.find(Frame.Destination);
  if (found == FUnits.end())
    return;
  if (FOptions.AirChannel >= 0 && Frame.Channel != FOptions.AirChannel)
    return;
  TSlot* slot = found->second.get();
  for (int i = 0; i < copies; ++i)
    FScheduler.After(FOptions.AirDelayMs, [slot, Frame] {
      slot->PanId = Frame.PanId;
      slot->Channel = Frame.Channel;
      slot->Unit->Receive(Frame.Source, Frame.Payload);
    });
}

void TSimAir::FromUnit(TSlot& Slot, quint64 To, const QByteArray& Payload)
{
  TAirFrame frame;
  // On an air fixed to one channel, the frame goes out there whatever the unit last heard.
  frame.Channel = FOptions.AirChannel >= 0 ? quint8(FOptions.AirChannel) : Slot.Channel;
  frame.PanId = Slot.PanId;
  frame.Source = Slot.Address();
  frame.Destination = To;
  frame.Sequence = Slot.Sequence++;
  frame.Payload = Payload;
  const int copies = Copies(FUp);
  LogFrame('<', frame.Source, Payload, copies);
  // -1 excepts no dongle, so every dongle on the channel hears a unit's frame and decides itself
  // whether to keep it.
  ToDongles(frame, copies, -1);
}

void TSimAir::ToDongles(const TAirFrame& Frame, int Copies, int Except)
{
  for (int index = 0; index < int(FDongles.size()); ++index) {
    if (index == Except)
      continue;
    // On an air fixed to one channel, a dongle tuned elsewhere hears nothing.
    if (FOptions.AirChannel >= 0 && FDongles[size_t(index)].Channel != FOptions.AirChannel)
      continue;
    for (int i = 0; i < Copies; ++i)
      FScheduler.After(FOptions.AirDelayMs, [this, index, Frame] {
        if (const auto& receiver = FDongles[size_t(index)].Receiver)
          receiver(Frame);
      });
  }
}

void TSimAir::LinkUp()
{
  // Only the first dongle to come up tells the units.
  if (FLinksUp++ > 0)
    return;
  for (auto& [address, slot] : FUnits)
    slot->Unit->LinkUp();
}

void TSimAir::LinkDown()
{
  // A down with no link up is ignored, so the count never goes below zero, and only the last
  // dongle to go down tells the units.
  if (FLinksUp == 0 || --FLinksUp > 0)
    return;
  for (auto& [address, slot] : FUnits)
    slot->Unit->LinkDown();
}

QStringList TSimAir::UnitStats() const
{
  QStringList lines;
  for (const auto& [address, slot] : FUnits) {
    const QString stats = slot->Unit->Stats();
    if (!stats.isEmpty())
      lines << QStringLiteral("unit %1: %2").arg(address & 0xFFFFFFFF).arg(stats);
  }
  return lines;
}

void TSimAir::LogFrame(char Direction, quint64 Unit, const QByteArray& Payload, int Copies) const
{
  if (!FOptions.Log)
    return;
  const char* fate = Copies == 0 ? " lost" : Copies == 2 ? " duplicated" : "";
  Log(QStringLiteral("air %1 %2 %3%4")
          .arg(QChar(Direction), AddressText(Unit), QString::fromLatin1(Payload.toHex().toUpper()),
               QLatin1String(fate)));
}

void TSimAir::Log(const QString& Text) const
{
  if (!FOptions.Log)
    return;
  // Flushed at once so a reader of stdout sees each line as it happens.
  std::printf("%s\n", qPrintable(Text));
  std::fflush(stdout);
}

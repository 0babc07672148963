#include "SampleCodec.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace archivecodec {

namespace {

constexpr char SamplesFormat = 1;
constexpr char CompressedFormat = 2; // zlib over the bytes of format 1
constexpr qsizetype MinCompressed = 256;
// Four series of a 65,536-byte line's worth of samples as raw doubles, with room to spare.
constexpr quint32 MaxUnpacked = 64u << 20;
constexpr char Millionths = 0;
constexpr char RawDoubles = 1;
constexpr double Scale = 1e6;
// Beyond this, whole millionths no longer fit a double's 53-bit mantissa exactly.
constexpr double MillionthsLimit = 9.0e9;

void AppendVarint(QByteArray& Out, quint64 Value)
{
  while (Value >= 0x80) {
    Out.append(char(Value | 0x80));
    Value >>= 7;
  }
  Out.append(char(Value));
}

quint64 ZigZag(qint64 Value)
{
  return (quint64(Value) << 1) ^ quint64(Value >> 63);
}

qint64 UnZigZag(quint64 Value)
{
  return qint64(Value >> 1) ^ -qint64(Value & 1);
}

bool SameBits(double A, double B)
{
  return std::memcmp(&A, &B, sizeof A) == 0;
}

// Whole millionths of Value when they give Value back bit for bit.
bool ToMillionths(double Value, qint64& Units)
{
  if (!(std::fabs(Value) < MillionthsLimit))
    return false;
  Units = std::llround(Value * Scale);
  return SameBits(double(Units) / Scale, Value);
}

void AppendRaw(QByteArray& Out, const TDoubleDynArray& Values)
{
  for (const double v : Values) {
    char bytes[8];
    qToLittleEndian(v, bytes);
    Out.append(bytes, 8);
  }
}

void AppendSeries(QByteArray& Out, const TDoubleDynArray& Values)
{
  AppendVarint(Out, quint64(Values.size()));
  QByteArray deltas;
  deltas.reserve(Values.size() * 4);
  qint64 previous = 0;
  for (const double v : Values) {
    qint64 units = 0;
    if (!ToMillionths(v, units)) {
      Out.append(RawDoubles);
      AppendRaw(Out, Values);
      return;
    }
    AppendVarint(deltas, ZigZag(units - previous));
    previous = units;
  }
  Out.append(Millionths);
  Out.append(deltas);
}

class TCursor {
public:
  explicit TCursor(const QByteArray& Bytes)
      : FData(Bytes.constData()), FEnd(Bytes.constData() + Bytes.size())
  {
  }
  bool AtEnd() const { return FData == FEnd; }
  qsizetype Remaining() const { return FEnd - FData; }
  bool Byte(char& Value)
  {
    if (FData == FEnd)
      return false;
    Value = *FData++;
    return true;
  }
  bool Varint(quint64& Value)
  {
    Value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      char c = 0;
      if (!Byte(c))
        return false;
      Value |= quint64(uchar(c) & 0x7f) << shift;
      if (!(uchar(c) & 0x80))
        return true;
    }
    return false;
  }
  template <typename T> bool Fixed(T& Value)
  {
    if (Remaining() < qsizetype(sizeof(T)))
      return false;
    Value = qFromLittleEndian<T>(FData);
    FData += sizeof(T);
    return true;
  }

private:
  const char* FData;
  const char* FEnd;
};

bool ReadSeries(TCursor& In, TDoubleDynArray& Values)
{
  quint64 count = 0;
  char mode = 0;
  // Every value takes at least one byte, so a count beyond the bytes left is damage.
  if (!In.Varint(count) || !In.Byte(mode) || count > quint64(In.Remaining()))
    return false;
  Values.clear();
  Values.reserve(qsizetype(count));
  if (mode == RawDoubles) {
    for (quint64 i = 0; i < count; ++i) {
      double v = 0;
      if (!In.Fixed(v))
        return false;
      Values.append(v);
    }
    return true;
  }
  if (mode != Millionths)
    return false;
  qint64 units = 0;
  for (quint64 i = 0; i < count; ++i) {
    quint64 delta = 0;
    if (!In.Varint(delta))
      return false;
    // The encoder's running sum stays far inside 64 bits; one that leaves them is damage.
    if (__builtin_add_overflow(units, UnZigZag(delta), &units))
      return false;
    Values.append(double(units) / Scale);
  }
  return true;
}

} // namespace

QByteArray EncodeSamples(const TWheel& Wheel)
{
  QByteArray out;
  out.reserve(16 + 4 * 4 * Wheel.MAG.size());
  out.append(SamplesFormat);
  for (const TDoubleDynArray* series : {&Wheel.X, &Wheel.Y, &Wheel.Z, &Wheel.MAG})
    AppendSeries(out, *series);
  // A smooth trace's deltas repeat: compressed, a wheel's row fits a page beside others.
  if (out.size() > MinCompressed) {
    const QByteArray packed = qCompress(out, 1); // the fastest level finds the repeats
    if (packed.size() + 1 < out.size())
      return char(CompressedFormat) + packed;
  }
  return out;
}

bool DecodeSamples(const QByteArray& Bytes, TWheel& Wheel)
{
  QByteArray unpacked;
  const QByteArray* plain = &Bytes;
  if (!Bytes.isEmpty() && Bytes[0] == CompressedFormat) {
    // The stated length is checked first: damage must not ask for gigabytes.
    if (Bytes.size() < 5 || qFromBigEndian<quint32>(Bytes.constData() + 1) > MaxUnpacked)
      return false;
    unpacked = qUncompress(reinterpret_cast<const uchar*>(Bytes.constData() + 1), Bytes.size() - 1);
    if (unpacked.isEmpty())
      return false;
    plain = &unpacked;
  }
  TCursor in(*plain);
  char format = 0;
  if (!in.Byte(format) || format != SamplesFormat)
    return false;
  for (TDoubleDynArray* series : {&Wheel.X, &Wheel.Y, &Wheel.Z, &Wheel.MAG})
    if (!ReadSeries(in, *series))
      return false;
  return in.AtEnd();
}

QByteArray EncodePeaks(const TWheel& Wheel)
{
  QByteArray out;
  for (const auto* peaks : {&Wheel.Maxima, &Wheel.Minima})
    for (const TPeak& p : *peaks) {
      char bytes[12];
      qToLittleEndian(p.M, bytes);
      qToLittleEndian(p.Idx, bytes + 8);
      out.append(bytes, 12);
    }
  return out;
}

bool DecodePeaks(const QByteArray& Bytes, TWheel& Wheel)
{
  TCursor in(Bytes);
  for (auto* peaks : {&Wheel.Maxima, &Wheel.Minima})
    for (TPeak& p : *peaks)
      if (!in.Fixed(p.M) || !in.Fixed(p.Idx))
        return false;
  return in.AtEnd();
}

} // namespace archivecodec

/*
 * Hashes a test's content into 16-byte digests by feeding each value to one running hash in a
 * fixed byte form: a text as its length and then its UTF-16 units, and a number or real as 8
 * little-endian bytes. IdentityKey uses SHA-256 and the sums use MD5. CarriesMore does not hash
 * anything; it compares which fields two copies fill.
 */
#include "TestDigest.h"

#include "ArchiveSchema.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <vector>

namespace archivedigest {

namespace {

constexpr qsizetype SumBytes = 16; // of an MD5, or the first of a SHA-256

class TCanonical {
public:
  // The length prefix keeps neighbouring texts apart: "ab" followed by "c" hashes differently from
  // "a" followed by "bc".
  void Text(const QString& Value)
  {
    Number(Value.size());
    FHash.addData(QByteArrayView(reinterpret_cast<const char*>(Value.utf16()),
                                 Value.size() * qsizetype(sizeof(char16_t))));
  }
  void Number(qint64 Value)
  {
    char bytes[8];
    qToLittleEndian(Value, bytes);
    FHash.addData(QByteArrayView(bytes, 8));
  }
  // The double's own bytes are hashed, so values must be equal bit for bit to give the same sum.
  void Real(double Value)
  {
    char bytes[8];
    qToLittleEndian(Value, bytes);
    FHash.addData(QByteArrayView(bytes, 8));
  }
  template <typename TRecord>
  void Texts(std::span<const archiveschema::TTextColumn<TRecord>> Columns, const TRecord& Record)
  {
    for (const auto& c : Columns)
      Text(Record.*c.Field);
  }
  QByteArray Result() const { return FHash.result().left(SumBytes); }

  // A test's samples are hashed whenever it is opened: a fast digest is enough to notice damage,
  // the identity of a test (a few texts) takes a strong one.
  explicit TCanonical(QCryptographicHash::Algorithm Algorithm = QCryptographicHash::Md5)
      : FHash(Algorithm)
  {
  }

private:
  QCryptographicHash FHash;
};

// Which of a test's weighed fields hold something, in a fixed order for any two copies.
std::vector<bool> Filled(const TTest& Test, qsizetype Wheels)
{
  std::vector<bool> filled;
  for (const auto& c : archiveschema::TestColumns())
    if (c.Field != &TTest::Version)
      filled.push_back(!(Test.*c.Field).trimmed().isEmpty());
  for (qsizetype i = 0; i < Wheels; ++i) {
    const bool present = i < Test.Wheels.size();
    filled.push_back(present);
    const TWheel w = present ? Test.Wheels[i] : TWheel();
    for (const auto& c : archiveschema::WheelColumns())
      if (c.Field != &TWheel::Version)
        filled.push_back(!(w.*c.Field).trimmed().isEmpty());
    for (const auto* peaks : {&w.Maxima, &w.Minima})
      filled.push_back(*peaks != std::array<TPeak, PeakCountMax>{});
    filled.push_back(!w.X.isEmpty() || !w.Y.isEmpty() || !w.Z.isEmpty() || !w.MAG.isEmpty());
  }
  return filled;
}

} // namespace

QByteArray IdentityKey(const TDAMPRTEST& Meter, const TTest& Test)
{
  TCanonical c(QCryptographicHash::Sha256);
  c.Text(Meter.SerialNumber);
  c.Number(Test.TestNumber);
  c.Text(Test.TestDate);
  c.Text(Test.TestTime);
  return c.Result();
}

QByteArray TestSum(const TDAMPRTEST& Meter, const TTest& Test)
{
  TCanonical c;
  c.Texts(archiveschema::MeterColumns(), Meter);
  c.Texts(archiveschema::TestColumns(), Test);
  c.Number(Test.TestNumber);
  c.Number(Test.WheelsCount);
  for (const qint32 present : Test.WheelPresent)
    c.Number(present);
  return c.Result();
}

QByteArray WheelsSum(const TTest& Test)
{
  TCanonical c;
  // The wheel count and each series' length come before the values, so moving samples from one
  // wheel or series to another changes the sum.
  c.Number(Test.Wheels.size());
  for (const TWheel& w : Test.Wheels) {
    c.Texts(archiveschema::WheelColumns(), w);
    for (const auto* values : {&w.M, &w.C})
      for (const qint32 v : *values)
        c.Number(v);
    for (const auto* peaks : {&w.Maxima, &w.Minima})
      for (const TPeak& p : *peaks) {
        c.Real(p.M);
        c.Number(p.Idx);
      }
    c.Number(w.SampleCount);
    for (const TDoubleDynArray* series : {&w.X, &w.Y, &w.Z, &w.MAG}) {
      c.Number(series->size());
      for (const double v : *series)
        c.Real(v);
    }
  }
  return c.Result();
}

bool CarriesMore(const TTest& Later, const TTest& Archived)
{
  const qsizetype wheels = qMax(Later.Wheels.size(), Archived.Wheels.size());
  const std::vector<bool> later = Filled(Later, wheels);
  const std::vector<bool> archived = Filled(Archived, wheels);
  bool gains = false;
  for (size_t i = 0; i < later.size(); ++i) {
    // An archived copy with peaks against a later one without them gives false, even if the later
    // copy adds a chassis type.
    if (archived[i] && !later[i])
      return false; // never richer with poorer
    // Equal fills give false, so an identical copy never replaces the archived one.
    gains = gains || (later[i] && !archived[i]);
  }
  return gains;
}

} // namespace archivedigest

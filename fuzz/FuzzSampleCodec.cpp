// The archive's stored sample and peak blobs on arbitrary bytes. Besides crashes and leaks it
// checks that a blob that decodes writes out to one that decodes to the very same values, bit for
// bit, and writes out again unchanged; a peak blob has one fixed form and writes back to itself.
#include "FuzzCheck.h"
#include "SampleCodec.h"

#include <cstdint>
#include <cstring>

namespace {

[[noreturn]] void Fail(const char* What)
{
  FuzzFail("fuzz_sample_codec", What);
}

bool SameSeries(const TDoubleDynArray& A, const TDoubleDynArray& B)
{
  return A.size() == B.size() &&
         (A.isEmpty() || std::memcmp(A.constData(), B.constData(), sizeof(double) * A.size()) == 0);
}

bool SameSamples(const TWheel& A, const TWheel& B)
{
  return SameSeries(A.X, B.X) && SameSeries(A.Y, B.Y) && SameSeries(A.Z, B.Z) &&
         SameSeries(A.MAG, B.MAG);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(Data), qsizetype(Size));
  TWheel wheel;
  if (archivecodec::DecodeSamples(bytes, wheel)) {
    const QByteArray written = archivecodec::EncodeSamples(wheel);
    TWheel again;
    if (!archivecodec::DecodeSamples(written, again))
      Fail("written samples do not decode");
    if (!SameSamples(wheel, again))
      Fail("written samples decode to other values");
    if (archivecodec::EncodeSamples(again) != written)
      Fail("samples write out differently the second time");
  }
  TWheel peaks;
  if (archivecodec::DecodePeaks(bytes, peaks) && archivecodec::EncodePeaks(peaks) != bytes)
    Fail("peaks write back to other bytes");
  return 0;
}

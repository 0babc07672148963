// The data file reader on arbitrary bytes. Besides crashes and leaks it checks the reader's two
// promises: a failed read leaves the current data set exactly as it was, and whatever was read
// writes out to a text that reads back to the same text.
#include "Damprtest.h"
#include "DataFileWriter.h"
#include "Exceptions.h"
#include "FuzzCheck.h"
#include "SampleDataSet.h"

#include <cstdint>

namespace {

[[noreturn]] void Fail(const char* What)
{
  FuzzFail("fuzz_datafile", What);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
  static const TDAMPRTEST initial = [] {
    TDAMPRTEST d = MakeSampleDataSet({2, 5, {true, false, true, true}}, 3);
    d.FileName = "current.dpr";
    return d;
  }();
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(Data), qsizetype(Size));
  TDAMPRTEST current = initial;
  TLoadStatus status = lsInvalidData;
  bool threw = false;
  try {
    status = current.LoadFromBytes(bytes, "fuzz.dpr");
  } catch (const EConvertError&) {
    threw = true;
  }
  if (threw || status != lsOK) {
    if (!(current == initial))
      Fail("a failed read changed the current data set");
    return 0;
  }
  if (current.FileName != "fuzz.dpr" || current.RecordCount != current.Tests.size() ||
      !current.HasData || !current.Saved)
    Fail("a successful read left the data set inconsistent");
  for (const TTest& test : current.Tests)
    if (test.Wheels.size() != WheelCountFixed)
      Fail("a test was read without its four wheels");

  const QByteArray written = DataFileBytes(current);
  TDAMPRTEST again;
  if (again.LoadFromBytes(written, "fuzz.dpr") != lsOK)
    Fail("what the writer wrote does not read back");
  if (DataFileBytes(again) != written)
    Fail("a written file reads back to a different text");
  return 0;
}

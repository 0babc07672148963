#pragma once
// Puts every test of one archive into another, as the examiner asks when moving from this PC's
// file to a shared archive. Each test goes in with its own meter block through the archive's
// import, so tests already there are counted and kept once. Nothing is removed from the source.
#include "TestArchive.h"

#include <functional>

// Called after each test with how many are done of how many; false stops before the next one.
using TTransferProgress = std::function<bool(int Done, int Total)>;

// Throws EArchive; what was put in before a failure stays (every test is its own import).
TArchiveImport TransferArchive(TTestArchive& From, TTestArchive& To,
                               const TTransferProgress& Progress);

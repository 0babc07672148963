#pragma once
// Digests of an archived test's canonical content: its identity (which copies are the same test),
// and checksums of its texts and numbers and of its wheels, kept beside the test and checked
// whenever it is read, so that a damaged page is reported instead of shown as data. The content
// is hashed as the program holds it, never as a store keeps it.
#include "Damprtest.h"

#include <QByteArray>

namespace archivedigest {

// Meter serial number, test number, test date and time: what makes two copies the same test.
QByteArray IdentityKey(const TDAMPRTEST& Meter, const TTest& Test);
// The meter block and the test's own texts and numbers, without its wheels.
QByteArray TestSum(const TDAMPRTEST& Meter, const TTest& Test);
// Every wheel: texts, numbers, peaks and samples.
QByteArray WheelsSum(const TTest& Test);

// Whether Later carries a field that Archived lacks (chassis type, peaks, a reference rating, a
// wheel, samples) and lacks none that Archived has: then Later replaces it. Versions differ
// between copies and are not weighed.
bool CarriesMore(const TTest& Later, const TTest& Archived);

} // namespace archivedigest

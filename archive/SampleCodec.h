#pragma once
// The compact stored form of a wheel's sample series and peaks. Samples are values the data file
// keeps to six decimals, so most series are stored as whole millionths, delta-coded in a few
// bytes each; a series with any value that would not come back bit for bit is stored as raw
// doubles instead; the whole is compressed when that makes it smaller. Decoding a damaged blob
// fails, it never reads past the end.
#include "Damprtest.h"

#include <QByteArray>

namespace archivecodec {

QByteArray EncodeSamples(const TWheel& Wheel);
// Fills X, Y, Z and MAG; false when the bytes are not what EncodeSamples writes.
bool DecodeSamples(const QByteArray& Bytes, TWheel& Wheel);

QByteArray EncodePeaks(const TWheel& Wheel);
bool DecodePeaks(const QByteArray& Bytes, TWheel& Wheel);

} // namespace archivecodec

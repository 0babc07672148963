#include "TextDecoding.h"

#include <QStringDecoder>
#include <array>

bool IsValidUtf8(std::string_view Bytes)
{
  const auto* p = reinterpret_cast<const unsigned char*>(Bytes.data());
  const auto* end = p + Bytes.size();
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int length = 0;
    unsigned char low = 0x80, high = 0xbf; // bounds of the second byte
    if (c >= 0xc2 && c <= 0xdf)
      length = 2;
    else if (c >= 0xe0 && c <= 0xef) {
      length = 3;
      if (c == 0xe0)
        low = 0xa0; // overlong
      if (c == 0xed)
        high = 0x9f; // surrogates
    } else if (c >= 0xf0 && c <= 0xf4) {
      length = 4;
      if (c == 0xf0)
        low = 0x90; // overlong
      if (c == 0xf4)
        high = 0x8f; // above U+10FFFF
    } else
      return false;
    if (end - p < length || p[1] < low || p[1] > high)
      return false;
    for (int i = 2; i < length; ++i)
      if ((p[i] & 0xc0) != 0x80)
        return false;
    p += length;
  }
  return true;
}

QString DecodeWindows1252(std::string_view Bytes)
{
  // 0x80 to 0x9F differ from Latin-1; the five unassigned bytes keep their own code point.
  static constexpr std::array<char16_t, 32> high = {
      0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
      0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};
  QString text(qsizetype(Bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char b : Bytes) {
    const auto c = static_cast<unsigned char>(b);
    *out++ = QChar(c >= 0x80 && c <= 0x9f ? high[c - 0x80] : char16_t(c));
  }
  return text;
}

QString DecodeFileText(std::string_view Bytes)
{
  // A byte order mark that opens a value is part of it (fromUtf8 would drop it), so a value
  // reads back exactly as it was written.
  if (IsValidUtf8(Bytes))
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(
        QByteArrayView(Bytes.data(), qsizetype(Bytes.size())));
  return DecodeWindows1252(Bytes);
}

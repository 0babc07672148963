/*
 * Rebuilds a zip archive held in memory with one entry's content replaced. RewriteZipEntry reads
 * the end record to find the central directory and walks its records in order. Each entry's
 * compressed bytes are copied unchanged behind a freshly written local header. The named entry is
 * instead inflated, passed to Edit and deflated again. TFields reads little-endian fields, Put16
 * and Put32 patch the copied headers, and Zip is assigned only once the whole rebuild has
 * succeeded.
 */
#include "ZipEntry.h"

#include <QtEndian>
#include <optional>
#include <zlib.h>

namespace {

constexpr quint32 LocalSignature = 0x04034b50;
constexpr quint32 CentralSignature = 0x02014b50;
constexpr quint32 EndSignature = 0x06054b50;
constexpr quint16 DataDescriptorFlag = 0x0008;
constexpr quint16 Deflated = 8;

// Little-endian fields at an offset, range-checked against the whole archive.
class TFields {
public:
  explicit TFields(const QByteArray& Bytes) : FBytes(Bytes) {}
  // U16 and U32 read unchecked, so callers test the range with Has first; the qint64 sums cannot
  // wrap for 32-bit offsets.
  bool Has(qint64 Offset, qint64 Length) const
  {
    return Offset >= 0 && Length >= 0 && Offset + Length <= FBytes.size();
  }
  quint16 U16(qint64 Offset) const
  {
    return qFromLittleEndian<quint16>(FBytes.constData() + Offset);
  }
  quint32 U32(qint64 Offset) const
  {
    return qFromLittleEndian<quint32>(FBytes.constData() + Offset);
  }

private:
  const QByteArray& FBytes;
};

void Put16(QByteArray& Out, qint64 Offset, quint16 Value)
{
  qToLittleEndian<quint16>(Value, Out.data() + Offset);
}
void Put32(QByteArray& Out, qint64 Offset, quint32 Value)
{
  qToLittleEndian<quint32>(Value, Out.data() + Offset);
}

std::optional<QByteArray> Inflate(const QByteArray& Data, quint32 Size)
{
  // Deflate packs at most about 1032 bytes into one, so a larger claim is a damaged header.
  if (Size > quint64(Data.size()) * 1032 + 64)
    return std::nullopt;
  // The buffer holds exactly the size the central record claims, for example at most 103264 bytes
  // for 100 packed bytes; output past it stops Z_FINISH short of the stream end, and the entry is
  // rejected.
  QByteArray out(qsizetype(Size), Qt::Uninitialized);
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
    return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
  stream.avail_in = uInt(Data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  const int status = inflate(&stream, Z_FINISH);
  const bool whole = status == Z_STREAM_END && stream.total_out == Size;
  inflateEnd(&stream);
  return whole ? std::optional(out) : std::nullopt;
}

std::optional<QByteArray> Deflate(const QByteArray& Data)
{
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    return std::nullopt;
  // deflateBound fits any input, so one Z_FINISH call should end the stream; the buffer is then
  // cut to what was written.
  QByteArray out(qsizetype(deflateBound(&stream, uLong(Data.size()))), Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
  stream.avail_in = uInt(Data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.truncate(qsizetype(stream.total_out));
  deflateEnd(&stream);
  return status == Z_STREAM_END ? std::optional(out) : std::nullopt;
}

} // namespace

bool RewriteZipEntry(QByteArray& Zip, const QByteArray& Name,
                     const std::function<bool(QByteArray& Content)>& Edit)
{
  const TFields in(Zip);
  // Searched from the back because an archive comment may follow the end record.
  const qint64 end = Zip.lastIndexOf(QByteArray::fromRawData("PK\x05\x06", 4));
  if (end < 0 || !in.Has(end, 22) || in.U32(end) != EndSignature)
    return false;
  const quint16 count = in.U16(end + 10);
  qint64 central = in.U32(end + 16);
  // Several disks and ZIP64 archives mark these fields; neither is written here.
  if (in.U16(end + 4) != 0 || count != in.U16(end + 8) || count == 0xFFFF || central == 0xFFFFFFFF)
    return false;

  QByteArray out, directory;
  bool found = false;
  for (quint16 i = 0; i < count; ++i) {
    if (!in.Has(central, 46) || in.U32(central) != CentralSignature)
      return false;
    // A central record is 46 fixed bytes plus its name, extra field and comment, whose lengths sit
    // at 28, 30 and 32.
    const qint64 recordLength =
        46 + in.U16(central + 28) + in.U16(central + 30) + in.U16(central + 32);
    const qint64 local = in.U32(central + 42);
    const QByteArray name = Zip.mid(central + 46, in.U16(central + 28));
    if (!in.Has(central, recordLength) || !in.Has(local, 30) || in.U32(local) != LocalSignature)
      return false;
    // The local name and extra lengths may differ from the central ones, so the data offset uses
    // the local header's own.
    const qint64 data = local + 30 + in.U16(local + 26) + in.U16(local + 28);
    quint32 packed = in.U32(central + 20);
    if (!in.Has(data, packed))
      return false;
    QByteArray record = Zip.mid(central, recordLength);
    QByteArray bytes = Zip.mid(data, packed);
    if (name == Name) {
      const quint16 method = in.U16(central + 10);
      // Only stored (0) and deflated entries can be edited; any other method fails the rewrite.
      std::optional<QByteArray> content = method == 0 ? std::optional(bytes)
                                          : method == Deflated
                                              ? Inflate(bytes, in.U32(central + 24))
                                              : std::nullopt;
      if (!content || !Edit(*content))
        return false;
      const std::optional<QByteArray> compressed = Deflate(*content);
      if (!compressed)
        return false;
      bytes = *compressed;
      Put16(record, 10, Deflated);
      Put32(record, 16,
            quint32(crc32(0, reinterpret_cast<const Bytef*>(content->constData()),
                          uInt(content->size()))));
      Put32(record, 20, quint32(bytes.size()));
      Put32(record, 24, quint32(content->size()));
      found = true;
    }
    // The sizes and checksum go into the local header, so no data descriptor follows the data.
    Put16(record, 8, in.U16(central + 8) & ~DataDescriptorFlag);
    // Headers move because the rebuilt local headers drop their extra field and the edited entry
    // changes length.
    Put32(record, 42, quint32(out.size()));
    QByteArray header(30, '\0');
    Put32(header, 0, LocalSignature);
    Put16(header, 4, in.U16(central + 6)); // version needed
    // Central fields lie two bytes after their local counterparts, past the added "version made
    // by"; for example, the method at central 10 goes to local 8.
    for (int field : {8, 10, 12, 14})      // flags, method, time, date
      Put16(header, field - 2, qFromLittleEndian<quint16>(record.constData() + field));
    for (int field : {16, 20, 24}) // checksum, sizes
      Put32(header, field - 2, qFromLittleEndian<quint32>(record.constData() + field));
    Put16(header, 26, quint16(name.size()));
    out += header + name + bytes;
    directory += record;
    central += recordLength;
    if (out.size() > 0x7FFFFFFF)
      return false;
  }
  if (!found)
    return false;
  QByteArray tail(22, '\0');
  Put32(tail, 0, EndSignature);
  Put16(tail, 8, count);
  Put16(tail, 10, count);
  Put32(tail, 12, quint32(directory.size()));
  // The directory follows all entries, so its offset equals the length of out.
  Put32(tail, 16, quint32(out.size()));
  Zip = out + directory + tail;
  return true;
}

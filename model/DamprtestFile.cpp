// The data set's file methods: saving through the data file writer, loading through the reader.
// They sit above the reader and writer, which build on the rest of the data set.
#include "Damprtest.h"
#include "DataFileReader.h"
#include "DataFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool SaveDataFileText(const QString& Path, const std::function<bool(QIODevice&)>& Write)
{
  const QFileInfo target(Path);
  if (target.exists() && !target.isFile() && !target.isDir()) {
    // Where a rename cannot put the file in place, it is written there directly: the target is
    // no regular file (/dev/stdout, a pipe, a device), so there is nothing to replace atomically.
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && Write(file) && file.flush();
  }
  // The previous file is replaced only once the whole text is on disk. In a folder the user
  // cannot write no temporary file can be made beside it; a file the user may write there is
  // then written in place, as the only way to save it at all.
  QSaveFile file(Path);
  file.setDirectWriteFallback(true);
  return file.open(QIODevice::WriteOnly) && Write(file) && file.commit();
}

bool TDAMPRTEST::SaveToFile(const QString& Path)
{
  if (!SaveDataFileText(
          Path, [this](QIODevice& Device) { return TDataFileWriter(Device, *this).Write(); }))
    return false;
  Saved = true;
  FileName = Path;
  return true;
}

static TLoadStatus LoadFromLines(TDAMPRTEST& Current, TLineReader& Lines, const QString& Path)
{
  TDAMPRTEST loaded;
  const TLoadStatus status = TDataFileReader(Lines, loaded).Read();
  if (status == lsOK) {
    loaded.FileName = Path;
    Current = std::move(loaded);
  }
  return status;
}

TLoadStatus TDAMPRTEST::LoadFromFile(const QString& Path)
{
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly))
    return lsCannotOpen;
  TLineReader lines(file);
  return LoadFromLines(*this, lines, Path);
}

TLoadStatus TDAMPRTEST::LoadFromBytes(const QByteArray& Bytes, const QString& Path)
{
  TLineReader lines(std::string_view(Bytes.constData(), size_t(Bytes.size())));
  return LoadFromLines(*this, lines, Path);
}

#include "CliDataFile.h"

#include "Exceptions.h"

namespace cli {

int ReadDataFile(const QString& Path, TDAMPRTEST& DataSet)
{
  try {
    const TLoadStatus status = DataSet.LoadFromFile(Path);
    if (status == lsOK)
      return esSuccess;
    Err() << LoadStatusMessage(status, Path) << Qt::endl;
    return esReadBase + int(status);
  } catch (const EConvertError& error) {
    Err() << error.Message() << Qt::endl;
    return esReadNotInteger;
  }
}

} // namespace cli

/*
 * Maps a file's version number to the optional line groups it carries, keeping the version's own
 * text beside the flags; Current describes version 1.21.
 */
#include "DataFileFormat.h"

namespace datafile {

TFormat TFormat::ForVersion(double Version, QByteArray VersionText)
{
  TFormat format;
  format.VersionText = std::move(VersionText);
  format.AxleLines = Version >= 1.2;
  format.MCLines = Version > 1.0;
  format.RatingLines = Version >= 1.2;
  format.PeakLines = Version >= 1.21;
  return format;
}

TFormat TFormat::Current()
{
  return ForVersion(1.21, QByteArray(CurrentVersion.data(), qsizetype(CurrentVersion.size())));
}

} // namespace datafile

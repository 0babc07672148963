#pragma once
// The labels of the data file and which optional lines each format version carries. The reader
// and the writer share them so they cannot drift apart.
#include <QByteArray>
#include <string_view>

namespace datafile {

inline constexpr std::string_view Signature = "Software version\tDAMPR ";
inline constexpr std::string_view CurrentVersion = "1.21";
inline constexpr std::string_view TestSeparatorLabel = "#####";
inline constexpr std::string_view WheelSeparatorLabel = "####";
inline constexpr std::string_view PeakHeader = "i\tm\tidx\t";
inline constexpr std::string_view SampleHeader = "Timestamp\tX\tY\tZ\tMAG";
inline constexpr int SeparatorLength = 65;

// The optional line groups by the file's version number.
struct TFormat {
  QByteArray VersionText;
  bool AxleLines = true;   // Calc Method, Chassis Type, Front/Rear Axle Rating
  bool MCLines = true;     // "m" and "c"
  bool RatingLines = true; // Test Mode, Ref Rating
  bool PeakLines = true;   // Init Mag, NoMx and NoMn with their rows

  static TFormat ForVersion(double Version, QByteArray VersionText);
  static TFormat Current();
};

// A value as the reader gives it back: without the blanks and control bytes at its ends. The
// writer writes it so, so that writing what was read changes nothing.
constexpr std::string_view Trimmed(std::string_view Text)
{
  const auto outside = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!Text.empty() && outside(Text.front()))
    Text.remove_prefix(1);
  while (!Text.empty() && outside(Text.back()))
    Text.remove_suffix(1);
  return Text;
}

// Files above this version come from a later program.
inline constexpr double LatestReadableVersion = 1.21;

} // namespace datafile

#include "CliJson.h"

#include "Evaluation.h"

namespace cli {

namespace {

QString ColorText(QRgb Color)
{
  return QString::asprintf("#%02x%02x%02x", qRed(Color), qGreen(Color), qBlue(Color));
}

void WritePeaks(TJsonWriter& Json, const char* Name, const QString& Count,
                const std::array<TPeak, PeakCountMax>& Peaks)
{
  bool ok = false;
  const int valid = std::clamp(Count.trimmed().toInt(&ok), 0, PeakCountMax);
  Json.Key(Name);
  Json.BeginArray();
  for (int i = 0; ok && i < valid; ++i) {
    Json.BeginObject();
    Json.Key("M");
    Json.Number(Peaks[size_t(i)].M);
    Json.Field("Idx", Peaks[size_t(i)].Idx);
    Json.EndObject();
  }
  Json.EndArray();
}

void WriteWheelJson(TJsonWriter& Json, const TDAMPRTEST& DataSet, const TTest& Test, int Index,
                    bool Samples)
{
  static const TWheel untested;
  const TWheel& w = Index < Test.Wheels.size() ? Test.Wheels[Index] : untested;
  Json.BeginObject();
  Json.Field("Version", w.Version);
  Json.Field("WheelNumber", w.WheelNumber);
  Json.Field("TestDate", w.TestDate);
  Json.Field("TestTime", w.TestTime);
  Json.Field("TestDuration", w.TestDuration);
  Json.Field("DampingEfficiency", w.DampingEfficiency);
  Json.Field("FundamentalFreq", w.FundamentalFreq);
  Json.Field("NoOfRebounds", w.NoOfRebounds);
  Json.Field("ResultCode", w.ResultCode);
  Json.Field("SamplingRate", w.SamplingRate);
  Json.IntegerArray("M", w.M);
  Json.IntegerArray("C", w.C);
  Json.Field("InitMag", w.InitMag);
  Json.Field("NoMx", w.NoMx);
  Json.Field("NoMn", w.NoMn);
  WritePeaks(Json, "Maxima", w.NoMx, w.Maxima);
  WritePeaks(Json, "Minima", w.NoMn, w.Minima);
  Json.Field("MagMax", w.MagMax);
  Json.Field("MagMin", w.MagMin);
  Json.Field("SampleCount", w.SampleCount);
  Json.Field("TestMode", w.TestMode);
  Json.Field("RefRating", w.RefRating);
  const TRatingBox box = WheelRatingBox(DataSet, Test, Index);
  Json.Field("Rating", box.Text);
  Json.Field("RatingColor", ColorText(box.Color));
  Json.Field("DampingRatioText", DampingRatioText(DataSet, w));
  Json.Key("RatingValueText");
  if (RatingValueOffered(Test))
    Json.String(RatingValueText(DataSet, w));
  else
    Json.Null();
  if (Samples) {
    Json.NumberArray("X", w.X);
    Json.NumberArray("Y", w.Y);
    Json.NumberArray("Z", w.Z);
    Json.NumberArray("MAG", w.MAG);
  }
  Json.EndObject();
}

} // namespace

void WriteTestJson(TJsonWriter& Json, const TDAMPRTEST& d, const TTest& t, bool Samples)
{
  Json.BeginObject();
  Json.Field("Version", t.Version);
  Json.Field("TestNumber", t.TestNumber);
  Json.Field("TestDate", t.TestDate);
  Json.Field("TestTime", t.TestTime);
  Json.Field("ExaminerID", t.ExaminerID);
  Json.Field("CustomerName", t.CustomerName);
  Json.Field("VehicleRegistration", t.VehicleRegistration);
  Json.Field("WheelsCount", t.WheelsCount);
  Json.IntegerArray("WheelPresent", t.WheelPresent);
  Json.Field("ChassisType", t.ChassisType);
  Json.Field("FrontAxleRating", t.FrontAxleRating);
  Json.Field("RearAxleRating", t.RearAxleRating);
  Json.Field("CalcMethod", t.CalcMethod);
  Json.Field("SummaryNote", d.BuildSummaryNote(t));
  Json.Key("Wheels");
  Json.BeginArray();
  for (int j = 0; j < WheelCountFixed; ++j)
    WriteWheelJson(Json, d, t, j, Samples);
  Json.EndArray();
  Json.EndObject();
}

} // namespace cli

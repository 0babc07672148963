#pragma once
// JSON as dampolog-cli writes it: a small writer that keeps the data set's field order, and a
// test as `info --json` gives it.
#include "Damprtest.h"

#include <QTextStream>
#include <charconv>
#include <cmath>

namespace cli {

class TJsonWriter {
public:
  explicit TJsonWriter(QTextStream& Out) : FOut(Out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(const char* Name)
  {
    Separate();
    FOut << '"' << Name << "\": ";
    FAfterKey = true;
  }
  void String(const QString& Text)
  {
    Separate();
    FOut << '"';
    for (const QChar c : Text) {
      switch (c.unicode()) {
      case '"':
        FOut << "\\\"";
        break;
      case '\\':
        FOut << "\\\\";
        break;
      case '\n':
        FOut << "\\n";
        break;
      case '\r':
        FOut << "\\r";
        break;
      case '\t':
        FOut << "\\t";
        break;
      default:
        if (c.unicode() < 0x20)
          FOut << QString::asprintf("\\u%04x", c.unicode());
        else
          FOut << c;
      }
    }
    FOut << '"';
  }
  void Null()
  {
    Separate();
    FOut << "null";
  }
  void Integer(qint64 Value)
  {
    Separate();
    FOut << Value;
  }
  // The shortest text that reads back to the same double; JSON has no NaN or infinity.
  void Number(double Value)
  {
    Separate();
    if (!std::isfinite(Value)) {
      FOut << "null";
      return;
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, Value).ptr;
    FOut << QLatin1String(buffer, end - buffer);
  }
  void Field(const char* Name, const QString& Text) { Key(Name), String(Text); }
  void Field(const char* Name, qint64 Value) { Key(Name), Integer(Value); }
  template <typename T> void IntegerArray(const char* Name, const T& Values)
  {
    Key(Name);
    BeginInline('[');
    for (const auto v : Values)
      Integer(v);
    EndInline(']');
  }
  void NumberArray(const char* Name, const TDoubleDynArray& Values)
  {
    Key(Name);
    BeginInline('[');
    for (const double v : Values)
      Number(v);
    EndInline(']');
  }

private:
  void Separate()
  {
    if (FAfterKey) {
      FAfterKey = false;
      return;
    }
    if (!FFirst)
      FOut << (FInline ? ", " : ",");
    FFirst = false;
    if (!FInline && FDepth > 0)
      FOut << '\n' << QString(2 * FDepth, ' ');
  }
  void Open(char Bracket)
  {
    Separate();
    FOut << Bracket;
    ++FDepth;
    FFirst = true;
  }
  void Close(char Bracket)
  {
    --FDepth;
    if (!FFirst)
      FOut << '\n' << QString(2 * FDepth, ' ');
    FOut << Bracket;
    FFirst = false;
  }
  void BeginInline(char Bracket)
  {
    Separate();
    FOut << Bracket;
    FInline = true;
    FFirst = true;
  }
  void EndInline(char Bracket)
  {
    FOut << Bracket;
    FInline = false;
    FFirst = false;
  }

  QTextStream& FOut;
  int FDepth = 0;
  bool FFirst = true;
  bool FAfterKey = false;
  bool FInline = false;
};

// Beside each text of the file its parsed value, for scripts: "<Name>Value" beside a numeric
// text (a JSON number, null where the text holds none) and beside a date text (ISO 8601);
// "TestDateTime" joins a test's or a wheel's date and time. The texts stay as held.
void NumberField(TJsonWriter& Json, const TDAMPRTEST& DataSet, const char* Name,
                 const QString& Text);
void DateField(TJsonWriter& Json, const char* Name, const QString& Text);
void DateTimeField(TJsonWriter& Json, const char* Name, const QString& Text);
// "TestDate" and "TestTime" as the texts, then "TestDateTime" joined.
void TestDateTimeFields(TJsonWriter& Json, const QString& Date, const QString& Time);

// One test of DataSet with its four wheels, the evaluated texts and, with Samples, the series.
void WriteTestJson(TJsonWriter& Json, const TDAMPRTEST& DataSet, const TTest& Test, bool Samples);

} // namespace cli

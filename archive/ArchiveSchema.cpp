/*
 * Lists the archive's tables once, as constant arrays that tie each column name to the record
 * field it keeps. From these arrays it builds the CREATE statements and the version-2 upgrade for
 * SQLite or PostgreSQL. Number columns carry function pointers generated for each field, so that
 * signed and unsigned integers are bound and read as their own types. It also makes the search
 * keys: case-folded texts, registrations without separators, ISO dates and zero-padded times. The
 * spans it hands out let the row writers and readers walk the same lists in the same order.
 */
#include "ArchiveSchema.h"

#include "FullCaseFolding.h"

#include <QDate>
#include <QRegularExpression>
#include <array>
#include <type_traits>

namespace archiveschema {

namespace {

// The field a number column keeps: Field itself, or its element Index when it is an array.
template <auto Field, int Index, typename TRecord> auto& At(TRecord& Record)
{
  // A negative Index marks a plain field. if constexpr compiles only the branch that fits, so a
  // non-array field never meets the subscript.
  if constexpr (Index < 0)
    return Record.*Field;
  else
    return (Record.*Field)[Index];
}

template <typename TField> QVariant Bound(TField Value)
{
  // Only these two field types are allowed. A quint32 is widened to qint64, so that 4000000000 is
  // bound as a positive BIGINT rather than wrapping.
  static_assert(std::is_same_v<TField, qint32> || std::is_same_v<TField, quint32>);
  if constexpr (std::is_same_v<TField, qint32>)
    return Value;
  else
    return qint64(Value);
}

template <typename TField> TField Held(const QVariant& Value)
{
  // An unsigned field is read through toLongLong and narrowed back to its own type.
  if constexpr (std::is_same_v<TField, qint32>)
    return Value.toInt();
  else
    return TField(Value.toLongLong());
}

// The number column of Field, or of its element Index when it is an array.
template <typename TRecord, auto Field, int Index = -1>
constexpr TNumberColumn<TRecord> Number(const char* Column)
{
  using TField = std::remove_cvref_t<decltype(At<Field, Index>(std::declval<TRecord&>()))>;
  // A qint32 field gets an INTEGER column, and anything else (only quint32 passes the
  // static_assert) gets a BIGINT column. The lambdas capture nothing because Field and Index are
  // template arguments, so they convert to plain function pointers and the arrays below can be
  // constexpr.
  return {Column, std::is_same_v<TField, qint32> ? TColumnType::Integer : TColumnType::BigInt,
          [](const TRecord& Record) { return Bound(At<Field, Index>(Record)); },
          [](TRecord& Record, const QVariant& Value) {
            At<Field, Index>(Record) = Held<TField>(Value);
          }};
}

// The order here is the table's column order and the order in which rows are bound and read.
const std::array<TTextColumn<TDAMPRTEST>, 9> Meter{{
    {"product_name", &TDAMPRTEST::ProductName},
    {"firmware_version", &TDAMPRTEST::FirmwareVersion},
    {"firmware_version_suffix", &TDAMPRTEST::FirmwareVersionSuffix},
    {"serial_number", &TDAMPRTEST::SerialNumber},
    {"calibration_date", &TDAMPRTEST::CalibrationDate},
    {"calibration_due_date", &TDAMPRTEST::CalibrationDueDate},
    {"imperial_or_metric", &TDAMPRTEST::ImperialOrMetric},
    {"tests_since_calibration", &TDAMPRTEST::TestsSinceCalibration},
    {"download_date_time", &TDAMPRTEST::DownloadDateTime},
}};

const std::array<TTextColumn<TTest>, 10> Test{{
    {"version", &TTest::Version},
    {"test_date", &TTest::TestDate},
    {"test_time", &TTest::TestTime},
    {"examiner_id", &TTest::ExaminerID},
    {"customer_name", &TTest::CustomerName},
    {"vehicle_registration", &TTest::VehicleRegistration},
    {"chassis_type", &TTest::ChassisType},
    {"front_axle_rating", &TTest::FrontAxleRating},
    {"rear_axle_rating", &TTest::RearAxleRating},
    {"calc_method", &TTest::CalcMethod},
}};

const std::array<TTextColumn<TWheel>, 20> Wheel{{
    {"version", &TWheel::Version},
    {"record_tag", &TWheel::RecordTag},
    {"test_date", &TWheel::TestDate},
    {"test_time", &TWheel::TestTime},
    {"wheel_number", &TWheel::WheelNumber},
    {"test_duration", &TWheel::TestDuration},
    {"damping_efficiency", &TWheel::DampingEfficiency},
    {"fundamental_freq", &TWheel::FundamentalFreq},
    {"no_of_rebounds", &TWheel::NoOfRebounds},
    {"result_code", &TWheel::ResultCode},
    {"sampling_rate", &TWheel::SamplingRate},
    {"init_mag", &TWheel::InitMag},
    {"no_mx", &TWheel::NoMx},
    {"no_mn", &TWheel::NoMn},
    {"spare_text1", &TWheel::SpareText1},
    {"spare_text2", &TWheel::SpareText2},
    {"mag_max", &TWheel::MagMax},
    {"mag_min", &TWheel::MagMin},
    {"test_mode", &TWheel::TestMode},
    {"ref_rating", &TWheel::RefRating},
}};

// Each of the four WheelPresent elements gets a column of its own, chosen by the Index argument.
constexpr std::array<TNumberColumn<TTest>, 6> TestNumbers{{
    Number<TTest, &TTest::TestNumber>("test_number"),
    Number<TTest, &TTest::WheelsCount>("wheels_count"),
    Number<TTest, &TTest::WheelPresent, 0>("wheel_present1"),
    Number<TTest, &TTest::WheelPresent, 1>("wheel_present2"),
    Number<TTest, &TTest::WheelPresent, 2>("wheel_present3"),
    Number<TTest, &TTest::WheelPresent, 3>("wheel_present4"),
}};

// Each key is computed from one test text by its function. A key column is stored next to the text
// it is made from.
constexpr std::array<TKeyColumn, 5> Keys{{
    {"date_key", &TTest::TestDate, DateKey},
    {"time_key", &TTest::TestTime, TimeKey},
    {"registration_key", &TTest::VehicleRegistration, RegistrationKey},
    {"customer_key", &TTest::CustomerName, SearchKey},
    {"examiner_key", &TTest::ExaminerID, SearchKey},
}};

constexpr std::array<TColumn, 2> Source{{
    {"source", TColumnType::Text},
    {"archived_at", TColumnType::Text},
}};

// Version1 does not create these columns. Version2 adds them as nullable columns to a table that
// already holds tests.
constexpr std::array<TColumn, 3> Digests{{
    {"identity_key", TColumnType::Digest},
    {"test_sum", TColumnType::Digest},
    {"wheels_sum", TColumnType::Digest},
}};

constexpr std::array<TColumn, 2> WheelIds{{
    {"test_id", TColumnType::TestRef},
    {"position", TColumnType::Integer},
}};

constexpr std::array<TNumberColumn<TWheel>, 7> WheelNumbers{{
    Number<TWheel, &TWheel::M, 0>("m1"),
    Number<TWheel, &TWheel::M, 1>("m2"),
    Number<TWheel, &TWheel::M, 2>("m3"),
    Number<TWheel, &TWheel::C, 0>("c1"),
    Number<TWheel, &TWheel::C, 1>("c2"),
    Number<TWheel, &TWheel::C, 2>("c3"),
    Number<TWheel, &TWheel::SampleCount>("sample_count"),
}};

constexpr std::array<TColumn, 2> Series{{
    {"peaks", TColumnType::Blob},
    {"samples", TColumnType::Blob},
}};

// Returns the column type as each store spells it. It returns an empty text only for a value
// outside the enum.
QString TypeName(TColumnType Type, TArchiveKind Kind)
{
  const bool pg = Kind == TArchiveKind::PostgreSQL;
  switch (Type) {
  case TColumnType::RowId:
    return pg ? QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
              : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
  case TColumnType::TestRef:
    // Deleting a test deletes its wheels through the cascade.
    return QStringLiteral("BIGINT NOT NULL REFERENCES tests(id) ON DELETE CASCADE");
  case TColumnType::Integer:
    return QStringLiteral("INTEGER NOT NULL");
  case TColumnType::BigInt:
    return QStringLiteral("BIGINT NOT NULL");
  case TColumnType::Text:
    return QStringLiteral("TEXT NOT NULL");
  case TColumnType::Key:
    // Search keys compare byte for byte, so a prefix is a range on their index in both stores.
    return pg ? QStringLiteral("TEXT COLLATE \"C\" NOT NULL") : QStringLiteral("TEXT NOT NULL");
  case TColumnType::Blob:
    return pg ? QStringLiteral("BYTEA NOT NULL") : QStringLiteral("BLOB NOT NULL");
  case TColumnType::Digest:
    // This is the only type without NOT NULL, because rows that already exist get no value when
    // the column is added.
    return pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
  }
  return QString();
}

// One line of a CREATE TABLE for each column.
class TDefinitions {
public:
  explicit TDefinitions(TArchiveKind Kind) : FKind(Kind) {}
  void Add(const char* Column, TColumnType Type)
  {
    // Each line ends in a comma and a newline, so the table's constraint can follow the last
    // column. For example, Add("id", RowId) under SQLite gives "  id INTEGER PRIMARY KEY
    // AUTOINCREMENT,\n".
    FText += QStringLiteral("  %1 %2,\n").arg(QLatin1String(Column), TypeName(Type, FKind));
  }
  // This overload is for text and key columns, which carry no type of their own.
  template <typename TColumns> void Add(const TColumns& Columns, TColumnType Type)
  {
    for (const auto& c : Columns)
      Add(c.Column, Type);
  }
  template <typename TColumns> void Add(const TColumns& Columns)
  {
    for (const auto& c : Columns)
      Add(c.Column, c.Type);
  }
  const QString& Text() const { return FText; }

private:
  TArchiveKind FKind;
  QString FText;
};

// Builds the version-1 schema from nothing. The tests table holds the ID, texts, numbers, keys and
// source, but no digest columns yet. The wheels table is created after tests because it references
// it.
QStringList Version1(TArchiveKind Kind)
{
  TDefinitions tests(Kind);
  tests.Add("id", TColumnType::RowId);
  tests.Add(Meter, TColumnType::Text);
  tests.Add(Test, TColumnType::Text);
  tests.Add(TestNumbers);
  tests.Add(Keys, TColumnType::Key);
  tests.Add(Source);
  TDefinitions wheels(Kind);
  wheels.Add(WheelIds);
  wheels.Add(Wheel, TColumnType::Text);
  wheels.Add(WheelNumbers);
  wheels.Add(Series);
  return {
      QStringLiteral("CREATE TABLE archive_info (name TEXT PRIMARY KEY, value TEXT NOT NULL)"),
      QStringLiteral("CREATE TABLE tests (\n%1"
                     "  UNIQUE (serial_number, test_number, test_date, test_time))")
          .arg(tests.Text()),
      QStringLiteral("CREATE TABLE wheels (\n%1  PRIMARY KEY (test_id, position))")
          .arg(wheels.Text()),
      QStringLiteral("CREATE INDEX tests_by_registration ON tests (registration_key)"),
      QStringLiteral("CREATE INDEX tests_by_customer ON tests (customer_key)"),
      QStringLiteral("CREATE INDEX tests_by_examiner ON tests (examiner_key)"),
      QStringLiteral("CREATE INDEX tests_by_date ON tests (date_key, time_key)"),
  };
}

// Search keys indexed by a bounded prefix, so that no text is too long for PostgreSQL's index;
// a test's identity indexed by a digest for the same reason.
TSchemaStep Version2(TArchiveKind Kind)
{
  // The three text-key indexes are dropped so they can be rebuilt over a bounded prefix.
  // tests_by_date is kept: DateKey gives an ISO date or an empty text, and TimeKey gives
  // "HH:MM:SS" or at most 32 code points.
  TSchemaStep step;
  for (const TColumn& c : Digests)
    step.Before << QStringLiteral("ALTER TABLE tests ADD COLUMN %1 %2")
                       .arg(QLatin1String(c.Column), TypeName(c.Type, Kind));
  for (const char* index : {"tests_by_registration", "tests_by_customer", "tests_by_examiner"})
    step.Before << QStringLiteral("DROP INDEX %1").arg(QLatin1String(index));
  // The version-1 UNIQUE constraint has a name that PostgreSQL chose, so every unique constraint
  // on tests is looked up in pg_constraint and dropped. SQLite's ALTER TABLE has no DROP
  // CONSTRAINT, so nothing is dropped there.
  if (Kind == TArchiveKind::PostgreSQL)
    step.Before << QStringLiteral(
        "DO $$ DECLARE c TEXT; BEGIN "
        "FOR c IN SELECT conname FROM pg_constraint WHERE conrelid = 'tests'::regclass "
        "AND contype = 'u' LOOP "
        "EXECUTE 'ALTER TABLE tests DROP CONSTRAINT ' || quote_ident(c); END LOOP; END $$");
  // The identity index and the prefix indexes are created only in After, once every test's keys,
  // identity and checksums have been recomputed.
  step.Rekey = true;
  step.After << QStringLiteral("CREATE UNIQUE INDEX tests_by_identity ON tests (identity_key)");
  // For example, under PostgreSQL this gives "CREATE INDEX tests_by_registration ON tests
  // (left(registration_key, 200))".
  for (const auto& [index, column] : {std::pair{"tests_by_registration", "registration_key"},
                                      std::pair{"tests_by_customer", "customer_key"},
                                      std::pair{"tests_by_examiner", "examiner_key"}})
    step.After << QStringLiteral("CREATE INDEX %1 ON tests (%2)")
                      .arg(QLatin1String(index), KeyPrefix(column, Kind));
  return step;
}

} // namespace

std::span<const TTextColumn<TDAMPRTEST>> MeterColumns()
{
  return Meter;
}

std::span<const TTextColumn<TTest>> TestColumns()
{
  return Test;
}

std::span<const TNumberColumn<TTest>> TestNumberColumns()
{
  return TestNumbers;
}

std::span<const TKeyColumn> KeyColumns()
{
  return Keys;
}

std::span<const TColumn> SourceColumns()
{
  return Source;
}

std::span<const TColumn> DigestColumns()
{
  return Digests;
}

std::span<const TColumn> WheelIdColumns()
{
  return WheelIds;
}

std::span<const TTextColumn<TWheel>> WheelColumns()
{
  return Wheel;
}

std::span<const TNumberColumn<TWheel>> WheelNumberColumns()
{
  return WheelNumbers;
}

std::span<const TColumn> SeriesColumns()
{
  return Series;
}

TSchemaStep SchemaStep(int To, TArchiveKind Kind)
{
  if (To == 1)
    return {Version1(Kind), false, {}};
  if (To == 2)
    return Version2(Kind);
  // Any other target gives an empty step: no statements and no rekey.
  return {};
}

QString KeyPrefix(const char* Column, TArchiveKind Kind)
{
  // Both functions count characters, not bytes. Under SQLite, customer_key gives
  // "substr(customer_key, 1, 200)".
  return (Kind == TArchiveKind::PostgreSQL ? QStringLiteral("left(%1, %2)")
                                           : QStringLiteral("substr(%1, 1, %2)"))
      .arg(QLatin1String(Column), QString::number(KeyPrefixLength));
}

QString LeftCodePoints(const QString& Text, int Count)
{
  qsizetype i = 0;
  // A surrogate pair counts as one code point. For Count 1, a text that starts with a pair keeps
  // both units (i becomes 2), and a lone high surrogate counts as one unit.
  for (int n = 0; n < Count && i < Text.size(); ++n)
    i += Text[i].isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate() ? 2 : 1;
  return Text.left(i);
}

QString SearchKey(const QString& Text)
{
  // The text is trimmed and NFKC-normalized before full case folding, so compatibility forms fold
  // the same way.
  QString key = FullCaseFolded(Text.trimmed().normalized(QString::NormalizationForm_KC));
  // The dotted capital I folds to "i" and a combining dot; without the dot "istanbul" finds
  // "İSTANBUL", as people type it.
  key.replace(QStringLiteral("i\u0307"), QStringLiteral("i"));
  // Folding and removing the dot can leave a sequence that is no longer in NFKC, so the text is
  // normalized again so that equal texts give equal keys.
  key = key.normalized(QString::NormalizationForm_KC);
  // The highest code point closes every prefix range; no key may hold it.
  key.replace(QStringLiteral("\U0010FFFF"), QStringLiteral("\uFFFD"));
  key.remove(QChar(0));
  return key;
}

QString RegistrationKey(const QString& Text)
{
  QString key = SearchKey(Text);
  // For example, "ABC-003" becomes "abc003" and "AB 12.3" becomes "ab123". Any dash-category
  // character is dropped, not only the hyphen.
  key.removeIf(
      [](QChar c) { return c.isSpace() || c == u'.' || c.category() == QChar::Punctuation_Dash; });
  return key;
}

QString DateKey(const QString& TestDate)
{
  static const QRegularExpression pattern(
      QStringLiteral(R"(^\s*(\d{1,2})[/.-](\d{1,2})[/.-](\d{2}|\d{4})\s*$)"));
  const QRegularExpressionMatch m = pattern.match(TestDate);
  if (!m.hasMatch())
    return QString();
  int year = m.captured(3).toInt();
  // A two-digit year is taken as 20YY, so "5/3/24" gives 2024-03-05. The second group is the month
  // and the first is the day.
  if (m.captured(3).size() == 2)
    year += 2000;
  const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
  // An impossible date such as 31/02/2024 gives an empty key, as a text that does not match does.
  return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QString TimeKey(const QString& TestTime)
{
  static const QRegularExpression pattern(
      QStringLiteral(R"(^\s*(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)"));
  const QRegularExpressionMatch m = pattern.match(TestTime);
  if (!m.hasMatch())
    return LeftCodePoints(TestTime, 32);
  return QStringLiteral("%1:%2:%3")
      .arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0'))
      .arg(m.captured(2).toInt(), 2, 10, QLatin1Char('0'))
      .arg(m.captured(3).toInt(), 2, 10, QLatin1Char('0'));
}

} // namespace archiveschema

/*
 * Tests a server archive without changing it. ProbeArchive opens a connection under a fresh name,
 * reads the server version, the schema version and the test count, and turns either the result or
 * libpq's error text into an outcome and a sentence; afterwards it removes the connection.
 * TArchiveConnectionTest runs ProbeArchive on a background worker and races it against a
 * single-shot timer. Whichever reaches Finish first with the current generation reports, and the
 * other is dropped. Each Start raises the generation, so a report from an earlier probe is
 * ignored.
 */
#include "ArchiveConnectionTest.h"

#include "ArchiveConnection.h"
#include "ArchiveSchema.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>

namespace {

// Shared by probes on any thread; the atomic increment gives two probes running at once different
// connection names.
QAtomicInt ProbeCounter;

// libpq's connection failures carry no SQLSTATE through Qt, only text; these are its words (and
// the server's) for the failures the window names.
TConnectionOutcome Classify(const QString& Text)
{
  const auto has = [&Text](const char* Words) {
    return Text.contains(QLatin1String(Words), Qt::CaseInsensitive);
  };
  // Order matters: authentication is checked first, so a text holding both authentication words
  // and connection words counts as AuthenticationFailed.
  if (has("password authentication failed") || has("no password supplied") ||
      has("authentication failed") || has("SCRAM authentication"))
    return TConnectionOutcome::AuthenticationFailed;
  // Both parts must appear, as in 'database "arch" does not exist'.
  if (has("database \"") && has("does not exist"))
    return TConnectionOutcome::DatabaseMissing;
  if (has("could not connect") || has("connection refused") || has("could not translate host") ||
      has("no route to host") || has("network is unreachable") || has("timeout expired") ||
      has("No such file or directory") || has("server closed the connection"))
    return TConnectionOutcome::HostUnreachable;
  // Any other text, an empty one included, is Failed.
  return TConnectionOutcome::Failed;
}

QString FailureSentence(TConnectionOutcome Outcome, const TArchiveLocation& Location)
{
  const QString host = Location.Host.isEmpty() ? QStringLiteral("localhost") : Location.Host;
  switch (Outcome) {
  case TConnectionOutcome::HostUnreachable:
    return QCoreApplication::translate("TArchiveConnectionTest",
                                       "No PostgreSQL server answers at %1, port %2.")
        .arg(host)
        .arg(Location.Port);
  // Names the user libpq actually sent, so an empty User field shows the operating-system user.
  case TConnectionOutcome::AuthenticationFailed:
    return QCoreApplication::translate(
               "TArchiveConnectionTest",
               "The server refused the user \"%1\": the password is wrong or missing.")
        .arg(EffectiveArchiveUser(Location));
  case TConnectionOutcome::DatabaseMissing:
    return QCoreApplication::translate("TArchiveConnectionTest",
                                       "The server has no database \"%1\".")
        .arg(Location.Database);
  default:
    return QCoreApplication::translate("TArchiveConnectionTest", "The archive cannot be reached.");
  }
}

// What the connected database holds: schema version and test count, read only.
void ReadArchive(QSqlDatabase& Database, TConnectionReport& Report)
{
  QSqlQuery query(Database);
  // Only the first word is kept, so "15.5 (…)" gives "15.5". A failure here leaves ServerVersion
  // empty and is not thrown.
  if (query.exec(QStringLiteral("SHOW server_version")) && query.next())
    Report.ServerVersion = query.value(0).toString().section(u' ', 0, 0);
  // to_regclass yields NULL for a missing table instead of an error, so an empty database is read
  // without failing and nothing is created.
  if (!query.exec(QStringLiteral("SELECT to_regclass('archive_info') IS NOT NULL, "
                                 "to_regclass('tests') IS NOT NULL")) ||
      !query.next())
    throw query.lastError();
  const bool info = query.value(0).toBool(), tests = query.value(1).toBool();
  if (info) {
    if (!query.exec(QStringLiteral("SELECT value FROM archive_info WHERE name = "
                                   "'schema_version'")))
      throw query.lastError();
    // An archive_info table with no schema_version row gives 0, the same as having no archive
    // table.
    Report.SchemaVersion = query.next() ? query.value(0).toInt() : 0;
  }
  // Tests stays 0 when the tests table is absent.
  if (tests) {
    if (!query.exec(QStringLiteral("SELECT count(*) FROM tests")) || !query.next())
      throw query.lastError();
    Report.Tests = query.value(0).toInt();
  }
}

QString FoundSentence(const TConnectionReport& Report)
{
  const QString& version = Report.ServerVersion;
  // A later schema is checked first, because this version leaves such an archive alone.
  if (Report.SchemaVersion > archiveschema::SchemaVersion)
    //: %1 is the server's version, %2 the archive's schema version
    return QCoreApplication::translate("TArchiveConnectionTest",
                                       "Connected to PostgreSQL %1. The archive was written by a "
                                       "later version of this program (schema %2); this version "
                                       "leaves it as it is.")
        .arg(version, QString::number(Report.SchemaVersion));
  // Applies only when both values are 0; a database with tests but no schema row falls to the last
  // sentence and shows schema 0.
  if (Report.SchemaVersion == 0 && Report.Tests == 0)
    //: %1 is the server's version
    return QCoreApplication::translate("TArchiveConnectionTest",
                                       "Connected to PostgreSQL %1. The database holds no archive "
                                       "yet; it is set up with the first test kept there.")
        .arg(version);
  //: %1 is the server's version, %2 the archive's schema version; %n counts its tests
  return QCoreApplication::translate("TArchiveConnectionTest",
                                     "Connected to PostgreSQL %1. Archive schema %2, %n tests.",
                                     nullptr, Report.Tests)
      .arg(version, QString::number(Report.SchemaVersion));
}

} // namespace

TConnectionReport ProbeArchive(const TArchiveLocation& Location)
{
  TConnectionReport report;
  // For example dampolog-probe-0, then dampolog-probe-1, so addDatabase never replaces a
  // connection that another probe still uses.
  const QString name = QStringLiteral("dampolog-probe-%1").arg(ProbeCounter.fetchAndAddRelaxed(1));
  {
    // The handle lives in this inner block so that no copy of it is left when removeDatabase runs
    // after the block.
    QSqlDatabase database =
        QSqlDatabase::addDatabase(ArchiveDriverName(TArchiveKind::PostgreSQL), name);
    // Without the driver the outcome stays Failed and only the message says why.
    if (!database.isValid()) {
      report.Message = MissingDriverText(TArchiveKind::PostgreSQL);
    } else {
      ConfigurePostgresConnection(database, Location);
      try {
        if (!database.open())
          throw database.lastError();
        ReadArchive(database, report);
        // The connection worked, but a later schema is reported apart from Connected.
        report.Outcome = report.SchemaVersion > archiveschema::SchemaVersion
                             ? TConnectionOutcome::LaterSchema
                             : TConnectionOutcome::Connected;
        report.Message = FoundSentence(report);
      } catch (const QSqlError& Error) {
        // The server's or libpq's own words; Qt's "unable to connect" adds nothing.
        const QString text = Error.databaseText().trimmed().isEmpty()
                                 ? Error.text().trimmed()
                                 : Error.databaseText().trimmed();
        // The shown text is the one classified. For example, "timeout expired" gives
        // HostUnreachable and "No PostgreSQL server answers at localhost, port 5432. (timeout
        // expired)".
        report.Outcome = Classify(text);
        report.Message =
            FailureSentence(report.Outcome, Location) + QStringLiteral(" (") + text + u')';
      }
      database.close();
    }
  }
  QSqlDatabase::removeDatabase(name);
  return report;
}

// FGeneration is read when the timer fires, so a time-out reports for whichever Start is current.
// The seconds are truncated: a 10000 ms limit says 10, a 500 ms one says 0.
TArchiveConnectionTest::TArchiveConnectionTest(TDone OnDone)
    : FOnDone(std::move(OnDone)), FTimer(std::make_unique<QTimer>())
{
  FTimer->setSingleShot(true);
  QObject::connect(FTimer.get(), &QTimer::timeout, [this] {
    TConnectionReport report;
    report.Outcome = TConnectionOutcome::NoAnswer;
    report.Message = QCoreApplication::translate("TArchiveConnectionTest",
                                                 "The server gave no answer within %1 seconds.")
                         .arg(FTimer->interval() / 1000);
    Finish(FGeneration, report);
  });
}

TArchiveConnectionTest::~TArchiveConnectionTest() = default;

void TArchiveConnectionTest::Start(const TArchiveLocation& Location,
                                   std::chrono::milliseconds Limit)
{
  // Raising the generation first makes an earlier probe's late report stale, because Finish drops
  // any Generation that no longer matches.
  const int generation = ++FGeneration;
  FRunning = true;
  FTimer->start(int(Limit.count()));
  // A probe still waiting for libpq is left to end alone, without a wait: this one gets a
  // thread of its own.
  if (!FWorker || FWorker->Busy())
    FWorker = std::make_unique<TBackgroundWorker<>>(0);
  // The job holds its own copy of Location, and the result callback carries this Start's
  // generation for Finish to check.
  FWorker->Run([Location](TNoResources&) { return ProbeArchive(Location); },
               [this, generation](const TConnectionReport& Report) { Finish(generation, Report); },
               nullptr);
}

void TArchiveConnectionTest::Finish(int Generation, const TConnectionReport& Report)
{
  // Drops whichever of the timer and the probe comes second, and any report from an earlier Start.
  // For example, after two Starts (generations 1 and 2), probe 1's late report is ignored.
  if (!FRunning || FGeneration != Generation)
    return;
  // The running flag is cleared and the timer stopped before the callback, so OnDone can call
  // Start again without this call stopping the new timer.
  FRunning = false;
  FTimer->stop();
  if (FOnDone)
    FOnDone(Report);
}

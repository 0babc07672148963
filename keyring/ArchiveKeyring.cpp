#include "ArchiveKeyring.h"

#include "ArchiveChoice.h"
#include "ArchiveConnection.h"
#include "Pgpass.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

const QString Service = QStringLiteral("Ardelo Dampolog archive");

// A locked keyring asks the examiner for its own password first: give them time for that.
constexpr int ServiceWaitMs = 120000;

// The names the secret services QtKeychain talks to own on the session bus.
const QStringList ServiceNames{"org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5",
                               "org.kde.kwalletd"};

TKeyringAnswer Run(QKeychain::Job& Job)
{
  TKeyringAnswer answer;
  if (!SecretServiceAvailable()) {
    answer.Status = TKeyringStatus::NoSecretService;
    return answer;
  }
  // The loop exists before the job starts: on a worker thread it brings the event dispatcher
  // the service's answer is delivered through.
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  bool finished = false;
  QObject::connect(&Job, &QKeychain::Job::finished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  Job.setAutoDelete(false);
  Job.start();
  limit.start(ServiceWaitMs);
  if (!finished)
    loop.exec();
  if (!finished) {
    answer.Error = QStringLiteral("the secret service gave no answer");
    return answer;
  }
  switch (Job.error()) {
  case QKeychain::NoError:
    answer.Status = TKeyringStatus::Done;
    break;
  case QKeychain::EntryNotFound:
    answer.Status = TKeyringStatus::NotFound;
    break;
  case QKeychain::NoBackendAvailable:
    answer.Status = TKeyringStatus::NoSecretService;
    break;
  default:
    answer.Error = Job.errorString();
  }
  return answer;
}

} // namespace

QString ArchiveKeyringKey(const TArchiveLocation& Location)
{
  return QStringLiteral("%1@%2:%3/%4")
      .arg(EffectiveArchiveUser(Location),
           Location.Host.isEmpty() ? QStringLiteral("localhost") : Location.Host)
      .arg(Location.Port)
      .arg(Location.Database);
}

bool SecretServiceAvailable()
{
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface())
    return false;
  const QDBusReply<QStringList> activatable =
      bus.interface()->call(QStringLiteral("ListActivatableNames"));
  for (const QString& name : ServiceNames)
    if (bus.interface()->isServiceRegistered(name).value() ||
        (activatable.isValid() && activatable.value().contains(name)))
      return true;
  return false;
}

TKeyringAnswer ReadArchivePassword(const TArchiveLocation& Location)
{
  QKeychain::ReadPasswordJob job(Service);
  job.setKey(ArchiveKeyringKey(Location));
  TKeyringAnswer answer = Run(job);
  if (answer.Status == TKeyringStatus::Done)
    answer.Password = job.textData();
  return answer;
}

TKeyringAnswer StoreArchivePassword(const TArchiveLocation& Location, const QString& Password)
{
  QKeychain::WritePasswordJob job(Service);
  job.setKey(ArchiveKeyringKey(Location));
  job.setTextData(Password);
  return Run(job);
}

TKeyringAnswer ForgetArchivePassword(const TArchiveLocation& Location)
{
  QKeychain::DeletePasswordJob job(Service);
  job.setKey(ArchiveKeyringKey(Location));
  return Run(job);
}

void UseKeyringForArchivePasswords()
{
  SetArchivePasswordSource([](const TArchiveLocation& Location) {
    // Not found or no service: libpq's own sources (~/.pgpass, PGPASSWORD) still apply.
    return ReadArchivePassword(Location).Password;
  });
}

QString MoveSettingsPasswordToKeyring()
{
  const QString url = StoredArchiveUrl();
  TArchiveLocation location;
  QString error;
  if (url.isEmpty() || !ParseArchiveUrl(url, location, error) || location.Password.isEmpty())
    return QString();
  const TKeyringAnswer stored = StoreArchivePassword(location, location.Password);
  QString where;
  if (stored.Status == TKeyringStatus::Done)
    where = QStringLiteral("the desktop's keyring");
  else if (stored.Status == TKeyringStatus::NoSecretService &&
           StorePgpassEntry(location, location.Password, error))
    where = PgpassPath();
  else
    return QStringLiteral("The archive's password stays in the settings file: %1.")
        .arg(stored.Status == TKeyringStatus::NoSecretService ? error : stored.Error);
  StoreArchiveUrl(ArchiveUrlOf(location));
  return QStringLiteral("The archive's password was moved from the settings file to %1.")
      .arg(where);
}

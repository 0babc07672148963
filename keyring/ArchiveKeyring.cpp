#include "ArchiveKeyring.h"

#include "ArchiveChoice.h"
#include "ArchiveConnection.h"
#include "BackgroundWorker.h"
#include "Pgpass.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <atomic>
#include <future>
#include <memory>
#include <qt6keychain/keychain.h>
#include <thread>

namespace {

QString NoAnswerText()
{
  return QCoreApplication::translate("TArchiveKeyring", "the secret service gave no answer");
}

const QString Service = QStringLiteral("Ardelo Dampolog archive");

// A locked keyring asks the examiner for its own password first: give them time for that.
constexpr int ServiceWaitMs = 120000;

// The names the secret services QtKeychain talks to own on the session bus.
const QStringList ServiceNames{"org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5",
                               "org.kde.kwalletd"};

// Runs Job on the keyring thread, waiting there in a loop of its own.
TKeyringAnswer RunHere(QKeychain::Job& Job)
{
  TKeyringAnswer answer;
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
    answer.Error = NoAnswerText();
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

// QtKeychain queues every job in one executor whose signals cross threads unguarded: a job made
// and destroyed on a worker, as an archive opened there would, leaves calls behind that reach it
// after it is gone. Every job therefore runs on this one worker, which waits for nothing else,
// so a caller on any thread (the window's included) can wait for it.
class TKeyringThread {
public:
  static TKeyringThread& Instance()
  {
    static TKeyringThread* instance = [] {
      auto* t = new TKeyringThread;
      // Ended while the application object still exists, which its jobs' objects need.
      qAddPostRoutine([] { Instance().FWorker.reset(); });
      return t;
    }();
    return *instance;
  }

  TKeyringAnswer Run(const std::function<TKeyringAnswer()>& Work)
  {
    if (!FWorker || std::this_thread::get_id() == FThreadId.load())
      return Work();
    // Shared: a caller that stopped waiting is gone when the job ends.
    auto done = std::make_shared<std::promise<TKeyringAnswer>>();
    std::future<TKeyringAnswer> answer = done->get_future();
    FWorker->Post([done, Work](TNoResources&) { done->set_value(Work()); });
    if (answer.wait_for(std::chrono::milliseconds(ServiceWaitMs + 5000)) !=
        std::future_status::ready) {
      TKeyringAnswer late;
      late.Error = NoAnswerText();
      return late;
    }
    return answer.get();
  }

private:
  TKeyringThread()
  {
    if (!QCoreApplication::instance())
      return;
    FWorker = std::make_unique<TBackgroundWorker<>>();
    FWorker->Post([this](TNoResources&) { FThreadId = std::this_thread::get_id(); });
  }

  std::unique_ptr<TBackgroundWorker<>> FWorker; // the calling threads' only while the app lives
  std::atomic<std::thread::id> FThreadId;
};

TKeyringAnswer Run(const std::function<void(QKeychain::Job*&)>& Make,
                   const std::function<void(QKeychain::Job&, TKeyringAnswer&)>& Read = {})
{
  if (!SecretServiceAvailable()) {
    TKeyringAnswer answer;
    answer.Status = TKeyringStatus::NoSecretService;
    return answer;
  }
  // By value: a caller that stopped waiting is gone when the job ends.
  return TKeyringThread::Instance().Run([Make, Read] {
    QKeychain::Job* job = nullptr;
    Make(job);
    const std::unique_ptr<QKeychain::Job> owned(job);
    TKeyringAnswer answer = RunHere(*job);
    if (Read)
      Read(*job, answer);
    return answer;
  });
}

} // namespace

QString ArchiveKeyringKey(const TArchiveLocation& Location)
{
  // One substitution for all: a user or host text holding "%3" stays as it is.
  return QStringLiteral("%1@%2:%3/%4")
      .arg(EffectiveArchiveUser(Location),
           Location.Host.isEmpty() ? QStringLiteral("localhost") : Location.Host,
           QString::number(Location.Port), Location.Database);
}

bool SecretServiceAvailable()
{
  // Without a session bus to reach (a server, a bare console, a test run) there is no secret
  // service either; asking QtDBus would start its connection thread for nothing.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty() &&
      (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/bus"))))
    return false;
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
  return Run(
      [Location](QKeychain::Job*& Job) {
        Job = new QKeychain::ReadPasswordJob(Service);
        Job->setKey(ArchiveKeyringKey(Location));
      },
      [](QKeychain::Job& Job, TKeyringAnswer& Answer) {
        if (Answer.Status == TKeyringStatus::Done) {
          KeepOutOfCoreDumps();
          Answer.Password = static_cast<QKeychain::ReadPasswordJob&>(Job).textData();
        }
      });
}

TKeyringAnswer StoreArchivePassword(const TArchiveLocation& Location, const QString& Password)
{
  return Run([Location, Password](QKeychain::Job*& Job) {
    auto* write = new QKeychain::WritePasswordJob(Service);
    write->setKey(ArchiveKeyringKey(Location));
    write->setTextData(Password);
    Job = write;
  });
}

TKeyringAnswer ForgetArchivePassword(const TArchiveLocation& Location)
{
  return Run([Location](QKeychain::Job*& Job) {
    Job = new QKeychain::DeletePasswordJob(Service);
    Job->setKey(ArchiveKeyringKey(Location));
  });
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
  QString moved;
  if (stored.Status == TKeyringStatus::Done)
    moved = QCoreApplication::translate(
        "TArchiveKeyring",
        "The archive's password was moved from the settings file to the desktop's "
        "keyring.");
  else if (stored.Status == TKeyringStatus::NoSecretService &&
           StorePgpassEntry(location, location.Password, error))
    //: %1 is the path of the password file
    moved = QCoreApplication::translate(
                "TArchiveKeyring", "The archive's password was moved from the settings file to %1.")
                .arg(PgpassPath());
  else
    //: %1 is why it could not be stored elsewhere
    return QCoreApplication::translate("TArchiveKeyring",
                                       "The archive's password stays in the settings file: %1.")
        .arg(stored.Status == TKeyringStatus::NoSecretService ? error : stored.Error);
  StoreArchiveUrl(ArchiveUrlOf(location));
  return moved;
}

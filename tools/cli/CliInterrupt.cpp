// dampolog-cli: the one Ctrl+C watcher. The signal handler only writes a byte to a pipe; a
// thread of the watcher's own reads it and calls the subscribers, under the lock that leaving
// takes, so no subscriber is called once it has left.
#include "CliInterrupt.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace cli {
namespace {

// The handler may touch nothing but this.
std::atomic<int> SignalPipe{-1};

void OnSigInt(int)
{
  const int saved = errno;
  const char byte = 'i';
  [[maybe_unused]] const ssize_t n = write(SignalPipe.load(), &byte, 1);
  errno = saved;
}

class TInterruptWatcher {
public:
  static TInterruptWatcher& Instance()
  {
    static TInterruptWatcher watcher;
    return watcher;
  }

  int Subscribe(std::function<void()> OnInterrupt)
  {
    std::lock_guard lock(FLock);
    const int id = FNextId++;
    if (FInterrupted.load()) {
      OnInterrupt();
    } else if (FSubscribers.empty()) {
      Install(OnSigInt);
    }
    FSubscribers.emplace(id, std::move(OnInterrupt));
    return id;
  }

  void Leave(int Id)
  {
    std::lock_guard lock(FLock);
    FSubscribers.erase(Id);
    if (FSubscribers.empty() && !FInterrupted.load())
      Install(SIG_DFL);
  }

  bool Interrupted() const { return FInterrupted.load(); }

  void Rearm()
  {
    std::lock_guard lock(FLock);
    FInterrupted.store(false);
    Install(FSubscribers.empty() ? SIG_DFL : OnSigInt);
  }

private:
  TInterruptWatcher()
  {
    if (pipe2(FPipe, O_CLOEXEC) < 0)
      return; // no watcher: Ctrl+C keeps its default and ends the program
    SignalPipe.store(FPipe[1]);
    FThread = std::thread([this] { Run(); });
  }

  ~TInterruptWatcher()
  {
    Install(SIG_DFL);
    if (FThread.joinable()) {
      const char byte = 'q';
      [[maybe_unused]] const ssize_t n = write(FPipe[1], &byte, 1);
      FThread.join();
    }
    SignalPipe.store(-1);
    for (int fd : FPipe)
      if (fd >= 0)
        close(fd);
  }

  // One Ctrl+C is taken: the handler falls back to the default as it runs.
  void Install(void (*Handler)(int))
  {
    if (FPipe[1] < 0)
      return;
    struct sigaction action = {};
    action.sa_handler = Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = Handler == SIG_DFL ? 0 : SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
  }

  void Run()
  {
    for (;;) {
      char byte = 0;
      const ssize_t n = read(FPipe[0], &byte, 1);
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0 || byte == 'q')
        return;
      std::lock_guard lock(FLock);
      FInterrupted.store(true);
      for (auto& [id, onInterrupt] : FSubscribers)
        onInterrupt();
    }
  }

  std::mutex FLock;
  std::map<int, std::function<void()>> FSubscribers;
  int FNextId = 0;
  std::atomic<bool> FInterrupted{false};
  int FPipe[2] = {-1, -1};
  std::thread FThread;
};

} // namespace

TInterruptSubscription::TInterruptSubscription(std::function<void()> OnInterrupt)
    : FId(TInterruptWatcher::Instance().Subscribe(std::move(OnInterrupt)))
{
}

TInterruptSubscription::~TInterruptSubscription()
{
  TInterruptWatcher::Instance().Leave(FId);
}

bool Interrupted()
{
  return TInterruptWatcher::Instance().Interrupted();
}

void RearmInterrupt()
{
  TInterruptWatcher::Instance().Rearm();
}

} // namespace cli

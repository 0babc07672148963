#pragma once
// A bound on what a connection to a server may wait for. A server whose processes are stopped,
// or a link whose kernel still acknowledges, answers nothing, and neither the server's own
// statement time-out nor the keep-alives can act. While armed, the watch shuts the connection's
// socket down once nothing has moved for the bound: the call that waits fails at once, and the
// connection is lost (its owner opens a new one). Every new statement refreshes the bound.
#include <memory>

class TStatementWatch {
public:
  // How long a statement may go without an answer.
  static constexpr int BoundMs = 30000;

  TStatementWatch();
  ~TStatementWatch();
  TStatementWatch(const TStatementWatch&) = delete;
  TStatementWatch& operator=(const TStatementWatch&) = delete;

  // The socket to shut down; -1 watches nothing (an SQLite file never hangs this way).
  void Watch(int Socket, int Bound = BoundMs);

  // Armed while it lives; nested arms share one bound, and each one refreshes it.
  class TArmed {
  public:
    explicit TArmed(TStatementWatch& Watch);
    ~TArmed();
    TArmed(const TArmed&) = delete;
    TArmed& operator=(const TArmed&) = delete;

  private:
    TStatementWatch& FWatch;
  };
  [[nodiscard]] TArmed Arm() { return TArmed(*this); }
  // A statement began: the bound counts from now.
  void Refresh();
  // Whether the watch has shut the connection down.
  bool Expired() const;
  int Bound() const;

  struct TEntry; // what the process's one timer holds of a watch

private:
  std::shared_ptr<TEntry> FEntry;
};

#pragma once
// The exception classes every layer throws. Users catch Exception and show Message().
#include <QString>
#include <exception>
#include <memory>

class Exception : public std::exception {
public:
  explicit Exception(QString Message) : FMessage(std::move(Message)), FUtf8(FMessage.toUtf8()) {}
  const QString& Message() const noexcept { return FMessage; }
  const char* what() const noexcept override { return FUtf8.constData(); }
  // A copy of the same class and message, for a worker that keeps what ended it.
  virtual Exception* Clone() const { return new Exception(*this); }
  [[noreturn]] virtual void Raise() const { throw *this; }

private:
  QString FMessage;
  QByteArray FUtf8;
};

#define DAMPOLOG_EXCEPTION_CLASS(Name)                                                             \
  class Name : public Exception {                                                                  \
  public:                                                                                          \
    using Exception::Exception;                                                                    \
    Exception* Clone() const override { return new Name(*this); }                                  \
    [[noreturn]] void Raise() const override { throw *this; }                                      \
  };

// A text that should hold a number and does not ("'abc' is not a valid integer value").
DAMPOLOG_EXCEPTION_CLASS(EConvertError)
// A failure of the communication layers.
DAMPOLOG_EXCEPTION_CLASS(ECommStream)

// A failed system call: the message is the system's own text for the error number.
class EOSError : public Exception {
public:
  explicit EOSError(int ErrorCode, const QString& Context = QString());
  int ErrorCode() const noexcept { return FErrorCode; }
  Exception* Clone() const override { return new EOSError(*this); }
  [[noreturn]] void Raise() const override { throw *this; }

private:
  int FErrorCode;
};

// Throws EOSError for the calling thread's errno.
[[noreturn]] void RaiseLastOSError(const QString& Context = QString());

// Inside a catch block: the exception being handled as one of ours (a copy of ours, the text of
// a standard one, a fixed text for anything else).
std::shared_ptr<const Exception> CurrentException();
QString CurrentExceptionMessage();

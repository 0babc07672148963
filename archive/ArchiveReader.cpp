#include "ArchiveReader.h"

void TArchiveReader::Run(const QString& Url, TJob Job, TDone Done)
{
  if (!FWorker)
    FWorker = std::make_unique<TWorker>(0);
  FWorker->DropWaiting();
  const quint64 number = ++FQueued;
  FWorker->Run(
      [Url, job = std::move(Job)](TArchiveSlot& Slot) {
        try {
          job(Slot.Open(Url, TArchiveAccess::Read));
        } catch (...) {
          Slot.Reset();
          throw;
        }
      },
      [this, number, Done] {
        FDelivered = number; // a job replaced while it waited is given up with it
        Done(QString());
      },
      [this, number, Done](const Exception& Failure) {
        FDelivered = number;
        Done(Failure.Message());
      });
}

void TArchiveReader::Cancel()
{
  // A new thread for the next job: the one given up on may be stuck on a server.
  FWorker.reset();
  FDelivered = FQueued;
}

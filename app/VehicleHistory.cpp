/*
 * ReadVehicleTrend feeds each archived test of one registration into a TVehicleTrendBuilder and
 * returns the built trend. ReadVehicleTrendsWaiting runs those reads through a TArchiveReader and
 * spins a local event loop until the reader reports back or the user cancels. On failure it shows
 * a message box, and it hands the trends to the caller only on success.
 */
#include "VehicleHistory.h"

#include "ArchiveReader.h"
#include "UserDialogs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <memory>

TVehicleTrend ReadVehicleTrend(TTestArchive& Archive, const QString& Registration)
{
  const TDAMPRTEST numbers; // the user's decimal point rule, as the main window reads values
  TVehicleTrendBuilder builder;
  Archive.ReadVehicleValues(Registration,
                            [&](qint64, const TTest& Test) { builder.Add(numbers, Test); });
  return builder.Take();
}

bool ReadVehicleTrendsWaiting(QWidget* Parent, const QStringList& Registrations,
                              QList<TVehicleTrend>& Trends)
{
  QProgressDialog progress(QCoreApplication::translate("TVehicleHistory", "Reading the archive..."),
                           QCoreApplication::translate("TVehicleHistory", "Cancel"), 0, 0, Parent);
  progress.setObjectName(QStringLiteral("ReadingArchive"));
  progress.setWindowModality(Qt::WindowModal);
  // A quick answer shows no window at all.
  QTimer::singleShot(400, &progress, [&progress] { progress.show(); });
  TArchiveReader reader;
  // Shared ownership keeps the list alive inside the copied work callback; it is read only after
  // the finish callback.
  auto read = std::make_shared<QList<TVehicleTrend>>();
  QEventLoop loop;
  QString failure;
  bool done = false;
  reader.Run(
      ChosenArchiveUrl(),
      [Registrations, read](TTestArchive& Archive) {
        for (const QString& registration : Registrations)
          read->append(ReadVehicleTrend(Archive, registration));
      },
      [&](const QString& Failure) {
        // An empty Failure counts as success.
        failure = Failure;
        done = true;
        loop.quit();
      });
  // Cancel quits the loop without setting done, so the function returns false.
  QObject::connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
  loop.exec();
  // Runs whether the loop ended by finishing or by cancelling.
  reader.Cancel();
  progress.reset();
  if (!done)
    return false;
  if (!failure.isEmpty()) {
    UserDialogs().MessageBox(Parent, failure,
                             //: The title of a message about a vehicle's trend.
                             QCoreApplication::translate("TVehicleHistory", "Trend"),
                             TMsgIcon::Error, TMsgButtons::OK);
    return false;
  }
  // Trends is written only here; on cancel or failure it keeps its old contents.
  Trends = std::move(*read);
  return true;
}

/*
 * Connects the forms once they all exist: the main window gets the dialogs and the shared archive
 * keeper, the wizard gets the keeper, and printing reads vehicle histories through
 * ReadVehicleTrendsWaiting.
 */
#include "Forms.h"

#include "VehicleHistory.h"

namespace {

std::function<int()> SelectedTestOf(const TMain& Main)
{
  // Captures Main by reference, so each call reads the selection as it is at that moment.
  return [&Main] { return Main.SelectedTest(); };
}

} // namespace

TDampologForms::TDampologForms()
    : DownloadWizard(Main.DataSet(), &Main), About(&Main), Print(Main.DataSet(), &Main),
      Export(Main.DataSet(), SelectedTestOf(Main), &Main),
      Keeper([this](const QString& Message) { Main.ShowArchiveWarning(Message); })
{
  Main.SetDialogs({&DownloadWizard, &About, &Print, &Export});
  Main.SetArchiveKeeper(Keeper);
  DownloadWizard.SetArchiveKeeper(Keeper);
  Print.SetHistorySource([this](const QStringList& Registrations, QList<TVehicleTrend>& Trends) {
    return ReadVehicleTrendsWaiting(&Print, Registrations, Trends);
  });
}

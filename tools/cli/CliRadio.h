#pragma once
// dampolog-cli radio: one command whose subcommands (info, send, receive) each live in a
// CliRadio<Name>.cpp and register with DAMPOLOG_CLI_RADIO_SUBCOMMAND. They share the radio
// options and the dongle's layers linked on its serial port.
#include "CliArguments.h"
#include "CliCommand.h"
#include "Exceptions.h"
#include "MACDongleStack.h"

namespace cli {

struct TRadioSubcommand {
  const char* Name;
  const char* Synopsis;                     // one usage line, after "dampolog-cli "
  int (*Run)(const QStringList& Arguments); // Arguments after the subcommand's name
};

struct TRadioRegistrar {
  explicit TRadioRegistrar(const TRadioSubcommand& Subcommand);
};

// The radio options as the radio components' settings.
TRadioLinkSettings LinkSettings(const TRadioOptions& Options);

// The dongle's layers on Device with the controller's radio options applied.
struct TRadioDongle : TMACDongleStack {
  TRadioDongle(const QString& Device, const TRadioOptions& Options);
};

// Prints a radio failure's message and returns its exit status: the port's own message and
// esPortOpen when the dongle's port could not be opened, else esRadioFailed.
int ReportRadioFailure(const Exception& E);

} // namespace cli

#define DAMPOLOG_CLI_RADIO_SUBCOMMAND(Var, Name, Synopsis, Fn)                                     \
  static const cli::TRadioSubcommand Var{Name, Synopsis, Fn};                                      \
  static const cli::TRadioRegistrar Var##Registrar{Var};

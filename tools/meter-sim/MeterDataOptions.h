#pragma once
// The command-line options that choose the simulated meter's data and its faults, shared by the
// meter simulator and the radio simulator's meter unit.
#include "Damprtest.h"
#include "SimOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>

QList<QCommandLineOption> MeterDataOptions();
// Reads the options into Options and fills Data (from --file, else --generate); false with Error
// set for a bad value or an unreadable file.
bool ReadMeterDataOptions(const QCommandLineParser& Parser, TSimOptions& Options, TDAMPRTEST& Data,
                          QString& Error);

#pragma once
// A shared archive's password in the desktop's secret service (GNOME Keyring, KWallet...),
// one entry per user, host, port and database. Every call may run on any thread: it waits for
// the service in an event loop of its own, bounded in time.
#include "ArchiveLocation.h"

enum class TKeyringStatus { Done, NotFound, NoSecretService, Failed };

struct TKeyringAnswer {
  TKeyringStatus Status = TKeyringStatus::Failed;
  QString Password; // reads only
  QString Error;    // the service's text when Failed
};

// "user@host:port/database", the entry's name in the keyring.
QString ArchiveKeyringKey(const TArchiveLocation& Location);

// Whether a secret service runs on (or can be started by) the session bus.
bool SecretServiceAvailable();

TKeyringAnswer ReadArchivePassword(const TArchiveLocation& Location);
TKeyringAnswer StoreArchivePassword(const TArchiveLocation& Location, const QString& Password);
TKeyringAnswer ForgetArchivePassword(const TArchiveLocation& Location);

// Makes the keyring the archive's password source, for the program and the command line.
void UseKeyringForArchivePasswords();

// A settings file whose ArchiveUrl carries a password has it moved into the keyring (where no
// secret service runs, into ~/.pgpass) and the URL stored without it. Empty when there was
// nothing to move; else a sentence saying where it went, or why it stayed.
QString MoveSettingsPasswordToKeyring();

#pragma once
// The archive the examiner chooses in the settings window: the entered fields checked and turned
// into a location, the location written back as the URL the settings keep (never with its
// password), and the short name windows show it by.
#include "ArchiveLocation.h"

// What the settings window's fields say, as typed.
struct TArchiveFields {
  bool Shared = false; // false: this PC's own file
  QString Host;
  QString Port;
  QString Database;
  QString User;
  QString Password;
  QString SslMode; // empty: libpq's default
};

// The location the fields name: this PC's file (DefaultArchivePath) or the server. False with
// Error, a sentence naming the field, when a field cannot be right.
bool ArchiveLocationFromFields(const TArchiveFields& Fields, TArchiveLocation& Location,
                               QString& Error);
// The fields of a location, for showing it (Password stays empty).
TArchiveFields ArchiveFieldsOf(const TArchiveLocation& Location);

// The URL that ParseArchiveUrl reads back as Location, without its password.
QString ArchiveUrlOf(const TArchiveLocation& Location);

// "the file path" or "user@host/database" (a socket folder as host, a port other than 5432
// after it).
QString ArchiveShortName(const TArchiveLocation& Location);

// The settings' ArchiveUrl, whatever DAMPOLOG_ARCHIVE says; empty when none is stored.
QString StoredArchiveUrl();
// The settings' ArchiveUrl: stored without a password; an empty Url removes it, which chooses
// this PC's file.
void StoreArchiveUrl(const QString& Url);

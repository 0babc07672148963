#pragma once
// What the archive benchmarks share: one scratch folder for the run, and a fresh, empty archive
// of either store.
#include <QString>
#include <QTemporaryDir>

// Removed when the benchmark program ends.
QTemporaryDir& Scratch();
// A fresh, empty archive: Store 0 an SQLite file in the scratch folder, 1 a new database on the
// tests' private PostgreSQL server; empty when that store cannot be had (the reason on stderr).
QString FreshArchiveUrl(int Store);

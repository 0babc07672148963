#pragma once
// One fixture for the archive, run against both stores: a fresh SQLite file, or a fresh database
// on the private PostgreSQL server (which must start: a store that cannot be tested fails).
#include "TempDir.h"
#include "TestArchive.h"

#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& Text, std::ostream* Out)
{
  *Out << '"' << Text.toStdString() << '"';
}

class TArchiveStoreTest : public ::testing::TestWithParam<TArchiveKind> {
protected:
  void SetUp() override;
  bool Postgres() const { return GetParam() == TArchiveKind::PostgreSQL; }
  std::unique_ptr<TTestArchive> Open() const { return std::make_unique<TTestArchive>(FUrl); }
  // Runs Statement on the archive's own database, beside the archive's code.
  void Execute(const QString& Statement, const QVariantList& Values = {}) const;
  // The first column of the first row Statement answers there.
  QVariant Value(const QString& Statement, const QVariantList& Values = {}) const;

  TTempDir FDir;
  QString FUrl;
};

std::string StoreName(const ::testing::TestParamInfo<TArchiveKind>& Info);

#define DAMPOLOG_FOR_BOTH_STORES(Suite)                                                            \
  INSTANTIATE_TEST_SUITE_P(                                                                        \
      Stores, Suite, ::testing::Values(TArchiveKind::SQLite, TArchiveKind::PostgreSQL), StoreName)

struct TCliResult {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

// dampolog-cli with Arguments; Environment ("NAME=value") adds to the inherited one.
TCliResult RunCli(const QStringList& Arguments, const QStringList& Environment = {});

// IDs of every archived test, oldest import first.
QList<qint64> ArchivedIds(TTestArchive& Archive);

// The built program's command line: --help and --version print and end without a display, a
// wrong option is a usage error, and a file name is taken as the file to open.
#include "BuildTree.h"
#include "CommandLine.h"

#include <QProcess>
#include <gtest/gtest.h>

TEST(CommandLine, HelpAndVersionPrintAndEndWithoutADisplay)
{
  const struct {
    QStringList Arguments;
    int Status;
    const char* Out;
    const char* Err;
  } cases[] = {
      {{"--help"}, 0, "usage: dampolog [FILE]", ""},
      {{"-h"}, 0, "--version  show the version", ""},
      {{"garage.dpr", "--version"}, 0, "dampolog 3.00\n", ""},
      {{"--frobnicate"}, 1, "", "dampolog: unknown option \"--frobnicate\""},
      {{"a.dpr", "b.dpr"}, 1, "", "give one data file at most"},
  };
  for (const auto& c : cases) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display of any kind: a program that tried to open its window would fail here.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      environment.remove(name);
    program.setProcessEnvironment(environment);
    program.start(DAMPOLOG_APP, c.Arguments);
    ASSERT_TRUE(program.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    const std::string what = c.Arguments.join(' ').toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << what;
    EXPECT_EQ(program.exitCode(), c.Status) << what << err.toStdString();
    EXPECT_TRUE(out.contains(c.Out)) << what << out.toStdString();
    EXPECT_TRUE(err.contains(c.Err)) << what << err.toStdString();
    if (c.Status == 0) {
      EXPECT_TRUE(err.isEmpty()) << what << err.toStdString();
    }
  }
}

TEST(CommandLine, FileNamesAndTheEndOfOptions)
{
  const struct {
    QStringList Arguments;
    QString File;
  } cases[] = {
      {{}, ""},
      {{"/data/garage.dpr"}, "/data/garage.dpr"},
      {{"--", "--odd name.dpr"}, "--odd name.dpr"},
      {{"-"}, "-"},
  };
  for (const auto& c : cases) {
    const TCommandLine line = ParseCommandLine(c.Arguments);
    EXPECT_FALSE(line.ExitStatus.has_value()) << c.Arguments.join(' ').toStdString();
    EXPECT_EQ(line.File, c.File);
  }
}

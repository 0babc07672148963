#pragma once
// A shown main window with the dialog seam answered by the test and a scratch folder of files.
#include "AppTestData.h"
#include "FakeUserDialogs.h"
#include "MainForm.h"
#include "Screenshot.h"
#include "TempDir.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

class MainFormTest : public testing::Test {
protected:
  void SetUp() override
  {
    // A private settings store: remembered folders and recent files start empty.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings.Path());
    Main = std::make_unique<TMain>();
    Main->show();
  }
  void TearDown() override
  {
    // Leave without a save question.
    Main->DataSet().Saved = true;
    Main.reset();
  }

  // Writes Data into the scratch folder under Name and returns the path.
  QString WriteFile(const QString& Name, TDAMPRTEST Data = MakeDataSet())
  {
    const QString path = Temp.Path(Name);
    EXPECT_TRUE(Data.SaveToFile(path));
    return path;
  }
  // Opens Path through the Open button.
  void OpenThroughButton(const QString& Path)
  {
    Dialogs.OpenPaths << Path;
    Button("bbOpen")->click();
  }

  template <class T = QWidget> T* Find(const char* Name) const
  {
    T* widget = Main->findChild<T*>(QString::fromLatin1(Name));
    EXPECT_NE(widget, nullptr) << Name;
    return widget;
  }
  QPushButton* Button(const char* Name) const { return Find<QPushButton>(Name); }
  QString Text(const char* Name) const { return Find<QLineEdit>(Name)->text(); }
  QString Label(const char* Name) const { return Find<QLabel>(Name)->text(); }
  QChart* Chart(int Number) const
  {
    return Find<QChartView>(QStringLiteral("chartWheel%1").arg(Number).toLatin1())->chart();
  }
  QTreeWidget* Tests() const { return Find<QTreeWidget>("lvTests"); }

  TFakeUserDialogs Dialogs;
  TTempDir Settings;
  TTempDir Temp;
  std::unique_ptr<TMain> Main;
};

// Dialog filters and file base names.
#include "FileDialogFilter.h"

#include <gtest/gtest.h>

TEST(DialogFilter, BarSeparatedPairsBecomeEntriesThatFilterByTheirOwnPattern)
{
  // Each label|pattern pair becomes one entry, and entries are joined by ";;". The bracketed
  // pattern in the label is replaced by the pair's own pattern, so "*.dpr" becomes "*dpr" and
  // "*.*" becomes "*".
  EXPECT_EQ(DialogFilter("Velkor Dampr Data File (*.dpr)|*dpr|All files (*.*)|*.*"),
            "Velkor Dampr Data File (*dpr);;All files (*)");
  EXPECT_EQ(DialogFilter("Tab-separated file (*.XLS)|*.XLS"), "Tab-separated file (*.XLS)");
  // A label without brackets gains them, and semicolons in the pattern become spaces.
  EXPECT_EQ(DialogFilter("Pictures|*.png;*.jpg"), "Pictures (*.png *.jpg)");
}

TEST(DialogFilter, IncompleteOrEmptyInputGivesNoStrayEntry)
{
  EXPECT_EQ(DialogFilter(""), "");
  EXPECT_EQ(DialogFilter("Text only"), "");
  // A trailing label with no pattern after it is dropped.
  EXPECT_EQ(DialogFilter("A|*.a|dangling"), "A (*.a)");
}

TEST(FileBaseName, DropsFolderAndTheTextFromTheLastDot)
{
  EXPECT_EQ(FileBaseName("/home/ex/garage.dpr"), "garage");
  EXPECT_EQ(FileBaseName("/home/ex.d/archive.2026.dpr"), "archive.2026");
  EXPECT_EQ(FileBaseName("/home/ex.d/noext"), "noext");
  EXPECT_EQ(FileBaseName("garage.XLS"), "garage");
  EXPECT_EQ(FileBaseName("Untitled"), "Untitled");
  // A name whose only dot is its first character has an empty base name.
  EXPECT_EQ(FileBaseName("/tmp/.hidden"), "");
  EXPECT_EQ(FileBaseName(""), "");
}

#pragma once
// The program's forms, created once at start in this order and living until it ends: the main
// window, the download wizard, the about box, the print dialog and the report page; after them
// the keeper of downloads and opened files that the window and the wizard share.
#include "Aboutform.h"
#include "DownloadWizardForm.h"
#include "Exportform.h"
#include "MainForm.h"
#include "Printform.h"

struct TDampologForms {
  TDampologForms();

  // Members are constructed in declaration order, which is the order the forms are created in.
  TMain Main;
  TDownloadWizard DownloadWizard;
  TAbout About;
  TPrint Print;
  TExport Export;
  // Gone first, so its warnings never reach a window that is gone. It starts by moving the
  // tests that wait in the local spool.
  TAutoArchive Keeper;
};

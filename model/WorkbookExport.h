#pragma once
// Export of a data set: the data file text under a spreadsheet name, or a real Excel workbook.
// The file name's extension chooses, in the Export dialog and in dampolog-cli alike.
#include "Damprtest.h"

#include <QString>

enum class TExportFormat { DataFileText, Workbook };

// Workbook for a name ending in ".xlsx" (any case), else the data file text.
TExportFormat ExportFormatForPath(const QString& Path);

// Writes an Excel workbook: a sheet "Results" with one row per wheel of every test and a sheet
// "Samples" with the four sample series of every tested wheel. Replaces Path only when the whole
// workbook was written; false leaves a previous file at Path as it was.
bool WriteWorkbook(const TDAMPRTEST& DataSet, const QString& Path);

// Exports in the format Path asks for. The text is written by SaveToFile and marks the data set
// saved; a workbook cannot be read back, so it leaves Saved and FileName alone.
bool ExportDataSet(TDAMPRTEST& DataSet, const QString& Path);

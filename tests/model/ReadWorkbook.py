#!/usr/bin/env python3
"""Prints an .xlsx workbook as JSON, as a spreadsheet program reads it: per sheet the frozen
cell and every row's cells with value, data type and number format."""
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheets = {}
for sheet in book.worksheets:
    rows = [[{"v": c.value.isoformat() if hasattr(c.value, "isoformat") else c.value,
              "t": "d" if c.is_date else c.data_type, "f": c.number_format}
             for c in row] for row in sheet.iter_rows()]
    sheets[sheet.title] = {"freeze": sheet.freeze_panes, "rows": rows}
json.dump({"order": book.sheetnames, "sheets": sheets}, sys.stdout, ensure_ascii=False)

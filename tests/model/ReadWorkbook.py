#!/usr/bin/env python3
"""Prints an .xlsx workbook as JSON, as a spreadsheet program reads it: per sheet the frozen
cell, the page setup and every row's cells with value, data type and number format; and the
workbook's document properties."""
import json
import re
import sys
import zipfile

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheets = {}
for sheet in book.worksheets:
    rows = [[{"v": c.value.isoformat() if hasattr(c.value, "isoformat") else c.value,
              "t": "d" if c.is_date else c.data_type, "f": c.number_format}
             for c in row] for row in sheet.iter_rows()]
    setup = sheet.page_setup
    # An absent fitToWidth or fitToHeight means 1 page.
    page = {"orientation": setup.orientation, "paperSize": setup.paperSize,
            "fitToPage": sheet.sheet_properties.pageSetUpPr.fitToPage,
            "fitToWidth": 1 if setup.fitToWidth is None else setup.fitToWidth,
            "fitToHeight": 1 if setup.fitToHeight is None else setup.fitToHeight,
            "titleRows": sheet.print_title_rows}
    sheets[sheet.title] = {"freeze": sheet.freeze_panes, "page": page, "rows": rows}
with zipfile.ZipFile(sys.argv[1]) as package:
    application = re.search(r"<Application>(.*?)</Application>",
                            package.read("docProps/app.xml").decode())
    damaged = package.testzip()
properties = {"creator": book.properties.creator, "title": book.properties.title,
              "description": book.properties.description,
              "application": application.group(1) if application else None,
              "damaged": damaged}
json.dump({"order": book.sheetnames, "sheets": sheets, "properties": properties}, sys.stdout,
          ensure_ascii=False)

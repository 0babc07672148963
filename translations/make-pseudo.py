#!/usr/bin/env python3
"""Writes the pseudo-language: every source text of a .ts file as its own translation, marked
with ⟦ ⟧, its placeholders and plural forms kept. A text shown without the marks was never
passed through translation.

usage: make-pseudo.py SOURCE.ts OUTPUT.ts
"""
import sys
import xml.etree.ElementTree as ET

OPEN, CLOSE = "\u27e6", "\u27e7"


def main(source, output):
    tree = ET.parse(source)
    root = tree.getroot()
    # German's plural rule: two forms, as written below.
    root.set("language", "de")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        marked = OPEN + text + CLOSE
        if message.get("numerus") == "yes":
            translation.text = None
            # German has two forms; the marks are the same in each.
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = marked
        else:
            translation.text = marked
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])

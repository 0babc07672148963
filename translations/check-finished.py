#!/usr/bin/env python3
"""Fails on any entry of the given .ts files that is not finished (unfinished, vanished or
obsolete, or empty) or whose translation does not carry its source's placeholders (%1..%9, %n)
and file patterns (*.dpr).

usage: check-finished.py FILE.ts...
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:[1-9]|n|L[1-9])")
# The file patterns of a file dialog's filter ("*.dpr", "*.*"), which no language changes.
PATTERN = re.compile(r"\*\.?[\w*]*")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def patterns(text):
    return sorted(PATTERN.findall(text or ""))


def problems(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{path}: {name}: \"{source[:60]}\""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                yield f"{where} is {kind}"
                continue
            forms = [f.text or "" for f in translation.findall("numerusform")]
            if message.get("numerus") == "yes" and not forms:
                yield f"{where} has no plural forms"
                continue
            for text in forms or [translation.text or ""]:
                if not text.strip():
                    yield f"{where} has an empty translation"
                elif placeholders(text) != placeholders(source):
                    yield (f"{where} has placeholders {placeholders(text)}, "
                           f"its source {placeholders(source)}")
                elif patterns(text) != patterns(source):
                    yield (f"{where} has file patterns {patterns(text)}, "
                           f"its source {patterns(source)}")


def main(paths):
    found = [p for path in paths for p in problems(path)]
    for line in found:
        print("check-translations: " + line, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))

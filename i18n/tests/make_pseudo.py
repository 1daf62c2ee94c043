#!/usr/bin/env python3
"""Writes the test pseudo-language: every text of a catalogue lengthened by
about 40 % and marked at both ends, as a catalogue of its own.

    make_pseudo.py SOURCE.ts OUTPUT.ts

The texts are the sources (the English) of SOURCE.ts; its translations are
not read. Each letter gets an accent, each word about 40 % more letters, and
the text a "«" before and a "»" after, so that a test sees at once a text
that was never translated (no marks) and a window that cannot hold longer
texts. Placeholders (%1), file patterns ("(*.txt)"), "&" before a letter, line
breaks and figures stay as they are.
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "aceinorsuyzACEINORSUYZ",
    "áçéîñöŕšüýžÁÇÉÎÑÖŔŠÜÝŽ"))

# Kept whole: placeholders, file patterns, and anything but letters.
KEEP = re.compile(r"(%\d|\([^()]*\*[^()]*\))")
WORD = re.compile(r"[A-Za-z']+")


def lengthen(word):
    accented = "".join(ACCENTED.get(c, c) for c in word)
    letters = [c for c in accented if c != "'"]
    extra = math.ceil(len(letters) * 0.4)
    return accented + "".join(letters[i % len(letters)].lower() for i in range(extra))


def pseudo(text):
    parts = KEEP.split(text)
    out = []
    for i, part in enumerate(parts):
        out.append(part if i % 2 else WORD.sub(lambda m: lengthen(m.group(0)), part))
    return "«" + "".join(out) + "»"


def main():
    source, output = sys.argv[1], sys.argv[2]
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_XA")
    root.attrib.pop("sourcelanguage", None)
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        translation.text = pseudo(text)
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()

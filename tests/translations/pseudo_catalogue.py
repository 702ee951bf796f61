#!/usr/bin/env python3
"""Makes a pseudo catalogue of every text the sources mark, for the window tests.

Each translation is its English source in brackets and about a third longer, its letters
accented: "&Save %1" becomes "[&Sávé %1~~~]". Placeholders (%1 to %9, %n), the access key's
letter, doubled ampersands and the lines of the text stay as they are, so a text shown without
its translation, or cut off by a widget too narrow for a longer language, is plain to see.

Usage: pseudo_catalogue.py LUPDATE LRELEASE OUT_pl.ts OUT.qm   (the .ts name ends in the
language: pl)
"""
import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

from collected_texts import collect

# The catalogue's language, from its name (rze_pl.ts): one with three plural forms, so that
# every form of a counted text is filled and looked up; its first form is the singular.

ACCENTED = str.maketrans("aceinosuyzACEINOSUYZ", "áçéíñóśúýźÁÇÉÍÑÓŚÚÝŹ")
# What passes through unchanged: placeholders, "&&", and an access key with its letter.
KEPT = re.compile(r"%L?[1-9n]|&&|&.")


def pseudo_line(line):
    indent = len(line) - len(line.lstrip(" "))
    body = line[indent:]
    if not body:
        return line
    parts = []
    last = 0
    for kept in KEPT.finditer(body):
        parts.append(body[last:kept.start()].translate(ACCENTED))
        parts.append(kept.group())
        last = kept.end()
    parts.append(body[last:].translate(ACCENTED))
    return line[:indent] + "".join(parts) + "~" * math.ceil(len(body) / 3)


def pseudo(text):
    return "[" + "\n".join(pseudo_line(line) for line in text.split("\n")) + "]"


def fill(path):
    tree = ElementTree.parse(path)
    for message in tree.getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            # A counted text marked with RZE_COUNTED carries its singular as its comment.
            comment = message.findtext("comment") or ""
            singular = comment if "%n" in comment else source
            forms = list(translation.iter("numerusform"))
            for index, form in enumerate(forms):
                form.text = pseudo(singular if index == 0 else source)
        else:
            translation.text = pseudo(source)
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)


def main(lupdate, lrelease, ts, qm):
    if os.path.exists(ts):
        os.remove(ts)
    collect(lupdate, [ts])
    fill(ts)
    subprocess.run([lrelease, "-silent", ts, "-qm", qm], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))

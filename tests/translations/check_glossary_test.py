#!/usr/bin/env python3
"""Checks that scripts/check-glossary.py finds what fluent readers found wrong, and no more.

Each message of the fixture catalogues in glossary_fixtures/ says in its translator comment what
the check must report for it: a piece of the report, or "clean" for nothing. The fixtures hold the
defects once shipped beside their mended translations, checked against the real glossaries.

Usage: check_glossary_test.py CHECK_GLOSSARY_SCRIPT GLOSSARY_FOLDER
"""
import glob
import importlib.util
import os
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))


def load(script):
    found = importlib.util.spec_from_file_location("check_glossary", script)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def main(script, glossaries):
    check = load(script)
    failures = []
    catalogues = sorted(glob.glob(os.path.join(HERE, "glossary_fixtures", "rze_*.ts")))
    for path in catalogues:
        root = ElementTree.parse(path).getroot()
        language = root.get("language")
        glossary = check.Glossary(os.path.join(glossaries, f"glossary_{language}.md"))
        for message in root.iter("message"):
            source = message.findtext("source")
            expected = message.findtext("translatorcomment")
            translation = message.find("translation")
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            said = check.message_problems(
                glossary, language, source, message.findtext("comment") or source, forms
            )
            where = f"{os.path.basename(path)}: {source!r} as {forms!r}"
            if expected == "clean" and said:
                failures.append(f"{where}: reported though right: {said}")
            elif expected != "clean" and not any(expected in line for line in said):
                failures.append(f"{where}: not reported as {expected!r}; said {said}")
    for failure in failures:
        print(failure)
    print(f"{len(catalogues)} fixture catalogues, {len(failures)} failures")
    return 1 if failures or not catalogues else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))

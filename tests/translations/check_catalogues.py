#!/usr/bin/env python3
"""Checks the catalogues in translations/ against the sources.

Every text the sources mark must be in every catalogue and translated (lupdate is run on copies,
so a text added to the sources and not to the catalogues is found); each translation keeps the
placeholders of its source (%1 to %9, and %n in every form of a counted text, except the form of a
language that serves the count of one alone, which may say "one" in words) and, where the source
has an access key (&), has exactly one.

Usage: check_catalogues.py LUPDATE CATALOGUE.ts ...
"""
import os
import re
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from collected_texts import collect

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")

# Languages whose first counted form is chosen for exactly one, as Qt's rules for them say; in
# French and Brazilian Portuguese the first form serves 0 and 1, so it must keep %n.
FIRST_FORM_IS_ONE = {"de", "en", "es"}


def wanted_placeholders(source, language, form_index):
    wanted = set(PLACEHOLDER.findall(source))
    if form_index == 0 and language.split("_")[0] in FIRST_FORM_IS_ONE:
        return [wanted - {"%n"}, wanted]
    return [wanted]


def access_keys(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems_of(path):
    problems = []
    root = ElementTree.parse(path).getroot()
    language = root.get("language") or ""
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{os.path.basename(path)}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "missing", "vanished", "obsolete"):
                problems.append(f"{where}: not translated ({kind})")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            for index, form in enumerate(forms):
                if not form.strip():
                    problems.append(f"{where}: an empty translation")
                elif set(PLACEHOLDER.findall(form)) not in wanted_placeholders(
                    source, language, index if message.get("numerus") == "yes" else None
                ):
                    problems.append(f"{where}: placeholders differ in {form!r}")
                elif access_keys(source) != access_keys(form):
                    problems.append(f"{where}: access keys differ in {form!r}")
    return problems


def main(lupdate, catalogues):
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for catalogue in catalogues:
            copy = os.path.join(folder, os.path.basename(catalogue))
            shutil.copyfile(catalogue, copy)
            copies.append(copy)
        collect(lupdate, copies)
        for copy in copies:
            problems += problems_of(copy)
    for problem in problems:
        print(problem)
    print(f"{len(catalogues)} catalogues checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))

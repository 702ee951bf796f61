#!/usr/bin/env python3
"""Checks that the Windows setup speaks each of its languages: every text of the setup's own is a
LangString given in every language the setup offers, each component it offers has a description,
the file type it registers is named in the setup's language, and the French texts follow French
typography as the catalogues do.

Usage: check_installer_texts.py INSTALLER.nsi.in INSTALLER_TEXTS.nsh CHECK_GLOSSARY_SCRIPT
"""
import importlib.util
import re
import sys


def french_typography_of(script):
    found = importlib.util.spec_from_file_location("check_glossary", script)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module.french_typography


def problems_of(installer, texts, french_typography):
    problems = []
    languages = ["LANG_" + name.upper() for name in re.findall(r'MUI_LANGUAGE "(\w+)"', installer)]
    given = {}
    for name, language, text in re.findall(r'LangString (\w+) \$\{(\w+)\} "(.*)"', texts):
        given.setdefault(name, {})[language] = text
    for name, by_language in sorted(given.items()):
        for language in languages:
            if language not in by_language:
                problems.append(f"{name} has no text in {language}")
        for problem in french_typography(by_language.get("LANG_FRENCH", "")):
            problems.append(f"{name} in French {problem}")
    for name in sorted(set(re.findall(r"\$\((\w+)\)", installer)) - set(given)):
        problems.append(f"$({name}) is used but no LangString gives it")
    described = set(re.findall(r"MUI_DESCRIPTION_TEXT \$\{(\w+)\}", installer))
    for section in re.findall(r'^Section (?:/o )?"\$\(\w+\)" (\w+)', installer, re.MULTILINE):
        if section not in described:
            problems.append(f"the component {section} has no description")
    for value in re.findall(r'WriteRegStr HKLM "Software\\Classes\\\$\{PROGID\}" "" "([^"]*)"',
                            installer):
        if not re.fullmatch(r"\$\(\w+\)", value):
            problems.append(f"the file type is named {value!r} in every language")
    return problems


def main(installer_path, texts_path, check_glossary):
    with open(installer_path, encoding="utf-8") as file:
        installer = file.read()
    with open(texts_path, encoding="utf-8") as file:
        texts = file.read()
    problems = problems_of(installer, texts, french_typography_of(check_glossary))
    for problem in problems:
        print(problem)
    print(f"setup texts checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))

#!/usr/bin/env python3
"""Checks that check_catalogues.py lets a counted text say "one" in words only where the form
serves the count of one alone: in German and Spanish, not in French or Brazilian Portuguese,
whose first form serves 0 as well.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_catalogues import problems_of  # noqa: E402

SOURCE = "Saved %1 with the %n findings listed above"
CASES = [  # language, forms, reported
    ("de", ["%1 mit dem oben aufgeführten Befund gespeichert", "%1 mit %n Befunden gespeichert"], False),
    ("es", ["Guardado %1 con la incidencia de arriba", "Guardado %1 con %n incidencias"], False),
    ("de", ["%1 mit %n Befund gespeichert", "%1 mit den Befunden gespeichert"], True),
    ("de", ["Befund gespeichert", "%1 mit %n Befunden gespeichert"], True),
    ("fr", ["%1 enregistré avec le constat ci-dessus", "%1 enregistré avec %n constats"], True),
    ("pt_BR", ["%1 salvo com a ocorrência acima", "%1 salvo com %n ocorrências"], True),
]


def catalogue(language, forms):
    numerus = "".join(f"<numerusform>{form}</numerusform>" for form in forms)
    return (f'<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="{language}">'
            f'<context><name>C</name><message numerus="yes"><source>{SOURCE}</source>'
            f"<translation>{numerus}</translation></message></context></TS>")


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for language, forms, reported in CASES:
            path = os.path.join(folder, f"rze_{language}.ts")
            with open(path, "w", encoding="utf-8") as file:
                file.write(catalogue(language, forms))
            problems = problems_of(path)
            if bool(problems) != reported:
                failures.append(f"{language} {forms}: expected {'a' if reported else 'no'} "
                                f"problem, got {problems}")
    for failure in failures:
        print(failure)
    print(f"{len(CASES)} cases, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks each catalogue against the glossary of its language: one word for one thing.

translations/glossary_<language>.md holds, under "## Checked terms", a table of Python regular
expressions (case ignored): where an English text matches the first, its translation must match
the second and must not match the third ("—" for none). Under "## Same as in English" it lists
the texts whose translation may be the English text itself; any other translation equal to its
English text is taken as not translated.

Beside the glossary, every catalogue is checked for an article before the count in the form that
says one ("mit dem oben aufgeführten %n Befund"), and the French one for its typography: « »
with no-break spaces inside, no straight or English quotes, and a no-break space before ; : ? !

Usage: check-glossary.py [--glossaries FOLDER] CATALOGUE.ts ...
       (the glossaries are looked for beside each catalogue unless FOLDER is given)
"""
import argparse
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

NO_BREAK_SPACES = "\u00a0\u202f"

# An article right before the count, or (German) with adjectives between, in the form for one.
ARTICLE_BEFORE_ONE = {
    "de": re.compile(r"\b(?:[Dd](?:er|ie|as|em|en|es))\s+(?:[a-zäöüß]+\s+){0,2}%n\b"),
    "fr": re.compile(r"(?:\b(?:[Ll][ea]s?)\s+|\b[Ll]')%n\b"),
    "es": re.compile(r"\b(?:[Ee]l|[Ll]as?|[Ll]os)\s+%n\b"),
    "pt": re.compile(r"\b(?:[Oo]s?|[Aa]s?)\s+%n\b"),
}

# Texts with nothing but these left are the same in every language ("%1 kHz", "&OK").
LANGUAGE_FREE = re.compile(r"%[1-9n]|&|\b(?:k?Hz|MHz|OK|FCC|CSV|PDF|SHA-256|frequency_assigned)\b")


# Option names and file fields stay English in every language ("--raster", "bank,channel").
NAMES_KEPT = re.compile(r"--[\w-]+|\b\w+(?:,\w+)+\b")


def words_of(text):
    """The text as the glossary sees it: without access keys, option names and field lists."""
    return NAMES_KEPT.sub("", re.sub(r"&(?!&)", "", text))


class Glossary:
    def __init__(self, path):
        self.terms = []
        self.same = set()
        section = None
        with open(path, encoding="utf-8") as file:
            for line in file:
                line = line.rstrip("\n")
                if line.startswith("## "):
                    section = line[3:].strip()
                elif section == "Checked terms" and line.startswith("| `"):
                    cells = [c.strip() for c in re.split(r"(?<!\\)\|", line)[1:-1]]
                    english, must, must_not = (self._pattern(c) for c in cells[:3])
                    self.terms.append((english, must, must_not))
                elif section == "Same as in English" and line.startswith("- `"):
                    self.same.add(line[3:-1].replace("\\n", "\n"))

    @staticmethod
    def _pattern(cell):
        if cell in ("—", ""):
            return None
        return re.compile(cell.strip("`").replace("\\|", "|"), re.IGNORECASE)


def messages(path):
    """Yields (context, English text, its form for one, [translated forms]) of a catalogue."""
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            if message.get("numerus") == "yes":
                forms = [f.text or "" for f in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            source = message.findtext("source") or ""
            yield name, source, message.findtext("comment") or source, forms


def french_typography(text):
    problems = []
    for quote in re.findall(r"[\"“”‘]|(?:^|(?<=[\s(]))'|'(?=$|[\s).,;:!?])", text):
        problems.append(f"uses the quote {quote!r} where French takes « »")
    for match in re.finditer(r"«(?=[^" + NO_BREAK_SPACES + "])|(?<=[^" + NO_BREAK_SPACES + "])»", text):
        problems.append(f"has {match.group(0)!r} without a no-break space inside")
    for match in re.finditer(r"(?<=[^" + NO_BREAK_SPACES + r"])[;:?!]", text):
        at = match.start()
        if text[at] == ":" and re.match(r"\d:\d|:[/\\]", text[at - 1 : at + 2]):
            continue
        problems.append(f"has {text[at]!r} without a no-break space before it")
    return list(dict.fromkeys(problems))


def shortened(text, limit=70):
    text = text.replace("\n", " ")
    return text if len(text) <= limit else text[: limit - 1] + "…"


def message_problems(glossary, language, source, singular, forms):
    """What is wrong with the translated forms of one English text, one line for each."""
    said = []
    short = language.split("_")[0]
    english_forms = [singular, source] if len(forms) > 1 else [source]
    for index, form in enumerate(forms):
        english = english_forms[min(index, len(english_forms) - 1)]
        if form == english and LANGUAGE_FREE.sub("", english).strip(" .:;()-,\n") and (
            english not in glossary.same
        ):
            said.append(f"{shortened(form)!r} is the English text: not translated")
        words = words_of(form)
        for term, must, must_not in glossary.terms:
            if not term.search(words_of(source)):
                continue
            if must and not must.search(words):
                said.append(f"{shortened(form)!r} lacks the glossary's word for "
                            f"{term.pattern!r} ({must.pattern})")
            if must_not and must_not.search(words):
                said.append(f"{shortened(form)!r} uses {must_not.search(words).group(0)!r}, "
                            f"which the glossary does not take for {term.pattern!r}")
        if index == 0 and len(forms) > 1 and short in ARTICLE_BEFORE_ONE:
            found = ARTICLE_BEFORE_ONE[short].search(form)
            if found:
                said.append(f"{shortened(form)!r} puts an article before the count of one: "
                            f"{found.group(0)!r}")
        if short == "fr":
            said += [f"{shortened(form)!r} {problem}" for problem in french_typography(form)]
    return said


def problems_of(path, glossary, language):
    problems = []
    for context, source, singular, forms in messages(path):
        where = f"{os.path.basename(path)}: {context}: {shortened(source)!r}"
        problems += [f"{where}: {said}" for said in message_problems(glossary, language, source, singular, forms)]
    return problems


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--glossaries", help="the folder of glossary_<language>.md")
    parser.add_argument("catalogues", nargs="+")
    options = parser.parse_args(arguments)
    problems = []
    for catalogue in options.catalogues:
        language = ElementTree.parse(catalogue).getroot().get("language") or ""
        folder = options.glossaries or os.path.dirname(os.path.abspath(catalogue))
        glossary = Glossary(os.path.join(folder, f"glossary_{language}.md"))
        problems += problems_of(catalogue, glossary, language)
    for problem in problems:
        print(problem)
    print(f"{len(options.catalogues)} catalogues checked against their glossaries, "
          f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Checks the text tables the game ships: the "Localize" table, the phrase library and the offer texts.

Both files are parsed the way the game reads them, then held to the stricter shape we
author them in, so a table that loads "fine" but shows the wrong text is caught here.

Usage: tools/check_text_tables.py [--localize PATH] [--phrases PATH] [--offers DIR]
Exit status 0 when every table is clean, 1 when any problem was found.
"""

import argparse
import pathlib
import re
import sys

TEXT_DIR = pathlib.Path(__file__).resolve().parent.parent / "game" / "content" / "text"

# Column order is the table's language index (English 0 ... Chinese 10); Japanese is "js".
LANGUAGE_CODES = ["en", "es", "js", "ar", "de", "ko", "fr", "ru", "it", "pt", "zh"]
LOCALIZE_HEADER = ["key"] + LANGUAGE_CODES

# The phrase library names its languages in English.
LANGUAGE_NAMES = ["English", "Spanish", "Japanese", "Arabic", "German", "Korean",
                  "French", "Russian", "Italian", "Portuguese", "Chinese"]
PHRASES_HEADER = ["phrase"] + LANGUAGE_NAMES

COLUMNS = 12

# Translations may equal the English text only for names that are never translated.
# Texts without any letter (numbers, symbols) are always allowed to match.
# Add a text here only if it really stays untranslated, or is spelled alike in a language
# (German and Portuguese "Bronze", German "Gold", Spanish "Tractor", German "Bus";
# the explosive's "TNT" is written so in most languages).
SAME_AS_ENGLISH_ALLOWED = frozenset({"Bronze", "Gold", "Tractor", "Bus", "Skateboard", "TNT"})

# The lobby decides whether the player is ready by comparing the ready label with the
# translated "READYClicked", so the two ready labels must differ in every language.
MUST_DIFFER = [("READYClicked", "READYBefore")]

# The game's row splitter: a comma followed by an even number of quotes up to the end.
ROW_SPLIT = re.compile(r',(?=(?:[^"]*"[^"]*")*(?![^"]*"))')
# How we author rows: every field quoted, no quote or tab inside a field.
AUTHORED_ROW = re.compile(r'^"[^"\t]*"(?:,"[^"\t]*")*$')
PLACEHOLDER = re.compile(r"\{\d+(?::[^}]*)?\}")
RICH_TAG = re.compile(r"</?[a-zA-Z]+(?:=[^>]*)?>")
# Banner and title decorations such as "!!! " and " :::::" stay as they are.
DECORATION_PREFIX = re.compile(r"^[!:]+ ")
DECORATION_SUFFIX = re.compile(r" [!:]+$")


class Report:
    def __init__(self):
        self.problems = []

    def add(self, where, message):
        self.problems.append(f"{where}: {message}")


def trim_field(field):
    # Leading spaces and quotes first, then trailing quotes, as the game trims.
    return field.lstrip(' "').rstrip('"')


def game_column_for(header_fields, code):
    for index, field in enumerate(header_fields):
        if code in field:
            return index
    return 0


def read_lines(path, report):
    """Returns the table's lines split on line feeds, or None when unreadable."""
    try:
        raw = path.read_bytes()
    except OSError as error:
        report.add(path, f"cannot read: {error}")
        return None
    if raw.startswith(b"\xef\xbb\xbf"):
        report.add(path, "starts with a byte-order mark; the first header field would carry it")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        report.add(path, f"not valid UTF-8: {error}")
        return None
    if "\r" in text:
        report.add(path, "contains a carriage return; lines must end with a line feed alone")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()  # one final line feed is fine
    for number, line in enumerate(lines, start=1):
        if line == "":
            report.add(f"{path}:{number}", "empty line")
    return lines


def check_texts(where, key, texts, languages, report):
    """Checks that apply to one row of either table; texts[0] is English."""
    english = texts[0]
    for language, text in zip(languages, texts):
        if text == "":
            report.add(where, f"{key!r}: empty text in {language}")
        elif text != text.strip():
            report.add(where, f"{key!r}: leading or trailing whitespace in {language}")
    placeholders = sorted(PLACEHOLDER.findall(english))
    tags = sorted(RICH_TAG.findall(english))
    prefix = DECORATION_PREFIX.match(english)
    suffix = DECORATION_SUFFIX.search(english)
    for language, text in zip(languages[1:], texts[1:]):
        if not text:
            continue
        if sorted(PLACEHOLDER.findall(text)) != placeholders:
            report.add(where, f"{key!r}: placeholders in {language} differ from English")
        if sorted(RICH_TAG.findall(text)) != tags:
            report.add(where, f"{key!r}: rich-text tags in {language} differ from English")
        if prefix and not text.startswith(prefix.group(0)):
            report.add(where, f"{key!r}: {language} lost the leading {prefix.group(0)!r}")
        if suffix and not text.endswith(suffix.group(0)):
            report.add(where, f"{key!r}: {language} lost the trailing {suffix.group(0)!r}")
        if text == english and re.search(r"[^\W\d_]", text) and text not in SAME_AS_ENGLISH_ALLOWED:
            report.add(where, f"{key!r}: {language} is the English text {text!r}")


def check_localize(path, report):
    lines = read_lines(path, report)
    if lines is None:
        return 0
    if not lines:
        report.add(path, "no header")
        return 0

    header = lines[0]
    header_fields = header.split('","')
    expected_header = ",".join(f'"{name}"' for name in LOCALIZE_HEADER)
    if header != expected_header:
        report.add(f"{path}:1", f"header must be {expected_header}")
    for language, code in enumerate(LANGUAGE_CODES):
        column = game_column_for(header_fields, code)
        if column != language + 1:
            report.add(f"{path}:1", f"the game would read {code!r} from column {column}, not {language + 1}")

    keys = {}
    for number, line in enumerate(lines[1:], start=2):
        where = f"{path}:{number}"
        if line == "":
            continue
        if not AUTHORED_ROW.match(line):
            report.add(where, "every field must be double-quoted, with no quote or tab inside")
        raw_fields = ROW_SPLIT.split(line)
        fields = [trim_field(field) for field in raw_fields]
        if len(fields) != COLUMNS:
            report.add(where, f"{len(fields)} fields, expected {COLUMNS}")
            continue
        for index, (raw, field) in enumerate(zip(raw_fields, fields)):
            if raw != f'"{field}"':
                report.add(where, f"column {index + 1} would be trimmed by the game to {field!r}")
        key = fields[0]
        if key == "":
            report.add(where, "empty key")
        elif key in keys:
            report.add(where, f"duplicate key {key!r} (first on line {keys[key]}); the first row wins")
        else:
            keys[key] = number
        check_texts(where, key, fields[1:], LANGUAGE_CODES, report)
    return len(keys)


def check_phrases(path, report):
    lines = read_lines(path, report)
    if lines is None:
        return 0
    if not lines:
        report.add(path, "no header")
        return 0
    if lines[0].split("\t") != PHRASES_HEADER:
        report.add(f"{path}:1", "header must be " + "<TAB>".join(PHRASES_HEADER))

    phrases = {}
    by_phrase = {}
    for number, line in enumerate(lines[1:], start=2):
        where = f"{path}:{number}"
        if line == "":
            continue
        fields = line.split("\t")
        if len(fields) != COLUMNS:
            report.add(where, f"{len(fields)} fields, expected {COLUMNS} (a stray or missing tab?)")
            continue
        if '"' in line:
            report.add(where, "contains a double quote")
        phrase = fields[0]
        if phrase == "":
            report.add(where, "empty phrase name")
        elif phrase != phrase.strip():
            report.add(where, f"phrase name {phrase!r} has surrounding whitespace")
        elif phrase in phrases:
            report.add(where, f"duplicate phrase {phrase!r} (first on line {phrases[phrase]})")
        else:
            phrases[phrase] = number
            by_phrase[phrase] = fields[1:]
        check_texts(where, phrase, fields[1:], LANGUAGE_NAMES, report)

    for first, second in MUST_DIFFER:
        if first in by_phrase and second in by_phrase:
            for name, a, b in zip(LANGUAGE_NAMES, by_phrase[first], by_phrase[second]):
                if a == b:
                    report.add(path, f"{first!r} and {second!r} are both {a!r} in {name}")
    return len(phrases)


# An offer text table: "slot" and the phrase library's languages, one row per text slot.
OFFERS_HEADER = ["slot"] + LANGUAGE_NAMES
SLOT = re.compile(r"^S[1-9][0-9]*$")
COLOR_OPEN = re.compile(r"<color=#[0-9A-Fa-f]{6}>")
COLOR_CLOSE = "</color>"


def check_markup(where, slot, language, text, report):
    """Colour spans only, opened before they close and never nested or left open."""
    rest = text
    depth = 0
    while True:
        at = rest.find("<")
        if at < 0:
            break
        rest = rest[at:]
        opened = COLOR_OPEN.match(rest)
        if opened:
            depth += 1
            if depth > 1:
                report.add(where, f"{slot} {language}: nested colour span")
            rest = rest[opened.end():]
        elif rest.startswith(COLOR_CLOSE):
            depth -= 1
            if depth < 0:
                report.add(where, f"{slot} {language}: a colour span closes that never opened")
                depth = 0
            rest = rest[len(COLOR_CLOSE):]
        else:
            report.add(where, f"{slot} {language}: markup other than a colour span: {rest[:20]!r}")
            rest = rest[1:]
    if depth:
        report.add(where, f"{slot} {language}: a colour span is left open")


def check_offer_table(path, report):
    """Texts are kept exactly as written, so only their shape is checked here: the
    game reports an option label missing in a language when it builds the offer."""
    lines = read_lines(path, report)
    if lines is None:
        return 0
    if not lines or lines[0].split("\t") != OFFERS_HEADER:
        report.add(f"{path}:1", "header must be " + "<TAB>".join(OFFERS_HEADER))
        return 0
    slots = {}
    texts = 0
    for number, line in enumerate(lines[1:], start=2):
        where = f"{path}:{number}"
        fields = line.split("\t")
        if len(fields) != COLUMNS:
            report.add(where, f"{len(fields)} fields, expected {COLUMNS} (a stray or missing tab?)")
            continue
        slot = fields[0]
        if not SLOT.match(slot):
            report.add(where, f"slot {slot!r} is not S followed by a number")
        elif slot in slots:
            report.add(where, f"duplicate slot {slot!r} (first on line {slots[slot]})")
        else:
            slots[slot] = number
        if fields[1] == "":
            report.add(where, f"{slot}: no English text")
        for language, text in zip(LANGUAGE_NAMES, fields[1:]):
            if text == "":
                continue
            texts += 1
            if '"' in text:
                report.add(where, f"{slot} {language}: contains a double quote")
            check_markup(where, slot, language, text, report)
    return texts


def check_offers(directory, report):
    tables = sorted(directory.glob("offer_*.tsv"))
    return len(tables), sum(check_offer_table(path, report) for path in tables)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--localize", type=pathlib.Path, default=TEXT_DIR / "Localize.csv")
    parser.add_argument("--phrases", type=pathlib.Path, default=TEXT_DIR / "phrases.tsv")
    parser.add_argument("--offers", type=pathlib.Path, default=TEXT_DIR, help="folder of the offer_*.tsv tables")
    args = parser.parse_args(argv)

    report = Report()
    key_count = check_localize(args.localize, report)
    phrase_count = check_phrases(args.phrases, report)
    offer_tables, offer_texts = check_offers(args.offers, report)

    for problem in report.problems:
        print(problem, file=sys.stderr)
    if report.problems:
        print(f"{len(report.problems)} problem(s) found", file=sys.stderr)
        return 1
    print(f"ok: {key_count} Localize keys, {phrase_count} phrases, {len(LANGUAGE_CODES)} languages, "
          f"{offer_texts} texts in {offer_tables} offer tables")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Holds the game's code to the one catalogue of stored keys (game/state/stored_keys.h).

Every store call in game/ whose key is a string literal or a stored_keys:: name must name
a key the catalogue declares, through the accessor of the key's type (GetInt/SetInt for an
int key, ...). The composed keys ("<n>BESTSCORE", "<stem>unlocked", "Achi<index>") are built
only by the catalogue's functions. Every key declared in the catalogue must also be listed
in its kCatalogue array.

Usage: tools/check_stored_keys.py [--root DIR] | --self-test
Exit status 0 when clean, 1 when any problem was found (each one printed with what to do).
"""

import argparse
import pathlib
import re
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOGUE = pathlib.Path("game/state/stored_keys.h")

TYPE_OF_CTOR = {"I": "Int", "F": "Float", "S": "String"}
# The catalogue's functions for composed keys and the type each key holds.
COMPOSED = {"BestScoreKey": "Int", "UnlockedKey": "Int", "AchiKey": "Float"}
COMPOSED_PARTS = {"BESTSCORE": "stored_keys::BestScoreKey(map)",
                  "unlocked": "stored_keys::UnlockedKey(stem)",
                  "Achi": "stored_keys::AchiKey(index)"}
ADD_HINT = ('add it to game/state/stored_keys.h in its owner\'s group, e.g.\n'
            '      inline constexpr StoredKey {name} = {ctor}("{name}", <absent>, {first}"<owner>");\n'
            '    list {name} in kCatalogue there, and write stored_keys::{name} here instead of the literal')

DECL = re.compile(r'inline\s+constexpr\s+StoredKey\s+(\w+)\s*=\s*([IFS])\(\s*"([^"]+)"')
LIST = re.compile(r'kCatalogue\s*=\s*\{(.*?)\};', re.S)
CALL_LITERAL = re.compile(r'\b(Get|Set)(Int|Float|String)\s*\(\s*"((?:[^"\\]|\\.)*)"')
# Helpers around the store (StoredInt("x"), SaveInt(world, "x", v)): a literal argument
# that names a catalogued key must be written by name as well.
HELPER_CALL = re.compile(r'\b(\w*?)(Int|Float|String)\s*\(((?:[^()]|\([^()]*\))*)\)')
HAS_LITERAL = re.compile(r'\bHasKey\s*\(\s*"((?:[^"\\]|\\.)*)"')
STRING_LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def strip_comments(text):
    """Blanks // and /* */ comments outside string literals, keeping line numbers."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif c == "'" :
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_catalogue(root):
    text = strip_comments((root / CATALOGUE).read_text(encoding="utf-8"))
    keys, problems = {}, []
    for var, ctor, name in DECL.findall(text):
        keys[var] = (name, TYPE_OF_CTOR[ctor])
    listed = LIST.search(text)
    listed_names = set(re.findall(r"\w+", listed.group(1))) if listed else set()
    for var in keys:
        if var not in listed_names:
            problems.append(f"{CATALOGUE}: key {var} is declared but not listed: add {var} to kCatalogue")
    by_name = {}
    for var, (name, typ) in keys.items():
        if name in by_name:
            problems.append(f"{CATALOGUE}: \"{name}\" is declared twice ({by_name[name][0]} and {var})")
        by_name[name] = (var, typ)
    return keys, by_name, problems


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def check_file(path, rel, keys, by_name):
    text = strip_comments(path.read_text(encoding="utf-8", errors="replace"))
    problems = []
    aliases = ["stored_keys"] + re.findall(r"namespace\s+(\w+)\s*=\s*(?:::)?stored_keys\s*;", text)
    named = re.compile(r'\b(Get|Set)(Int|Float|String)\s*\(\s*(?:' + "|".join(aliases) + r')::(\w+)\b(\s*\()?')

    for m in CALL_LITERAL.finditer(text):
        verb, typ, name = m.groups()
        where = f"{rel}:{line_of(text, m.start())}"
        if name not in by_name:
            ctor = {"Int": "I", "Float": "F", "String": "S"}[typ]
            first = "<first run or none>, " if ctor == "I" else ""
            problems.append(f"{where}: {verb}{typ}(\"{name}\"): \"{name}\" is not a catalogued stored key;\n    "
                            + ADD_HINT.format(name=name, ctor=ctor, first=first))
        else:
            var, want = by_name[name]
            problems.append(f"{where}: {verb}{typ}(\"{name}\"): write stored_keys::{var} instead of the literal"
                            + ("" if want == typ else f", read and written as {want}"))
    for m in HELPER_CALL.finditer(text):
        prefix, typ, args = m.groups()
        if prefix in ("Get", "Set"):
            continue  # the store's own calls, checked above
        for lit in STRING_LITERAL.findall(args):
            if lit in by_name:
                var, want = by_name[lit]
                problems.append(f"{rel}:{line_of(text, m.start())}: {prefix}{typ}(... \"{lit}\" ...): write "
                                f"stored_keys::{var} instead of the literal"
                                + ("" if want == typ else f", read and written as {want}"))
    for m in HAS_LITERAL.finditer(text):
        name = m.group(1)
        where = f"{rel}:{line_of(text, m.start())}"
        var = by_name.get(name, (name,))[0]
        problems.append(f"{where}: HasKey(\"{name}\"): write stored_keys::{var} instead of the literal"
                        + ("" if name in by_name else " (and add the key to game/state/stored_keys.h)"))
    for m in named.finditer(text):
        verb, typ, var, call = m.groups()
        where = f"{rel}:{line_of(text, m.start())}"
        if call:
            want = COMPOSED.get(var)
            if want is None:
                problems.append(f"{where}: stored_keys::{var}(...) is not one of the composed keys "
                                f"({', '.join(COMPOSED)})")
                continue
        elif var not in keys:
            problems.append(f"{where}: stored_keys::{var} is not declared in game/state/stored_keys.h")
            continue
        else:
            want = keys[var][1]
        if want != typ:
            problems.append(f"{where}: {verb}{typ} on stored_keys::{var}, which holds a {want}: "
                            f"use {verb}{want}")
    for m in STRING_LITERAL.finditer(text):
        if m.group(1) in COMPOSED_PARTS:
            problems.append(f"{rel}:{line_of(text, m.start())}: \"{m.group(1)}\" builds a composed stored key by hand: "
                            f"use {COMPOSED_PARTS[m.group(1)]}")
    return problems


def check(root):
    keys, by_name, problems = read_catalogue(root)
    for path in sorted((root / "game").rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.relative_to(root) == CATALOGUE:
            continue
        problems += check_file(path, path.relative_to(root), keys, by_name)
    return problems


def self_test():
    """The lint catches each kind of fault on a small tree, and passes a clean one."""
    header = ('inline constexpr StoredKey COIN = I("COIN", 0, none, "state");\n'
              'inline constexpr StoredKey scrensize = F("scrensize", 0, "state");\n'
              'inline constexpr StoredKey Orphan = I("Orphan", 0, none, "state");\n'
              'inline constexpr std::array kCatalogue = {COIN, scrensize};\n')
    cases = [
        ('s.SetInt(stored_keys::COIN, 1); s.GetFloat(k::scrensize); // GetInt("Nope")\n'
         'namespace k = stored_keys; s.GetInt(stored_keys::BestScoreKey(3));', []),
        ('s.GetInt("Nope", 0);', ["\"Nope\" is not a catalogued stored key"]),
        ('s.GetInt("COIN", 0);', ["write stored_keys::COIN instead of the literal"]),
        ('s.GetFloat(stored_keys::COIN, 0);', ["GetFloat on stored_keys::COIN, which holds a Int"]),
        ('s.SetInt(stored_keys::Typo, 0);', ["stored_keys::Typo is not declared"]),
        ('s.GetFloat(stored_keys::BestScoreKey(1));', ["holds a Int"]),
        ('s.GetInt(std::to_string(m) + "BESTSCORE");', ["use stored_keys::BestScoreKey(map)"]),
        ('s.HasKey("COIN");', ["HasKey(\"COIN\")"]),
        ('SaveInt(world(), "COIN", 1); StoredInt("Elsewhere");', ["SaveInt(... \"COIN\" ...)"]),
    ]
    failures = 0
    for source, expected in cases:
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            (root / CATALOGUE).parent.mkdir(parents=True)
            (root / CATALOGUE).write_text(header)
            (root / "game" / "x.cpp").write_text(source)
            problems = [p for p in check(root) if "Orphan" not in p]
            orphan = [p for p in check(root) if "Orphan" in p]
            ok = len(orphan) == 1 and (all(any(e in p for p in problems) for e in expected)
                                       if expected else not problems) and (not expected or problems)
            if not ok:
                failures += 1
                print(f"self-test failed on {source!r}: {problems + orphan}")
    print(f"self-test: {len(cases) - failures} of {len(cases)} cases as expected")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=ROOT)
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    problems = check(args.root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} stored-key problem(s); the catalogue is game/state/stored_keys.h")
        return 1
    print("stored keys: every key in game/ is catalogued")
    return 0


if __name__ == "__main__":
    sys.exit(main())

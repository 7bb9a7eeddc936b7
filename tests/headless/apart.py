#!/usr/bin/env python3
"""Runs a headless script on several screen shapes and languages and checks that
named things do not lie on each other in its last dump, as a player would see them.

The script says what to check in comment lines of its own:
  # apart: NAME OTHER [OTHER...]   NAME's rectangle overlaps none of the others
  # sizes: 1280x720 1024x768       screen shapes (default: 1280x720 1024x768 2400x1080)
  # languages: English Japanese    languages (default: English)
A name is looked up among the dump's texts, its controls and its named objects
(`dump NAME` lists an object); each must be shown in the last dump. Every run
takes its own temporary folder, so screenshots in the script stay there.

Usage: apart.py GAME SCRIPT
"""

import json
import os
import subprocess
import sys
import tempfile

DEFAULT_SIZES = ["1280x720", "1024x768", "2400x1080"]
# The phrase library's name and the "Localize" index of each language.
LANGUAGE_INDEX = {"English": 0, "Spanish": 1, "Japanese": 2, "Arabic": 3, "German": 4, "Korean": 5,
                  "French": 6, "Russian": 7, "Italian": 8, "Portuguese": 9, "Chinese": 10}


def read_header(path):
    apart, sizes, languages = [], DEFAULT_SIZES, ["English"]
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("# apart:"):
                names = line[len("# apart:"):].split()
                if len(names) < 2:
                    raise SystemExit(f"{path}: '# apart:' needs a name and at least one other")
                apart.append((names[0], names[1:]))
            elif line.startswith("# sizes:"):
                sizes = line[len("# sizes:"):].split()
            elif line.startswith("# languages:"):
                languages = line[len("# languages:"):].split()
    if not apart:
        raise SystemExit(f"{path}: no '# apart:' line")
    for language in languages:
        if language not in LANGUAGE_INDEX:
            raise SystemExit(f"{path}: unknown language {language}")
    return apart, sizes, languages


def rects_of(dump, name):
    """Every shown rectangle named `name` (x, y, w, h)."""
    found = [t["rect"] for t in dump.get("texts", []) if t.get("name") == name and "rect" in t]
    found += [c["rect"] for c in dump.get("controls", []) if c.get("name") == name]
    obj = (dump.get("objects") or {}).get(name)
    if obj and obj.get("active") and "rect" in obj:
        found.append(obj["rect"])
    return found


def overlap(a, b):
    # Half a pixel of touching edges is no overlap.
    return (a[0] + 0.5 < b[0] + b[2] and b[0] + 0.5 < a[0] + a[2] and
            a[1] + 0.5 < b[1] + b[3] and b[1] + 0.5 < a[1] + a[3])


def run(game, script, size, language, folder):
    data = os.path.join(folder, "data")
    if language != "English":
        choose = os.path.join(folder, "language.script")
        with open(choose, "w", encoding="utf-8") as f:
            f.write(f"set-string PhraseLibrary.CurrentLanguage {language}\n")
            f.write(f"set-int LanguageSave {LANGUAGE_INDEX[language]}\n")
        subprocess.run([game, "--headless", "--script", choose, "--data-dir", data], cwd=folder, check=True,
                       stdout=subprocess.DEVNULL)
    out = os.path.join(folder, "dump.jsonl")
    args = [game, "--headless", "--script", script, "--seed", "7", "--size", size, "--dump", out]
    if language != "English":
        args += ["--data-dir", data]
    done = subprocess.run(args, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        return None, done.stderr.strip()
    with open(out, encoding="utf-8") as f:
        dumps = [json.loads(line) for line in f if line.strip()]
    return (dumps[-1] if dumps else None), "no dump"


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    game, script = sys.argv[1], os.path.abspath(sys.argv[2])
    apart, sizes, languages = read_header(script)
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        for language in languages:
            for size in sizes:
                where = f"{size} {language}"
                folder = os.path.join(tmp, f"{size}-{language}")
                os.makedirs(folder)
                dump, error = run(game, script, size, language, folder)
                if dump is None:
                    problems.append(f"{where}: the run failed: {error}")
                    continue
                for name, others in apart:
                    mine = rects_of(dump, name)
                    if not mine:
                        problems.append(f"{where}: {name} is not shown")
                        continue
                    for other in others:
                        theirs = rects_of(dump, other)
                        if not theirs:
                            problems.append(f"{where}: {other} is not shown")
                        for a in mine:
                            for b in theirs:
                                if overlap(a, b):
                                    problems.append(f"{where}: {name} {a} lies on {other} {b}")
    for p in problems:
        print(p)
    if problems:
        return 1
    print(f"{os.path.basename(script)}: apart on {' '.join(sizes)} in {' '.join(languages)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

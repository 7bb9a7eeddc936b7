#!/usr/bin/env python3
"""Plays one duel scenario: a rooms server on a free loopback port and one
headless game per script in the scenario folder (a.script, b.script, ...),
each with its own data folder, started in name order. Every script asserts
with `expect`/`wait-until`; the run passes when every game exits 0. It runs
twice and the duel state of every dump must be the same both times."""
import json
import os
import subprocess
import sys
import tempfile
import time

TIMEOUT_S = 90


def start_server(server, knobs):
    p = subprocess.Popen([server, "--port", "0", "--test-knobs", "--peer-timeout-ms", "1500"] + knobs,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    line = p.stdout.readline()
    if "listening on" not in line:
        p.kill()
        raise SystemExit("the rooms server did not start: " + line + p.stderr.read())
    return p, line.strip().rsplit(" ", 1)[1]


def stable(dump_line):
    d = json.loads(dump_line)
    keys = d.get("keys") or {}
    duel = dict(d.get("state", {}).get("duel") or {})
    # The lists of rows are checked by the scripts at the moment that matters;
    # when a dump is taken they may be one notice apart from run to run.
    lobby = dict(duel.pop("lobby", {}) or {})
    for k in ("roomRows", "playerRows"):
        lobby.pop(k, None)
    duel["lobby"] = lobby
    return {"scene": d.get("scene"), "duel": duel, "keys": {k: keys.get(k) for k in ("PlayerName", "COIN")}}


def play(game, server, folder):
    scripts = sorted(f for f in os.listdir(folder) if f.endswith(".script"))
    knobs = []
    knob_file = os.path.join(folder, "server-args")
    if os.path.exists(knob_file):
        knobs = open(knob_file).read().split()
    srv, address = start_server(server, knobs)
    tmp = tempfile.mkdtemp()
    games = []
    try:
        for s in scripts:
            name = s[:-len(".script")]
            data = os.path.join(tmp, name)
            os.makedirs(data)
            dump = os.path.join(tmp, name + ".jsonl")
            cmd = [game, "--headless", "--script", os.path.join(folder, s), "--scene", "PvP", "--rooms-server",
                   address, "--data-dir", data, "--dump", dump, "--seed", "7"]
            games.append((name, subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True),
                          dump))
            time.sleep(0.3)
        deadline = time.time() + TIMEOUT_S
        results, failures = {}, []
        for name, p, dump in games:
            try:
                out, _ = p.communicate(timeout=max(1, deadline - time.time()))
            except subprocess.TimeoutExpired:
                p.kill()
                out, _ = p.communicate()
                failures.append(f"{name} did not finish in {TIMEOUT_S} s:\n{out}")
                continue
            if p.returncode != 0:
                failures.append(f"{name} failed ({p.returncode}):\n{out}")
                continue
            results[name] = [stable(l) for l in open(dump)]
        if failures:
            raise SystemExit("\n".join(failures))
        return results
    finally:
        for _, p, _ in games:
            if p.poll() is None:
                p.kill()
        srv.terminate()
        srv.wait(timeout=5)


def main():
    game, server, folder = sys.argv[1:4]
    first = play(game, server, folder)
    second = play(game, server, folder)
    if first != second:
        for name in first:
            if first[name] != second[name]:
                print(f"{name}: the two runs differ")
                for a, b in zip(first[name], second[name]):
                    if a != b:
                        print(json.dumps(a, sort_keys=True))
                        print(json.dumps(b, sort_keys=True))
        return 1
    print(f"{os.path.basename(folder)}: {sum(len(v) for v in first.values())} dump(s), identical in both runs")
    return 0


if __name__ == "__main__":
    sys.exit(main())

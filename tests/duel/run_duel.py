#!/usr/bin/env python3
"""Plays one duel scenario: a rooms server on a free loopback port and one
headless game per script in the scenario folder (a.script, b.script, ...),
each with its own data folder. Every script asserts with `expect`/`wait-until`;
the run passes when every game exits 0. It runs twice and the duel state of
every dump must be the same both times.

Games meet on observable state only, never on elapsed time:
- `# after: NAME N` in a script starts that game once game NAME has written
  N dumps (a game without it starts at once);
- `# stays` marks a game that keeps its room until the others are through:
  it ends on `wait-until /state/duel/connection == Disconnected`, and the
  harness stops the server once every game without the mark has exited."""
import json
import os
import subprocess
import sys
import tempfile
import time

TIMEOUT_S = 90


def start_server(server, knobs):
    # Its log goes to a file: an unread pipe would block a server that logs a lot.
    log = tempfile.TemporaryFile(mode="w+")
    p = subprocess.Popen([server, "--port", "0", "--test-knobs", "--peer-timeout-ms", "1500"] + knobs,
                         stdout=subprocess.PIPE, stderr=log, text=True)
    line = p.stdout.readline()
    if "listening on" not in line:
        p.kill()
        log.seek(0)
        raise SystemExit("the rooms server did not start: " + line + log.read())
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
    # So are the players' properties: the scripts wait for the ones they need.
    duel["players"] = [{k: v for k, v in p.items() if k != "props"} for p in duel.get("players") or []]
    return {"scene": d.get("scene"), "duel": duel,
            "keys": {k: keys.get(k) for k in ("PlayerName", "COIN", "statwInL", "winnerPVP")}}


def directives(path):
    after, stays = None, False
    for line in open(path):
        line = line.strip()
        if line.startswith("# after:"):
            name, count = line[len("# after:"):].split()
            after = (name, int(count))
        elif line == "# stays":
            stays = True
    return after, stays


def check_agreement(folder, last_dumps):
    """The scenario's `checks` file, one per line, on the games' last dumps:
    `same KEY` (every game stored the same), `differ KEY` (no two alike),
    `sum KEY N` (the stored ints add up to N)."""
    path = os.path.join(folder, "checks")
    if not os.path.exists(path):
        return []
    errors = []
    for line in open(path):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        values = {name: (d.get("keys") or {}).get(words[1]) for name, d in last_dumps.items()}
        if words[0] == "same" and len(set(map(json.dumps, values.values()))) != 1:
            errors.append(f"{words[1]} differs between the games: {values}")
        elif words[0] == "differ" and len(set(map(json.dumps, values.values()))) != len(values):
            errors.append(f"{words[1]} is alike in two games: {values}")
        elif words[0] == "sum" and sum(v or 0 for v in values.values()) != int(words[2]):
            errors.append(f"{words[1]} does not add up to {words[2]}: {values}")
    return errors


def dump_count(path):
    if not os.path.exists(path):
        return 0
    with open(path) as f:
        return sum(1 for line in f if line.endswith("\n"))


def play(game, server, folder):
    scripts = sorted(f for f in os.listdir(folder) if f.endswith(".script"))
    knobs = []
    knob_file = os.path.join(folder, "server-args")
    if os.path.exists(knob_file):
        knobs = open(knob_file).read().split()
    srv, address = start_server(server, knobs)
    tmp = tempfile.mkdtemp()
    pending = {}
    for s in scripts:
        name = s[:-len(".script")]
        after, stays = directives(os.path.join(folder, s))
        pending[name] = {"script": os.path.join(folder, s), "after": after, "stays": stays,
                         "dump": os.path.join(tmp, name + ".jsonl")}
    running, done, failures = {}, {}, []
    deadline = time.time() + TIMEOUT_S
    server_stopped = False
    try:
        while pending or running:
            if time.time() > deadline:
                failures.append(f"not through in {TIMEOUT_S} s: running {sorted(running)}, "
                                f"never started {sorted(pending)}")
                break
            for name in sorted(pending):
                g = pending[name]
                if g["after"]:
                    other, count = g["after"]
                    if other not in pending and other not in running and other not in done:
                        raise SystemExit(f"{name} waits for a game {other} that the scenario lacks")
                    if dump_count(pending.get(other, running.get(other, done.get(other)))["dump"]) < count:
                        continue
                data = os.path.join(tmp, name)
                os.makedirs(data)
                cmd = [game, "--headless", "--script", g["script"], "--scene", "PvP", "--rooms-server", address,
                       "--data-dir", data, "--dump", g["dump"], "--seed", "7"]
                # A file, not a pipe: a chatty game must never block on a full pipe.
                g["log"] = os.path.join(tmp, name + ".log")
                with open(g["log"], "w") as log:
                    g["proc"] = subprocess.Popen(cmd, stdout=log, stderr=subprocess.STDOUT)
                running[name] = pending.pop(name)
            for name in sorted(running):
                g = running[name]
                if g["proc"].poll() is None:
                    continue
                out = open(g["log"]).read()
                if g["proc"].returncode != 0:
                    failures.append(f"{name} failed ({g['proc'].returncode}):\n{out}")
                done[name] = running.pop(name)
            if failures:
                break
            # Only the games that keep their rooms are left: let them go.
            if not server_stopped and not pending and running and all(g["stays"] for g in running.values()):
                srv.terminate()
                srv.wait(timeout=5)
                server_stopped = True
            time.sleep(0.05)
        if failures:
            for name, g in running.items():
                g["proc"].kill()
                g["proc"].wait()
                failures.append(f"{name} was still running:\n{open(g['log']).read()}")
            raise SystemExit("\n".join(failures))
        last = {}
        for name, g in done.items():
            lines = open(g["dump"]).read().splitlines()
            if lines:
                last[name] = json.loads(lines[-1])
        errors = check_agreement(folder, last)
        if errors:
            raise SystemExit("\n".join(errors))
        return {name: [stable(l) for l in open(g["dump"])] for name, g in done.items()}
    finally:
        for g in running.values():
            if g["proc"].poll() is None:
                g["proc"].kill()
        if not server_stopped:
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

#!/usr/bin/env python3
"""Plays one duel scenario: a rooms server on a free loopback port and one
headless game per script in the scenario folder (a.script, b.script, ...),
each with its own data folder. Every script asserts with `expect`/`wait-until`;
the run passes when every game exits 0. It runs twice, both runs at once (each
with its own server), and the duel state of every dump must be the same both
times.

Games meet on observable state only, never on elapsed time:
- `# after: NAME N` in a script starts that game once game NAME has written
  N dumps (a game without it starts at once);
- `# stays` marks a game that keeps its room until the others are through:
  it ends on `wait-until /state/duel/connection == Disconnected`, and the
  harness stops the server once every game without the mark has exited;
- `# killed: NAME N` kills this game (SIGKILL, as a crash would) once game
  NAME has written N dumps; the script waits there, and its end is the kill;
- `# stop-server: NAME N ...` kills the server once every game named has
  written its N dumps; the games see their links go silent."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

# A hang guard only: a loaded machine may take several times a quiet run.
TIMEOUT_S = 180


def start_server(server, knobs):
    # Its log goes to a file: an unread pipe would block a server that logs a lot.
    log = tempfile.TemporaryFile(mode="w+")
    # Every game runs on this machine: one address for them all.
    p = subprocess.Popen([server, "--port", "0", "--test-knobs", "--peer-timeout-ms", "1500",
                          "--max-peers-per-address", "64"] + knobs,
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
    for k in ("roomRows", "playerRows", "notice"):
        lobby.pop(k, None)
    duel["lobby"] = lobby
    # Where the ragdolls stand, and the countdown over them, move with the
    # network's timing: the scripts check them where they hold still.
    if "match" in duel:
        duel["match"] = {k: v for k, v in duel["match"].items() if k not in ("ragdolls", "countdown")}
    # So are the players' properties: the scripts wait for the ones they need.
    duel["players"] = [{k: v for k, v in p.items() if k != "props"} for p in duel.get("players") or []]
    return {"scene": d.get("scene"), "duel": duel,
            "keys": {k: keys.get(k) for k in ("PlayerName", "COIN", "statwInL", "winnerPVP")}}


def pairs(text):
    words = text.split()
    return [(words[i], int(words[i + 1])) for i in range(0, len(words) - 1, 2)]


def directives(path):
    found = {"after": None, "stays": False, "killed": None, "stop_server": []}
    for line in open(path):
        line = line.strip()
        if line.startswith("# after:"):
            found["after"] = pairs(line[len("# after:"):])[0]
        elif line.startswith("# killed:"):
            found["killed"] = pairs(line[len("# killed:"):])[0]
        elif line.startswith("# stop-server:"):
            found["stop_server"] = pairs(line[len("# stop-server:"):])
        elif line == "# stays":
            found["stays"] = True
    return found


def check_agreement(folder, all_dumps):
    """The scenario's `checks` file, one per line, on the games' last dumps:
    `same KEY` (every game stored the same), `differ KEY` (no two alike),
    `sum KEY N` (the stored ints add up to N), `steady KEY` (no game's KEY
    changed between its last two dumps: nothing was paid late)."""
    last_dumps = {name: dumps[-1] for name, dumps in all_dumps.items() if dumps}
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
        elif words[0] == "steady":
            for name, dumps in all_dumps.items():
                if len(dumps) >= 2:
                    before, after = ((d.get("keys") or {}).get(words[1]) for d in dumps[-2:])
                    if before != after:
                        errors.append(f"{words[1]} changed in {name} after its result: {before} -> {after}")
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
    stop_server_when = []
    for s in scripts:
        name = s[:-len(".script")]
        found = directives(os.path.join(folder, s))
        stop_server_when += found["stop_server"]
        pending[name] = {"script": os.path.join(folder, s), "after": found["after"], "stays": found["stays"],
                         "killed": found["killed"], "dump": os.path.join(tmp, name + ".jsonl")}
    dumps_of = lambda n: dump_count(os.path.join(tmp, n + ".jsonl"))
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
                    # A screenshot named in a script lands in the run's own folder.
                    g["proc"] = subprocess.Popen(cmd, stdout=log, stderr=subprocess.STDOUT, cwd=data)
                running[name] = pending.pop(name)
            for name in sorted(running):
                g = running[name]
                if g["killed"] and not g.get("kill_sent") and dumps_of(g["killed"][0]) >= g["killed"][1]:
                    g["proc"].kill()
                    g["kill_sent"] = True
                if g["proc"].poll() is None:
                    continue
                out = open(g["log"]).read()
                if g.get("kill_sent"):
                    pass  # the end the scenario asked for
                elif g["killed"]:
                    failures.append(f"{name} ended before it was killed ({g['proc'].returncode}):\n{out}")
                elif g["proc"].returncode != 0:
                    failures.append(f"{name} failed ({g['proc'].returncode}):\n{out}")
                done[name] = running.pop(name)
            if (not server_stopped and stop_server_when
                    and all(dumps_of(n) >= c for n, c in stop_server_when)):
                srv.kill()
                srv.wait(timeout=5)
                server_stopped = True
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
        every = {name: [json.loads(l) for l in open(g["dump"]).read().splitlines()]
                 for name, g in done.items() if os.path.exists(g["dump"])}
        errors = check_agreement(folder, every)
        if errors:
            raise SystemExit("\n".join(errors))
        result = {name: [stable(l) for l in open(g["dump"])] for name, g in done.items()
                  if os.path.exists(g["dump"])}
        shutil.rmtree(tmp, ignore_errors=True)  # kept only when the run failed
        return result
    finally:
        for g in running.values():
            if g["proc"].poll() is None:
                g["proc"].kill()
        if not server_stopped:
            srv.terminate()
            srv.wait(timeout=5)


def play_twice(game, server, folder):
    """Both runs side by side: each has its own server, port and folders."""
    results, errors = [None, None], []

    def one(i):
        try:
            results[i] = play(game, server, folder)
        except BaseException as e:  # SystemExit carries the run's failures
            errors.append(f"run {i + 1}: {e}")

    runs = [threading.Thread(target=one, args=(i,)) for i in range(2)]
    for r in runs:
        r.start()
    for r in runs:
        r.join()
    if errors:
        raise SystemExit("\n".join(errors))
    return results


def main():
    game, server, folder = sys.argv[1:4]
    first, second = play_twice(game, server, folder)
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

#!/usr/bin/env python3
"""Kills headless autoplay runs with SIGKILL at random moments, all in one data folder, and
checks every restart: the save opens intact (no file set aside), and neither the main level
nor the play time ever goes back.

    python3 scripts/crash-test.py [PYLON_BINARY] [--runs N] [--seed S] [--keep DIR]

Exit code 0 when every restart passed; the figure is printed at the end."""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read_save(binary, data_dir, scratch):
    """Opens the save as the game does and exports it; (level, play seconds, output)."""
    out = os.path.join(scratch, "state.json")
    r = subprocess.run([binary, "--headless", "--export", out, "--data-dir", data_dir,
                        "--assets", os.path.join(ROOT, "assets")],
                       capture_output=True, text=True, timeout=60)
    text = r.stdout + r.stderr
    if r.returncode != 0:
        return None, None, "export exit code %d\n%s" % (r.returncode, text)
    if "cannot be used" in text or "turned corrupt" in text or "unreadable" in text:
        return None, None, "the save did not open intact\n" + text
    with open(out) as f:
        entries = json.load(f)["entries"]

    def number(key, default):
        e = entries.get(key)
        if e is None:
            return default
        return float(e["value"])

    return int(number("FactoryDataMgr_MainLV", 1)), number("Global_PlaySeconds", 0.0), text


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary", nargs="?", default=os.path.join(ROOT, "build/release/pylon"))
    ap.add_argument("--runs", type=int, default=100)
    ap.add_argument("--seed", type=int, default=int(time.time()))
    ap.add_argument("--max-ms", type=int, default=3000, help="latest kill after start")
    ap.add_argument("--keep", help="data folder to use (kept afterwards)")
    args = ap.parse_args()
    rng = random.Random(args.seed)
    data_dir = args.keep or tempfile.mkdtemp(prefix="pylon-crash-")
    scratch = tempfile.mkdtemp(prefix="pylon-crash-scratch-")
    print("crash-test: %d runs, seed %d, data folder %s" % (args.runs, args.seed, data_dir))
    level, played = 1, 0.0
    failures = []
    for i in range(args.runs):
        run_seed = rng.randrange(1 << 31)
        kill_ms = rng.randrange(50, args.max_ms)
        features = rng.choice(["", "all"])
        cmd = [args.binary, "--headless", "--autoplay", "--seconds", "100000", "--seed",
               str(run_seed), "--data-dir", data_dir, "--assets", os.path.join(ROOT, "assets"),
               "--log-level", "warning"]
        if features:
            cmd += ["--features", features]
        p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(kill_ms / 1000.0)
        early = p.poll()
        p.send_signal(signal.SIGKILL)
        p.wait()
        if early is not None:
            failures.append("run %d (seed %d) ended by itself with code %d" % (i, run_seed, early))
        new_level, new_played, text = read_save(args.binary, data_dir, scratch)
        if new_level is None:
            failures.append("run %d (seed %d, killed at %d ms): %s" % (i, run_seed, kill_ms, text))
            continue
        if new_level < level or new_played + 1e-6 < played:
            failures.append("run %d (seed %d, killed at %d ms): level %d -> %d, play %.1f -> %.1f s"
                            % (i, run_seed, kill_ms, level, new_level, played, new_played))
        level, played = max(level, new_level), max(played, new_played)
    passed = args.runs - len(failures)
    for f in failures:
        print("FAIL " + f)
    print("crash-test: %d of %d killed runs restarted intact with level and play time kept "
          "(final level %d, %.0f s played)" % (passed, args.runs, level, played))
    return 0 if not failures else 1


if __name__ == "__main__":
    sys.exit(main())

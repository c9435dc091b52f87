#!/usr/bin/env python3
"""Many short runs of every kind, in parallel, under glibc's heap checks
(MALLOC_CHECK_=3, MALLOC_PERTURB_): fresh starts, a high-level save, all features,
screenshots on the offscreen driver, focus changes and breaks, quits and kills at random
moments. A run that dies of a signal, or exits with a code its kind does not expect, is
reported with its seed and script (kept under the report folder) so it can be replayed:

    python3 scripts/stress.py [PYLON_BINARY] [--runs N] [--jobs J] [--seed S] [--report DIR]
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KINDS = ["fresh", "high-level", "all-features", "screenshot", "focus", "quit", "kill"]


def make_script(kind, rng, seconds, folder):
    lines = []
    if kind == "high-level":
        lines += ["at %.2f debug Up" % (0.5 + i * 0.02) for i in range(150)]
    if kind == "focus":
        t = 1.0
        while t < seconds:
            lines.append("at %.2f focus off" % t)
            lines.append("at %.2f clock +%d" % (t + 0.1, rng.choice([30, 600, 7200, 90000])))
            lines.append("at %.2f focus on" % (t + 0.2))
            t += rng.uniform(2, 8)
    if kind == "screenshot":
        for n in range(3):
            lines.append("at %.2f screenshot %s" % (rng.uniform(0.5, seconds),
                                                    os.path.join(folder, "shot%d.png" % n)))
    if kind == "quit":
        lines.append("at %.2f %s" % (rng.uniform(0.2, seconds), rng.choice(["quit", "close"])))
    return "\n".join(lines) + "\n"


def one_run(index, kind, seed, binary, report, rng_seed):
    rng = random.Random(rng_seed)
    work = tempfile.mkdtemp(prefix="pylon-stress-")
    seconds = rng.uniform(5, 60) if kind != "high-level" else 30
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write(make_script(kind, rng, seconds, work))
    cmd = [binary, "--headless", "--autoplay", "--seconds", "%.2f" % seconds, "--seed", str(seed),
           "--data-dir", os.path.join(work, "data"), "--assets", os.path.join(ROOT, "assets"),
           "--script", script, "--log-level", "warning"]
    if kind in ("all-features", "focus", "high-level", "kill") or rng.random() < 0.3:
        cmd += ["--features", "all"]
    if kind == "screenshot":
        cmd += ["--screenshot", os.path.join(work, "last.png")]
    env = dict(os.environ, MALLOC_CHECK_="3", MALLOC_PERTURB_=str(rng.randrange(1, 255)),
               SDL_VIDEODRIVER="offscreen")
    if kind == "screenshot":
        # A sanitizer build: the GL driver's own allocations are not ours to report (as in
        # the window tests); memory errors still are.
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
    killed = False
    if kind == "kill":
        try:
            p.wait(timeout=rng.uniform(0.05, 2.0))
        except subprocess.TimeoutExpired:
            p.send_signal(rng.choice([signal.SIGKILL, signal.SIGTERM, signal.SIGINT]))
            killed = True
    try:
        out, _ = p.communicate(timeout=600)
    except subprocess.TimeoutExpired:
        p.kill()
        out, _ = p.communicate()
        code = "timeout"
    else:
        code = p.returncode
    crashed = code == "timeout" or (isinstance(code, int) and code < 0 and not killed) or \
        (isinstance(code, int) and code not in (0,) and not killed)
    result = None
    if crashed:
        keep = os.path.join(report, "run%04d-%s-seed%d" % (index, kind, seed))
        os.makedirs(keep, exist_ok=True)
        shutil.copy(script, os.path.join(keep, "script.txt"))
        with open(os.path.join(keep, "output.txt"), "wb") as f:
            f.write(out or b"")
        with open(os.path.join(keep, "command.txt"), "w") as f:
            f.write(" ".join(cmd) + "\n")
        result = "run %d (%s, seed %d) ended with %s; replay: %s" % (
            index, kind, seed, code, os.path.join(keep, "command.txt"))
    shutil.rmtree(work, ignore_errors=True)
    return result


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary", nargs="?", default=os.path.join(ROOT, "build/release/pylon"))
    ap.add_argument("--runs", type=int, default=140)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--seed", type=int, default=int(time.time()))
    ap.add_argument("--report", default=os.path.join(ROOT, "build/stress-report"))
    args = ap.parse_args()
    rng = random.Random(args.seed)
    os.makedirs(args.report, exist_ok=True)
    print("stress: %d runs on %d jobs, seed %d, report in %s" % (args.runs, args.jobs, args.seed,
                                                                 args.report))
    runs = [(i, KINDS[i % len(KINDS)], rng.randrange(1 << 31), rng.randrange(1 << 31))
            for i in range(args.runs)]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda r: one_run(r[0], r[1], r[2], args.binary, args.report,
                                                  r[3]), runs))
    crashes = [r for r in results if r]
    for c in crashes:
        print("CRASH " + c)
    print("stress: %d of %d runs ended cleanly" % (args.runs - len(crashes), args.runs))
    return 1 if crashes else 0


if __name__ == "__main__":
    sys.exit(main())

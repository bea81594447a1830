#!/usr/bin/env bash
# Times whole processes, side by side: the headless game from start to its first frame
# (the menu) against a bare program that starts SDL and its text library and opens one
# font. Each game is timed both ways: with the store its earlier runs made, and as a
# first start, with a new data folder every run. Prints the medians of RUNS runs of
# each (default 30), alternating. Given more than one build folder, the games of all of
# them take turns in the same run (a build before and after a change), each against the
# first folder's bare program.
# Usage: scripts/start-time.sh [BUILD_DIR [OTHER_BUILD_DIR ...]]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- build
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
python3 - "$data" "${RUNS:-30}" "$@" <<'PY'
import statistics, subprocess, sys, time
data, runs, builds = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
first = "first start, new data folder"
programs = {}
for index, build in enumerate(builds):
    suffix = f" ({build})" if len(builds) > 1 else ""
    game = [f"{build}/app/lifeladder", "--headless", "--script", "-", "--data-dir"]
    # One data folder per game, as a player's: the store is made by the first run and opened by the rest.
    programs["headless start to first frame" + suffix] = (lambda run, game=game, index=index:
                                                          game + [f"{data}/{index}"], b"frames 1\n")
    programs[first + suffix] = (lambda run, game=game, index=index: game + [f"{data}/{index}-new-{run}"],
                                b"frames 1\n")
bare = "bare SDL + TTF + one font"
programs[bare] = (lambda run: [f"{builds[0]}/bench/BareStart"], b"")
times = {name: [] for name in programs}
for run in range(runs):
    for name, (command, script) in programs.items():
        start = time.perf_counter()
        subprocess.run(command(run), input=script, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        times[name].append((time.perf_counter() - start) * 1000)
medians = {name: statistics.median(t) for name, t in times.items()}
for name, median in medians.items():
    print(f"{name}: {median:.1f} ms median of {runs}")
for name, median in medians.items():
    if name.startswith("headless"):
        suffix = name[len("headless start to first frame"):]
        print(f"ratio{suffix}: {median / medians[bare]:.2f}; first start against this: "
              f"{medians[first + suffix] / median:.2f}")
PY

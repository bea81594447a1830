#!/usr/bin/env bash
# Times whole processes, side by side: the headless game from start to its first frame
# (the menu) against a bare program that starts SDL and its text library and opens one
# font. Prints the medians of RUNS runs of each (default 30), alternating. Given more
# than one build folder, the games of all of them take turns in the same run (a build
# before and after a change), each against the first folder's bare program.
# Usage: scripts/start-time.sh [BUILD_DIR [OTHER_BUILD_DIR ...]]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- build
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
python3 - "$data" "${RUNS:-30}" "$@" <<'PY'
import statistics, subprocess, sys, time
data, runs, builds = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
programs = {}
for build in builds:
    name = "headless start to first frame" + (f" ({build})" if len(builds) > 1 else "")
    # One data folder per game, as a player's: the store is made by the first run and opened by the rest.
    folder = f"{data}/{len(programs)}"
    programs[name] = ([f"{build}/app/lifeladder", "--headless", "--script", "-", "--data-dir", folder], b"frames 1\n")
bare = "bare SDL + TTF + one font"
programs[bare] = ([f"{builds[0]}/bench/BareStart"], b"")
times = {name: [] for name in programs}
for _ in range(runs):
    for name, (command, script) in programs.items():
        start = time.perf_counter()
        subprocess.run(command, input=script, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        times[name].append((time.perf_counter() - start) * 1000)
medians = {name: statistics.median(t) for name, t in times.items()}
for name, median in medians.items():
    print(f"{name}: {median:.1f} ms median of {runs}")
for name, median in medians.items():
    if name != bare:
        print(f"ratio{name[len('headless start to first frame'):]}: {median / medians[bare]:.2f}")
PY

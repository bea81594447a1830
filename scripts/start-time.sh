#!/usr/bin/env bash
# Times whole processes, side by side: the headless game from start to its first frame
# (the menu) against a bare program that starts SDL and its text library and opens one
# font. Prints the medians of RUNS runs of each (default 30), alternating.
# Usage: scripts/start-time.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
python3 - "$build" "$data" "${RUNS:-30}" <<'PY'
import statistics, subprocess, sys, time
build, data, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
programs = {
    "headless start to first frame": ([f"{build}/app/lifeladder", "--headless", "--script", "-", "--data-dir", data], b"frames 1\n"),
    "bare SDL + TTF + one font": ([f"{build}/bench/BareStart"], b""),
}
times = {name: [] for name in programs}
for _ in range(runs):
    for name, (command, script) in programs.items():
        start = time.perf_counter()
        subprocess.run(command, input=script, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        times[name].append((time.perf_counter() - start) * 1000)
medians = {name: statistics.median(t) for name, t in times.items()}
for name, median in medians.items():
    print(f"{name}: {median:.1f} ms median of {runs}")
game, bare = medians.values()
print(f"ratio: {game / bare:.2f}")
PY

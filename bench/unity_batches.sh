#!/usr/bin/env bash
# Weighs the sizes of the unity build's batches against each other: for each size, the CPU time
# (user + system, of the build and every compiler and linker it starts) and the wall time of a
# clean build of every target, then of the rebuild after one file is touched, for a few test,
# window and core sources. Each size builds in its own fresh directory, build-unity-<size> ("off":
# no unity build at all), one after the other, configured as scripts/setup configures a build
# (Ninja, RelWithDebInfo) with warnings as errors, so that the sizes compare like for like.
#
#   bench/unity_batches.sh [SIZE...]      (default: 0 2 4 8 off; 0 is the whole target in one batch)
#
# Prints one line per build: size, what was built, user+system seconds, wall seconds. CPU time,
# not wall time, is what compares fairly on a machine that other work shares. JOBS (default 3)
# sets the jobs; CLEAN_ONLY=1 measures the clean builds alone.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-3}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(0 2 4 8 off)

touched=(
  test:tests/sailings/great_circle_test.cpp
  test:tests/sailings/sailings_window_test.cpp
  test:tests/methods/ho214_test.cpp
  window:src/sailings/sailings_window.cpp
  window:src/utilities/distances_window.cpp
  window:src/methods/loc_fix_window.cpp
  core:src/sailings/core/rhumb.cpp
  core:src/almanac/sun.cpp
  core:src/utilities/core/distances.cpp
)

# Runs `cmake --build` in $1 and prints its user+system seconds and its wall seconds.
cpu_of_build() {
  local out
  out=$(mktemp)
  /usr/bin/time -f '%U %S %e' -o "$out" cmake --build "$1" -j"$jobs" >"$1/bench.log" 2>&1 ||
    { echo "build failed in $1 (see $1/bench.log)" >&2; echo failed; rm -f "$out"; return; }
  awk '{ printf "%.1f %.1f\n", $1 + $2, $3 }' "$out"
  rm -f "$out"
}

for size in "${sizes[@]}"; do
  dir=build-unity-$size
  rm -rf "$dir"
  if [ "$size" = off ]; then
    flags=(-DZEN_UNITY_BUILD=OFF)
  else
    flags=(-DZEN_UNITY_BUILD=ON -DZEN_UNITY_BATCH_SIZE="$size")
  fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEN_WERROR=ON "${flags[@]}" \
    >/dev/null
  echo "$size clean $(cpu_of_build "$dir")"
  [ "${CLEAN_ONLY:-0}" = 1 ] && continue
  for t in "${touched[@]}"; do
    touch "${t#*:}"
    echo "$size ${t%%:*}:${t#*:} $(cpu_of_build "$dir")"
  done
done

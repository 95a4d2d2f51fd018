#!/usr/bin/env bash
# Start-up of the program against a bare Qt window, measured from outside.
#   bench/startup.sh [build folder]
# Uses hyperfine when it is installed (Debian package hyperfine), else
# /usr/bin/time. Prints figures only; it never fails on a time.
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake --build "$build" --target bench_startup bench_bare_window >/dev/null
if command -v hyperfine >/dev/null; then
  hyperfine --warmup 3 "$build/bench/bench_bare_window" "$build/bench/bench_startup"
else
  for program in bench_bare_window bench_startup; do
    /usr/bin/time -f "$program: %e s elapsed, %M KiB peak memory" "$build/bench/$program"
  done
fi

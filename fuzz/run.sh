#!/usr/bin/env bash
# Builds the fuzz target (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer) and fuzzes the script boundary for the given
# number of seconds (default 60). Extra arguments go to libFuzzer (e.g.
# -jobs=4 -workers=4). A crash, a sanitizer report, a native that returns
# true with an exception pending or with itself as its result, or roots that
# outlive the engine's reset after an input (a leak) fail the run and leave
# the input in the build's artifacts/ folder. 0 seconds: no limit.
#
# One fuzzing process runs at most a million inputs (about 35 minutes on a
# quiet core); a longer run goes on in a new process from the corpus the last
# one left. After its coverage levels off a process's memory still creeps up
# (AddressSanitizer's allocator keeps what its quarantine made it map); a new
# process starts level.
#
# libFuzzer's plain schedule: its entropic one keeps counts for every input
# of the corpus, and with the tens of thousands of inputs this target's
# coverage makes, that bookkeeping took over half of each input's time.
#
#   MARROWVALE_FUZZ_BUILD=dir   build folder (default build-fuzz); an existing
#                               fuzz-enabled build is reused as configured
#   MARROWVALE_FUZZ_PROCESS_INPUTS=n
#                               inputs one process runs (default 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
shift || true
build=${MARROWVALE_FUZZ_BUILD:-build-fuzz}
process_inputs=${MARROWVALE_FUZZ_PROCESS_INPUTS:-1000000}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DMARROWVALE_FUZZ=ON -DMARROWVALE_TESTS=OFF -DMARROWVALE_BENCH=OFF \
    -DMARROWVALE_WERROR="${MARROWVALE_WERROR:-OFF}"
fi
cmake --build "$build" --target marrowvale-fuzz

# Natives may write files: the run works in a folder of its own. New inputs
# go to the build's corpus/; the seeds in fuzz/corpus stay as they are.
# libFuzzer's per-input leak check is off: buffers owned by live script
# objects sit in the collector's heap, which LeakSanitizer does not scan, so
# it would report live memory as leaked.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/corpus" "$build/artifacts"
cd "$work"
end=$((SECONDS + seconds))
while :; do
  left=0
  if [ "$seconds" -gt 0 ]; then
    left=$((end - SECONDS))
    [ "$left" -gt 0 ] || break
  fi
  MARROWVALE_WRITABLE_PATH="$work/writable/" \
  MARROWVALE_CACHE_PATH="$work/cache/" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    "$root/$build/marrowvale-fuzz" -max_total_time="$left" -runs="$process_inputs" -timeout=10 \
      -detect_leaks=0 -close_fd_mask=1 -print_final_stats=1 -entropic=0 \
      -artifact_prefix="$root/$build/artifacts/" "$@" \
      "$root/$build/corpus" "$root/fuzz/corpus"
done

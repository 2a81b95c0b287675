#!/usr/bin/env bash
# Fuzzes the JSON readers with libFuzzer for a while (default 60 s) and fails on any crash, sanitizer report,
# hang or round-trip mismatch. Needs clang, so it has its own build tree (build/fuzz, ASan + UBSan); it is
# run by hand, not by CI.
#   tools/fuzz-json.sh          60 seconds
#   tools/fuzz-json.sh 600      ten minutes
# Findings are written to build/fuzz/findings/; the growing corpus is kept in build/fuzz/corpus-json/ and
# seeded from fuzz/corpus/json/ (add a finding there once it is fixed, so every run replays it).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
source tools/deps.sh
game_install_deps
game_install_fuzz_deps
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DGAME_BUILD_FUZZ=ON -DGAME_SANITIZE=ON -DGAME_DEBUG_BUILD=ON \
  -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz --target fuzz_json_reader -j "$(nproc)"
mkdir -p build/fuzz/corpus-json build/fuzz/findings
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build/fuzz/fuzz/fuzz_json_reader build/fuzz/corpus-json fuzz/corpus/json \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
  -artifact_prefix=build/fuzz/findings/ -print_final_stats=1

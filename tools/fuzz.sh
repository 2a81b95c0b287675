#!/usr/bin/env bash
# Fuzzes one reader with libFuzzer for a while (default 60 s) and fails on any crash, sanitizer report, hang
# or failed check of the target. Needs clang, so it has its own build tree (build/fuzz, ASan + UBSan); it is
# run by hand, not by CI. One core per run: run several targets side by side for more.
#   tools/fuzz.sh json              the JSON readers, 60 seconds
#   tools/fuzz.sh csv 600           the CSV reader of the text tables, ten minutes
# Targets: json, csv, template (the template reader), prefs (the preference decoders), base64 (the base64
# stream). Inputs grow to GAME_FUZZ_MAX_LEN bytes (default 262144). Findings are written to
# build/fuzz/findings/<target>/; the growing corpus is kept in build/fuzz/corpus/<target>/ and seeded from
# fuzz/corpus/<target>/ (add a finding there once it is fixed, so every run and every ./test replays it).
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: tools/fuzz.sh json|csv|template|prefs|base64 [seconds]}"
seconds="${2:-60}"
max_len="${GAME_FUZZ_MAX_LEN:-262144}"
[ -d "fuzz/corpus/$target" ] || { echo "no fuzz target '$target'" >&2; exit 2; }
source tools/deps.sh
game_install_deps
game_install_fuzz_deps
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DGAME_BUILD_FUZZ=ON -DGAME_SANITIZE=ON -DGAME_DEBUG_BUILD=ON \
  -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz --target "fuzz_$target" -j "${GAME_FUZZ_BUILD_JOBS:-$(nproc)}"
mkdir -p "build/fuzz/corpus/$target" "build/fuzz/findings/$target"
# One long seed past 100 KB, kept in the corpus (-keep_seed) so its mutations are tried all run long: a JSON
# array or a template of many parts where the input is one document, else the seeds over and over.
long_seed="build/fuzz/corpus/$target/long-seed"
repeat_into() {  # file, opening, piece, separator, closing
  local text="$2$3"
  while [ ${#text} -lt 131072 ]; do text+="$4$3"; done
  printf '%s%s' "$text" "$5" >"$1"
}
if [ ! -s "$long_seed" ]; then
  case "$target" in
    json | prefs) repeat_into "$long_seed" '[' "$(cat "fuzz/corpus/$target/record.json")" ',' ']' ;;
    template)
      repeat_into "$long_seed" '{"$type": "Engine.GameObject", "name": "Big", "children": [' \
        '{"name": "Part", "transform": {"position": [1, 2]}, "components": [{"$type": "Engine.BoxCollider2D", "size": [1, 2]}]}' \
        ', ' ']}'
      ;;
    *)
      while [ "$(stat -c %s "$long_seed" 2>/dev/null || echo 0)" -lt 131072 ]; do
        cat "fuzz/corpus/$target"/* >>"$long_seed"
      done
      ;;
  esac
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# -len_control=0: long inputs from the start, not only after the short ones stop finding anything.
"build/fuzz/fuzz/fuzz_$target" "build/fuzz/corpus/$target" "fuzz/corpus/$target" \
  -dict="fuzz/dict/$target.dict" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
  -max_len="$max_len" -len_control=0 -keep_seed=1 -artifact_prefix="build/fuzz/findings/$target/" -print_final_stats=1

#!/usr/bin/env bash
# Fails when a tracked C++ file drifts from .clang-format; prints the files that do.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 2; }
bad=$(git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run 2>&1 | grep -oE '^[^:]+\.(h|cpp)' | sort -u || true)
if [ -n "$bad" ]; then
  echo "check-format: these files drift from .clang-format (run clang-format -i on them):" >&2
  echo "$bad" >&2
  exit 1
fi
echo "check-format: every C++ file follows .clang-format"

#!/usr/bin/env bash
# Installs the SDK, then builds and runs the example host against the installed package alone.
set -euo pipefail
build=$1 examples=$2 compiler=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --component sdk --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/prefix" # It must work wherever it is moved.
cmake -S "$examples" -B "$work/build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_PREFIX_PATH="$work/prefix"
cmake --build "$work/build"

output=$("$work/build/zelvan-host" --headless "$work/documents" http://127.0.0.1:1/)
diff <(echo "$output") - <<'END'
Launch 1
Internet access is not available
Products: 0
END

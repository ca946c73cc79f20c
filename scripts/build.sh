#!/usr/bin/env bash
# Configures (once) and builds everything into build/dist. BUILD_DIR overrides the build folder.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"
# Configuring again is quick and picks up folders that gained a CMakeLists.txt.
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# KEV_TARGETS="a b" builds only those targets (while another part of the tree is in progress).
if [ -n "${KEV_TARGETS:-}" ]; then
  # shellcheck disable=SC2086
  cmake --build "$BUILD" -j "$(nproc)" --target $KEV_TARGETS
else
  cmake --build "$BUILD" -j "$(nproc)"
fi

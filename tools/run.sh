#!/usr/bin/env bash
# Installs what is missing, builds the game (and zovuz-tool) and opens its start window.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" -j"$(nproc)" --target zovuz09999b zovuz-tool
exec "$top/build/zovuz09999b/zovuz09999b"

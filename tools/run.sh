#!/usr/bin/env bash
# Installs what is missing, builds everything and starts Zovuz.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" -j"$(nproc)"
exec "$top/build/tools/zovuz-tool/zovuz-tool" --help

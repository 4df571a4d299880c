#!/usr/bin/env bash
# Builds the program as a web page into build-web/web/ and serves that
# folder on http://127.0.0.1:8000/ (or, where that port is taken, the next
# free one, which it says) until Ctrl+C, to try it in a browser of this
# machine. The folder is all a web server needs: copy it anywhere.
#   bash scripts/web.sh               build it and serve it
#   bash scripts/web.sh --build-only  build it only
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $# == 0 || $* == --build-only ]] || { echo "uso: $0 [--build-only]" >&2; exit 2; }

scripts/install-deps.sh web
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-web --target web -j"$(nproc)"
[[ $* == --build-only ]] && exit 0

port=$(python3 -c '
import socket
for port in range(8000, 8100):
    try:
        socket.create_server(("127.0.0.1", port)).close()
        print(port)
        break
    except OSError:
        pass')
[[ -n $port ]] || { echo "Los puertos 8000 a 8099 están todos ocupados: no hay dónde servir la página." >&2; exit 1; }
((port == 8000)) || echo "El puerto 8000 está ocupado; se usa el $port."
echo "Calculador de fechas, en http://127.0.0.1:$port/ (Ctrl+C lo detiene)."
# What it says of each visit is for no one; what goes wrong, it says.
python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/web 2>&1 >/dev/null |
  grep --line-buffered -v '" [0-9][0-9][0-9] ' >&2

#!/usr/bin/env bash
# Puts axe-core's script at FILE, from the npm registry the first time and
# from this user's cache after that, so that a run fetches it once; where the
# registry cannot be reached, says so and exits 77, ctest's "could not run".
# One version, so that every run checks by the same rules.
#   axe_core.sh FILE
set -euo pipefail
file=$1 version=4.14.1
cache=${XDG_CACHE_HOME:-$HOME/.cache}/calculador-fechas/axe-core-$version
script=$cache/node_modules/axe-core/axe.min.js
mkdir -p "$cache"
# The page's tests and the delivery test may ask at once.
exec {lock}>"$cache.lock"
flock --timeout 600 "$lock" || { echo "axe_core.sh: $cache stayed locked for 600 s" >&2; exit 1; }
if [[ ! -s $script ]]; then
  if ! command -v npm >/dev/null; then
    echo "COULD NOT RUN: npm missing (scripts/install-deps.sh web)"
    exit 77
  fi
  # npm trusts the system's certificates, this machine's own among them.
  if ! timeout 300 npm install --prefix "$cache" --cafile /etc/ssl/certs/ca-certificates.crt --no-audit --no-fund \
    --silent "axe-core@$version" >"$cache.log" 2>&1; then
    tail -n 3 "$cache.log"
    echo "COULD NOT RUN: axe-core could not be had from the npm registry"
    exit 77
  fi
fi
cp "$script" "$file"
echo "axe-core $version, from $cache"

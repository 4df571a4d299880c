#!/usr/bin/env bash
# The WebAssembly build and the native build give the same answers, byte
# for byte, to the same requests; what speaks for the WebAssembly build is a
# command of its own words, given the same arguments after them.
#   same_answers.sh NATIVE ARGUMENTS… -- WASM_COMMAND…
set -euo pipefail
native=$1
shift
arguments=()
while [[ $1 != -- ]]; do
  arguments+=("$1")
  shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$native" "${arguments[@]}" >"$work/native"
"$@" "${arguments[@]}" >"$work/wasm"
if ! cmp -s "$work/native" "$work/wasm"; then
  echo "WebAssembly and native builds answer differently (${arguments[*]}):"
  diff "$work/native" "$work/wasm" | head -n 20
  exit 1
fi
echo "the same $(wc -l <"$work/native") lines of answers from both builds (${arguments[*]})"

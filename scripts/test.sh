#!/usr/bin/env bash
# Installs what is missing, then runs seven stages: an optimised build with
# every test of every tier (the package tests among them); a build with
# AddressSanitizer and UndefinedBehaviorSanitizer and its tests again (all
# but the package and release ones, which a sanitised build never makes);
# the Windows program under Wine; the web page, built with emscripten and
# tested under Node.js and in Chromium, Firefox and WebKit; the static checks, over the three
# builds' code; a minute of fuzzing for each harness; and the release tests
# of the optimised build, which ran beside all those. Warnings are fatal.
# The last lines say how many stages ran, and which could not run for want
# of a tool the distribution lacks, and why, and which tests could not.
set -euo pipefail
cd "$(dirname "$0")/.."

about() {
  cat <<'EOF'
Uso: bash scripts/test.sh   (como root, en Debian 12 o 13)

Compila el programa de todas sus maneras y pasa todas sus pruebas, en siete
etapas. Lo que hace falta:
- ser root: instala paquetes de Debian y crea sistemas Debian de prueba;
- red: los paquetes de Debian, y el registro de npm para axe-core;
- unos 60 paquetes la primera vez (unos 2 GB), anotados en
  paquetes-instalados.txt;
- disco: unos 15 GB libres; memoria: con 12 GB libres, los sistemas de
  prueba se crean en memoria, y si no, en disco;
- tiempo: unos 20 minutos en una máquina de 2 núcleos la primera vez, y
  menos las siguientes, que compilan solo lo que cambió.
Lo que deja, y cómo quitarlo: docs/desarrollo.md, «Lo que deja la prueba».
EOF
}
case ${1:-} in
  -h | --help) about; exit 0 ;;
  "") ;;
  *) about >&2; exit 2 ;;
esac
[[ $(id -u) == 0 ]] || { echo "$0: hace falta ser root (sudo delante, o su sin guion antes)." >&2; exit 2; }
about

scripts/install-deps.sh test
jobs=$(nproc)
# Every build here compiles through ccache, so that the next run, or the
# next CI run on the same machine, compiles again only what changed. It keeps
# them in CCACHE_DIR, by default ~/.cache/ccache.
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
ccache --zero-stats >/dev/null
# Every tier of tests, and warnings fatal.
every_test=(-DBUILD_TESTING=ON -DCALCULADOR_SYSTEM_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
# What CI leaves to another of its roots, where the two Debians cannot
# differ in what it proves (scripts/test-fresh-debian.sh): words among
# release, source (the static checks and the fuzzing), sanitizers, windows,
# and the browsers chromium and firefox, whose page tests are left out.
left_out() { [[ " ${CALCULADOR_LEAVE_OUT:-} " == *" $1 "* ]]; }
elsewhere() { echo "Se deja para otro sistema (CALCULADOR_LEAVE_OUT): $1."; }
passed=0
stages=0
not_run=()
tests_not_run=()

# Counts the tests a ctest log says passed, less those that could not run
# here: such a test says why in its own output, and exits 77.
count_passed() {
  local name
  passed=$((passed + $(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\)/\1/p' "$1")))
  for name in $(sed -n '/The following tests did not run:/,/^$/s/^\s*[0-9]* - \([^ ]*\) .*/\1/p' "$1"); do
    tests_not_run+=("$name, de $(dirname "$1") (su salida: ctest --test-dir $(dirname "$1") -R '^$name\$' -V)")
    passed=$((passed - 1))  # ctest counts it among those that passed
  done
}
# Runs one build's tests, all but those labelled release and the browsers
# left out, and counts them; ctest fails the script on any failure.
not_here=release
for browser in chromium firefox; do
  if left_out $browser; then
    not_here+="|$browser"
    elsewhere "la página en ${browser^}"
  fi
done
run_tests() {
  ctest --test-dir "$1" --output-on-failure -j"$jobs" -LE "^($not_here)\$" | tee "$1/ctest.log"
  count_passed "$1/ctest.log"
}

# Each stage says when it starts how long the one before took.
stage_started=$SECONDS
stage() {
  ((stages == 0)) || echo "== (etapa terminada en $((SECONDS - stage_started)) s)"
  stage_started=$SECONDS
  stages=$((stages + 1))
  echo "== $1"
}

stage "Compilación optimizada y sus pruebas"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release "${every_test[@]}" -DCALCULADOR_BENCHMARKS=ON >/dev/null
cmake --build build-test -j"$jobs"
# The release tests make Debian roots of their own and spend most of their
# minutes in dpkg: they run beside the stages that follow, and their log
# comes at the end.
release_tests=""
if ! left_out release; then
  setsid ctest --test-dir build-test --output-on-failure -j"$jobs" -L '^release$' >build-test/ctest-release.log 2>&1 &
  release_tests=$!
  trap 'kill -TERM -- -"$release_tests" 2>/dev/null || true' EXIT  # with the script, should it fail first
else
  elsewhere "la versión publicada"
fi
run_tests build-test

if left_out sanitizers; then
  elsewhere "la compilación con sanitizadores"
else
  stage "Compilación con AddressSanitizer y UndefinedBehaviorSanitizer, y sus pruebas"
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALCULADOR_SANITIZE=ON "${every_test[@]}" >/dev/null
  cmake --build build-sanitize -j"$jobs"
  run_tests build-sanitize
fi

if left_out windows; then
  elsewhere "el programa de Windows"
else
  stage "Programa de Windows, compilado con MinGW-w64 y probado bajo Wine"
  status=0
  scripts/test-windows.sh || status=$?
  case $status in
    0) count_passed build-windows/ctest.log ;;
    77) not_run+=("programa de Windows: esta distribución no tiene Wine") ;;
    *) exit "$status" ;;
  esac
fi

stage "Página web, compilada con emscripten y probada con Node.js y en los navegadores"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release "${every_test[@]}" >/dev/null
cmake --build build-web -j"$jobs"
engines=(webkit2gtk-driver webkitgtk-webdriver)  # WebKit's driver, by its name before and after Debian 13
left_out firefox || engines+=(firefox-esr)
left_out chromium || engines+=(chromium)
{ dpkg-query -W -f '${db:Status-Status} ${Package} ${Version}\n' "${engines[@]}" 2>/dev/null || true; } |
  sed -n 's/^installed //p'
run_tests build-web

if left_out source; then
  elsewhere "el análisis estático y el fuzzing"
else
  stage "Análisis estático"
  # The Windows code is read as its build compiles it: where its stage did
  # not run, the build is configured for that alone.
  [[ -e build-windows/compile_commands.json ]] || scripts/test-windows.sh --configure-only
  scripts/lint.sh build-test build-windows build-web

  stage "Fuzzing, un minuto por arnés"
  scripts/fuzz.sh 60
fi

if [[ -n $release_tests ]]; then
  stage "La versión publicada, hecha otra vez y entregada (empezó tras la compilación optimizada)"
  status=0
  wait "$release_tests" || status=$?
  cat build-test/ctest-release.log
  ((status == 0)) || exit "$status"
  count_passed build-test/ctest-release.log
fi

echo "== (etapa terminada en $((SECONDS - stage_started)) s)"
ccache --print-stats | awk -F '\t' '{ n[$1] = $2 }
  END { hits = n["direct_cache_hit"] + n["preprocessed_cache_hit"]
        printf "compilaciones: %d de %d salieron de la caché de ccache\n", hits, hits + n["cache_miss"] }'
echo "etapas: corrieron $((stages - ${#not_run[@]})) de $stages"
for reason in "${not_run[@]}"; do echo "etapa sin correr: $reason"; done
for test in "${tests_not_run[@]}"; do echo "prueba sin correr: $test"; done
# The last line, in the form CI reads.
echo "tests: $passed passed, 0 failed"

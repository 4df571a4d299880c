#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those missing, so
# that a second run costs a second. Names are Debian's unversioned ones, the
# same on Debian 12 and Debian 13; a package Debian renamed since is taken
# under whichever of its names the distribution has. Where it has no Wine,
# everything else is installed and the Windows tests say they could not run.
# What it installs is added to paquetes-instalados.txt, so that it can be
# removed again.
#   scripts/install-deps.sh run         building and running the program
#   scripts/install-deps.sh display     a virtual X server, where there is no display
#   scripts/install-deps.sh package     making the Debian package
#   scripts/install-deps.sh screenshot  photographing the window
#   scripts/install-deps.sh cross       cross-building the Windows program and its installer
#   scripts/install-deps.sh sign        Authenticode-signing them
#   scripts/install-deps.sh windows     all that, and testing them under Wine
#   scripts/install-deps.sh release     making a release
#   scripts/install-deps.sh page        checking its download page in a browser
#   scripts/install-deps.sh web         building the web page and serving it here
#   scripts/install-deps.sh bench       the benchmarks (the Windows one adds its own)
#   scripts/install-deps.sh test        everything every test needs
# Several words may be given at once.
set -euo pipefail

run=(cmake make g++ qt6-base-dev qt6-translations-l10n qt6-wayland fonts-dejavu-core)
display=(xvfb xauth)
package=(dpkg-dev file)
screenshot=("${display[@]}" xdotool imagemagick)
cross=(cmake make g++-mingw-w64-x86-64-posix wixl python3 python3-gi gir1.2-libmsi-1.0)
sign=(osslsigncode)
windows=("${cross[@]}" "${sign[@]}" googletest wine openssl xvfb xdotool imagemagick)
release=(mmdebstrap git gnupg apt-utils zip python3 "${sign[@]}")
page=(chromium chromium-driver python3-selenium npm ca-certificates
      firefox-esr python3-websocket webkit2gtk-driver xvfb)  # the other two engines
web=(cmake make g++ emscripten zopfli nodejs python3)
bench=("${run[@]}" "${display[@]}" "${web[@]}" libbenchmark-dev dbus at-spi2-core sway
       chromium chromium-driver python3-selenium)
test=(
  "${run[@]}" "${package[@]}" "${windows[@]}" "${release[@]}" "${web[@]}"
  "${page[@]}"                                               # the web page, used as people use it
  googletest libgtest-dev libbenchmark-dev                   # unit tests and benchmarks
  ccache                                                     # each build compiles only what changed
  xvfb xdotool x11-utils                                     # the real window, typed into
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi  # what a screen reader reads
  orca speech-dispatcher speech-dispatcher-espeak-ng         # and what it speaks
  sway wtype grim                                            # a Wayland desktop, typed into and photographed
  clang libclang-rt-dev llvm                                 # fuzzing; sanitiser reports named
  git clang-format clang-tidy cppcheck                       # static checks
  desktop-file-utils appstream lintian mmdebstrap man-db     # the package, and installing it on a new Debian
  unzip                                                      # the release as its users get it
)

(($#)) || set -- run
wanted=()
for group in "$@"; do
  case "$group" in
    run | display | package | screenshot | cross | sign | windows | release | page | web | bench | test) declare -n list=$group; wanted+=("${list[@]}") ;;
    *) echo "uso: $0 run|display|package|screenshot|cross|sign|windows|release|page|web|bench|test…" >&2; exit 2 ;;
  esac
done

# Packages with more than one name, the older first: wine64 holds Wine's
# 64-bit loader on Debian 12 and 13, and newer packaging puts it in wine;
# WebKit's driver is webkitgtk-webdriver after Debian 13.
declare -A names=([wine]="wine64 wine" [webkit2gtk-driver]="webkit2gtk-driver webkitgtk-webdriver")
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"; }
installed_as_any() {
  local name
  for name in ${names[$1]:-$1}; do installed "$name" && return 0; done
  return 1
}
offered() { [[ $(apt-cache policy "$1" 2>/dev/null) =~ Candidate:\ [^\(] ]]; }

missing=()
for name in "${wanted[@]}"; do
  if [[ $name == npm ]]; then
    command -v npm >/dev/null || missing+=(npm)  # a machine may have its own Node.js, which Debian's npm would fight
  else
    installed_as_any "$name" || missing+=("$name")  # a renamed one is resolved below
  fi
done
((${#missing[@]})) || exit 0
if [[ $(id -u) != 0 ]]; then
  echo "Faltan paquetes de Debian (${missing[*]}) y solo root puede instalarlos:" >&2
  echo "dé la orden con sudo delante, o entre antes como root con su (sin guion)." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
# A renamed package is installed under the first of its names the
# distribution offers.
for package in "${!names[@]}"; do
  [[ " ${missing[*]} " == *" $package "* ]] || continue
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | grep -vx "$package")
  offered_as=""
  for name in ${names[$package]}; do
    if offered "$name"; then offered_as=$name; break; fi
  done
  if [[ -n $offered_as ]]; then missing+=("$offered_as")
  elif [[ $package == wine ]]; then
    echo "Wine: esta distribución no tiene ni wine64 ni wine; las pruebas de Windows no podrán correr." >&2
  else missing+=("$package")  # for apt to say that it has none
  fi
done
if ((${#missing[@]})); then
  echo "Instalando lo que falta (${#missing[@]} paquetes): ${missing[*]}"
  apt-get install -y -q --no-install-recommends "${missing[@]}"
  printf '%s\n' "${missing[@]}" >>"$(dirname "$0")/../paquetes-instalados.txt"
fi

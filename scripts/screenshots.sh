#!/usr/bin/env bash
# Writes the README's screenshots, docs/ready.png and docs/fight.png, from a scripted run of
# the game on SDL's offscreen video driver (no display needed):
#   scripts/screenshots.sh [PYLON_BINARY]
# Without an argument it takes the first of build/release, build/dev and build/test that has
# a binary. The run is repeatable: same seed, same script, fixed frame time.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${1:-}"
if [ -z "$bin" ]; then
  for candidate in build/release/pylon build/dev/pylon build/test/pylon; do
    if [ -x "$root/$candidate" ]; then bin="$root/$candidate"; break; fi
  done
fi
if [ -z "$bin" ] || [ ! -x "$bin" ]; then
  echo "screenshots: no pylon binary; run 'make build' first or name one" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/docs"

# Script points are pixels of the 540 x 960 screen from its top-left corner; (175, 615) and
# (365, 615) are floor slots 1 and 3, where the first two heroes stand. The new-hero window's
# OK brings an interstitial, which is closed before the shots.
cat > "$work/script.txt" <<SCRIPT
at 1 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnSummonHero
at 1.5 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnSummonHero
at 2 press 175 615
at 2.1 move 270 615
at 2.2 move 365 615
at 2.3 release 365 615
at 3 click UIRoot/ModalCanvas/Win_NewFloorWindow/Root/BG/btnOK
at 3.5 ad complete
at 4 screenshot $root/docs/ready.png
at 4.5 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnFight
at 6.6 screenshot $root/docs/fight.png
at 7 quit
SCRIPT

export SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1
# A sanitizer build: Mesa's driver keeps a few allocations until the process ends.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
"$bin" --headless --seed 1 --seconds 30 --assets "$root/assets" --data-dir "$work/data" \
  --script "$work/script.txt" --screenshot "$work/first.png" --at-frame 0 --log-level warning

for shot in ready fight; do
  if [ ! -s "$root/docs/$shot.png" ]; then
    echo "screenshots: docs/$shot.png was not written" >&2
    exit 1
  fi
done
echo "screenshots: wrote docs/ready.png and docs/fight.png"

#!/usr/bin/env bash
# Writes the README's screenshots, docs/ready.png and docs/fight.png, and a short animation of
# a boss fight, docs/fight.gif (frames of a second run joined by ImageMagick's convert), from
# scripted runs of the game on SDL's offscreen video driver (no display needed):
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
# (365, 615) are floor slots 1 and 3, where the first two heroes stand. The merge brings the
# new-hero window, closed with its OK before the shots.
cat > "$work/script.txt" <<SCRIPT
at 1 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnSummonHero
at 1.5 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnSummonHero
at 2 press 175 615
at 2.1 move 270 615
at 2.2 move 365 615
at 2.3 release 365 615
at 3 click UIRoot/ModalCanvas/Win_NewFloorWindow/Root/BG/btnOK
at 4 screenshot $root/docs/ready.png
at 4.5 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnFight
at 6.6 screenshot $root/docs/fight.png
SCRIPT
echo "at 7 quit" >> "$work/script.txt"

# The animation: a boss fight of many heroes, a frame every 0.1 s from the charge to the boss's end. The
# debug actions raise the level to the first boss level (6), which shows the boss floor's ready
# screen, and summon heroes of random levels.
{
  for t in 0.5 0.6 0.7 0.8 0.9; do echo "at $t debug Up"; done
  echo "at 1.0 click UIRoot/ModalCanvas/Win_RateWindow/Root/BG/btnNo"
  for t in 1.2 1.3 1.4 1.5 1.6 1.7; do echo "at $t debug 满级随机-B"; done
  echo "at 4.5 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnFight"
  for i in $(seq 0 17); do
    printf 'at %s screenshot %s/frame-%02d.png\n' "$(awk -v i="$i" 'BEGIN { printf "%.1f", 5.0 + i * 0.1 }')" "$work" "$i"
  done
  echo "at 9 quit"
} > "$work/boss.txt"

export SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1
# A sanitizer build: Mesa's driver keeps a few allocations until the process ends.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
"$bin" --headless --seed 1 --seconds 30 --assets "$root/assets" --data-dir "$work/data" \
  --script "$work/script.txt" --screenshot "$work/first.png" --at-frame 0 --log-level warning

"$bin" --headless --seed 1 --seconds 30 --assets "$root/assets" --data-dir "$work/boss" \
  --script "$work/boss.txt" --screenshot "$work/first.png" --at-frame 0 --log-level warning

for shot in ready fight; do
  if [ ! -s "$root/docs/$shot.png" ]; then
    echo "screenshots: docs/$shot.png was not written" >&2
    exit 1
  fi
done
if ! command -v convert > /dev/null; then
  echo "screenshots: no ImageMagick convert (scripts/install-deps.sh installs it); docs/fight.gif not made" >&2
  exit 1
fi
convert -delay 12 -loop 0 "$work"/frame-*.png -resize 50% -colors 96 -layers Optimize "$root/docs/fight.gif"
echo "screenshots: wrote docs/ready.png, docs/fight.png and docs/fight.gif"

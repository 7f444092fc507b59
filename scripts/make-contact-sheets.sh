#!/usr/bin/env bash
# Contact sheets of the four decks and the Orakel 1915 pages, each at the
# single size (enlarged two times, pixel for pixel) and at the double size,
# so that the two can be compared at the same size on screen. Paints from
# the current tables without touching resources/.
#   bash scripts/make-contact-sheets.sh [build folder] [output folder]
set -euo pipefail
build=${1:-build}
out=${2:-$build/contact-sheets}
painter=$build/tools/picture-painter/picture-painter
cmake --build "$build" --target picture-painter
mkdir -p "$out"
sheet() {  # name range columns
  QT_QPA_PLATFORM=offscreen "$painter" --no-write --range "$2" --columns "$3" --scale 2 \
    --sheet-size 1 --contact-sheet "$out/$1-1x.png"
  QT_QPA_PLATFORM=offscreen "$painter" --no-write --range "$2" --columns "$3" --scale 1 \
    --sheet-size 2 --contact-sheet "$out/$1-2x.png"
}
sheet speelkaarten 1-52 13
sheet tarot 53-104 13
sheet sybilla 105-156 13
sheet grandlenormand 157-208 13
for t in 0 1 2 3; do
  sheet orakel-1915-table-$t $((209 + 52 * t))-$((260 + 52 * t)) 8
done
echo "contact sheets in $out"

#!/usr/bin/env bash
# Draws the program icon "RESSOURCE_ICONE": a page of grey text lines on which two
# repeated words stand out, one in the small-repetition yellow (underlined) and one in
# the intermediate-repetition blue, the way the program paints them. 32 x 32, 16 colours.
# The 64 and 128 pixel copies for the desktop's icon theme are the same pixels, each drawn as
# a square of 2 x 2 or 4 x 4. Run it after changing the picture; the build embeds the committed
# 32 pixel PNG and installs all three.
set -euo pipefail
cd "$(dirname "$0")"
convert -size 32x32 xc:none \
  -fill white -stroke 'rgb(90,90,90)' -draw 'rectangle 3,1 28,30' \
  -stroke none -fill 'rgb(150,150,150)' \
  -draw 'rectangle 6,5 25,6' \
  -draw 'rectangle 6,9 11,10' -draw 'rectangle 21,9 25,10' \
  -draw 'rectangle 6,13 25,14' \
  -draw 'rectangle 6,17 13,18' -draw 'rectangle 23,17 25,18' \
  -draw 'rectangle 6,21 25,22' \
  -draw 'rectangle 6,25 18,26' \
  -fill 'rgb(255,255,180)' -draw 'rectangle 12,7 20,12' \
  -fill 'rgb(200,120,0)' -draw 'rectangle 13,9 19,10' -draw 'rectangle 13,12 19,12' \
  -fill 'rgb(180,200,255)' -draw 'rectangle 14,15 22,20' \
  -fill 'rgb(40,60,170)' -draw 'rectangle 15,17 21,18' \
  -colors 16 PNG8:ressource_icone.png
for size in 64 128; do
  convert ressource_icone.png -filter point -resize "${size}x${size}" \
    -define png:exclude-chunks=date,time "PNG8:ressource_icone_${size}.png"
done

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every picture of Gloamrun from the sources in this folder.
# Needs: python3 (standard library only), rsvg-convert (librsvg2-bin),
# ImageMagick 6 (convert, identify) and pngquant.  Installs nothing.  Run from anywhere:
#     sh resources/art/render.sh
# Outputs (committed, so the build needs no drawing tools):
#     resources/pictures/title.jpg, shop.jpg
#     resources/glyphs/gem-green.bmp, gem-red.bmp, gem-yellow.bmp, chest-yellow.bmp
#     resources/glyphs/*.png (the web page's glyphs: the normal image, key colour transparent)
#     resources/icons/gloamrun-16/24/32/48/64.png, gloamrun.ico
#     resources/icons/gloamrun-192/512.png (the web page's app icons)
set -eu

ART=$(cd "$(dirname "$0")" && pwd)
RES=$(cd "$ART/.." && pwd)

missing=0
for tool in python3 rsvg-convert convert identify pngquant; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        case $tool in
            rsvg-convert) pkg="librsvg2-bin" ;;
            convert | identify) pkg="imagemagick" ;;
            pngquant) pkg="pngquant" ;;
            *) pkg="python3" ;;
        esac
        echo "render.sh: missing tool '$tool' (Debian package: $pkg)" >&2
        missing=1
    fi
done
[ "$missing" -eq 0 ] || exit 1

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT INT TERM

mkdir -p "$RES/pictures" "$RES/glyphs" "$RES/icons"

# PNG writes without time chunks, so re-rendering gives the same bytes.
PNGOPT="-strip -define png:exclude-chunks=date,time"

# ------------------------------------------------------------ pictures
echo "title.jpg"
python3 "$ART/gen_title.py" "$TMP/title.svg"
rsvg-convert "$TMP/title.svg" -o "$TMP/title.png"
convert "$TMP/title.png" -strip -colorspace sRGB -interlace none \
    -sampling-factor 4:2:0 -quality 86 "$RES/pictures/title.jpg"

echo "shop.jpg"
python3 "$ART/gen_shop.py" "$TMP/shop.svg"
rsvg-convert "$TMP/shop.svg" -o "$TMP/shop.png"
convert "$TMP/shop.png" -strip -colorspace sRGB -interlace Plane \
    -sampling-factor 4:2:0 -quality 86 "$RES/pictures/shop.jpg"

# ------------------------------------------------------------ button glyphs
for g in gem-green gem-red gem-yellow chest-yellow; do
    echo "$g.bmp"
    python3 "$ART/gen_glyph.py" "$ART/glyphs/$g.txt" "$TMP/$g.ppm"
    convert "$TMP/$g.ppm" +dither -type Palette -colors 16 -compress none \
        "BMP3:$RES/glyphs/$g.bmp"
    # The web page's glyph, from the BMP as the desktop reads it: the left (normal) half,
    # with the colour of the strip's bottom-left pixel transparent.
    key=$(convert "$RES/glyphs/$g.bmp" -format '%[pixel:p{0,15}]' info:)
    # shellcheck disable=SC2086
    convert "$RES/glyphs/$g.bmp" -crop 16x16+0+0 +repage -alpha set -transparent "$key" \
        $PNGOPT "PNG32:$RES/glyphs/$g.png"
done

# ------------------------------------------------------------ application icon
echo "icons"
rsvg-convert -w 16 -h 16 "$ART/icons/icon-16.svg" -o "$TMP/16.png"
rsvg-convert -w 24 -h 24 "$ART/icons/icon-24.svg" -o "$TMP/24.png"
for s in 32 48 64; do
    rsvg-convert -w $s -h $s "$RES/icons/gloamrun.svg" -o "$TMP/$s.png"
done
for s in 16 24 32 48 64; do
    # shellcheck disable=SC2086
    convert "$TMP/$s.png" $PNGOPT "PNG32:$RES/icons/gloamrun-$s.png"
done
# The web page's app icons (manifest, home screen), from the scalable source, in a palette
# of 256 colours with their alpha kept, which makes them a third of their size: a browser may
# fetch one on the page's first visit.
for s in 192 512; do
    rsvg-convert -w $s -h $s "$RES/icons/gloamrun.svg" -o "$TMP/$s.png"
    pngquant --strip --speed 1 --quality 80-100 --force --output "$RES/icons/gloamrun-$s.png" "$TMP/$s.png"
done
# ICO entries: 32-bit BMP-style images with alpha
convert "$RES/icons/gloamrun-16.png" "$RES/icons/gloamrun-24.png" \
    "$RES/icons/gloamrun-32.png" "$RES/icons/gloamrun-48.png" \
    "$RES/icons/gloamrun-64.png" -strip "$RES/icons/gloamrun.ico"

echo "done"

#!/usr/bin/env bash
# Whole-process comparison of "glimmerset render" with ImageMagick's
# "convert label:" and pango-view, drawing the same text at the same size
# into the same format. The two peers are yardsticks, not dependencies: the
# script says so and stops when either is missing.
#
#   bench/compare_peers.sh [build-folder] [runs]
#
# Each row runs the three programs in turn, RUNS times, and prints the mean
# milliseconds of each and the ratios peer / glimmerset (above 1: glimmerset
# is faster). pango-view writes only PNG, so in the GIF and JPEG rows it
# writes PNG: its figure there is what it takes without the other format.
# In the same turns runs bare_toolkit, which only starts the toolkit and
# ends (toolkit_ms): the floor under any figure of the program.
set -euo pipefail
build=${1:-build}
runs=${2:-10}
glimmerset=$(realpath "$build/glimmerset")
toolkit=$(realpath "$build/bench/bare_toolkit")

# The packaged ImageMagick, not a wrapper earlier in PATH.
convert=$(command -v magick || command -v convert-im6.q16 || command -v convert || true)
pango=$(command -v pango-view || true)
if [ -z "$convert" ] || [ -z "$pango" ]; then
  echo "compare_peers: needs ImageMagick (convert) and pango-view (pango1.0-tools); not run." >&2
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
font="DejaVu Sans"

# A parameter file for the text at the size, made by the program itself from
# a template, so its width and height are what this machine draws.
make_parameter_file() {  # name points text
  printf 'Text parameters \r\n\tTitle\t\tx\r\n\tAlignment\t\tTo the left\r\n\tWidth\t\t1\r\n\tHeight\t\t1\r\n\tFont\tName\t%s\r\n\t\tSize\t%s\r\n\t\tCharset\tDEFAULT_CHARSET\r\n\t\tBold\t\x93NO\x94\r\n\t\tItalic\t\x93NO\x94\r\n\t\tUnderline\t\x93NO\x94\r\n\t\tStrikeout\t\x93NO\x94\r\n\tColor\t\tBlack\r\n\t\tRGB format\tRed: 0x00, Green: 0x00, Blue: 0x00\r\n\t\tDecimal\t0\r\nShadow parameters \r\n\tSize\t\t0\r\nBackground color\tWhite\r\n\t\tRGB format\tRed: 0xFF, Green: 0xFF, Blue: 0xFF\r\n\t\tDecimal\t16777215\r\n' \
    "$font" "$2" > template.glm
  "$glimmerset" render -q -t "$3" -o "$1.png" template.glm
}

now_ns() { date +%s%N; }

line40="The quick brown fox jumps over a lazy do"
ten=$(for i in 1 2 3 4 5 6 7 8 9 10; do echo "$line40"; done)
make_parameter_file one 22 "Hello, world"
make_parameter_file ten 48 "$ten"
make_parameter_file two 255 $'Two lines of twenty.\nAt two hundred fifty'

declare -A texts=([one]="Hello, world" [ten]="$ten" [two]=$'Two lines of twenty.\nAt two hundred fifty')
declare -A points=([one]=22 [ten]=48 [two]=255)

printf '%-22s %-5s %12s %12s %12s %10s %10s %11s\n' row format glimmerset_ms convert_ms pango_ms convert/g pango/g toolkit_ms
for row in one ten two; do
  for format in png gif jpg; do
    g=0; c=0; p=0; q=0; cfail=0
    for ((i = 0; i < runs; i++)); do
      t0=$(now_ns); "$glimmerset" render -q -f "$format" -o "g.$format" "$row-PNG.glm"; t1=$(now_ns)
      # ImageMagick takes line breaks as "\n" (a real one makes it measure the text wrongly).
      "$convert" -font DejaVu-Sans -density 96 -pointsize "${points[$row]}" label:"${texts[$row]//$'\n'/\\n}" "c.$format" 2>/dev/null || cfail=1; t2=$(now_ns)
      "$pango" -q --font="$font ${points[$row]}" --dpi=96 --margin=0 -o p.png --text="${texts[$row]}"; t3=$(now_ns)
      "$toolkit" 2>/dev/null; t4=$(now_ns)
      g=$((g + t1 - t0)); c=$((c + t2 - t1)); p=$((p + t3 - t2)); q=$((q + t4 - t3))
    done
    case $row in one) name="1 line at 22";; ten) name="10 x 40 chars at 48";; two) name="2 lines at 255";; esac
    # A peer that refuses the row (ImageMagick's size limits) is shown as n/a.
    awk -v n="$name" -v f="$format" -v g="$g" -v c="$c" -v p="$p" -v q="$q" -v r="$runs" -v cf="$cfail" 'BEGIN {
      if (cf) printf "%-22s %-5s %12.1f %12s %12.1f %10s %10.2f %11.1f\n", n, f, g/r/1e6, "n/a", p/r/1e6, "n/a", p/g, q/r/1e6
      else printf "%-22s %-5s %12.1f %12.1f %12.1f %10.2f %10.2f %11.1f\n", n, f, g/r/1e6, c/r/1e6, p/r/1e6, c/g, p/g, q/r/1e6 }'
  done
done

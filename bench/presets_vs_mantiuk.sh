#!/bin/bash
# Figures of the installed post-processing presets beside pfstmo_mantiuk06 (gamma 2.2) on the same
# radiance maps: for each input one table (bench/preset_figures.py: median, 1st-99th percentile
# spread, RMS contrast, local detail, flat-area noise, colour blotches, and per preset the goals it
# misses) with the input as the presets receive it, and one row of a contact sheet of the peer,
# the input and every preset.
#
#   bench/presets_vs_mantiuk.sh [BUILD_DIR]      (default: $BUILD_DIR, else ./build/release)
#
# With BRACKETS=1 each input also gives a hand-held-free JPEG bracket (EV -2, 0, +2, noise 3, made by
# ../shared/tools/make_bracket.py), merged by bench_SeriesMerge as the program merges a bracket: the
# presets then finish the merged picture and the peer reads that same picture (its JPEG blocks and
# noise are what a preset must not lift into colour blotches).
#
# Environment: SIZE (default: each at its own size) a size WxH every input is scaled to; INPUTS (default: the
# radiance maps of resources/examples/sources) a list of .hdr or .exr files; PRESETS (default: the
# build's settings folder) the folder of pp_v2_*.ini files; SHEET (default ./presets_sheet.png) names
# the contact sheets, one per picture: SHEET's name with _PICTURE before .png (ImageMagick's montage,
# the peer, the input and every preset, eight to a row); OPTIMIZERS=1 finishes every preset with the five
# automatic optimisers on, as the program's full-size result starts (OPTIMIZERS=LIST only those of a
# comma-separated LIST of denoise, gamma, contrast, colour and sharpen; the input row stays without);
# KEEP=1 keeps the temporary folder. Needs
# pfstools, pfstmo, ImageMagick and python3-opencv (bash scripts/install-deps.sh bench); BRACKETS=1
# also python3-numpy and ../shared.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build/release}}"
tool="$build/bench/bench_PresetHdr"
resize="$build/bench/bench_ToneMapHdr"
presets="${PRESETS:-$build/share/brelvio/settings}"
merge="$build/bench/bench_SeriesMerge"
bracket_tool="$repo/../shared/tools/make_bracket.py"
size="${SIZE:-}"
optimizers=()
case "${OPTIMIZERS:-}" in
    "" | 0) ;;
    1) optimizers=(--optimizers) ;;
    *) optimizers=("--optimizers=$OPTIMIZERS") ;;
esac
sheet="${SHEET:-$PWD/presets_sheet.png}"
read -r -a inputs <<<"${INPUTS:-$repo/resources/examples/sources/mpi_atrium_3.hdr $repo/resources/examples/sources/Desk.exr $repo/resources/examples/sources/MtTamWest.exr}"

needed=("$tool" "$resize")
if [[ "${BRACKETS:-0}" == 1 ]]; then
    needed+=("$merge")
    [[ -f "$bracket_tool" ]] || { echo "BRACKETS=1 needs $bracket_tool (../shared)" >&2; exit 1; }
fi
for program in "${needed[@]}"; do
    [[ -x "$program" ]] || { echo "no $program: build it first" >&2; exit 1; }
done
for program in pfsin pfstmo_mantiuk06 pfsgamma pfsout montage identify; do
    command -v "$program" >/dev/null || { echo "$program missing: bash scripts/install-deps.sh bench" >&2; exit 1; }
done

work="$(mktemp -d /tmp/presets_vs_mantiuk.XXXXXX)"
if [[ "${KEEP:-0}" != 1 ]]; then trap 'rm -rf "$work"' EXIT; fi

# A preset without operators: the picture as the presets receive it.
printf '[General]\nDisplayName=input\n' >"$work/input.ini"

# One table and sheet row: the input, every preset and the peer on the picture $1 (named $2).
figures() {
    local picture="$1" name="$2" label
    pfsin "$picture" 2>/dev/null | pfstmo_mantiuk06 2>/dev/null | pfsgamma -g 2.2 | pfsout "$work/$name.peer.png"
    "$tool" -o "$work/$name.input.tif" "$work/input.ini" "$picture" >/dev/null 2>&1
    local pictures=("peer=$work/$name.peer.png" "input=$work/$name.input.tif")
    for preset in "$presets"/pp_v2_*.ini; do
        p="$(basename "${preset%.ini}")"
        "$tool" ${optimizers[@]+"${optimizers[@]}"} -o "$work/$name.$p.tif" "$preset" "$picture" >/dev/null 2>&1
        # A preset is named by its file without the prefix, nor the order digits some files carry
        # to load first (pp_v2_0_natuerlich.ini is "natuerlich").
        label="${p#pp_v2_}"
        [[ $label =~ ^[0-9]+_(.+)$ ]] && label="${BASH_REMATCH[1]}"
        pictures+=("$label=$work/$name.$p.tif=$preset")
    done
    /usr/bin/python3 "$here/preset_figures.py" "$picture" "${pictures[@]}" | tee -a "$work/figures.txt"
    # The contact sheet of this picture: 8-bit thumbnails labelled with the picture and the preset,
    # eight to a row.
    local item rest items=()
    for item in "${pictures[@]}"; do
        rest="${item#*=}"
        items+=(-label "$name: ${item%%=*}" "${rest%%=*}")
    done
    local out="${sheet%.png}_$name.png"
    montage -depth 8 -font DejaVu-Sans -background '#282828' -fill white -pointsize 13 -geometry 360x250+3+3 \
        -tile 8x "${items[@]}" "$out"
    sheets+=("$out")
}

sheets=()
for input in "${inputs[@]}"; do
    name="$(basename "${input%.*}")"
    # Both sides read the same radiance map, as a Radiance file (scaled to SIZE if given).
    "$resize" -k none ${size:+--resize "$size"} -o "$work/$name.hdr" "$input" >/dev/null
    picture_size="$(identify -format '%wx%h' "$work/$name.hdr")"
    echo "== $name ($picture_size)"
    figures "$work/$name.hdr" "$name"
    if [[ "${BRACKETS:-0}" == 1 ]]; then
        echo "== $name: merged JPEG bracket ($picture_size)"
        mkdir -p "$work/$name.bracket"
        /usr/bin/python3 "$bracket_tool" "$input" "$work/$name.bracket" "${picture_size%x*}" "${picture_size#*x}" -2 0 2 \
            --jpeg --noise 3 >/dev/null
        "$merge" -q -o "$work/$name.merged.tif" "$work/$name.bracket"/exp_*.jpg >/dev/null 2>&1
        figures "$work/$name.merged.tif" "$name.merged"
    fi
done
# Per preset: on how many pictures it meets every goal.
echo "== goals met, by preset"
awk '/goals met|FAIL/ { n[$1]++; if ($NF == "met") m[$1]++ }
     END { for (p in n) printf "%-24s %d of %d\n", p, m[p], n[p] }' "$work/figures.txt" | sort
printf 'contact sheet: %s\n' "${sheets[@]}"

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
# radiance maps of resources/examples/sources and the hard scenes of ../shared/data/scenes when that folder
# is there) a list of .hdr or .exr files; HALO (default: Tree) the names of the pictures, without folder
# and extension, on which every preset must keep its halo measure at most the peer's; PRESETS (default: the
# build's settings folder) the folder of pp_v2_*.ini files; SHEET (default ./presets_sheet.png) names
# the contact sheets, one per picture: SHEET's name with _PICTURE before .png (ImageMagick's montage,
# the peer, the input and every preset, eight to a row); OPTIMIZERS=1 finishes every preset with the five
# automatic optimisers on, as the program's full-size result starts (OPTIMIZERS=LIST only those of a
# comma-separated LIST of denoise, gamma, contrast, colour and sharpen; the input row stays without);
# OPTIMIZERS=both runs every picture twice, with them off and on ("+opt" after the picture's name);
# JOBS (default 4) presets finished at once; KEEP=1 keeps the temporary folder. Needs
# pfstools, pfstmo, ImageMagick and python3-opencv (bash scripts/install-deps.sh bench); BRACKETS=1
# also python3-numpy and ../shared.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build/release}}"
tool="$build/bench/bench_PresetHdr"
resize="$build/bench/bench_ToneMapHdr"
presets="${PRESETS:-$build/share/brelvio/settings}"
[[ -n "${PRESETS:-}" || -d "$presets" ]] || presets="$repo/resources/data/settings"
merge="$build/bench/bench_SeriesMerge"
bracket_tool="$repo/../shared/tools/make_bracket.py"
size="${SIZE:-}"
# The optimiser passes: one entry per pass over the pictures ("off", "on" or a list).
case "${OPTIMIZERS:-}" in
    "" | 0) passes=(off) ;;
    both) passes=(off on) ;;
    1) passes=(on) ;;
    *) passes=("$OPTIMIZERS") ;;
esac
jobs="${JOBS:-4}"
read -r -a halo_pictures <<<"${HALO:-Tree}"
sheet="${SHEET:-$PWD/presets_sheet.png}"
default_inputs="$repo/resources/examples/sources/mpi_atrium_3.hdr $repo/resources/examples/sources/Desk.exr $repo/resources/examples/sources/MtTamWest.exr"
scenes="$repo/../shared/data/scenes"
[[ -d "$scenes" ]] && default_inputs+=" $scenes/CandleGlass.exr $scenes/StillLife.exr $scenes/GoldenGate.exr $scenes/Tree.exr"
read -r -a inputs <<<"${INPUTS:-$default_inputs}"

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

# One table and sheet row: the input, every preset and the peer on the picture $1 (named $2), with the
# optimisers of pass $3 (off, on or a list); $4 is "--halo" where the halo goal holds.
figures() {
    local picture="$1" name="$2" pass="$3" halo="${4:-}" label running=0
    local optimizers=()
    case "$pass" in
        off) ;;
        on) optimizers=(--optimizers) ;;
        *) optimizers=("--optimizers=$pass") ;;
    esac
    [[ -f "$work/$name.peer.png" ]] ||
        pfsin "$picture" 2>/dev/null | pfstmo_mantiuk06 2>/dev/null | pfsgamma -g 2.2 | pfsout "$work/$name.peer.png"
    [[ -f "$work/$name.input.tif" ]] || "$tool" -o "$work/$name.input.tif" "$work/input.ini" "$picture" >/dev/null 2>&1
    local pictures=("peer=$work/$name.peer.png" "input=$work/$name.input.tif")
    [[ "$pass" == off ]] || name+="+opt"
    for preset in "$presets"/pp_v2_*.ini; do
        p="$(basename "${preset%.ini}")"
        "$tool" ${optimizers[@]+"${optimizers[@]}"} -o "$work/$name.$p.tif" "$preset" "$picture" >/dev/null 2>&1 &
        if (( ++running >= jobs )); then wait -n; running=$((running - 1)); fi
        # A preset is named by its file without the prefix, nor the order digits some files carry
        # to load first (pp_v2_0_natuerlich.ini is "natuerlich").
        label="${p#pp_v2_}"
        [[ $label =~ ^[0-9]+_(.+)$ ]] && label="${BASH_REMATCH[1]}"
        pictures+=("$label=$work/$name.$p.tif=$preset")
    done
    wait
    echo "-- $name" | tee -a "$work/figures.txt"
    /usr/bin/python3 "$here/preset_figures.py" $halo "$picture" "${pictures[@]}" | tee -a "$work/figures.txt"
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
    halo=""
    for h in ${halo_pictures[@]+"${halo_pictures[@]}"}; do [[ "$h" == "$name" ]] && halo=--halo; done
    echo "== $name ($picture_size)"
    for pass in "${passes[@]}"; do figures "$work/$name.hdr" "$name" "$pass" "$halo"; done
    if [[ "${BRACKETS:-0}" == 1 ]]; then
        echo "== $name: merged JPEG bracket ($picture_size)"
        mkdir -p "$work/$name.bracket"
        /usr/bin/python3 "$bracket_tool" "$input" "$work/$name.bracket" "${picture_size%x*}" "${picture_size#*x}" -2 0 2 \
            --jpeg --noise 3 >/dev/null
        "$merge" -q -o "$work/$name.merged.tif" "$work/$name.bracket"/exp_*.jpg >/dev/null 2>&1
        for pass in "${passes[@]}"; do figures "$work/$name.merged.tif" "$name.merged" "$pass" "$halo"; done
    fi
done
# Per preset: on how many pictures it meets every goal.
# Per preset and optimiser pass: on how many pictures it meets every goal; per pass the pairs of presets
# nearer than 0.04 on any picture.
echo "== goals met, by preset (optimisers off / on)"
awk 'BEGIN { order[1] = "off"; order[2] = "on" }
     /^-- / { pass = ($2 ~ /[+]opt$/) ? "on" : "off"; passes[pass] = 1 }
     /goals met|FAIL/ { n[$1, pass]++; names[$1] = 1; if ($NF == "met") m[$1, pass]++ }
     /^pairs nearer than 0.04/ { pairs[pass] += $NF }
     END {
         for (p in names) {
             line = sprintf("%-24s", p)
             for (i = 1; i <= 2; i++) {
                 q = order[i]
                 if (q in passes) line = line sprintf("  %s %2d of %d", q, m[p, q], n[p, q])
             }
             print line
         }
         for (i = 1; i <= 2; i++) {
             q = order[i]
             if (q in passes) printf "~ pairs nearer than 0.04 (optimisers %s): %d\n", q, pairs[q]
         }
     }' "$work/figures.txt" | sort
printf 'contact sheet: %s\n' "${sheets[@]}"

#!/bin/sh
# Solves every cave shipped with the four programs with zovuz-tool solve and prints a Markdown table: the time
# the search took, the length of the game it found against the shipped recording's, and the points of both at
# the win (as replay shows them). A cave not won in the time is named so.
#
# usage: bench/solve_shipped.sh ZOVUZ-TOOL [SECONDS [THREADS]]   (run it niced: it takes long)
set -u
tool=${1:?usage: solve_shipped.sh ZOVUZ-TOOL [SECONDS [THREADS]]}
seconds=${2:-60}
threads=${3:-1}
data=$(cd "$(dirname "$0")/../data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/^$1: //p"; }

# solveOne EDITION FILE CAVE SHIPPED_RECORDING
solveOne() {
    edition=$1 file=$2 cave=$3 shipped=$4
    name=$(basename "$file")
    out="$work/found.tpr"
    rm -f "$out"
    summary=$("$tool" solve "$file" --edition "$edition" --cave "$cave" --seconds "$seconds" --threads "$threads" \
        --record "$out" 2>/dev/null)
    status=$?
    shippedReplay=$("$tool" replay "$shipped" --edition "$edition")
    shippedTicks=$(echo "$shippedReplay" | field ticks)
    shippedPoints=$(echo "$shippedReplay" | field points)
    if [ $status -eq 0 ]; then
        found=$("$tool" replay "$out" --edition "$edition")
        won=$(echo "$found" | field won)
        secs=$(echo "$summary" | sed -n 's/.* points, \([0-9.]*\) s.*/\1/p')
        echo "| $edition | $name | $cave | $secs | $(echo "$found" | field ticks) | $shippedTicks |" \
             "$(echo "$found" | field points) | $shippedPoints | $won |"
    else
        echo "| $edition | $name | $cave | not solved in $seconds s (exit $status) | | $shippedTicks | | $shippedPoints | |"
    fi
}

echo "| Edition | File | Cave | Solved in (s) | Ticks found | Ticks shipped | Points found | Points shipped | Replays to a win |"
echo "|---|---|---|---|---|---|---|---|---|"
for file in "$data"/komnaty/*.tp; do
    base=$(basename "$file" .tp)
    for shipped in "$data"/solutions/"$base"_*.tpr; do
        n=$(basename "$shipped" .tpr | sed 's/.*_//')
        solveOne 0.9999 "$file" "$(expr "$n" + 0)" "$shipped"
    done
done
for folder in "$data"/editions/*/; do
    edition=$(basename "$folder")
    for shipped in "$folder"solutions/*.tpr; do
        base=$(basename "$shipped" .tpr)
        n=${base##*_}
        game=
        for candidate in "$folder"Komnaty/"${base%_*}".tp "$folder"Komnaty/"${base%_*}".tap; do
            [ -e "$candidate" ] && game=$candidate
        done
        solveOne "$edition" "$game" "$(expr "$n" + 0)" "$shipped"
    done
done

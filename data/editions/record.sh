#!/bin/sh
# Plays every cave of the older editions with its key script, under the edition's own rules, and saves the
# winning recording beside the script. EDITION/solutions/NAME.keys belongs to the game or collection
# EDITION/Komnaty/NAME.tp (or .tap) and holds one line per cave, "NN SEED KEYS" (zovuz-tool play's keys, one
# character per tick). The recordings come out as EDITION/solutions/NAME_NN.tpr; the tests replay them with
# "zovuz-tool replay --edition EDITION" to check that every cave stays winnable.
#
# usage: data/editions/record.sh ZOVUZ-TOOL
set -eu
tool=${1:?usage: record.sh ZOVUZ-TOOL}
here=$(cd "$(dirname "$0")" && pwd)
for folder in "$here"/*/; do
    edition=$(basename "$folder")
    for keys in "$folder"solutions/*.keys; do
        [ -e "$keys" ] || continue
        name=$(basename "$keys" .keys)
        game=
        for candidate in "$folder"Komnaty/"$name".tp "$folder"Komnaty/"$name".tap; do
            [ -e "$candidate" ] && game=$candidate
        done
        if [ -z "$game" ]; then
            echo "record.sh: no game or collection for $keys" >&2
            exit 1
        fi
        while read -r number seed script; do
            [ -n "$number" ] || continue
            out="${folder}solutions/${name}_$number.tpr"
            if ! "$tool" play "$game" --edition "$edition" --cave "$(expr "$number" + 0)" --keys "$script" \
                --seed "$seed" --record "$out"; then
                echo "record.sh: $edition $name cave $number is not won by its keys" >&2
                exit 1
            fi
        done < "$keys"
    done
done

#!/bin/sh
# Plays every shipped cave with its key script and saves the winning recording beside it.
# Each komnaty/NAME.tp has solutions/NAME.keys: one line per cave, "NN SEED KEYS" (zovuz-tool play's
# keys, one character per tick). The recordings come out as solutions/NAME_NN.tpr; the game replays
# them with "Přehrát záznam" and the tests replay them to check that every cave stays winnable.
#
# usage: data/solutions/record.sh ZOVUZ-TOOL [NAME]   (NAME: only that collection, e.g. 02_cesta_do_hlubin)
set -eu
tool=${1:?usage: record.sh ZOVUZ-TOOL}
here=$(cd "$(dirname "$0")" && pwd)
for keys in "$here"/${2:-*}.keys; do
    name=$(basename "$keys" .keys)
    collection="$here/../komnaty/$name.tp"
    while read -r number seed script; do
        [ -n "$number" ] || continue
        out="$here/${name}_$number.tpr"
        if ! "$tool" play "$collection" --cave "$(expr "$number" + 0)" --keys "$script" --seed "$seed" --record "$out"; then
            echo "record.sh: $name cave $number is not won by its keys" >&2
            exit 1
        fi
    done < "$keys"
done

#!/usr/bin/env bash
# Renders a folder of captions on several machines at once with GNU parallel:
# each job one shard of the batch, every machine drawing from the same font
# folder, so every machine draws the same bytes. Afterwards the manifests
# show that every caption was made, once.
#
#   render-with-gnu-parallel.sh CAPTIONS FONTS [SSHLOGIN...]
#
# CAPTIONS  the folder of parameter files (*.glm); the pictures go beside them
#           and the manifests into CAPTIONS/manifests
# FONTS     the font folder (--fonts-only)
# SSHLOGIN  the machines, as GNU parallel's --sshlogin takes them: "8/render1"
#           runs up to 8 jobs at once on render1 over ssh, ":" is this
#           machine. Without any, this machine alone.
#
# Over ssh, both folders must have the same path on every machine (a shared
# file system) and glimmerset must be installed on each. GLIMMERSET names the
# program (default: glimmerset); SHARDS the number of shards (default: 4 per
# machine), JOBS the pictures each job draws at a time (default: 2).
set -euo pipefail

if (($# < 2)); then
    echo "usage: $0 CAPTIONS FONTS [SSHLOGIN...]" >&2
    exit 2
fi
captions=$(realpath "$1")
fonts=$(realpath "$2")
shift 2
logins=("$@")
((${#logins[@]})) || logins=(:)
glimmerset=${GLIMMERSET:-glimmerset}
shards=${SHARDS:-$((4 * ${#logins[@]}))}
manifests=$captions/manifests

inputs=("$captions"/*.glm)
mkdir -p "$manifests"
rm -f "$manifests"/shard-*.jsonl

sshlogins=()
for login in "${logins[@]}"; do
    sshlogins+=(--sshlogin "$login")
done

# {} is the shard's number. Every job is given the whole list; each renders
# only its own part of it, and the parts together are the whole.
parallel --will-cite "${sshlogins[@]}" --workdir "$captions" \
    "$glimmerset" render -q -j "${JOBS:-2}" --fonts-only "$fonts" --shard "{}/$shards" \
    --manifest "$manifests/shard-{}.jsonl" "${inputs[@]}" ::: $(seq 0 $((shards - 1))) || true

# One line per input in the manifests, each "made".
lines=$(cat "$manifests"/shard-*.jsonl | wc -l)
made=$(cat "$manifests"/shard-*.jsonl | grep -c '"status":"made"' || true)
echo "$made of ${#inputs[@]} captions made"
if ((lines != ${#inputs[@]} || made != ${#inputs[@]})); then
    grep -h -v '"status":"made"' "$manifests"/shard-*.jsonl >&2 || true
    exit 1
fi

#!/usr/bin/env bash
# A Slurm job array that renders a folder of captions: each task of the array
# renders one shard of the batch, all drawing from the same font folder, so
# every node draws the same bytes.
#
#   sbatch render-slurm-array.sh CAPTIONS FONTS
#
# Submit it from a folder on the shared file system: the logs and the
# manifests (manifests/shard-K.jsonl) go there. The array starts at 0, so the
# task's number is its shard; change --array to change the number of shards.
# Afterwards `cat manifests/*.jsonl | grep -vc '"status":"made"'` counts what
# was not made.
#SBATCH --job-name=glimmerset-captions
#SBATCH --array=0-7
#SBATCH --cpus-per-task=4
#SBATCH --output=glimmerset-%A_%a.log
set -euo pipefail

captions=$1
fonts=$2
mkdir -p manifests
exec "${GLIMMERSET:-glimmerset}" render -q -j "${SLURM_CPUS_PER_TASK:-1}" --fonts-only "$fonts" \
    --shard "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" \
    --manifest "manifests/shard-$SLURM_ARRAY_TASK_ID.jsonl" "$captions"/*.glm

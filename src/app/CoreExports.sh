#!/bin/sh
# The core's version script: of the core's symbols, it exports the entry
# point and those the modules take from it, nothing more. Every other
# symbol is bound when the core is linked, so loading the core looks up only
# what it takes from the toolkit and the system.
# Usage: CoreExports.sh NM CORE_ARCHIVE ENTRY OUTPUT MODULE_ARCHIVE...
set -eu
nm=$1 core=$2 entry=$3 output=$4
shift 4
taken=$(mktemp) defined=$(mktemp)
trap 'rm -f "$taken" "$defined"' EXIT
for module in "$@"; do
  "$nm" -P --undefined-only "$module"
done | awk 'NF >= 2 && $1 !~ /:$/ { print $1 }' | sort -u > "$taken"
"$nm" -P --defined-only --extern-only "$core" | awk 'NF >= 2 && $1 !~ /:$/ { print $1 }' | sort -u > "$defined"
{
  echo "/* Written by CoreExports.sh: the core's entry and what the modules take from the core. */"
  echo "{"
  echo "  global:"
  echo "    $entry;"
  comm -12 "$taken" "$defined" | sed 's/^/    /; s/$/;/'
  echo "  local: *;"
  echo "};"
} > "$output"

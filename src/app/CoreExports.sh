#!/bin/sh
# The core's version script: of the core's symbols, it exports the entry
# point and those the window module takes from it, nothing more. Every other
# symbol is bound when the core is linked, so loading the core looks up only
# what it takes from the toolkit and the system.
# Usage: CoreExports.sh NM CORE_ARCHIVE WINDOWS_ARCHIVE ENTRY OUTPUT
set -eu
nm=$1 core=$2 windows=$3 entry=$4 output=$5
taken=$(mktemp) defined=$(mktemp)
trap 'rm -f "$taken" "$defined"' EXIT
"$nm" -P --undefined-only "$windows" | awk 'NF >= 2 && $1 !~ /:$/ { print $1 }' | sort -u > "$taken"
"$nm" -P --defined-only --extern-only "$core" | awk 'NF >= 2 && $1 !~ /:$/ { print $1 }' | sort -u > "$defined"
{
  echo "/* Written by CoreExports.sh: the core's entry and what the window module takes from the core. */"
  echo "{"
  echo "  global:"
  echo "    $entry;"
  comm -12 "$taken" "$defined" | sed 's/^/    /; s/$/;/'
  echo "  local: *;"
  echo "};"
} > "$output"

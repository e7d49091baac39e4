#!/usr/bin/env bash
# Writes the licence of the copied font: the package's copyright notice and, where the package ships it,
# the full licence text.
# Usage: write_licence.sh FONT.ttf DOC_DIR OUT
set -euo pipefail
font=$1 doc=$2 out=$3
{
  echo "RES/text2.ttf is $(basename "$font"), copied unchanged from the Debian package"
  echo "that installs $doc. Its copyright notice and licence follow."
  echo
  cat "$doc/copyright"
  for f in "$doc"/OFL.txt.gz "$doc"/OFL.txt; do
    if [ -f "$f" ]; then
      echo
      case $f in *.gz) gzip -dc "$f" ;; *) cat "$f" ;; esac
    fi
  done
} >"$out"

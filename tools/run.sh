#!/usr/bin/env bash
# Sets up, builds and starts the program. Without arguments it opens the user's
# own database, "Default.CXB" in the product's data folder, made from the shipped
# template on the first run; arguments are passed to the program unchanged.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${CX_BUILD_DIR:-$here/build}
bash "$here/tools/build.sh" --target cibolux
if [ "$#" -eq 0 ]; then
  folder="${XDG_DATA_HOME:-$HOME/.local/share}/Ombrix Software/Cibolux"
  database="$folder/Default.CXB"
  if [ ! -e "$database" ]; then
    mkdir -p "$folder"
    cp "$build/Templates/Australia - Standard.CXT" "$database"
  fi
  set -- "$database"
fi
exec "$build/cibolux" "$@"

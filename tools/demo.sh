#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing (Debian), builds LOG-WBL, prepares a demo directory with the default
# configuration and a sample logbook, and starts the program there.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

source tools/install-missing.sh
install_missing
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(log-wbl)
[ -f tools/GenerateLog.cpp ] && targets+=(GenerateLog)
cmake --build build -j"$jobs" --target "${targets[@]}"

demo=${LOGWBL_DEMO_DIR:-$repo/build/demo}
mkdir -p "$demo"
# The default configuration, seven lines ended by CR LF, so the program opens on its main menu.
if [ ! -f "$demo/LOG-WBL.CFG" ]; then
  printf 'Q9WBL,SAMPLE\r\n0,0           ,1200\r\n 0 , 7 \r\nmm-dd-yy,0\r\n37.7,-98.5\r\nRIG-WBL,DX-WBL %%C,-1 \r\nN,8,1\r\n' \
    >"$demo/LOG-WBL.CFG"
fi
if [ ! -f "$demo/SAMPLE.LOG" ] && [ -x build/GenerateLog ]; then
  build/GenerateLog "$demo/SAMPLE.LOG" 250 1
fi

if [ ! -t 0 ] || [ ! -t 1 ]; then
  echo "Built. Start it in a terminal: cd $demo && $repo/build/log-wbl"
  exit 0
fi
cd "$demo"
# The sample logbook is loaded straight away unless other arguments are given.
[ $# -eq 0 ] && set -- SAMPLE
exec "$repo/build/log-wbl" "$@"

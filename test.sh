#!/usr/bin/env bash
# Instala lo que falte, compila y pasa todas las pruebas.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/preparar.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j "$(nproc)"

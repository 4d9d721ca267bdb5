#!/usr/bin/env bash
# Instala lo que falte, compila y arranca el programa.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/preparar.sh
exec ./build/src/trazalvo

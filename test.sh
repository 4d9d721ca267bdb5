#!/usr/bin/env bash
# Instala lo que falte, compila y pasa todas las pruebas, cada ejecutable en un orden al azar.
# La semilla del orden se escribe al empezar; SEMILLA=n ./test.sh repite un orden concreto.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/preparar.sh
export QT_QPA_PLATFORM=offscreen
export GTEST_SHUFFLE=1
export GTEST_RANDOM_SEED="${SEMILLA:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}"
echo "Orden de las pruebas al azar con la semilla ${GTEST_RANDOM_SEED} (repetir: SEMILLA=${GTEST_RANDOM_SEED} ./test.sh)"
cd build
ctest --output-on-failure -j "$(nproc)"

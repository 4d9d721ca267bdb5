#!/usr/bin/env bash
# Instala lo que falte, compila y pasa todas las pruebas, cada ejecutable en un orden al azar.
# La semilla del orden se escribe al empezar; SEMILLA=n ./test.sh repite un orden concreto.
# Con --sanitizers las compila y pasa en build-san/ bajo AddressSanitizer y UndefinedBehaviorSanitizer:
# cualquier error de memoria o comportamiento indefinido hace fallar la prueba.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--sanitizers" ]; then
  ./scripts/preparar.sh --sanitizers
  carpeta=build-san
  # Las fugas al salir son de las bibliotecas del sistema, no de las pruebas.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  ./scripts/preparar.sh
  carpeta=build
fi
export QT_QPA_PLATFORM=offscreen
export GTEST_SHUFFLE=1
export GTEST_RANDOM_SEED="${SEMILLA:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}"
echo "Orden de las pruebas al azar con la semilla ${GTEST_RANDOM_SEED} (repetir: SEMILLA=${GTEST_RANDOM_SEED} ./test.sh)"
cd "$carpeta"
ctest --output-on-failure -j "$(nproc)"

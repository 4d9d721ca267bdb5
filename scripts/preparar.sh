#!/usr/bin/env bash
# Instala los paquetes de Debian que falten y compila en build/.
# Con --sanitizers compila en build-san/ con AddressSanitizer y UndefinedBehaviorSanitizer, sin
# las mediciones y con -O1 sin información de depuración (para que la compilación sea breve).
set -euo pipefail
cd "$(dirname "$0")/.."

paquetes=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          poppler-utils   # pdftotext: las pruebas leen el informe impreso en PDF
          fonts-liberation2)  # la letra que sustituye a "MS Sans Serif": las mismas medidas en toda máquina
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Instalando: ${faltan[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Si otra instalación tiene el cerrojo de dpkg, se espera a que lo suelte (hasta diez minutos).
  espera=(-o DPkg::Lock::Timeout=600)
  apt-get "${espera[@]}" update -qq
  apt-get "${espera[@]}" install -y -qq --no-install-recommends "${faltan[@]}"
fi

if [ "${1:-}" = "--sanitizers" ]; then
  carpeta=build-san
  if [ ! -f "$carpeta/build.ninja" ]; then
    sanitizadores="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    cmake -S . -B "$carpeta" -G Ninja -DCMAKE_BUILD_TYPE=None \
      -DCMAKE_CXX_FLAGS="-O1 $sanitizadores" \
      -DCMAKE_EXE_LINKER_FLAGS="$sanitizadores" \
      -DCMAKE_SHARED_LINKER_FLAGS="$sanitizadores" \
      -DTRAZALVO_BENCH=OFF
  fi
else
  carpeta=build
  if [ ! -f "$carpeta/build.ninja" ]; then
    cmake -S . -B "$carpeta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
fi
cmake --build "$carpeta" -j "$(nproc)"

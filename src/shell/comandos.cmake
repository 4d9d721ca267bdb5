# Órdenes del modelo (nuevo, abrir, guardar, compilar, imprimir), pantalla de ejes,
# nombres de los ejes y propiedades del modelo.
target_sources(trazalvo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ComandosModelo.cpp ${CMAKE_CURRENT_LIST_DIR}/ComandosModelo.h)

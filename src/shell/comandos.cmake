# Órdenes del modelo (nuevo, abrir, guardar, compilar, imprimir), pantalla de ejes,
# nombres de los ejes y propiedades del modelo.
target_sources(trazalvo_core PRIVATE
  shell/ComandosModelo.cpp shell/ComandosModelo.h
  shell/DisposicionPropiedades.cpp shell/DisposicionPropiedades.h)

target_sources(trazalvo_gui PRIVATE
  shell/ComandosPrincipal.cpp shell/ComandosPrincipal.h
  shell/frmEjes.cpp shell/frmEjes.h
  shell/frmConfigEjes.cpp shell/frmConfigEjes.h
  shell/frmPropiedades.cpp shell/frmPropiedades.h
  platform/DialogoImpresion.cpp platform/DialogoImpresion.h)

# Navegación por los pasos del diseño y plantillas de requerimientos, componentes y etapas.
target_sources(trazalvo_core PRIVATE
  shell/Pasos.cpp shell/Pasos.h
  shell/Plantillas.cpp shell/Plantillas.h)

# Menús, barra de herramientas y menú lateral de la ventana principal.
target_sources(trazalvo_gui PRIVATE
  shell/NavegacionPrincipal.cpp shell/NavegacionPrincipal.h)

# Navegación por los pasos del diseño y plantillas de requerimientos, componentes y etapas.
target_sources(trazalvo_core PRIVATE
  shell/Pasos.cpp shell/Pasos.h
  shell/Plantillas.cpp shell/Plantillas.h)

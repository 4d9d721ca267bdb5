# Lista de etapas del ciclo de vida y editor del árbol de componentes.
target_sources(trazalvo_core PRIVATE
  trees/EtapasCiclo.cpp trees/EtapasCiclo.h)

# Lista de etapas del ciclo de vida y editor del árbol de componentes.
target_sources(trazalvo_core PRIVATE
  trees/EtapasCiclo.cpp trees/EtapasCiclo.h
  trees/EdicionComponentes.cpp trees/EdicionComponentes.h)

target_sources(trazalvo_gui PRIVATE
  trees/EnlacePrincipal.cpp trees/EnlacePrincipal.h
  trees/frmEtapas.cpp trees/frmEtapas.h
  trees/frmNuevaEtapa.cpp trees/frmNuevaEtapa.h
  trees/frmComponentes.cpp trees/frmComponentes.h)


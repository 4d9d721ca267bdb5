/*
 * Each global is swapped for a fresh value at construction and moved back at destruction, so a
 * test sees a new-start state and leaves no trace behind.
 */
#include "EstadoLimpio.h"

#include "weighting/Ahp.h"

#include <utility>

DatosModelo EstadoLimpio::ModeloDePartida()
{
    DatosModelo m;
    PrepararModeloVacio(m);
    return m;
}

// std::exchange saves the old global and installs the reset value in one step. The locale is
// captured here, before the body replaces the default with C.
EstadoLimpio::EstadoLimpio()
    : m_modelo(std::exchange(Modelo, ModeloDePartida())),
      m_optativas(std::exchange(FuncionesOptativas, {})),
      m_datosNodos(std::exchange(DatosNodos, {})),
      m_saaty(std::exchange(MatrizSaaty, {})),
      m_consistente(std::exchange(MatrizConsistente, {})),
      m_pesosSaaty(std::exchange(PesosSaaty, {})),
      m_pesosConsistentes(std::exchange(PesosConsistentes, {})),
      m_configuracion(std::exchange(Configuracion, {})),
      m_locale(QLocale())
{
    QLocale::setDefault(QLocale::c());
}

EstadoLimpio::~EstadoLimpio()
{
    Modelo = std::move(m_modelo);
    FuncionesOptativas = std::move(m_optativas);
    DatosNodos = std::move(m_datosNodos);
    MatrizSaaty = std::move(m_saaty);
    MatrizConsistente = std::move(m_consistente);
    PesosSaaty = std::move(m_pesosSaaty);
    PesosConsistentes = std::move(m_pesosConsistentes);
    Configuracion = std::move(m_configuracion);
    // The locale is restored last, after all the globals have been moved back.
    QLocale::setDefault(m_locale);
}

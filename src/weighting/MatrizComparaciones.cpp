/*
 * Keeps the n × n cells in one vector and checks every 1-based position before turning it into an
 * index.
 */
#include "MatrizComparaciones.h"

#include <stdexcept>

void MatrizComparaciones::Dimensionar(int n)
{
    m_orden = n < 1 ? 0 : n;
    m_celdas.assign(static_cast<std::size_t>(m_orden) * static_cast<std::size_t>(m_orden),
                    ValorOpcional());
}

std::size_t MatrizComparaciones::Posicion(int fila, int columna) const
{
    if (fila < 1 || fila > m_orden || columna < 1 || columna > m_orden)
        throw std::out_of_range("celda fuera de la matriz");
    // Row-major order: for n = 3, cell (2, 3) is index 1·3 + 2 = 5.
    return static_cast<std::size_t>(fila - 1) * static_cast<std::size_t>(m_orden)
           + static_cast<std::size_t>(columna - 1);
}

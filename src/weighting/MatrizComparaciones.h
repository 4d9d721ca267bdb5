#pragma once

#include "model/ValorOpcional.h"

#include <cstddef>
#include <vector>

// Matriz cuadrada de comparaciones por pares, con filas y columnas numeradas de 1 a n.
// Cada celda está vacía, guarda un texto (lo que escribió el usuario o leyó el archivo) o un número.
class MatrizComparaciones {
public:
    // Dimensiona a n × n con todas las celdas vacías; n < 1 deja la matriz sin celdas.
    void Dimensionar(int n);

    // Orden de la matriz: el límite superior de sus filas y columnas (0 si no tiene celdas).
    int Superior() const { return m_orden; }

    ValorOpcional &operator()(int fila, int columna) { return m_celdas.at(Posicion(fila, columna)); }
    const ValorOpcional &operator()(int fila, int columna) const
    {
        return m_celdas.at(Posicion(fila, columna));
    }

    bool operator==(const MatrizComparaciones &) const = default;

private:
    std::size_t Posicion(int fila, int columna) const;

    int m_orden = 0;
    std::vector<ValorOpcional> m_celdas;
};

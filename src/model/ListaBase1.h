#pragma once

#include <stdexcept>
#include <vector>

// Lista redimensionable cuyos índices empiezan donde se dijo al dimensionarla (casi siempre 1),
// de modo que el elemento 1 es el primero, como en las claves de los archivos.
// Una lista sin dimensionar no tiene elementos y su límite superior es 0.
template <typename T>
class ListaBase1 {
public:
    // Dimensiona de 1 a superior descartando lo que hubiera (superior < 1 deja la lista vacía).
    void Dimensionar(int superior) { DimensionarDesde(1, superior); }

    // Dimensiona de inferior a superior descartando lo que hubiera.
    void DimensionarDesde(int inferior, int superior)
    {
        m_datos.clear();
        m_inferior = inferior;
        m_asignada = true;
        if (superior >= inferior)
            m_datos.resize(static_cast<size_t>(superior - inferior + 1));
    }

    // Cambia el límite superior conservando los elementos que ya existen en esas posiciones;
    // los nuevos empiezan vacíos.
    void Conservar(int superior)
    {
        if (!m_asignada) {
            Dimensionar(superior);
            return;
        }
        m_datos.resize(superior >= m_inferior ? static_cast<size_t>(superior - m_inferior + 1) : 0);
    }

    void Liberar()
    {
        m_datos.clear();
        m_asignada = false;
        m_inferior = 1;
    }

    bool Asignada() const { return m_asignada; }
    int Inferior() const { return m_inferior; }
    // Límite superior: el número de elementos cuando la lista empieza en 1.
    int Superior() const
    {
        return m_asignada ? m_inferior + static_cast<int>(m_datos.size()) - 1 : 0;
    }
    // Número de posiciones de 1 al límite superior.
    int Tamano() const { return Superior() < 1 ? 0 : Superior(); }
    bool Contiene(int indice) const
    {
        return m_asignada && indice >= m_inferior && indice <= Superior();
    }

    T &operator[](int indice) { return m_datos.at(Posicion(indice)); }
    const T &operator[](int indice) const { return m_datos.at(Posicion(indice)); }

    // Añade un elemento al final y devuelve su índice.
    int Anadir(const T &elemento)
    {
        if (!m_asignada) {
            m_asignada = true;
            m_inferior = 1;
        }
        m_datos.push_back(elemento);
        return Superior();
    }

    bool operator==(const ListaBase1 &otra) const
    {
        return m_asignada == otra.m_asignada && m_inferior == otra.m_inferior
               && m_datos == otra.m_datos;
    }

private:
    size_t Posicion(int indice) const
    {
        if (!Contiene(indice))
            throw std::out_of_range("índice fuera de la lista");
        return static_cast<size_t>(indice - m_inferior);
    }

    std::vector<T> m_datos;
    int m_inferior = 1;
    bool m_asignada = false;
};

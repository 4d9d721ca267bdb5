#pragma once

#include "ValoresPrueba.h"
#include "compilation/Comprobacion.h"
#include "model/Registros.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

// Modelos pequeños para probar la comprobación, hechos a mano.


// Función continua completa y correcta: unidad "m", puntos 0 y 10, C 5, K 0.5, P 2.
DatosFuncionValor Continua();
// Función escalonada correcta con los tramos [=0, <5) 0, [=5, <10) 0.5, [=10, =20] 1.
DatosFuncionValor Escalon();

DatosIndicador Indicador(const QString &nombre, const DatosFuncionValor &funcion = Continua());

// Pone los hijos del grupo y su recuento, y los pondera por AHP con una matriz de unos (razón
// 0) y pesos iguales.
template <typename T>
void PonerGrupo(ValorOpcional &recuento, ListaBase1<T> &lista, std::initializer_list<T> hijos)
{
    lista.Liberar();
    for (const T &h : hijos)
        lista.Anadir(h);
    recuento = Num(lista.Tamano());
    const int n = lista.Tamano();
    for (int i = 1; i <= n; ++i) {
        lista[i].Calculo = cMatrizSaaty;
        lista[i].Peso = Num(100.0 / n);
        lista[i].FilaSaaty.Dimensionar(n);
        for (int j = 1; j <= n; ++j)
            lista[i].FilaSaaty[j] = Num(1);
    }
}

DatosCriterio Criterio(const QString &nombre, std::initializer_list<DatosIndicador> indicadores);
DatosRequerimiento Requerimiento(const QString &nombre, std::initializer_list<DatosCriterio> criterios);

// Modelo sin ningún problema: una etapa, un componente con dos opciones, y el requerimiento
// "Coste" con los criterios "Obra" (indicadores "Plazo" y "Precio") y "Uso" ("Ruido", "Agua"),
// todo ponderado y con funciones continuas.
DatosModelo ModeloLimpio();

// Líneas de la comprobación con el título dado, hasta el título siguiente.
QList<LineaComprobacion> Bloque(const ResultadoComprobacion &r, const QString &titulo);

// Línea esperada: el texto y la clave; la clase se deduce del texto como la define la lista
// (errores y avisos por su comienzo, títulos en mayúsculas, cabeceras entre "**").
struct Esperada {
    QString texto;
    QString clave;
};
QList<LineaComprobacion> Lineas(std::initializer_list<Esperada> esperadas);

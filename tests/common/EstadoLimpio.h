#pragma once

#include "ServiciosGuionados.h"
#include "model/ListaBase1.h"
#include "model/Registros.h"
#include "shell/ComandosModelo.h"
#include "shell/Configuracion.h"
#include "trees/DatosNodos.h"
#include "weighting/MatrizComparaciones.h"

#include <QLocale>

#include <gtest/gtest.h>


// Estado del programa de partida para una prueba, sea cual sea la prueba que corrió antes.
// Al crearse guarda los globales del programa y los deja como en un arranque nuevo: el modelo
// vacío de un modelo nuevo (también sin modificado, sin compilado, sin permiso de ver pesos y
// sin ruta del compilado), sin funciones optativas, sin datos de nodos, sin matrices de
// comparaciones, sin archivo del modelo recordado, con la configuración por defecto y la configuración regional C. Instala además
// sus propios servicios guionados (un cuadro de mensaje o de archivo sin respuesta preparada
// hace fallar la prueba). Al destruirse devuelve todo lo
// guardado, de modo que lo que una prueba cambie no llega a la siguiente.
//
// Se declara el primero en la clase de la prueba (o al principio del cuerpo de un TEST), para
// que se construya antes que nada y se destruya lo último.
class EstadoLimpio {
public:
    EstadoLimpio();
    ~EstadoLimpio();
    EstadoLimpio(const EstadoLimpio &) = delete;
    EstadoLimpio &operator=(const EstadoLimpio &) = delete;

    // El modelo de partida que deja, para comparar con él.
    static DatosModelo ModeloDePartida();

    // Los servicios guionados de la prueba (una prueba puede instalar otros encima).
    ServiciosDePrueba servicios;

private:
    DatosModelo m_modelo;
    ListaBase1<DatosFuncionOptativa> m_optativas;
    ListaBase1<DatosNodo> m_datosNodos;
    MatrizComparaciones m_saaty;
    MatrizComparaciones m_consistente;
    ListaBase1<ValorOpcional> m_pesosSaaty;
    ListaBase1<ValorOpcional> m_pesosConsistentes;
    DatosConfiguracion m_configuracion;
    QLocale m_locale;
};

// Base de las pruebas con estado de partida: cada TEST_F empieza desde un programa limpio.
class PruebaLimpia : public ::testing::Test {
protected:
    EstadoLimpio estado;
};

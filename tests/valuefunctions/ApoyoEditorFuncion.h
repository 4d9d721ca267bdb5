#pragma once

#include "ApoyoVentanas.h"
#include "CarpetaTemporal.h"
#include "model/ArchivoModelo.h"
#include "ServiciosGuionados.h"
#include "model/Registros.h"
#include "shell/frmPrincipal.h"
#include "trees/frmRequerimientos.h"
#include "valuefunctions/frmFuncionValor.h"

#include <QImage>
#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

// Base de las pruebas del editor de funciones de valor: desde un programa limpio, un modelo con
// un requerimiento, un criterio y el indicador "Longitud", la ventana principal, el editor de
// requerimientos sobre ese indicador y, al pulsar su botón, el editor de funciones de valor.
class EditorFuncion : public PruebaVentanasLimpia {
protected:
    void SetUp() override;
    void TearDown() override;

    // Deja en el modelo, sin cambios pendientes, el requerimiento "Seguridad", su criterio
    // "Estructura" y su indicador "Longitud" con esta función.
    void PonerModeloDeUnIndicador(const DatosFuncionValor &funcion);
    // Pone en el modelo el indicador con esta función, abre el editor de requerimientos, elige el
    // indicador y pulsa "Función de valor / Indicadores optativos".
    frmFuncionValor *AbrirCon(const DatosFuncionValor &funcion);
    // Abre el editor de requerimientos sobre el modelo que haya y pulsa "Función de valor /
    // Indicadores optativos" sobre "Longitud".
    frmFuncionValor *AbrirEditores();
    // Con el editor de requerimientos ya abierto, elige el indicador con un clic en su árbol.
    bool ElegirIndicador(const QString &indicador = QStringLiteral("Longitud"));
    // Con el editor de requerimientos ya abierto, elige el indicador (por omisión "Longitud") y
    // pulsa "Función de valor / Indicadores optativos".
    frmFuncionValor *PulsarFuncion(const QString &indicador = QStringLiteral("Longitud"));
    // Pulsa "Función de valor / Indicadores optativos" sobre el indicador ya elegido.
    frmFuncionValor *PulsarBotonFuncion();

    // Lo que hace el usuario: escribir en una caja y salir de ella con Tab, o confirmar con Intro.
    void Escribir(QLineEdit *caja, const QString &texto);
    void EscribirYSalir(QLineEdit *caja, const QString &texto);
    void Salir(QLineEdit *caja);
    void Clic(QWidget *w);
    void ElegirTipo(const QString &texto);

    // La función del indicador en el modelo y en el dato de nodo del editor de requerimientos.
    const DatosFuncionValor &FuncionDelModelo() const;
    DatosFuncionValor &FuncionDelNodo();

    // Píxeles azules (la función) de la gráfica viva.
    int PixelesAzules() const;

    // Títulos y textos de los mensajes pedidos desde la última vez que se olvidaron.
    QStringList Titulos() const;
    QStringList Textos() const;

    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba servicios;
    std::unique_ptr<frmPrincipal> principal;
    frmRequerimientos *requerimientos = nullptr;
    frmFuncionValor *ventana = nullptr;
};

// Función de prueba vacía de un indicador nuevo.
DatosFuncionValor FuncionNueva();
// Función continua de referencias 0 a `maxima`, con C = `c`, K = 1 y P = 2.
DatosFuncionValor Continua(const QString &unidad, double maxima, double c);

// Los campos de una función, uno por línea ("Tipo=1", "Unidad=m", "Intervalo1=..."), para
// compararla campo a campo y que un fallo diga qué campo cambió. Sin el identificador.
QStringList CamposFuncion(const DatosFuncionValor &funcion);

// La función tal como la deja un archivo: se exporta como plantilla y se vuelve a leer.
DatosFuncionValor ComoEnArchivo(const DatosFuncionValor &funcion, const QString &carpeta);

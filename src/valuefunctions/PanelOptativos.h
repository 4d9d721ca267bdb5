#pragma once

#include "model/Registros.h"

#include <QWidget>

class Flechas;
class GraficaFuncion;
class QLabel;
class QLineEdit;
class QTableWidget;
class frmFuncionValor;

// Panel de los subindicadores optativos del editor de funciones de valor (pctOptativos, visible
// con "I. Optativos"): la tabla de descripciones grdOptativos con su cuadro flotante txtValorOpt,
// el número de optativos y el de seleccionables con sus flechas, y la miniatura de la función del
// optativo actual, que con un doble clic abre su editor. Las funciones viven en las copias de
// trabajo FuncionesOptativas (índices 0 a n) hasta que se acepta el editor.
class PanelOptativos : public QWidget {
    Q_OBJECT

public:
    PanelOptativos(frmFuncionValor *ventana, QWidget *parent);

    QTableWidget *grdOptativos;
    QLineEdit *txtValorOpt;
    QLabel *lblOptativos;
    QLabel *lblSeleccionables;
    Flechas *updOptativos;
    Flechas *updSeleccionables;
    GraficaFuncion *pctGraficaOptativos;

    // Estado inicial: dos filas en blanco, 2 optativos y 1 seleccionable.
    void Preparar();
    // Muestra los optativos de la función y deja sus copias de trabajo, sin preguntar.
    void Cargar(const DatosFuncionValor &funcion);
    // Escribe tipo 3, los seleccionables y los optativos con sus copias de trabajo.
    void Guardar(DatosFuncionValor &funcion);
    // Antes de aceptar: cada optativo necesita su descripción (sin ella se perdería al guardar).
    // Muestra el mensaje, lleva a la fila y devuelve falso si falta alguna.
    bool DescripcionesCompletas();

    int Total() const;
    int Seleccionables() const;
    // Fila de datos actual, desde 1; 0 si no hay ninguna.
    int FilaActual() const;
    // Dibuja en la miniatura la copia de trabajo de la fila (desde 1).
    void DibujarFila(int fila);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CambiarTotal(int n);
    void PulsarFlechaTotal(bool arriba);
    void PulsarFlechaSeleccionables(bool arriba);
    void AjustarSeleccionables();
    void Abrir(QChar tecla);
    void Confirmar();
    bool TeclaCuadro(int tecla);
    void EntrarCelda(int fila);
    void Colorear(int fila, bool actual);
    void DobleClicMiniatura();
    bool MuestraRelleno() const;

    frmFuncionValor *m_ventana;
    int m_fila = -1; // fila (de la tabla) que se está escribiendo
};

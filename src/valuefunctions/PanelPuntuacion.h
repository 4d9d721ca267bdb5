#pragma once

#include "model/Registros.h"

#include <QWidget>

class Flechas;
class QLabel;
class QLineEdit;
class QTableWidget;
class frmFuncionValor;

// Página de los elementos de puntuación del editor de funciones de valor (pctTablas): las
// rejillas grdBooleanos y grdNumericos en sus marcos, con su recuento y sus flechas, y los cuadros
// flotantes txtValorB y txtValorN con los que se escribe en sus celdas. Lo escrito en una celda
// se comprueba al confirmarlo (Intro, flechas, al salir del cuadro o al cambiar de celda).
class PanelPuntuacion : public QWidget {
    Q_OBJECT

public:
    PanelPuntuacion(frmFuncionValor *ventana, QWidget *parent);

    QTableWidget *grdBooleanos;
    QTableWidget *grdNumericos;
    QLabel *lblBooleanos;
    QLabel *lblNumericos;
    Flechas *updBooleanos;
    Flechas *updNumericos;
    QLineEdit *txtValorB;
    QLineEdit *txtValorN;

    // Las dos rejillas con su fila de relleno y los recuentos a 0, sin preguntar.
    void Vaciar();
    // Deja las rejillas con los elementos de la lista (booleanos primero, como vengan).
    void Cargar(const ListaBase1<DatosElementoPuntuacion> &elementos);
    // Los elementos que muestran las rejillas: los booleanos y después los numéricos. Confirma
    // antes la celda que se esté escribiendo.
    ListaBase1<DatosElementoPuntuacion> Elementos();
    int Booleanos() const;
    int Numericos() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct Rejilla {
        QTableWidget *grd;
        QLabel *lbl;
        Flechas *upd;
        QLineEdit *txt;
        int columnas;
        bool booleanos;
        int fila = -1;    // celda que se está escribiendo
        int columna = -1;
    };

    QWidget *CrearMarco(Rejilla &r, const QString &titulo, const QString &rotulo);
    void PrepararRejilla(Rejilla &r);
    void Abrir(Rejilla &r, QChar tecla);
    void Confirmar(Rejilla &r);
    bool TeclaCuadro(Rejilla &r, int tecla);
    void PulsarFlecha(Rejilla &r, bool arriba);
    void CambiarRecuento(Rejilla &r, int n);
    static int Recuento(const Rejilla &r);

    frmFuncionValor *m_ventana;
    Rejilla m_b;
    Rejilla m_n;
};

/*
 * Shows, in a fixed-size modal dialog, the perfectly consistent comparison matrix and weights that
 * an EdicionPesos has computed, and lets the user copy them into the edit. The grid has names in
 * row 0 and column 0, the n × n values in between, and the weights in one extra last column.
 * Accepting asks for confirmation first. Only a yes calls AdoptarConsistente; any other answer
 * closes the dialog as rejected.
 */
#include "frmConsistencia.h"

#include "EdicionPesos.h"
#include "RejillaPesos.h"
#include "platform/Mensajes.h"
#include "shell/Pantalla.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

frmConsistencia::frmConsistencia(EdicionPesos &edicion, QWidget *parent)
    : QDialog(parent), m_edicion(edicion)
{
    setObjectName(QStringLiteral("frmConsistencia"));
    setWindowTitle(QStringLiteral("Matriz con consistencia perfecta"));
    setModal(true);
    // Sizes and positions are given in twips and converted by Twips.
    setFixedSize(Twips(6735, 7590));

    grdSaaty = new RejillaPesos(this);
    grdSaaty->setObjectName(QStringLiteral("grdSaaty"));
    grdSaaty->setGeometry(Twips(120, 120, 6495, 6495));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(Twips(3000, 6840, 1695, 495));
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(Twips(4920, 6840, 1695, 495));
    cmdAceptar->setDefault(true);
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/shell/logo.png")));
    imgLogo->setScaledContents(true);
    imgLogo->setGeometry(Twips(120, 6720, 735, 735));

    const int n = edicion.N();
    // The n + 1 rows are one header row plus n data rows. The n + 2 columns are one header column,
    // n data columns and the weight column n + 1.
    grdSaaty->Dimensionar(n + 1, n + 2);
    grdSaaty->PonerTexto(0, 0, QStringLiteral("AHP"));
    for (int i = 1; i <= n; ++i) {
        grdSaaty->PonerTexto(0, i, edicion.Nombre(i));
        grdSaaty->PonerTexto(i, 0, edicion.Nombre(i));
        for (int j = 1; j <= n; ++j)
            grdSaaty->PonerTexto(i, j, edicion.TextoCeldaConsistente(i, j));
        grdSaaty->PonerTexto(i, n + 1, edicion.TextoPesoConsistente(i));
        // The diagonal and the weight column are tinted: for n = 3 that is (1,1), (2,2), (3,3) and
        // rows 1–3 of column 4.
        grdSaaty->PonerFondo(i, i, ColoresPesos::AmarilloClaro);
        grdSaaty->PonerFondo(i, n + 1, ColoresPesos::AmarilloClaro);
    }
    grdSaaty->PonerTexto(0, n + 1, QStringLiteral("Peso"));
    grdSaaty->Formatear();

    connect(cmdAceptar, &QPushButton::clicked, this, &frmConsistencia::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmConsistencia::cmdCancelar_Click);
}

void frmConsistencia::cmdAceptar_Click()
{
    if (Mensajes::Mostrar(QStringLiteral("Desea traspasar los valores hallados a la matriz de pesos?\n"
                                         "Se perderán los valores introducidos inicialmente."),
                          Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta,
                          QStringLiteral("ORVEX TRAZALVO: Consistencia perfecta"))
        == Mensajes::Respuesta::Si) {
        m_edicion.AdoptarConsistente(Modelo);
        accept();
        return;
    }
    // Declining the confirmation also rejects, so the caller sees the same result as for Cancelar.
    reject();
}

void frmConsistencia::cmdCancelar_Click()
{
    reject();
}

#include "DialogoAviso.h"

#include "Recursos.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

DialogoAviso::DialogoAviso(const QString &nombre, int anchoMinimo, QWidget *parent)
    : QDialog(parent)
{
    CargarRecursosShell();
    setObjectName(nombre);
    setWindowTitle(QStringLiteral("ORVEX TRAZALVO"));
    setModal(true);

    auto *fila = new QHBoxLayout(this);
    auto *dibujo = new QLabel(this);
    dibujo->setObjectName(QStringLiteral("imgAviso"));
    dibujo->setPixmap(QPixmap(QStringLiteral(":/shell/aviso.png")));
    dibujo->setAlignment(Qt::AlignTop);
    fila->addWidget(dibujo);

    m_columna = new QVBoxLayout;
    fila->addLayout(m_columna, 1);
    chkAviso = new QCheckBox(QStringLiteral("No volver a mostrar esta ventana."), this);
    chkAviso->setObjectName(QStringLiteral("chkAviso"));
    m_columna->addWidget(chkAviso);
    m_botones = new QHBoxLayout;
    m_botones->addStretch(1);
    m_columna->addLayout(m_botones);
    cmdAceptar = AñadirBoton("cmdAceptar", QStringLiteral("Aceptar"));
    cmdAceptar->setDefault(true);
    setMinimumWidth(anchoMinimo);

    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
}

void DialogoAviso::Añadir(QWidget *control)
{
    // La casilla y la fila de botones son siempre las dos últimas de la columna.
    m_columna->insertWidget(m_columna->count() - 2, control);
}

QLabel *DialogoAviso::AñadirTexto(const char *nombre, const QString &texto)
{
    auto *etiqueta = new QLabel(texto, this);
    etiqueta->setObjectName(QString::fromLatin1(nombre));
    etiqueta->setWordWrap(true);
    Añadir(etiqueta);
    return etiqueta;
}

void DialogoAviso::AñadirLogo()
{
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(QPixmap(QStringLiteral(":/shell/logo.png")).scaledToHeight(32, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignHCenter);
    Añadir(logo);
}

QPushButton *DialogoAviso::AñadirBoton(const char *nombre, const QString &texto)
{
    auto *boton = new QPushButton(texto, this);
    boton->setObjectName(QString::fromLatin1(nombre));
    m_botones->addWidget(boton);
    return boton;
}

void DialogoAviso::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Los párrafos partidos en líneas piden más alto del que el tamaño inicial calcula (en una
    // pantalla baja, además, se recorta a dos tercios de ella): se toma el que piden con el
    // ancho que tiene.
    QLayout *disposicion = layout();
    disposicion->activate();
    const int alto = disposicion->hasHeightForWidth() ? disposicion->totalHeightForWidth(width())
                                                      : disposicion->totalSizeHint().height();
    setMinimumHeight(alto);
    if (height() < alto)
        resize(width(), alto);
}

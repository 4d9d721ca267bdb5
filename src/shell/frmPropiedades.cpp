#include "frmPropiedades.h"

#include "AjustarFuentes.h"
#include "RegistroVentanas.h"
#include "Configuracion.h"
#include "DisposicionPropiedades.h"
#include "Medidas.h"
#include "Pantalla.h"
#include "TextoArchivo.h"
#include "model/TextoLeido.h"
#include "model/Registros.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Campo del modelo de cada fila; el orden en pantalla no es el del registro.
QString *CampoDeFila(int k)
{
    switch (k) {
    case 0: return &Modelo.Nombre;
    case 1: return &Modelo.FechaElaboracion;
    case 2: return &Modelo.Localizacion;
    case 3: return &Modelo.RealizadoPor;
    case 4: return &Modelo.Referencia;
    case 5: return &Modelo.NumeroVersion;
    case 6: return &Modelo.Descripcion;
    default: return nullptr;
    }
}

const char *const kLeyendas[7] = {
    "Nombre del modelo ................................",
    "Fecha de elaboración ....................................",
    "Localización ..................................................",
    "Realizado por ..................................................",
    "Referencia ..................................................",
    "Versión Nº ..................................................",
    "Descripción:",
};

QPixmap DibujoLogo(const QSize &tamaño)
{
    QPixmap dibujo(tamaño);
    dibujo.fill(Qt::transparent);
    QPainter pintor(&dibujo);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(QColor(40, 70, 110));
    pintor.setPen(Qt::NoPen);
    pintor.drawEllipse(QRectF(QPointF(0, 0), QSizeF(tamaño)).adjusted(2, 2, -2, -2));
    pintor.setPen(Qt::white);
    pintor.drawText(dibujo.rect(), Qt::AlignCenter, QStringLiteral("O"));
    return dibujo;
}

} // namespace

frmPropiedades::frmPropiedades(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPropiedades"));
    setWindowTitle(QStringLiteral("Propiedades del modelo"));
    setModal(true);

    // Las etiquetas van detrás de los cuadros: sus puntos siguen por debajo de ellos.
    for (int k = 0; k < 7; ++k) {
        auto *etiqueta = new QLabel(QString::fromUtf8(kLeyendas[k]), this);
        etiqueta->setObjectName(QStringLiteral("lblInfo%1").arg(k));
        etiqueta->setGeometry(Twips(240, 360, 7095, 255));
        lblInfo.append(etiqueta);
    }
    for (int k = 0; k < 7; ++k) {
        QWidget *caja = nullptr;
        if (k < 6) {
            auto *linea = new QLineEdit(this);
            LimitarACodigoArchivo(linea);
            caja = linea;
            caja->setGeometry(Twips(3120, 240, 4215, 270));
        } else {
            auto *descripcion = new QPlainTextEdit(this);
            descripcion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            descripcion->setTabChangesFocus(true);
            LimitarACodigoArchivo(descripcion);
            caja = descripcion;
            caja->setGeometry(Twips(240, 3120, 7095, kAltoDescripcionDiseño));
        }
        caja->setObjectName(QStringLiteral("txtInfo%1").arg(k));
        txtInfo.append(caja);
    }

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(Twips(240, 5140, kAltoLogoPropiedades, kAltoLogoPropiedades));
    imgLogo->setPixmap(DibujoLogo(imgLogo->size()));

    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setGeometry(Twips(3960, 5260, 1575, 495));
    cmdCancelar->setAutoDefault(false);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(Twips(5760, 5260, 1575, 495));
    cmdAceptar->setAutoDefault(false);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmPropiedades::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmPropiedades::cmdCancelar_Click);

    AjustarControles();
    for (int k = 0; k < 7; ++k) {
        if (!CampoDeFila(k)->isEmpty())
            PonerTextoFila(k, *CampoDeFila(k));
    }
}

QPlainTextEdit *frmPropiedades::Descripcion() const
{
    return static_cast<QPlainTextEdit *>(txtInfo[6]);
}

QString frmPropiedades::TextoFila(int k) const
{
    if (k == 6)
        return Descripcion()->toPlainText();
    return static_cast<QLineEdit *>(txtInfo[k])->text();
}

void frmPropiedades::PonerTextoFila(int k, const QString &texto)
{
    if (k == 6)
        Descripcion()->setPlainText(texto);
    else
        static_cast<QLineEdit *>(txtInfo[k])->setText(texto);
}

void frmPropiedades::AjustarControles()
{
    AjustarFuentes(this);

    MedidasFuente medidas{};
    // Fuera de los tres tamaños las alturas se quedan como están diseñadas.
    if (!MedidasDeTamaño(Configuracion.TamañoFuente, medidas))
        MedidasDeTamaño(0, medidas);
    const int altoDescripcion =
        AltoDescripcionPropiedades(Configuracion.TamañoFuente, kAltoDescripcionDiseño);
    // La letra que sustituye a la de diseño puede pedir etiquetas más altas: las filas se apilan
    // con el alto que tomaron.
    auto medido = [](int diseño, const QWidget *w) {
        return w->height() > Twips(diseño) ? TwipsDePixeles(w->height()) : diseño;
    };
    const int altoEtiqueta = medido(medidas.alturaEtiqueta, lblInfo[6]);
    const int altoTexto = medido(medidas.alturaTexto, txtInfo[0]);
    DisposicionPropiedades d = DisponerPropiedades(altoEtiqueta, altoTexto, altoDescripcion);
    // En una pantalla baja la descripción cede alto, sin bajar de unas líneas, para que el
    // diálogo se vea entero.
    const int libre = TwipsDePixeles(TamañoQueCabe(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)).height());
    if (d.altoDialogo > libre) {
        const QFontMetrics fm(txtInfo[6]->font());
        const auto *caja = qobject_cast<const QFrame *>(txtInfo[6]);
        const int marco = caja ? caja->frameWidth() : 2;
        const int lineas = TwipsDePixeles(4 * fm.lineSpacing() + 2 * marco + 8);
        const int alto = std::max(std::min(altoDescripcion, lineas), altoDescripcion - (d.altoDialogo - libre));
        d = DisponerPropiedades(altoEtiqueta, altoTexto, alto);
    }

    for (int k = 0; k < 6; ++k) {
        txtInfo[k]->move(txtInfo[k]->x(), Twips(d.arribaTexto[k]));
        // La etiqueta va centrada en la altura de su cuadro: su nombre queda a la altura de lo
        // escrito y su fila de puntos, oculta tras el cuadro, no asoma por debajo de él.
        lblInfo[k]->move(lblInfo[k]->x(),
                         txtInfo[k]->y() + (txtInfo[k]->height() - lblInfo[k]->height()) / 2);
    }
    lblInfo[6]->move(lblInfo[6]->x(), Twips(d.arribaEtiqueta[6]));
    txtInfo[6]->move(txtInfo[6]->x(), Twips(d.arribaDescripcion));
    txtInfo[6]->setFixedHeight(Twips(d.altoDescripcion));
    imgLogo->move(imgLogo->x(), Twips(d.arribaLogo));
    cmdAceptar->move(cmdAceptar->x(), Twips(d.arribaBotones));
    cmdCancelar->move(cmdCancelar->x(), Twips(d.arribaBotones));
    setFixedSize(Twips(7575), Twips(d.altoDialogo));
}

void frmPropiedades::cmdAceptar_Click()
{
    bool cambiado = false;
    for (int k = 0; k < 7; ++k) {
        // El modelo recibe el texto como lo devolverá el archivo al abrirlo.
        const QString texto = TextoComoSeLee(TextoFila(k));
        if (*CampoDeFila(k) != texto) {
            *CampoDeFila(k) = texto;
            cambiado = true;
        }
    }
    // Cambiar las propiedades es cambiar el modelo: sin esto, Nuevo no avisaría de perderlas.
    if (cambiado)
        Modelo.Modificado = true;
    // El informe cargado rehace sus secciones con las propiedades nuevas.
    Registro().Refrescar(ParteModelo::Propiedades);
    accept();
}

void frmPropiedades::cmdCancelar_Click() { reject(); }

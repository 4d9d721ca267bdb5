/*
 * Implements the Qt side of the message and file dialog services, parenting each dialog to the
 * active modal widget or window. Message boxes get their buttons from a fixed table whose order
 * matches botonDefecto, and are widened to fit the title. File dialogs translate the
 * "description|pattern" filter list into Qt's name filters, and the chosen filter back into a
 * 1-based index.
 */
#include "ServiciosQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// One button: the Qt standard button that identifies it, its Spanish label and the answer it
// gives.
struct BotonQt {
    QMessageBox::StandardButton boton;
    const char *leyenda;
    Mensajes::Respuesta respuesta;
};

// The order in each list is the index botonDefecto refers to and the order in which the buttons
// are added.
QList<BotonQt> BotonesDe(Mensajes::Botones botones)
{
    using M = Mensajes::Respuesta;
    switch (botones) {
    case Mensajes::Botones::Aceptar:
        return {{QMessageBox::Ok, "Aceptar", M::Aceptar}};
    case Mensajes::Botones::AceptarCancelar:
        return {{QMessageBox::Ok, "Aceptar", M::Aceptar},
                {QMessageBox::Cancel, "&Cancelar", M::Cancelar}};
    // Las letras subrayadas son las de la traducción española de Qt: S, N y C contestan.
    case Mensajes::Botones::SiNo:
        return {{QMessageBox::Yes, "&Sí", M::Si}, {QMessageBox::No, "&No", M::No}};
    case Mensajes::Botones::SiNoCancelar:
        return {{QMessageBox::Yes, "&Sí", M::Si},
                {QMessageBox::No, "&No", M::No},
                {QMessageBox::Cancel, "&Cancelar", M::Cancelar}};
    case Mensajes::Botones::AnularReintentarOmitir:
        return {{QMessageBox::Abort, "Anular", M::Anular},
                {QMessageBox::Retry, "Reintentar", M::Reintentar},
                {QMessageBox::Ignore, "Omitir", M::Omitir}};
    }
    return {};
}

QMessageBox::Icon IconoQt(Mensajes::Icono icono)
{
    switch (icono) {
    case Mensajes::Icono::Informacion:
        return QMessageBox::Information;
    case Mensajes::Icono::Pregunta:
        return QMessageBox::Question;
    case Mensajes::Icono::Exclamacion:
        return QMessageBox::Warning;
    case Mensajes::Icono::Critico:
        return QMessageBox::Critical;
    case Mensajes::Icono::Ninguno:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QWidget *VentanaPadreDialogos()
{
    if (QWidget *activa = QApplication::activeModalWidget())
        return activa;
    return QApplication::activeWindow();
}

// Buttons are added one by one instead of through the constructor, so each gets its Spanish label
// and the one at index botonDefecto becomes the default.
Mensajes::Respuesta ServicioMensajesQt::Mostrar(const Mensajes::Peticion &peticion)
{
    QMessageBox cuadro(IconoQt(peticion.icono), peticion.titulo, peticion.texto,
                       QMessageBox::NoButton, VentanaPadreDialogos());
    const QList<BotonQt> botones = BotonesDe(peticion.botones);
    for (int i = 0; i < botones.size(); ++i) {
        QPushButton *b = cuadro.addButton(botones[i].boton);
        b->setText(QString::fromUtf8(botones[i].leyenda));
        if (i == peticion.botonDefecto)
            cuadro.setDefaultButton(b);
    }
    EnsancharParaTitulo(cuadro);
    cuadro.exec();
    // Maps the clicked button back through the same table; when none matches, the fallbacks below
    // pick the answer.
    const auto pulsado = cuadro.standardButton(cuadro.clickedButton());
    for (const BotonQt &b : botones) {
        if (b.boton == pulsado)
            return b.respuesta;
    }
    // Cerrar con Esc o la cruz equivale a Cancelar, o a No cuando no hay Cancelar.
    if (peticion.botones == Mensajes::Botones::SiNo)
        return Mensajes::Respuesta::No;
    if (peticion.botones == Mensajes::Botones::Aceptar)
        return Mensajes::Respuesta::Aceptar;
    if (peticion.botones == Mensajes::Botones::AnularReintentarOmitir)
        return Mensajes::Respuesta::Anular;
    return Mensajes::Respuesta::Cancelar;
}

int AnchoParaTitulo(const QString &titulo)
{
    QFont letra = QApplication::font();
    letra.setBold(true);
    // The title is measured in the application font, bold and 1.25 times its size, and 160 pixels
    // are added for the rest; a title 200 pixels wide asks for 360.
    letra.setPointSizeF(letra.pointSizeF() * 1.25);
    // Icono de la ventana, tres botones y los márgenes del marco.
    constexpr int kSitioBotones = 160;
    return QFontMetrics(letra).horizontalAdvance(titulo) + kSitioBotones;
}

void EnsancharParaTitulo(QMessageBox &cuadro)
{
    // El cuadro de mensaje calcula su tamaño al mostrarse a partir de lo que pide su rejilla: una
    // fila vacía con el ancho del título le impide quedarse más estrecho.
    auto *rejilla = qobject_cast<QGridLayout *>(cuadro.layout());
    if (!rejilla)
        return;
    const QMargins margenes = rejilla->contentsMargins();
    // The margins are subtracted because the spacer sits inside them.
    const int ancho = AnchoParaTitulo(cuadro.windowTitle()) - margenes.left() - margenes.right();
    // Adds a zero-height row under the last one, spanning all columns; the layout takes ownership
    // of the spacer.
    rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                     rejilla->rowCount(), 0, 1, rejilla->columnCount());
}

QStringList FiltrosQt(const QString &filtro)
{
    QStringList resultado;
    const QStringList partes = filtro.split(u'|');
    // Takes pairs of description and pattern, and an unpaired last element is ignored.
    // "Modelos|*.a;*.b" becomes "Modelos (*.a *.b)".
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString patron = partes[i + 1];
        patron.replace(u';', u' ');
        // Una descripción que ya muestra su patrón entre paréntesis no lo lleva dos veces.
        const QString entreParentesis = u'(' + patron + u')';
        if (partes[i].endsWith(entreParentesis))
            resultado << partes[i];
        else
            resultado << QStringLiteral("%1 %2").arg(partes[i], entreParentesis);
    }
    return resultado;
}

Dialogos::ResultadoArchivo ServicioDialogosQt::PedirArchivo(const Dialogos::PeticionArchivo &p)
{
    QFileDialog dialogo(VentanaPadreDialogos(), p.titulo, p.carpetaInicial);
    const QStringList filtros = FiltrosQt(p.filtro);
    dialogo.setNameFilters(filtros);
    // indiceFiltro counts from 1; a value outside the list leaves Qt's default filter.
    if (p.indiceFiltro >= 1 && p.indiceFiltro <= filtros.size())
        dialogo.selectNameFilter(filtros[p.indiceFiltro - 1]);
    if (p.tipo == Dialogos::TipoArchivo::Guardar) {
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        // Qt's own overwrite question is turned off unless the request asks for it.
        if (!p.preguntarSobrescribir)
            dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        dialogo.setFileMode(QFileDialog::ExistingFile);
    }
    if (!p.nombreArchivo.isEmpty())
        dialogo.selectFile(p.nombreArchivo);
    Dialogos::ResultadoArchivo r;
    // Cancel or an empty selection returns an empty ruta, which Cancelado reports.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return r;
    r.ruta = dialogo.selectedFiles().constFirst();
    // indexOf gives -1 when the chosen filter is not in the list, which becomes 0.
    r.indiceFiltro = static_cast<int>(filtros.indexOf(dialogo.selectedNameFilter())) + 1;
    return r;
}

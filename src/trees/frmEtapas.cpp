/*
 * Dialog for the ordered list of life-cycle stages. Stages are edited directly in `lstEtapas`, and
 * `Modelo` receives them only through `LlamaLlenarEtapas` when Accept is pressed. Each edit
 * rebuilds or extends the list with its signals blocked and then calls `lstEtapas_Click` once,
 * which sets the move and delete buttons with `EstadoBotonesEtapas`. Closing any other way
 * discards the list without asking.
 */
#include "frmEtapas.h"

#include "CambiosSecciones.h"
#include "EnlacePrincipal.h"
#include "EtapasCiclo.h"
#include "VistaArbol.h"
#include "frmNuevaEtapa.h"
#include "model/Registros.h"
#include "shell/TeclaIntro.h"
#include "shell/Pantalla.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

namespace {

// Coordinates and sizes are in twips. With auto-default off, no button becomes the default just by
// taking focus.
QPushButton *Boton(QWidget *padre, const char *nombre, const QString &texto, int x, int y, int w,
                   int h)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QLatin1String(nombre));
    b->setGeometry(Twips(x), Twips(y), Twips(w), Twips(h));
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmEtapas::frmEtapas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEtapas"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Selección del ciclo de vida"));
    setFixedSize(Twips(5925), Twips(3045));

    Label1 = new QLabel(QStringLiteral("Etapas del ciclo de vida"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips(360), Twips(240), Twips(3855), Twips(375));

    lstEtapas = new QListWidget(this);
    lstEtapas->setObjectName(QStringLiteral("lstEtapas"));
    lstEtapas->setGeometry(Twips(360), Twips(600), Twips(2895), Twips(1950));
    lstEtapas->setSelectionMode(QAbstractItemView::SingleSelection);

    cmdSubir = Boton(this, "cmdSubir", QString(), 3360, 600, 495, 495);
    cmdSubir->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    cmdBajar = Boton(this, "cmdBajar", QString(), 3360, 1080, 495, 495);
    cmdBajar->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    cmdAgregar = Boton(this, "cmdAgregar", QStringLiteral("Agregar"), 3960, 600, 1575, 495);
    cmdEliminar = Boton(this, "cmdEliminar", QStringLiteral("Eliminar"), 3960, 1080, 1575, 495);
    cmdAceptar = Boton(this, "cmdAceptar", QStringLiteral("Aceptar"), 3960, 1560, 1575, 495);
    // These buttons wait for a selected row.
    cmdSubir->setEnabled(false);
    cmdBajar->setEnabled(false);
    cmdEliminar->setEnabled(false);

    connect(cmdAgregar, &QPushButton::clicked, this, &frmEtapas::cmdAgregar_Click);
    connect(cmdEliminar, &QPushButton::clicked, this, &frmEtapas::cmdEliminar_Click);
    connect(cmdSubir, &QPushButton::clicked, this, &frmEtapas::cmdSubir_Click);
    connect(cmdBajar, &QPushButton::clicked, this, &frmEtapas::cmdBajar_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmEtapas::cmdAceptar_Click);
    IntroPulsaBotones(this);
    connect(lstEtapas, &QListWidget::itemSelectionChanged, this, &frmEtapas::lstEtapas_Click);

    AnunciarCargada(Id);
    MarcarMenuLateral(kMenuEtapas, MarcaMenu::Abierto);
    // Called after registration, so the list and buttons start from the model's stages.
    RellenarDesdeModelo();
}

frmEtapas::~frmEtapas()
{
    AnunciarCerrada();
}

QStringList frmEtapas::EtapasEnLista() const
{
    QStringList etapas;
    // Rows are read top to bottom; this order is what the model receives.
    for (int i = 0; i < lstEtapas->count(); ++i)
        etapas << lstEtapas->item(i)->text();
    return etapas;
}

void frmEtapas::RellenarDesdeModelo()
{
    LlenarListaEtapas(lstEtapas, Modelo);
    lstEtapas_Click();
}

void frmEtapas::PonerEtapas(const QStringList &etapas, int seleccion)
{
    {
        // The blocker keeps the clear, refill and reselect steps from firing selection changes one
        // by one. A negative `seleccion` leaves no row selected.
        const QSignalBlocker bloqueo(lstEtapas);
        lstEtapas->clear();
        lstEtapas->addItems(etapas);
        if (seleccion >= 0)
            lstEtapas->setCurrentRow(seleccion, QItemSelectionModel::ClearAndSelect);
        else
            lstEtapas->setCurrentRow(-1, QItemSelectionModel::Clear);
    }
    // One button update after the whole rebuild.
    lstEtapas_Click();
}

int frmEtapas::FilaSeleccionada() const
{
    const QList<QListWidgetItem *> elegidos = lstEtapas->selectedItems();
    // Returns -1 when no row is selected.
    return elegidos.isEmpty() ? -1 : lstEtapas->row(elegidos.first());
}

void frmEtapas::lstEtapas_Click()
{
    const BotonesEtapas b = EstadoBotonesEtapas(FilaSeleccionada(), lstEtapas->count());
    cmdEliminar->setEnabled(b.Eliminar);
    cmdSubir->setEnabled(b.Subir);
    cmdBajar->setEnabled(b.Bajar);
}

void frmEtapas::cmdAgregar_Click()
{
    frmNuevaEtapa dialogo(this);
    // Modal: the list stays blocked until the new-stage dialog closes.
    dialogo.exec();
}

void frmEtapas::AgregarEtapa(const QString &cEtapa)
{
    {
        const QSignalBlocker bloqueo(lstEtapas);
        lstEtapas->addItem(cEtapa);
    }
    // Los botones de mover siguen a la selección, que no cambia al añadir.
    lstEtapas_Click();
    Modelo.Modificado = true;
}

void frmEtapas::cmdEliminar_Click()
{
    const int fila = FilaSeleccionada();
    if (fila < 0)
        return;
    EliminarEtapa(fila);
}

void frmEtapas::EliminarEtapa(int posicion)
{
    // Rebuilds the list without that row and clears the selection, so the delete and move buttons
    // turn off.
    QStringList etapas = EtapasEnLista();
    etapas.removeAt(posicion);
    PonerEtapas(etapas, -1);
    Modelo.Modificado = true;
}

void frmEtapas::cmdSubir_Click() { Mover(-1); }
void frmEtapas::cmdBajar_Click() { Mover(1); }

void frmEtapas::Mover(int sentido)
{
    QStringList etapas = EtapasEnLista();
    // A negative result means the stage cannot move that way, and the list is left as it was.
    // Otherwise the moved stage is reselected, so repeated clicks keep moving it.
    const int nueva = MoverEtapa(etapas, FilaSeleccionada(), sentido);
    if (nueva < 0)
        return;
    PonerEtapas(etapas, nueva);
    Modelo.Modificado = true;
}

void frmEtapas::LlamaLlenarEtapas()
{
    // Lo que la lista deja en el modelo es un cambio del modelo si difiere de lo que había.
    const ValorOpcional numAntes = Modelo.NumEtapas;
    const auto antes = Modelo.Etapas;
    LlenarEtapas(Modelo, EtapasEnLista());
    if (!MismasEtapas(Modelo.NumEtapas, Modelo.Etapas, numAntes, antes))
        Modelo.Modificado = true;
}

void frmEtapas::cmdAceptar_Click()
{
    // The mark is Done with at least one stage and Pending with none.
    MarcarMenuLateral(kMenuEtapas,
                      lstEtapas->count() > 0 ? MarcaMenu::Hecho : MarcaMenu::Pendiente);
    LlamaLlenarEtapas();
    // El resumen, la ponderación y el informe cargados vuelven a leer el modelo, en ese orden.
    Registro().Refrescar(ParteModelo::Etapas);
    CerrarVentanaHija(this);
}

void frmEtapas::closeEvent(QCloseEvent *evento)
{
    // Con la lista vacía la entrada refleja lo que el modelo conserva, no lo descartado.
    if (lstEtapas->count() > 0)
        MarcarMenuLateral(kMenuEtapas, MarcaMenu::Hecho);
    else
        MarcarMenuLateral(kMenuEtapas,
                          Modelo.NumEtapas.Cuenta() > 0 ? MarcaMenu::Hecho : MarcaMenu::Pendiente);
    AnunciarCerrada();
    evento->accept();
}

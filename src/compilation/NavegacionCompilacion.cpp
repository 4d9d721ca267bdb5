#include "NavegacionCompilacion.h"

#include "Comprobacion.h"

#include "model/Registros.h"
#include "platform/Mensajes.h"
#include "shell/NavegacionPrincipal.h"
#include "shell/Pasos.h"
#include "shell/RegistroVentanas.h"
#include "shell/frmPrincipal.h"
#include "trees/frmComponentes.h"
#include "trees/frmEtapas.h"
#include "trees/VistasModelo.h"
#include "trees/frmRequerimientos.h"

#include <QTreeWidget>

#include <algorithm>

namespace T = TiposErrorCompilacion;

namespace {

NavegacionPrincipal *Navegacion() { return NavegacionPrincipal::De(VentanaPrincipal()); }

// La lista de etapas no pregunta al cerrarse: se pregunta aquí si tiene algo sin aceptar.
// Devuelve falso si el usuario quiere conservarla.
bool CerrarEtapas()
{
    frmEtapas *etapas = VentanaCargada<frmEtapas>();
    if (!etapas)
        return true;
    QStringList enModelo;
    for (int i = 1; i <= std::min(Modelo.NumEtapas.Cuenta(), Modelo.Etapas.Tamano()); ++i)
        enModelo << Modelo.Etapas[i];
    if (etapas->EtapasEnLista() != enModelo
        && Mensajes::Mostrar(QString::fromUtf8("Está seguro que quiere descartar los cambios realizados "
                                               "en la lista de etapas?"),
                             Mensajes::Botones::SiNo, Mensajes::Icono::Pregunta,
                             QStringLiteral("ORVEX TRAZALVO: cerrar etapas"))
               != Mensajes::Respuesta::Si)
        return false;
    return Registro().Cerrar(IdVentana::Etapas);
}

// Cierra los editores y las ventanas de paso. Cada editor pregunta por sus cambios; el que se
// niega sigue abierto y la navegación sigue con él.
void CerrarVentanasDePaso()
{
    Registro().Cerrar(IdVentana::Requerimientos);
    Registro().Cerrar(IdVentana::Componentes);
    CerrarEtapas();
    for (IdVentana id : {IdVentana::Resumen, IdVentana::Ponderacion, IdVentana::Informe})
        Registro().Cerrar(id);
}

// Paso de los ejes: su pantalla abierta, el paso "Ejes", los cuatro elementos del menú
// "Modelo" encendidos, "Retroceder" de la barra apagado y los botones de los editores a la
// vista. Los botones de paso y el menú lateral quedan como estaban.
void PasoEjes()
{
    Registro().Mostrar(IdVentana::Ejes);
    NavegacionPrincipal *n = Navegacion();
    if (!n)
        return;
    n->EstablecerEtapa(QStringLiteral("Ejes"));
    AjustePaso ajuste;
    ajuste.Elementos = true;
    ajuste.Barra8 = false;
    ajuste.Barra10a13 = true;
    n->Aplicar(ajuste);
}

void NodoQueYaNoExiste(const QString &etiqueta)
{
    Mensajes::Mostrar(QStringLiteral("El nodo ") + etiqueta
                          + QString::fromUtf8(" ya no existe en el modelo. Vuelva a compilar el "
                                              "modelo para actualizar la lista."),
                      Mensajes::Botones::Aceptar, Mensajes::Icono::Informacion,
                      QString::fromUtf8("ORVEX TRAZALVO: compilación"));
}

// El editor de requerimientos con el nodo elegido en su árbol, que es donde se busca: el editor
// que siguió abierto con cambios sin aceptar puede no tenerlo ya aunque el modelo sí. Sin el
// nodo se dice y no se elige nada (nulo). Con los paneles, el nodo queda descrito en ellos como
// lo deja un clic.
frmRequerimientos *RequerimientosEn(const QString &etiqueta, bool editarNombre, bool actualizarPaneles)
{
    Registro().Mostrar(IdVentana::Requerimientos);
    frmRequerimientos *r = VentanaCargada<frmRequerimientos>();
    if (!r)
        return nullptr;
    const Nodo nodo = r->Arbol().Buscar(etiqueta);
    if (nodo == SinNodo) {
        NodoQueYaNoExiste(etiqueta);
        return nullptr;
    }
    r->tvwArbol->setFocus();
    r->Arbol().HacerVisible(nodo);
    r->Arbol().Seleccionar(nodo);
    r->Editor.nodo_seleccionado = nodo;
    if (actualizarPaneles) {
        r->Editor.TipoNodoSeleccionado = TipoNodo(r->Arbol(), nodo);
        r->ActualizarCombos(nodo);
    }
    if (editarNombre)
        r->Renombrar();
    return r;
}

void ComponentesEn(const QString &etiqueta)
{
    Registro().Mostrar(IdVentana::Componentes);
    frmComponentes *c = VentanaCargada<frmComponentes>();
    if (!c)
        return;
    const Nodo nodo = c->Arbol().Buscar(etiqueta);
    if (nodo == SinNodo)
        return;
    c->tvwArbol->setFocus();
    c->Arbol().HacerVisible(nodo);
    c->Arbol().Seleccionar(nodo);
    c->Renombrar();
}

// El editor de funciones de valor sobre el indicador elegido, por el mismo camino que el botón
// del editor de requerimientos; sin editor de funciones en el programa no se abre nada.
// Abierto desde la lista no es modal: el usuario puede volver a la lista mientras lo tiene
// abierto. Escribe sólo en su indicador, y la navegación siguiente lo cierra antes de rehacer
// el editor de requerimientos.
void AbrirFuncionValor(frmRequerimientos *r)
{
    if (!r || !r->Arbol().Existe(r->Editor.nodo_seleccionado))
        return;
    r->cmdFuncion_Click();
    VentanaRegistrada *funcion = Registro().Ventana(IdVentana::FuncionValor);
    QWidget *ventana = funcion && Registro().Cargada(IdVentana::FuncionValor) ? funcion->Widget() : nullptr;
    if (!ventana || ventana->windowModality() == Qt::NonModal)
        return;
    // La modalidad sólo cambia con la ventana oculta.
    const bool visible = ventana->isVisible();
    ventana->hide();
    ventana->setWindowModality(Qt::NonModal);
    if (visible) {
        ventana->show();
        ventana->raise();
        ventana->activateWindow();
    }
}

bool UsaEtiqueta(const QString &tipo)
{
    return tipo == QLatin1String(T::CmpRep) || tipo == QLatin1String(T::ReqRep)
           || tipo == QLatin1String(T::SinHij) || tipo == QLatin1String(T::FunVal);
}

void EscribirPosicion()
{
    if (frmPrincipal *p = VentanaPrincipal())
        p->EscribirEstado(TextoPosicion(p->Etapa));
}

} // namespace

void IrAlProblema(const QString &clave)
{
    const QString tipo = TipoDeClave(clave);
    const QString etiqueta = EtiquetaDeClave(clave);
    if (UsaEtiqueta(tipo) && !EtiquetaEnModelo(Modelo, etiqueta)) {
        NodoQueYaNoExiste(etiqueta);
        return;
    }
    // Un editor de funciones de valor abierto por una navegación anterior trabaja sobre los
    // datos del editor de requerimientos que se va a rehacer: se cierra antes (con su propia
    // pregunta), y si el usuario lo conserva no se sigue.
    if (!Registro().Cerrar(IdVentana::FuncionValor))
        return;

    CerrarVentanasDePaso();

    if (tipo == QLatin1String(T::SinEta)) {
        PasoEjes();
        Registro().Mostrar(IdVentana::Etapas);
    } else if (tipo == QLatin1String(T::SinCmp)) {
        PasoEjes();
        Registro().Mostrar(IdVentana::Componentes);
    } else if (tipo == QLatin1String(T::SinReq)) {
        PasoEjes();
        Registro().Mostrar(IdVentana::Requerimientos);
    } else if (tipo == QLatin1String(T::CmpRep)) {
        PasoEjes();
        ComponentesEn(etiqueta);
    } else if (tipo == QLatin1String(T::ReqRep)) {
        PasoEjes();
        RequerimientosEn(etiqueta, true, false);
    } else if (tipo == QLatin1String(T::SinHij)) {
        PasoEjes();
        RequerimientosEn(etiqueta, false, true);
    } else if (tipo == QLatin1String(T::FunVal)) {
        PasoEjes();
        AbrirFuncionValor(RequerimientosEn(etiqueta, false, true));
    } else if (tipo == QLatin1String(T::PesNul)) {
        // La ponderación puede negarse a quedar abierta; sólo abierta cambia el paso.
        Registro().Abrir(IdVentana::Ponderacion);
        if (Registro().Cargada(IdVentana::Ponderacion)) {
            if (NavegacionPrincipal *n = Navegacion())
                n->EstablecerEtapa(QStringLiteral("Ponderacion"));
        }
    }
    EscribirPosicion();
}

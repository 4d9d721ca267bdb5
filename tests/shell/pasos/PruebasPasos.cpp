/*
 * Drives NavegacionPasos over fake windows and scripted services, then checks where a single
 * movement leaves the fake. The checks cover the step name, the loaded windows, the step controls,
 * the Import flag, the status text, the side panel, the background and the log of opened, closed
 * and accepted windows. The navigator reads and writes only the fake it was given, and it sees
 * changes made to the fake after it was built. The main test runs the case table from Casos with a
 * fresh fake, model and navigator for each row. Other tests check how each adjustment rewrites the
 * controls, a full round trip, the end-of-design messages, and which actions and menu entries are
 * available depending on which windows exist.
 */
#include "ServiciosGuionados.h"
#include "VentanasFalsas.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

// Lo que se ve de un fallo: los controles como una cadena de 1 y 0 en el orden de la tabla.
static void PrintTo(const ControlesPaso &c, std::ostream *salida)
{
    *salida << c.Elementos << c.Retroceder << c.Continuar << c.Barra8 << c.Barra9 << c.Barra10a13;
}
// Lets a failing EXPECT_EQ on QString values show the text in the gtest output.
static void PrintTo(const QString &texto, std::ostream *salida) { *salida << texto.toStdString(); }

namespace {

using V = VentanaPaso;

// Selects which navigator entry point a case calls: Continuar, Retroceder, or lblMenu_Click with
// the case's entry number.
enum class Movimiento { Continuar, Retroceder, Menu };

// Los ajustes de los controles del paso, escritos tal cual: los cuatro elementos del menú
// "&Modelo", cmdRetroceder, cmdContinuar, los botones 8 y 9 de la barra y los botones 10 a 13
// (visibles o no).
const ControlesPaso kTodos{true, true, true, true, true, true};
const ControlesPaso kA{true, false, true, false, true, true};    // paso de los ejes
const ControlesPaso kW{false, true, true, true, true, false};    // paso de trabajo
const ControlesPaso kF{false, true, false, true, false, false};  // comprobación ofrecida al final
// Only the buttons 10 to 13 stay visible, which is what is left after going back from the axes
// step hides the side panel.
const ControlesPaso kB{false, false, false, false, false, true}; // atrás desde los ejes

// Copies a control set and replaces only the two step buttons. Menu jumps are expected to leave
// those buttons as they were, so starting and expected controls are built this way. For example,
// ConBotones(kW, false, true) gives {false, false, true, true, true, false}: W's other fields with
// Back still off.
ControlesPaso ConBotones(ControlesPaso c, bool retroceder, bool continuar)
{
    c.Retroceder = retroceder;
    c.Continuar = continuar;
    return c;
}

// One table row: the fake's starting state, the movement, and everything expected afterwards. The
// defaults describe the common start: all controls on, Import on, one requirement, the weighting
// permission accepted and every window present. They also expect the side panel and background to
// stay visible.
struct Caso {
    const char *nombre = "";
    // Situación de partida.
    QString desde;
    QSet<V> abiertas;
    Movimiento movimiento = Movimiento::Continuar;
    // Only read for Menu. The case names give the numbers used: 1 to 3 open editors, 4 is the
    // summary, 6 the weights, 8 compilation, and 0, 5 and 7 are headers.
    int entrada = 0; // para el menú lateral
    ControlesPaso inicial = kTodos;
    bool importarInicial = true;
    // Copied both to the fake and to the model's NumRequerimientos. With 0, the weighting step is
    // skipped in both directions.
    int requerimientos = 1;
    bool permiso = true;
    // These windows are removed from v.existen before the navigator is built; every row that uses
    // this expects no movement.
    QSet<V> faltan = {};
    // Lo esperado.
    QString etapa;
    QSet<V> abiertasDespues;
    ControlesPaso controles;
    bool importar = true;
    QString estado;
    QStringList registro;
    bool panelLateral = true;
    bool fondo = true;
};

// Fills only the starting step, windows, movement and entry. Callers then set the expectations
// through c.last(), so any field left alone keeps its default from Caso.
Caso Nuevo(const char *nombre, const QString &desde, const QSet<V> &abiertas,
           Movimiento movimiento, int entrada = 0)
{
    Caso c;
    c.nombre = nombre;
    c.desde = desde;
    c.abiertas = abiertas;
    c.movimiento = movimiento;
    c.entrada = entrada;
    return c;
}

// Expected status for rows where the navigator never writes one. The fake must start with this
// text for those rows to pass.
const QString kSinEscribir = QStringLiteral("(sin escribir)");

QList<Caso> Casos()
{
    const QString ejes = QStringLiteral("Ejes");
    const QString resumen = QStringLiteral("Resumen");
    const QString pond = QStringLiteral("Ponderacion");
    const QString informe = QStringLiteral("Informe");
    const QString pEjes = QStringLiteral("Posición: ejes");
    const QString pResumen = QStringLiteral("Posición: resumen");
    const QString pPond = QStringLiteral("Posición: ponderacion");
    const QString pInforme = QStringLiteral("Posición: informe");
    QList<Caso> c;

    // With no step loaded, both buttons only write "Posición: " followed by an empty step name;
    // controls and windows are untouched.
    c << Nuevo("ContinuarSinModelo", {}, {}, Movimiento::Continuar);
    c.last().estado = QStringLiteral("Posición: ");
    c.last().controles = kTodos;
    c << Nuevo("RetrocederSinModelo", {}, {}, Movimiento::Retroceder);
    c.last().estado = QStringLiteral("Posición: ");
    c.last().controles = kTodos;

    // The open editors are accepted in the fixed order Componentes, Requerimientos, Etapas before
    // the axes close and the summary opens. Only editors that are loaded are accepted, as the
    // Retroceder row with no Componentes shows.
    c << Nuevo("ContinuarEnEjesAceptaLosEditoresEnOrden", ejes,
              {V::Ejes, V::Requerimientos, V::Componentes, V::Etapas}, Movimiento::Continuar);
    c.last().etapa = resumen;
    c.last().abiertasDespues = {V::Resumen};
    c.last().controles = kW;
    c.last().estado = pResumen;
    c.last().registro = {"aceptar Componentes", "aceptar Requerimientos", "aceptar Etapas",
                         "cerrar Ejes", "abrir Resumen"};

    // Leaving the summary asks for permission first, and a successful move turns Import off.
    c << Nuevo("ContinuarEnResumenConPermiso", resumen, {V::Resumen}, Movimiento::Continuar);
    c.last().etapa = pond;
    c.last().abiertasDespues = {V::Ponderacion};
    c.last().controles = kW;
    c.last().importar = false;
    c.last().estado = pPond;
    c.last().registro = {"permisos", "cerrar Resumen", "abrir Ponderacion"};

    // Refusing permission logs only the dialog; the step, window and status stay on the summary,
    // and Import keeps its previous value.
    c << Nuevo("ContinuarEnResumenSinAceptarElPermiso", resumen, {V::Resumen}, Movimiento::Continuar);
    c.last().permiso = false;
    c.last().etapa = resumen;
    c.last().abiertasDespues = {V::Resumen};
    c.last().controles = kW;
    // Cerrar el diálogo sin aceptar devuelve "I&mportar" como estaba en el resumen.
    c.last().importar = true;
    c.last().estado = pResumen;
    c.last().registro = {"permisos"};

    // With zero requirements the weighting window is still opened and logged, yet the step and the
    // only loaded window end at the report.
    c << Nuevo("ContinuarEnResumenSinRequerimientosAcabaEnInforme", resumen, {V::Resumen},
              Movimiento::Continuar);
    c.last().requerimientos = 0;
    c.last().etapa = informe;
    c.last().abiertasDespues = {V::Informe};
    c.last().controles = kW;
    c.last().importar = false;
    c.last().estado = pInforme;
    c.last().registro = {"permisos", "cerrar Resumen", "abrir Ponderacion", "abrir Informe"};

    // Import starts off on the weights step and stays off when moving forward.
    c << Nuevo("ContinuarEnPonderacion", pond, {V::Ponderacion}, Movimiento::Continuar);
    c.last().importarInicial = false;
    c.last().importar = false;
    c.last().etapa = informe;
    c.last().abiertasDespues = {V::Informe};
    c.last().controles = kW;
    c.last().estado = pInforme;
    c.last().registro = {"cerrar Ponderacion", "abrir Informe"};

    c << Nuevo("RetrocederEnInformeConRequerimientos", informe, {V::Informe}, Movimiento::Retroceder);
    c.last().etapa = pond;
    c.last().abiertasDespues = {V::Ponderacion};
    c.last().controles = kW;
    c.last().estado = pPond;
    c.last().registro = {"cerrar Informe", "abrir Ponderacion"};

    // Without requirements, Back from the report skips the weights step and lands on the summary.
    c << Nuevo("RetrocederEnInformeSinRequerimientosVaAlResumen", informe, {V::Informe},
              Movimiento::Retroceder);
    c.last().requerimientos = 0;
    c.last().etapa = resumen;
    c.last().abiertasDespues = {V::Resumen};
    c.last().controles = kW;
    c.last().estado = pResumen;
    c.last().registro = {"cerrar Informe", "abrir Resumen"};

    // Going back from the weights step is the one movement in the table that turns Import back on.
    c << Nuevo("RetrocederEnPonderacionHabilitaImportar", pond, {V::Ponderacion},
              Movimiento::Retroceder);
    c.last().importarInicial = false;
    c.last().importar = true;
    c.last().etapa = resumen;
    c.last().abiertasDespues = {V::Resumen};
    c.last().controles = kW;
    c.last().estado = pResumen;
    c.last().registro = {"cerrar Ponderacion", "abrir Resumen"};

    // Arriving at the axes step applies kA, not kW.
    c << Nuevo("RetrocederEnResumen", resumen, {V::Resumen}, Movimiento::Retroceder);
    c.last().etapa = ejes;
    c.last().abiertasDespues = {V::Ejes};
    c.last().controles = kA;
    c.last().estado = pEjes;
    c.last().registro = {"cerrar Resumen", "abrir Ejes"};

    // Back on the axes step accepts the loaded editors and closes the axes without opening
    // anything. The step name stays "Ejes", the side panel is hidden and the controls become kB.
    c << Nuevo("RetrocederEnEjesGuardaLoEditadoYOcultaElPanel", ejes,
              {V::Ejes, V::Requerimientos, V::Etapas}, Movimiento::Retroceder);
    c.last().etapa = ejes;
    c.last().abiertasDespues = {};
    c.last().controles = kB;
    c.last().estado = pEjes;
    c.last().registro = {"aceptar Requerimientos", "aceptar Etapas", "cerrar Ejes"};
    c.last().panelLateral = false;

    // Menu jumps hide the background (fondo false) and keep the step buttons. Here Back stays off
    // on the summary, unlike the {false, true, ...} of plain kW.
    c << Nuevo("SaltoAlResumenDesdeEjesNoTocaLosBotonesDePaso", ejes, {V::Ejes, V::Componentes},
              Movimiento::Menu, 4);
    c.last().inicial = ConBotones(kA, false, true);
    c.last().etapa = resumen;
    c.last().abiertasDespues = {V::Resumen};
    c.last().controles = ConBotones(kW, false, true);
    c.last().estado = pResumen;
    c.last().registro = {"aceptar Componentes", "cerrar Ejes", "abrir Resumen"};
    c.last().fondo = false;

    // From the report, a jump to the summary opens it without closing the report, so both stay
    // loaded and the log holds only the opening.
    c << Nuevo("SaltoAlResumenDesdeInformeDejaElInformeAbierto", informe, {V::Informe},
              Movimiento::Menu, 4);
    c.last().inicial = ConBotones(kW, true, true);
    c.last().importarInicial = false;
    c.last().importar = false;
    c.last().etapa = resumen;
    c.last().abiertasDespues = {V::Informe, V::Resumen};
    c.last().controles = kW;
    c.last().estado = pResumen;
    c.last().fondo = false;
    c.last().registro = {"abrir Resumen"};

    c << Nuevo("SaltoAlResumenDesdePonderacionLaCierra", pond, {V::Ponderacion}, Movimiento::Menu, 4);
    c.last().etapa = resumen;
    c.last().abiertasDespues = {V::Resumen};
    c.last().controles = kW;
    c.last().estado = pResumen;
    c.last().fondo = false;
    c.last().registro = {"cerrar Ponderacion", "abrir Resumen"};

    // Jumping to the weights step from the axes neither accepts nor closes the editors or the
    // axes; they all remain loaded behind the weights window.
    c << Nuevo("SaltoAPesosDesdeEjesDejaLosEditoresDetras", ejes,
              {V::Ejes, V::Requerimientos, V::Componentes}, Movimiento::Menu, 6);
    c.last().etapa = pond;
    c.last().abiertasDespues = {V::Ejes, V::Requerimientos, V::Componentes, V::Ponderacion};
    c.last().controles = kW;
    c.last().importar = false;
    c.last().estado = pPond;
    c.last().registro = {"abrir Ponderacion"};

    c << Nuevo("SaltoAPesosDesdeResumen", resumen, {V::Resumen}, Movimiento::Menu, 6);
    c.last().etapa = pond;
    c.last().abiertasDespues = {V::Ponderacion};
    c.last().controles = kW;
    c.last().importar = false;
    c.last().estado = pPond;
    c.last().registro = {"cerrar Resumen", "abrir Ponderacion"};

    // With zero requirements, entry 6 ends on the report as Continuar does, while the axes window
    // stays loaded.
    c << Nuevo("SaltoAPesosSinRequerimientosDejaElPasoQueEligeLaVista", ejes, {V::Ejes},
              Movimiento::Menu, 6);
    c.last().requerimientos = 0;
    c.last().etapa = informe;
    c.last().abiertasDespues = {V::Ejes, V::Informe};
    c.last().controles = kW;
    c.last().importar = false;
    c.last().estado = pInforme;
    c.last().registro = {"abrir Ponderacion", "abrir Informe"};

    // Entries 1 to 3 open the matching editor next to the current window. The step, controls and
    // status are untouched; the log names the editor through VentanasFalsas::Nombre.
    for (int entrada : {1, 2, 3}) {
        c << Nuevo("EntradaDeEditorNoCambiaElPaso", resumen, {V::Resumen}, Movimiento::Menu, entrada);
        c.last().etapa = resumen;
        const V editor = entrada == 1   ? V::Requerimientos
                         : entrada == 2 ? V::Componentes
                                        : V::Etapas;
        c.last().abiertasDespues = {V::Resumen, editor};
        c.last().controles = kTodos;
        c.last().estado = kSinEscribir;
        c.last().registro = {QStringLiteral("editor %1").arg(VentanasFalsas::Nombre(editor))};
    }
    // Header entries log nothing and change nothing.
    for (int entrada : {0, 5, 7}) {
        c << Nuevo("CabeceraNoHaceNada", ejes, {V::Ejes}, Movimiento::Menu, entrada);
        c.last().etapa = ejes;
        c.last().abiertasDespues = {V::Ejes};
        c.last().controles = kTodos;
        c.last().estado = kSinEscribir;
    }
    c << Nuevo("EntradaCompilacionCompila", ejes, {V::Ejes}, Movimiento::Menu, 8);
    c.last().etapa = ejes;
    c.last().abiertasDespues = {V::Ejes};
    c.last().controles = kTodos;
    c.last().estado = kSinEscribir;
    c.last().registro = {"compilar"};

    // Mientras falta la ventana de destino, el movimiento no hace nada.
    c << Nuevo("ContinuarSinResumenNoSeMueve", ejes, {V::Ejes, V::Requerimientos},
              Movimiento::Continuar);
    c.last().faltan = {V::Resumen};
    c.last().etapa = ejes;
    c.last().abiertasDespues = {V::Ejes, V::Requerimientos};
    c.last().controles = kTodos;
    c.last().estado = pEjes;
    for (int entrada : {4, 6, 8}) {
        c << Nuevo("EntradaSinVentanaNoHaceNada", ejes, {V::Ejes}, Movimiento::Menu, entrada);
        c.last().faltan = {V::Resumen, V::Ponderacion, V::Compilacion};
        c.last().etapa = ejes;
        c.last().abiertasDespues = {V::Ejes};
        c.last().controles = kTodos;
        c.last().estado = kSinEscribir;
    }
    return c;
}

} // namespace

// Each row gets its own services, fake and model, so no state carries over between rows.
// SCOPED_TRACE adds the row name and entry to every failure.
TEST(PruebasPasos, TablaDeMovimientos)
{
    for (const Caso &caso : Casos()) {
        SCOPED_TRACE(std::string(caso.nombre) + " (entrada " + std::to_string(caso.entrada) + ")");
        ServiciosDePrueba servicios;
        VentanasFalsas v;
        v.etapa = caso.desde;
        v.cargadas = caso.abiertas;
        v.controles = caso.inicial;
        v.importar = caso.importarInicial;
        v.requerimientos = caso.requerimientos;
        v.permisoAceptado = caso.permiso;
        // Removal happens before the navigator exists, so its first availability check already
        // sees the missing windows.
        for (V f : caso.faltan)
            v.existen.remove(f);
        DatosModelo modelo;
        PrepararModeloVacio(modelo);
        // Both the fake and the model hold the same requirement count; the navigator could read
        // either.
        modelo.NumRequerimientos = ValorOpcional::DeNumero(caso.requerimientos);

        NavegacionPasos pasos(v, modelo);
        switch (caso.movimiento) {
        case Movimiento::Continuar:
            pasos.Continuar();
            break;
        case Movimiento::Retroceder:
            pasos.Retroceder();
            break;
        case Movimiento::Menu:
            pasos.lblMenu_Click(caso.entrada);
            break;
        }

        EXPECT_EQ(v.etapa, caso.etapa);
        EXPECT_EQ(v.cargadas, caso.abiertasDespues);
        EXPECT_EQ(v.controles, caso.controles);
        EXPECT_EQ(v.importar, caso.importar);
        EXPECT_EQ(v.estado, caso.estado);
        EXPECT_EQ(v.panelLateral, caso.panelLateral);
        EXPECT_EQ(v.fondo, caso.fondo);
        // Un registro vacío quiere decir que no se abrió, cerró ni aceptó nada.
        EXPECT_EQ(v.registro, caso.registro);
        // No row of the table may raise a message box; the permission dialog appears only as a
        // fake log entry.
        EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    }
}

TEST(PruebasPasos, CadaAjusteDejaLosControlesDeSuTabla)
{
    // Se aplica sobre controles todos encendidos y todos apagados: lo que el ajuste fija sale
    // igual en los dos casos, y lo que no toca (los botones de paso en J) se queda como estaba.
    const ControlesPaso encendidos{true, true, true, true, true, true};
    const ControlesPaso apagados{false, false, false, false, false, false};
    struct Fila {
        const char *nombre;
        AjustePaso ajuste;
        ControlesPaso sobreEncendidos, sobreApagados;
    };
    // A, W, F and B fix all six fields, so both columns equal their constant. J fixes four fields
    // and leaves Back and Continue from the base: {false, true, true, true, true, false} over
    // all-on and {false, false, false, true, true, false} over all-off.
    const Fila filas[] = {
        {"A", Ajustes::A(), kA, kA},
        {"W", Ajustes::W(), kW, kW},
        {"F", Ajustes::F(), kF, kF},
        {"B", Ajustes::B(), kB, kB},
        {"J", Ajustes::J(), {false, true, true, true, true, false},
         {false, false, false, true, true, false}},
    };
    for (const Fila &f : filas) {
        SCOPED_TRACE(f.nombre);
        EXPECT_EQ(ControlesPaso::De(f.ajuste, encendidos), f.sobreEncendidos);
        EXPECT_EQ(ControlesPaso::De(f.ajuste, apagados), f.sobreApagados);
    }
}

// With two requirements, three Continues and three Backs must visit every step and return. After
// each move exactly one window is loaded and the status is the lowercased step name, for example
// "Ponderacion" gives "Posición: ponderacion".
TEST(PruebasPasos, UnRecorridoCompletoIdaYVuelta)
{
    ServiciosDePrueba servicios;
    VentanasFalsas v;
    v.etapa = QStringLiteral("Ejes");
    v.cargadas = {V::Ejes};
    DatosModelo modelo;
    PrepararModeloVacio(modelo);
    modelo.NumRequerimientos = ValorOpcional::DeNumero(2);
    NavegacionPasos pasos(v, modelo);

    // The moves run in list order and each starts from the state the previous one left.
    const QList<std::pair<std::function<void()>, QString>> recorrido = {
        {[&] { pasos.Continuar(); }, QStringLiteral("Resumen")},
        {[&] { pasos.Continuar(); }, QStringLiteral("Ponderacion")},
        {[&] { pasos.Continuar(); }, QStringLiteral("Informe")},
        {[&] { pasos.Retroceder(); }, QStringLiteral("Ponderacion")},
        {[&] { pasos.Retroceder(); }, QStringLiteral("Resumen")},
        {[&] { pasos.Retroceder(); }, QStringLiteral("Ejes")},
    };
    for (const auto &[mover, etapa] : recorrido) {
        mover();
        EXPECT_EQ(v.etapa, etapa);
        EXPECT_EQ(v.estado, QStringLiteral("Posición: ") + etapa.toLower());
        EXPECT_EQ(v.cargadas.size(), 1);
    }
    EXPECT_EQ(v.controles, kA);
    // Importar sólo vuelve con Retroceder desde la ponderación.
    EXPECT_TRUE(v.importar);
}

// Continuar on the report ends the design through message boxes. The scripted answers are queued
// before the call and consumed in order. An already compiled model gets one information box.
// Otherwise a question is asked: Yes compiles and applies kF, while No is followed by a second box
// with the save text alone.
TEST(PruebasPasos, FinalDelDiseno)
{
    // Only the first box starts with this line; in the No row the second box carries just the save
    // text.
    const QString l = QStringLiteral("Ya ha completado el diseño del modelo.\n\r");
    const QString guarde = QStringLiteral(
        "Guarde el modelo y cierre la aplicación, cree un modelo nuevo o abra uno existente.");
    const QString titulo = QStringLiteral("ORVEX TRAZALVO: final de modelo");

    struct Fila {
        const char *nombre;
        bool compilado;
        QList<Mensajes::Respuesta> respuestas;
        QStringList textos;
        bool compila;
    };
    const QList<Fila> filas = {
        {"YaCompilado", true, {Mensajes::Respuesta::Aceptar}, {l + guarde}, false},
        {"CompilarSi",
         false,
         {Mensajes::Respuesta::Si},
         {l + QStringLiteral("Desea compilarlo para detectar posibles errores?")},
         true},
        {"CompilarNo",
         false,
         {Mensajes::Respuesta::No, Mensajes::Respuesta::Aceptar},
         {l + QStringLiteral("Desea compilarlo para detectar posibles errores?"), guarde},
         false},
    };
    for (const Fila &fila : filas) {
        SCOPED_TRACE(fila.nombre);
        ServiciosDePrueba s;
        for (auto r : fila.respuestas)
            s.mensajes.Responder(r);
        VentanasFalsas v;
        v.etapa = QStringLiteral("Informe");
        v.cargadas = {V::Informe};
        v.controles = kW;
        DatosModelo modelo;
        PrepararModeloVacio(modelo);
        modelo.Compilado = fila.compilado;
        // The navigator is a temporary; every effect is read afterwards from v and s.
        NavegacionPasos(v, modelo).Continuar();

        QStringList textos;
        for (const auto &p : s.mensajes.Pedidos()) {
            textos << p.texto;
            EXPECT_EQ(p.titulo, titulo);
        }
        EXPECT_EQ(textos, fila.textos);
        // Asserted so that first() below is never called on an empty list.
        ASSERT_FALSE(s.mensajes.Pedidos().isEmpty());
        EXPECT_EQ(s.mensajes.Pedidos().first().icono,
                  fila.compilado ? Mensajes::Icono::Informacion : Mensajes::Icono::Pregunta);
        EXPECT_EQ(v.registro.contains(QStringLiteral("compilar")), fila.compila);
        // Con Sí los botones de continuar quedan apagados antes de abrir la comprobación.
        EXPECT_EQ(v.controles, fila.compila ? kF : kW);
        EXPECT_EQ(v.etapa, QStringLiteral("Informe"));
        EXPECT_EQ(v.estado, QStringLiteral("Posición: informe"));
    }
}

// The navigator is built before the step is set and still answers from the current v.etapa. On the
// axes step with only the editor windows, Continue needs the summary window but Back does not;
// entry 1 is available while 4, 6 and 8 are not. With no step both answers are false, and adding
// the summary window makes Continue possible.
TEST(PruebasPasos, DisponibilidadSegunLasVentanasQueExisten)
{
    VentanasFalsas v;
    v.existen = {V::Ejes, V::Requerimientos, V::Componentes, V::Etapas};
    DatosModelo modelo;
    NavegacionPasos pasos(v, modelo);
    v.etapa = QStringLiteral("Ejes");
    EXPECT_FALSE(pasos.PuedeContinuar());
    EXPECT_TRUE(pasos.PuedeRetroceder());
    EXPECT_TRUE(pasos.EntradaDisponible(1));
    EXPECT_FALSE(pasos.EntradaDisponible(4));
    EXPECT_FALSE(pasos.EntradaDisponible(6));
    EXPECT_FALSE(pasos.EntradaDisponible(8));
    v.etapa.clear();
    EXPECT_FALSE(pasos.PuedeContinuar());
    EXPECT_FALSE(pasos.PuedeRetroceder());
    v.existen.insert(V::Resumen);
    v.etapa = QStringLiteral("Ejes");
    EXPECT_TRUE(pasos.PuedeContinuar());
}

// Disponibilidad is checked as a whole for each set of existing windows. With no step, Continue
// and Back are on even without their windows. From the summary, Continue also needs
// PreguntarPonderacion, and from the report it needs Compilacion, which also gates Compilar and
// entry 8.
TEST(PruebasPasos, ControlesApagadosMientrasFalteSuVentana)
{
    const QSet<V> deSerie{V::Ejes, V::Requerimientos, V::Componentes, V::Etapas};
    const QSet<V> todas = deSerie + QSet<V>{V::Resumen, V::PreguntarPonderacion, V::Ponderacion,
                                            V::Informe, V::Compilacion};
    struct Fila {
        const char *nombre;
        QSet<V> existen;
        QString etapa;
        bool continuar, retroceder, compilar, imprimir;
        std::array<bool, 9> entradas;
    };
    // Indexed by menu entry 0 to 8. Only the entries that open the summary (4), the weights (6)
    // and compilation (8) depend on windows, so this set turns just those off.
    const std::array<bool, 9> soloEditores{true, true, true, true, false, true, false, true, false};
    const std::array<bool, 9> todasEntradas{true, true, true, true, true, true, true, true, true};
    const Fila filas[] = {
        // Sin paso, Continuar y Retroceder no necesitan ventana.
        {"sin paso", deSerie, QString(), true, true, false, false, soloEditores},
        {"ejes sin resumen", deSerie, QStringLiteral("Ejes"), false, true, false, false,
         soloEditores},
        {"ejes con resumen", deSerie + QSet<V>{V::Resumen}, QStringLiteral("Ejes"), true, true,
         false, false, {true, true, true, true, true, true, false, true, false}},
        {"resumen sin permiso", deSerie + QSet<V>{V::Resumen, V::Ponderacion},
         QStringLiteral("Resumen"), false, true, false, false,
         {true, true, true, true, true, true, true, true, false}},
        {"informe sin comprobación", todas - QSet<V>{V::Compilacion}, QStringLiteral("Informe"),
         false, true, false, true, {true, true, true, true, true, true, true, true, false}},
        {"todas", todas, QStringLiteral("Informe"), true, true, true, true, todasEntradas},
    };
    for (const Fila &f : filas) {
        SCOPED_TRACE(f.nombre);
        VentanasFalsas v;
        v.existen = f.existen;
        v.etapa = f.etapa;
        DatosModelo modelo;
        const Disponibles d = NavegacionPasos(v, modelo).Disponibilidad();
        EXPECT_EQ(d.Continuar, f.continuar);
        EXPECT_EQ(d.Retroceder, f.retroceder);
        EXPECT_EQ(d.Compilar, f.compilar);
        EXPECT_EQ(d.Imprimir, f.imprimir);
        EXPECT_EQ(d.Entradas, f.entradas);
    }
}

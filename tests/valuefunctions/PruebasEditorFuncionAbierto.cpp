// El editor de funciones de valor abierto mientras el usuario sigue trabajando: escribe sólo en el
// indicador sobre el que se abrió, y lo que quita o sustituye ese indicador lo cierra antes, con
// su pregunta (un No detiene la orden sin tocar nada). Un borrado pregunta antes lo suyo, y sólo
// si sigue adelante cierra el editor. Abierto desde el botón es modal: nada más se alcanza.

#include "ApoyoEditorFuncion.h"
#include "../compilation/ModelosComprobacion.h"

#include "compilation/frmCompilacion.h"
#include "shell/ComandosModelo.h"
#include "trees/PanelNivel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <functional>
#include <iterator>

using R = Mensajes::Respuesta;

namespace {

const QString kCerrarFuncion =
    QString::fromUtf8("Se perderán los últimos valores introducidos. Está seguro que quiere cerrar la ventana?");
const QString kSubnodos =
    QString::fromUtf8("El elemento selecionado tiene uno o más subnodos. Está seguro que quiere eliminarlo?");
const QString kDescartar =
    QString::fromUtf8("Está seguro que quiere descartar los cambios realizados en el árbol de requerimientos?");
const QString kGuardarNuevo = QStringLiteral("Desea guardar el modelo activo?");
const QString kGuardarCambios = QStringLiteral("Desea guardar los cambios realizados en el modelo actual?");
const QString kTituloPlazo = QString::fromUtf8("Definición de la función de valor - [Plazo]");

// Cada indicador de un modelo con los campos de su función, en el orden del árbol.
QStringList Indicadores(const DatosModelo &m)
{
    QStringList l;
    const auto anotar = [&l](const ValorOpcional &n, const ListaBase1<DatosIndicador> &lista) {
        for (int i = 1; i <= n.Cuenta() && lista.Contiene(i); ++i)
            l << lista[i].Nombre + QStringLiteral(": ") + CamposFuncion(lista[i].FuncionValor).join(QStringLiteral("; "));
    };
    for (int r = 1; r <= m.NumRequerimientos.Cuenta() && m.Requerimientos.Contiene(r); ++r) {
        const DatosRequerimiento &req = m.Requerimientos[r];
        for (int c = 1; c <= req.NumCriterios.Cuenta() && req.Criterios.Contiene(c); ++c) {
            const DatosCriterio &cri = req.Criterios[c];
            for (int s = 1; s <= cri.NumSubcriterios.Cuenta() && cri.Subcriterios.Contiene(s); ++s)
                anotar(cri.Subcriterios[s].NumIndicadores, cri.Subcriterios[s].Indicadores);
            anotar(cri.NumIndicadores, cri.Indicadores);
        }
    }
    return l;
}

DatosModelo Leer(const QString &ruta)
{
    DatosModelo leido = ComandosModelo::ModeloParaLeer();
    EXPECT_EQ(CargarModelo(leido, ruta), ResultadoCarga::Correcto) << ruta.toStdString();
    return leido;
}

// Dónde abre el usuario el editor de funciones de "Plazo".
enum class Desde { Lista, Boton };

// Los casos de la tabla actúan sobre la prueba: todo es público.
class EditorFuncionAbierto : public PruebaVentanasLimpia {
public:
    void SetUp() override
    {
        // El modelo de la comprobación con "Plazo" sin unidad: la lista tiene su línea "FunVal".
        DatosModelo m = ModeloLimpio();
        m.Requerimientos[1].Criterios[1].Indicadores[1].FuncionValor.Unidad.clear();
        modelo = carpeta.Raiz() + QStringLiteral("/obra.zvm");
        ASSERT_TRUE(GuardarModelo(m, modelo));
        // Otro modelo cuyo primer indicador, en el lugar de "Plazo", es "Itinerarios": el de la
        // plantilla de requerimientos.
        ASSERT_TRUE(CargarRequerimientos(m, DatoPrueba(QStringLiteral("modelo/orden.req"))));
        otro = carpeta.Raiz() + QStringLiteral("/otro.zvm");
        ASSERT_TRUE(GuardarModelo(m, otro));
        QFile::remove(Nuevo());

        principal = std::make_unique<frmPrincipal>();
        principal->show();
        principal->AvisarFuncionValor = false;
        s.dialogos.Responder(modelo);
        principal->mnuAbrir->trigger();
        ASSERT_EQ(Modelo.RutaArchivo, modelo);
    }

    void TearDown() override
    {
        if (auto *f = VentanaCargada<frmFuncionValor>()) {
            s.mensajes.Responder(R::Si);
            f->close();
        }
        if (auto *r = VentanaCargada<frmRequerimientos>())
            r->Editor.SinCambios = true;
        principal->mdiArea->closeAllSubWindows();
        QApplication::processEvents();
        principal.reset();
    }

    // Abre el editor de funciones sobre "Plazo" como lo haría el usuario.
    frmFuncionValor *AbrirFuncion(Desde desde)
    {
        if (desde == Desde::Lista) {
            // Compilar muestra la lista con su aviso de errores; doble clic en la línea "FunVal".
            s.mensajes.Responder(R::Aceptar);
            principal->mnuCompilar->trigger();
            QApplication::processEvents();
            auto *lista = VentanaCargada<frmCompilacion>();
            EXPECT_NE(lista, nullptr);
            if (!lista)
                return nullptr;
            const int fila = static_cast<int>(lista->lstClaves().indexOf(QStringLiteral("FunVal I1C1R1")));
            EXPECT_GE(fila, 0);
            QTreeWidgetItem *e = lista->lstErrores->topLevelItem(fila);
            if (!e)
                return nullptr;
            lista->lstErrores->scrollToItem(e);
            const QPoint punto = lista->lstErrores->visualItemRect(e).center();
            QTest::mouseClick(lista->lstErrores->viewport(), Qt::LeftButton, {}, punto);
            QTest::mouseDClick(lista->lstErrores->viewport(), Qt::LeftButton, {}, punto);
        } else {
            principal->mnuRequerimientos->trigger();
            QApplication::processEvents();
            auto *r = VentanaCargada<frmRequerimientos>();
            EXPECT_NE(r, nullptr);
            if (!r)
                return nullptr;
            ClicEnNodo(QStringLiteral("Plazo"));
            QTest::mouseClick(r->cmdFuncion, Qt::LeftButton);
        }
        QApplication::processEvents();
        auto *f = VentanaCargada<frmFuncionValor>();
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_EQ(f->windowTitle(), kTituloPlazo);
        }
        return f;
    }

    // Abre el editor sobre "Plazo" y empieza a escribir su unidad, sin aceptarla aún.
    frmFuncionValor *AbrirYEmpezar(Desde desde)
    {
        frmFuncionValor *f = AbrirFuncion(desde);
        if (f) {
            f->txtUnidades->setFocus();
            QTest::keyClicks(f->txtUnidades, QStringLiteral("sem"));
        }
        return f;
    }

    void ClicEnNodo(const QString &texto)
    {
        QTreeWidget *arbol = VentanaCargada<frmRequerimientos>()->tvwArbol;
        const QList<QTreeWidgetItem *> hallados = arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(hallados.size(), 1) << texto.toStdString();
        arbol->scrollToItem(hallados.first());
        QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(hallados.first()).center());
    }

    // Clic en el nodo y Supr en el árbol.
    void Borrar(const QString &texto)
    {
        ClicEnNodo(texto);
        QTest::keyClick(VentanaCargada<frmRequerimientos>()->tvwArbol, Qt::Key_Delete);
        QApplication::processEvents();
    }

    // Clic derecho en el nodo y "Eliminar ..." de su menú.
    void BorrarConMenu(const QString &texto)
    {
        QTreeWidget *arbol = VentanaCargada<frmRequerimientos>()->tvwArbol;
        const QList<QTreeWidgetItem *> hallados = arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(hallados.size(), 1) << texto.toStdString();
        arbol->scrollToItem(hallados.first());
        QTest::mouseClick(arbol->viewport(), Qt::RightButton, {}, arbol->visualItemRect(hallados.first()).center());
        ASSERT_TRUE(principal->mnuArbolR->isVisible());
        ASSERT_TRUE(principal->mnuEliminar->isVisible());
        principal->mnuArbolR->hide();
        principal->mnuEliminar->trigger();
        QApplication::processEvents();
    }

    // Clic en el nodo, que su panel de nivel muestra, y la flecha abajo del contador del panel.
    // La cifra del contador dice después cuántos hermanos quedan, se borre o no.
    void BorrarConContador(const QString &texto, int nivel)
    {
        ClicEnNodo(texto);
        frmRequerimientos *r = VentanaCargada<frmRequerimientos>();
        PanelNivel *panel = r->fmeNodos[nivel - 1];
        ASSERT_EQ(panel->cbbNodos->currentText(), texto);
        const Nodo padre = r->Arbol().Padre(r->Arbol().Seleccionado());
        QTest::mouseClick(panel->updNodos->cmdAbajo, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(panel->lblNumNodos->text(), QString::number(r->Arbol().NumHijos(padre)));
    }

    // Si el editor de funciones sigue abierto, el usuario termina de escribir la unidad
    // "semanas" (de ella ya escribió "sem") y acepta. Después guarda el modelo (con nombre si aún
    // no lo tiene) y devuelve la ruta escrita.
    QString TerminarYGuardar()
    {
        if (auto *f = VentanaCargada<frmFuncionValor>()) {
            EXPECT_EQ(f->txtUnidades->text(), QStringLiteral("sem"));
            f->txtUnidades->setFocus();
            f->txtUnidades->end(false);
            QTest::keyClicks(f->txtUnidades, QStringLiteral("anas"));
            QTest::mouseClick(f->cmdAceptar, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(VentanaCargada<frmFuncionValor>(), nullptr);
        }
        if (Modelo.RutaArchivo.isEmpty())
            s.dialogos.Responder(Nuevo());
        principal->mnuGuardar->trigger();
        EXPECT_FALSE(Modelo.Modificado);
        return Modelo.RutaArchivo;
    }

    // Los indicadores del modelo de partida, con "Plazo" tal como lo deja la unidad escrita.
    QStringList ConPlazoEditado() const
    {
        DatosModelo m = Leer(modelo);
        m.Requerimientos[1].Criterios[1].Indicadores[1].FuncionValor.Unidad = QStringLiteral("semanas");
        return Indicadores(m);
    }

    QStringList Sin(const QStringList &nombres) const
    {
        QStringList l = Indicadores(Leer(modelo));
        l.removeIf([&](const QString &linea) {
            return nombres.contains(linea.section(QStringLiteral(": "), 0, 0));
        });
        return l;
    }

    QString Nuevo() const { return carpeta.Raiz() + QStringLiteral("/nuevo.zvm"); }

    QStringList Textos() const
    {
        QStringList t;
        for (const Mensajes::Peticion &p : s.mensajes.Pedidos())
            t << p.texto;
        return t;
    }

    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba &s = estado.servicios;
    std::unique_ptr<frmPrincipal> principal;
    QString modelo;
    QString otro;
};

// Una orden que quita o sustituye el indicador (o que no lo toca), con lo que contesta el usuario
// a las preguntas, las que espera, si el editor sigue abierto y los indicadores del modelo
// guardado al final.
struct Caso {
    const char *id;
    const char *nombre;
    QList<R> respuestas;
    void (*orden)(EditorFuncionAbierto &);
    QStringList preguntas;
    bool editorSigue;
    QStringList (*esperado)(const EditorFuncionAbierto &);
};

void Importar(EditorFuncionAbierto &p)
{
    p.s.dialogos.Responder(DatoPrueba(QStringLiteral("modelo/orden.req")));
    p.principal->mnuImportarR->trigger();
    QApplication::processEvents();
}

// Con un No a la pregunta no llega a pedirse el archivo.
void ImportarSinArchivo(EditorFuncionAbierto &p)
{
    p.principal->mnuImportarR->trigger();
    QApplication::processEvents();
}

void Nuevo(EditorFuncionAbierto &p)
{
    GuionModales guion;
    guion.Al([](QWidget *propiedades) { GuionModales::Cerrar(propiedades); });
    p.principal->mnuNuevo->trigger();
}

void AbrirOtro(EditorFuncionAbierto &p)
{
    p.s.dialogos.Responder(p.otro);
    p.principal->mnuAbrir->trigger();
}

QStringList Plantilla(const EditorFuncionAbierto &p) { return Indicadores(Leer(p.otro)); }
QStringList Editado(const EditorFuncionAbierto &p) { return p.ConPlazoEditado(); }
// "Obra" se lleva sus indicadores, "Plazo" y "Precio".
QStringList SinObra(const EditorFuncionAbierto &p) { return p.Sin({QStringLiteral("Plazo"), QStringLiteral("Precio")}); }

void SuprObra(EditorFuncionAbierto &p) { p.Borrar(QStringLiteral("Obra")); }

// Escribe en la descripción de "Ruido" (el árbol queda con cambios) y cierra el editor de
// requerimientos desde su marco.
void CerrarRequerimientos(EditorFuncionAbierto &p)
{
    p.ClicEnNodo(QStringLiteral("Ruido"));
    frmRequerimientos *r = VentanaCargada<frmRequerimientos>();
    r->txtDescripcion->setFocus();
    QTest::keyClicks(r->txtDescripcion, QStringLiteral("fuerte"));
    ASSERT_FALSE(r->SinCambios());
    qobject_cast<QMdiSubWindow *>(r->parentWidget())->close();
    QApplication::processEvents();
}
void MenuObra(EditorFuncionAbierto &p) { p.BorrarConMenu(QStringLiteral("Obra")); }
void ContadorObra(EditorFuncionAbierto &p) { p.BorrarConContador(QStringLiteral("Obra"), 2); }

const Caso kCasos[] = {
    {"ImportarSi", "importar, Sí: Itinerarios queda como en la plantilla", {R::Si}, Importar, {kCerrarFuncion},
     false, Plantilla},
    {"ImportarNo", "importar, No: no se importa y Plazo toma la unidad", {R::No}, ImportarSinArchivo,
     {kCerrarFuncion}, true, Editado},
    {"BorrarIndicadorSi", "borrar el indicador, Sí", {R::Si},
     [](EditorFuncionAbierto &p) { p.Borrar(QStringLiteral("Plazo")); }, {kCerrarFuncion}, false,
     [](const EditorFuncionAbierto &p) { return p.Sin({QStringLiteral("Plazo")}); }},
    {"BorrarIndicadorNo", "borrar el indicador, No", {R::No},
     [](EditorFuncionAbierto &p) { p.Borrar(QStringLiteral("Plazo")); }, {kCerrarFuncion}, true, Editado},
    // Borrar su criterio pregunta antes por los subnodos; sólo un Sí lleva a cerrar el editor.
    {"BorrarCriterioSiSi", "Supr en su criterio, Sí y Sí", {R::Si, R::Si}, SuprObra, {kSubnodos, kCerrarFuncion},
     false, SinObra},
    {"BorrarCriterioSiNo", "Supr en su criterio, Sí y No", {R::Si, R::No}, SuprObra, {kSubnodos, kCerrarFuncion},
     true, Editado},
    {"BorrarCriterioNo", "Supr en su criterio, No", {R::No}, SuprObra, {kSubnodos}, true, Editado},
    {"MenuCriterioSiSi", "menú en su criterio, Sí y Sí", {R::Si, R::Si}, MenuObra, {kSubnodos, kCerrarFuncion},
     false, SinObra},
    {"MenuCriterioSiNo", "menú en su criterio, Sí y No", {R::Si, R::No}, MenuObra, {kSubnodos, kCerrarFuncion},
     true, Editado},
    {"MenuCriterioNo", "menú en su criterio, No", {R::No}, MenuObra, {kSubnodos}, true, Editado},
    {"ContadorCriterioSiSi", "contador de criterios, Sí y Sí", {R::Si, R::Si}, ContadorObra,
     {kSubnodos, kCerrarFuncion}, false, SinObra},
    {"ContadorCriterioSiNo", "contador de criterios, Sí y No", {R::Si, R::No}, ContadorObra,
     {kSubnodos, kCerrarFuncion}, true, Editado},
    {"ContadorCriterioNo", "contador de criterios, No", {R::No}, ContadorObra, {kSubnodos}, true, Editado},
    // Cerrar el editor de requerimientos con cambios pregunta antes por ellos.
    {"CerrarRequerimientosSiSi", "cerrar requerimientos, Sí y Sí", {R::Si, R::Si}, CerrarRequerimientos,
     {kDescartar, kCerrarFuncion}, false, [](const EditorFuncionAbierto &p) { return Indicadores(Leer(p.modelo)); }},
    {"CerrarRequerimientosSiNo", "cerrar requerimientos, Sí y No", {R::Si, R::No}, CerrarRequerimientos,
     {kDescartar, kCerrarFuncion}, true, Editado},
    {"CerrarRequerimientosNo", "cerrar requerimientos, No", {R::No}, CerrarRequerimientos, {kDescartar}, true,
     Editado},
    {"BorrarOtro", "borrar otro indicador no lo cierra", {},
     [](EditorFuncionAbierto &p) { p.Borrar(QStringLiteral("Ruido")); }, {}, true,
     [](const EditorFuncionAbierto &p) {
         // Plazo, Precio, Ruido y Agua: se va el tercero.
         QStringList l = p.ConPlazoEditado();
         l.removeAt(2);
         return l;
     }},
    {"NuevoSi", "Nuevo, Sí", {R::Si, R::No}, Nuevo, {kCerrarFuncion, kGuardarNuevo}, false,
     [](const EditorFuncionAbierto &) { return QStringList(); }},
    {"NuevoNo", "Nuevo, No", {R::No}, [](EditorFuncionAbierto &p) { p.principal->mnuNuevo->trigger(); },
     {kCerrarFuncion}, true, Editado},
    {"AbrirSi", "Abrir, Sí", {R::Si, R::No}, AbrirOtro, {kCerrarFuncion, kGuardarCambios}, false, Plantilla},
    {"AbrirNo", "Abrir, No", {R::No}, [](EditorFuncionAbierto &p) { p.principal->mnuAbrir->trigger(); },
     {kCerrarFuncion}, true, Editado},
    {"SalirSiCancelar", "Salir, Sí y después Cancelar", {R::Si, R::Cancelar},
     [](EditorFuncionAbierto &p) { p.principal->mnuSalir->trigger(); }, {kCerrarFuncion, kGuardarCambios}, false,
     [](const EditorFuncionAbierto &p) { return Indicadores(Leer(p.modelo)); }},
    {"SalirNo", "Salir, No", {R::No}, [](EditorFuncionAbierto &p) { p.principal->mnuSalir->trigger(); },
     {kCerrarFuncion}, true, Editado},
};

class OrdenesConEditorAbierto : public EditorFuncionAbierto, public ::testing::WithParamInterface<int> {};

} // namespace

// Cada orden que quita o sustituye el indicador, con el editor abierto desde la lista de la
// comprobación (sin modal, así que el usuario llega a la orden) y la unidad a medio escribir.
// Cada caso termina como el usuario: acaba de escribir la unidad si el editor sigue abierto y
// acepta, guarda, y el modelo releído se compara indicador a indicador, campo a campo.
TEST_P(OrdenesConEditorAbierto, CierranAntesElEditorConSuPreguntaYUnNoLasDetiene)
{
    const Caso &c = kCasos[GetParam()];
    SCOPED_TRACE(c.nombre);
    ASSERT_NE(AbrirYEmpezar(Desde::Lista), nullptr);
    const QStringList esperado = c.esperado(*this);
    const QStringList antes = EstadoLimpioVentanas::Cargadas();
    s.mensajes.Olvidar();
    for (R r : c.respuestas)
        s.mensajes.Responder(r);
    c.orden(*this);
    EXPECT_EQ(Textos().join(u'\n').toStdString(), c.preguntas.join(u'\n').toStdString());
    EXPECT_EQ(s.mensajes.RespuestasPendientes(), 0);
    EXPECT_EQ(VentanaCargada<frmFuncionValor>() != nullptr, c.editorSigue);
    // Un No deja el programa como estaba: ninguna ventana se cierra.
    if (c.editorSigue) {
        EXPECT_EQ(EstadoLimpioVentanas::Cargadas().join(u' ').toStdString(), antes.join(u' ').toStdString());
    }
    const QString ruta = TerminarYGuardar();
    EXPECT_EQ(Indicadores(Leer(ruta)).join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(, OrdenesConEditorAbierto, ::testing::Range(0, static_cast<int>(std::size(kCasos))),
                         [](const ::testing::TestParamInfo<int> &info) { return std::string(kCasos[info.param].id); });

// Si el árbol del editor de requerimientos se vuelve a llenar sin cerrar antes el editor de
// funciones, "Aceptar" no escribe en el indicador que ahora ocupa el lugar del suyo: lo dice y la
// función no va a ninguna parte.
TEST_F(EditorFuncionAbierto, AceptarNoEscribeEnOtroIndicadorSiElArbolSeVolvioALlenar)
{
    frmFuncionValor *f = AbrirFuncion(Desde::Boton);
    ASSERT_NE(f, nullptr);
    frmRequerimientos *r = VentanaCargada<frmRequerimientos>();
    ASSERT_TRUE(CargarRequerimientos(Modelo, DatoPrueba(QStringLiteral("modelo/orden.req"))));
    r->RecargarDesdeModelo();
    ASSERT_NE(r->Arbol().Buscar(QStringLiteral("I1C1R1")), SinNodo);
    const Nodo itinerarios = r->Arbol().Buscar(QStringLiteral("I1C1R1"));
    ASSERT_EQ(r->Arbol().Texto(itinerarios), QStringLiteral("Itinerarios"));
    const QStringList antes = CamposFuncion(r->Editor.Dato(itinerarios)->FuncionValor);

    s.mensajes.Olvidar();
    s.mensajes.Responder(R::Aceptar);
    f->txtUnidades->setFocus();
    QTest::keyClicks(f->txtUnidades, QStringLiteral("semanas"));
    QTest::mouseClick(f->cmdAceptar, Qt::LeftButton);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX: error"));
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QString::fromUtf8("El indicador Plazo ya no está en el árbol de requerimientos. La función no se ha guardado."));
    EXPECT_EQ(CamposFuncion(r->Editor.Dato(itinerarios)->FuncionValor).join(u' ').toStdString(),
              antes.join(u' ').toStdString());
    EXPECT_TRUE(r->SinCambios());
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), f);
}

// Con el editor abierto desde la lista, el botón "Función de valor" del editor de
// requerimientos lo trae al frente tal como está: sobre "Plazo", sin más; sobre otro indicador,
// además dice cuál está abierto, y no abre otro ni toca el dato del elegido. Lo que el usuario
// escribió en el editor sigue allí y llega al modelo.
TEST_F(EditorFuncionAbierto, ElBotonDeFuncionTraeAlFrenteElEditorAbierto)
{
    frmFuncionValor *f = AbrirYEmpezar(Desde::Lista);
    ASSERT_NE(f, nullptr);
    frmRequerimientos *r = VentanaCargada<frmRequerimientos>();
    ASSERT_NE(r, nullptr);
    const QString otroAbierto = QString::fromUtf8("Está abierta la función de valor del indicador Plazo. Acéptela o "
                                                  "cancélela antes de editar la de otro indicador.");
    struct Fila {
        const char *indicador;
        QStringList textos; // de los mensajes pedidos
    };
    const Fila filas[] = {
        {"Plazo", {}},
        {"Precio", {otroAbierto}},
        {"Plazo", {}},
    };
    for (const Fila &fila : filas) {
        SCOPED_TRACE(fila.indicador);
        // El usuario vuelve a la ventana principal y pulsa el botón sobre el indicador.
        QApplication::setActiveWindow(principal.get());
        QTRY_COMPARE(QApplication::activeWindow(), principal.get());
        ClicEnNodo(QString::fromUtf8(fila.indicador));
        s.mensajes.Olvidar();
        for (qsizetype i = 0; i < fila.textos.size(); ++i)
            s.mensajes.Responder(R::Aceptar);
        ASSERT_TRUE(r->cmdFuncion->isEnabled());
        QTest::mouseClick(r->cmdFuncion, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(Textos().join(u'\n').toStdString(), fila.textos.join(u'\n').toStdString());
        for (const Mensajes::Peticion &m : s.mensajes.Pedidos()) {
            EXPECT_EQ(m.titulo, QStringLiteral("ORVEX TRAZALVO"));
            EXPECT_EQ(m.icono, Mensajes::Icono::Informacion);
            EXPECT_EQ(m.botones, Mensajes::Botones::Aceptar);
        }
        EXPECT_EQ(VentanaCargada<frmFuncionValor>(), f);
        EXPECT_EQ(f->windowTitle(), kTituloPlazo);
        EXPECT_EQ(f->txtUnidades->text(), QStringLiteral("sem"));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(f));
    }
    // Sólo "Plazo" cambia en el modelo guardado.
    const QString ruta = TerminarYGuardar();
    EXPECT_EQ(Indicadores(Leer(ruta)).join(u'\n').toStdString(), ConPlazoEditado().join(u'\n').toStdString());

    // Cerrado el editor, el botón abre el del indicador elegido.
    ClicEnNodo(QStringLiteral("Precio"));
    QTest::mouseClick(r->cmdFuncion, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(VentanaCargada<frmFuncionValor>(), nullptr);
    EXPECT_EQ(VentanaCargada<frmFuncionValor>()->windowTitle(),
              QString::fromUtf8("Definición de la función de valor - [Precio]"));
}

// Abierto desde el botón, el editor es modal para todo el programa: lo que el usuario hace con
// el ratón o el teclado en la ventana principal (el árbol, un contador, el mismo botón, la barra,
// el menú) no llega a ella; nada cambia ni se pregunta. Lo escrito en el editor sigue allí, y su
// "Aceptar" escribe en "Plazo" y en ningún otro indicador.
TEST_F(EditorFuncionAbierto, ElEditorModalNoDejaAlcanzarNadaMasYEscribeEnSuIndicador)
{
    frmFuncionValor *f = AbrirYEmpezar(Desde::Boton);
    ASSERT_NE(f, nullptr);
    frmRequerimientos *r = VentanaCargada<frmRequerimientos>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), f);
    QWindow *ventana = principal->windowHandle();
    ASSERT_NE(ventana, nullptr);
    // Clic del usuario en un control de la ventana principal, que llega por la ventana como un
    // clic de verdad, sujeto a lo que la ventana modal bloquea.
    const auto clic = [ventana, this](QWidget *control, QPoint punto = QPoint(-1, -1)) {
        if (punto == QPoint(-1, -1))
            punto = control->rect().center();
        QTest::mouseClick(ventana, Qt::LeftButton, {}, control->mapTo(principal.get(), punto));
    };
    const auto nodo = [r](const QString &texto) {
        const QList<QTreeWidgetItem *> hallados = r->tvwArbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        return hallados.isEmpty() ? QPoint() : r->tvwArbol->visualItemRect(hallados.first()).center();
    };
    QWidget *abrir = principal->tlbPrincipal->widgetForAction(principal->findChild<QAction *>(QStringLiteral("tlbBoton2")));
    ASSERT_NE(abrir, nullptr);

    struct Intento {
        const char *nombre;
        std::function<void()> hacer;
    };
    const Intento intentos[] = {
        {"clic en Ruido", [&] { clic(r->tvwArbol->viewport(), nodo(QStringLiteral("Ruido"))); }},
        {"Supr en el árbol",
         [&] {
             r->tvwArbol->setFocus();
             QTest::keyClick(ventana, Qt::Key_Delete);
         }},
        {"flecha abajo del contador de indicadores", [&] { clic(r->fmeNodos[3]->updNodos->cmdAbajo); }},
        {"flecha arriba del contador de criterios", [&] { clic(r->fmeNodos[1]->updNodos->cmdArriba); }},
        {"botón Función de valor", [&] { clic(r->cmdFuncion); }},
        {"botón Abrir de la barra", [&] { clic(abrir); }},
        {"Alt+A, menú Archivo", [&] { QTest::keyClick(ventana, Qt::Key_A, Qt::AltModifier); }},
    };
    const QStringList arbol = Indicadores(Modelo);
    const QStringList cargadas = EstadoLimpioVentanas::Cargadas();
    const Nodo plazo = r->Arbol().Seleccionado();
    ASSERT_EQ(r->Arbol().Texto(plazo), QStringLiteral("Plazo"));
    const int nodos = r->Arbol().Cantidad();
    s.mensajes.Olvidar();
    for (const Intento &i : intentos) {
        SCOPED_TRACE(i.nombre);
        i.hacer();
        QApplication::processEvents();
        EXPECT_EQ(Textos().join(u'\n').toStdString(), "");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(r->Arbol().Seleccionado(), plazo);
        EXPECT_EQ(r->Arbol().Cantidad(), nodos);
        EXPECT_TRUE(r->SinCambios());
        EXPECT_EQ(EstadoLimpioVentanas::Cargadas().join(u' ').toStdString(), cargadas.join(u' ').toStdString());
        EXPECT_EQ(VentanaCargada<frmFuncionValor>(), f);
        EXPECT_EQ(f->txtUnidades->text(), QStringLiteral("sem"));
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    }
    EXPECT_EQ(Indicadores(Modelo), arbol);
    const QString ruta = TerminarYGuardar();
    EXPECT_EQ(Indicadores(Leer(ruta)).join(u'\n').toStdString(), ConPlazoEditado().join(u'\n').toStdString());
}

// Un indicador pegado aún no tiene datos; pulsar el botón sobre él con el editor abierto no se
// los da, porque dárselos vaciaría los pesos de su grupo ("Plazo" y "Precio") sin abrir nada.
TEST_F(EditorFuncionAbierto, ElBotonConElEditorAbiertoNoVaciaLosPesosDelGrupoDelElegido)
{
    frmFuncionValor *f = AbrirYEmpezar(Desde::Lista);
    ASSERT_NE(f, nullptr);
    frmRequerimientos *r = VentanaCargada<frmRequerimientos>();
    ASSERT_NE(r, nullptr);
    QTreeWidget *arbol = r->tvwArbol;
    const auto menuEn = [&](QTreeWidgetItem *e, QAction *accion) {
        arbol->scrollToItem(e);
        QTest::mouseClick(arbol->viewport(), Qt::RightButton, {}, arbol->visualItemRect(e).center());
        ASSERT_TRUE(principal->mnuArbolR->isVisible());
        principal->mnuArbolR->hide();
        ASSERT_TRUE(accion->isVisible() && accion->isEnabled());
        accion->trigger();
    };
    const auto unico = [&](const QString &texto) {
        const QList<QTreeWidgetItem *> l = arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        return l.size() == 1 ? l.first() : nullptr;
    };
    ASSERT_NE(unico(QStringLiteral("Ruido")), nullptr);
    menuEn(unico(QStringLiteral("Ruido")), principal->mnuCopiar);
    menuEn(unico(QStringLiteral("Obra")), principal->mnuPegar);
    QTreeWidgetItem *obra = unico(QStringLiteral("Obra"));
    ASSERT_EQ(obra->childCount(), 3);
    QTreeWidgetItem *pegado = obra->child(2);
    ASSERT_EQ(pegado->text(0), QStringLiteral("Ruido"));

    const auto pesos = [&] {
        QStringList l;
        for (int i = 1; i <= r->Arbol().Cantidad(); ++i) {
            const Nodo n = r->Arbol().EnPosicion(i);
            const QString texto = r->Arbol().Texto(n);
            if (texto != QStringLiteral("Plazo") && texto != QStringLiteral("Precio"))
                continue;
            const DatosNodo *d = r->Editor.Dato(n);
            l << texto + u'=' + (d ? d->Peso.Texto() : QStringLiteral("sin dato"));
        }
        return l.join(u' ').toStdString();
    };
    // El modelo de partida pondera "Plazo" y "Precio" al 50 %.
    EXPECT_EQ(pesos(), "Plazo=50 Precio=50");

    arbol->scrollToItem(pegado);
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(pegado).center());
    s.mensajes.Olvidar();
    s.mensajes.Responder(R::Aceptar);
    QTest::mouseClick(r->cmdFuncion, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(pesos(), "Plazo=50 Precio=50");
    EXPECT_EQ(VentanaCargada<frmFuncionValor>(), f);
    EXPECT_EQ(f->txtUnidades->text(), QStringLiteral("sem"));
}

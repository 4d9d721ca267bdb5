// El editor de funciones de valor abierto mientras el usuario sigue trabajando: escribe sólo en el
// indicador sobre el que se abrió, y lo que quita o sustituye ese indicador lo cierra antes, con
// su pregunta (un No detiene la orden sin tocar nada).

#include "ApoyoEditorFuncion.h"
#include "../compilation/ModelosComprobacion.h"

#include "compilation/frmCompilacion.h"
#include "shell/ComandosModelo.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <iterator>
#include <tuple>

using R = Mensajes::Respuesta;

namespace {

const QString kCerrarFuncion =
    QString::fromUtf8("Se perderán los últimos valores introducidos. Está seguro que quiere cerrar la ventana?");
const QString kSubnodos =
    QString::fromUtf8("El elemento selecionado tiene uno o más subnodos. Está seguro que quiere eliminarlo?");
const QString kGuardarNuevo = QStringLiteral("Desea guardar el modelo activo?");
const QString kGuardarCambios = QStringLiteral("Desea guardar los cambios realizados en el modelo actual?");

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
            EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Definición de la función de valor - [Plazo]"));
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

    // Si el editor de funciones sigue abierto, el usuario escribe la unidad "semanas" y acepta.
    // Después guarda el modelo (con nombre si aún no lo tiene) y devuelve la ruta escrita.
    QString TerminarYGuardar()
    {
        if (auto *f = VentanaCargada<frmFuncionValor>()) {
            f->txtUnidades->setFocus();
            QTest::keyClicks(f->txtUnidades, QStringLiteral("semanas"));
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
    // El guion sólo vive durante la orden: antes, el editor abierto desde el botón es él mismo un
    // diálogo modal.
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
    {"BorrarCriterioSi", "borrar su criterio, Sí", {R::Si, R::Si},
     [](EditorFuncionAbierto &p) { p.Borrar(QStringLiteral("Obra")); }, {kCerrarFuncion, kSubnodos}, false,
     [](const EditorFuncionAbierto &p) { return p.Sin({QStringLiteral("Plazo"), QStringLiteral("Precio")}); }},
    {"BorrarCriterioNo", "borrar su criterio, No", {R::No},
     [](EditorFuncionAbierto &p) { p.Borrar(QStringLiteral("Obra")); }, {kCerrarFuncion}, true, Editado},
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

class OrdenesConEditorAbierto : public EditorFuncionAbierto,
                                public ::testing::WithParamInterface<std::tuple<Desde, int>> {};

} // namespace

// Cada orden que quita o sustituye el indicador, con el editor abierto desde la lista de la
// comprobación (sin modal) y desde el botón del editor de requerimientos (modal: el usuario no
// llega a la orden, pero la orden se guarda igual). Cada caso termina como el usuario: escribe
// la unidad si el editor sigue abierto y acepta, guarda, y el modelo releído se compara
// indicador a indicador, campo a campo.
TEST_P(OrdenesConEditorAbierto, CierranAntesElEditorConSuPreguntaYUnNoLasDetiene)
{
    const auto [desde, indice] = GetParam();
    const Caso &c = kCasos[indice];
    SCOPED_TRACE(c.nombre);
    ASSERT_NE(AbrirFuncion(desde), nullptr);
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

INSTANTIATE_TEST_SUITE_P(, OrdenesConEditorAbierto,
                         ::testing::Combine(::testing::Values(Desde::Lista, Desde::Boton),
                                            ::testing::Range(0, static_cast<int>(std::size(kCasos)))),
                         [](const ::testing::TestParamInfo<std::tuple<Desde, int>> &info) {
                             return std::string(std::get<0>(info.param) == Desde::Lista ? "Lista_" : "Boton_")
                                    + kCasos[std::get<1>(info.param)].id;
                         });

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

#include "ModelosPrueba.h"
#include "ServiciosGuionados.h"
#include "trees/DisposicionRequerimientos.h"
#include "trees/EditorRequerimientos.h"
#include "trees/NivelesRequerimientos.h"
#include "trees/VistasModelo.h"

#include <gtest/gtest.h>

namespace {

using R = Mensajes::Respuesta;

// ---- Reglas de nivel ----------------------------------------------------------------------

struct CasoHijo {
    int hijo;
    int destino;
    bool conIndicadores;
    bool conSubcriterios;
    bool admite;
};

TEST(ReglasNivel, QuienPuedeColgarDeQuien)
{
    const CasoHijo casos[] = {
        {tnRequerimiento, tnModelo, false, false, true},
        {tnRequerimiento, tnRequerimiento, false, false, false},
        {tnRequerimiento, tnNinguno, false, false, false},
        {tnCriterio, tnRequerimiento, false, false, true},
        {tnCriterio, tnModelo, false, false, false},
        {tnCriterio, tnCriterio, false, false, false},
        {tnSubcriterio, tnCriterio, false, false, true},
        {tnSubcriterio, tnCriterio, false, true, true},
        {tnSubcriterio, tnCriterio, true, false, false},
        {tnSubcriterio, tnSubcriterio, false, false, false},
        {tnIndicador, tnSubcriterio, false, false, true},
        {tnIndicador, tnCriterio, true, false, true},
        {tnIndicador, tnCriterio, false, true, false},
        {tnIndicador, tnRequerimiento, false, false, false},
        {tnIndicador, tnIndicador, false, false, false},
        {tnModelo, tnModelo, false, false, false},
        {tnModelo, tnNinguno, false, false, false},
        {tnNinguno, tnModelo, false, false, false},
    };
    for (const CasoHijo &c : casos) {
        SCOPED_TRACE(testing::Message() << c.hijo << " en " << c.destino);
        EXPECT_EQ(PuedeSerHijo(c.hijo, c.destino, c.conIndicadores, c.conSubcriterios), c.admite);
        EXPECT_EQ(PuedeSoltar(c.hijo, c.destino, c.conIndicadores, c.conSubcriterios), c.admite);
        // Pegar sigue la misma regla, salvo el requerimiento sobre el espacio vacío.
        const bool pegar = c.admite || (c.hijo == tnRequerimiento && c.destino == tnNinguno);
        EXPECT_EQ(PuedePegar(c.hijo, c.destino, c.conIndicadores, c.conSubcriterios), pegar);
    }
}

// Filas del menú: visibles en orden InsertarAntes, InsertarDespues, Eliminar, Sep1, R, C, S, I,
// Sep2, Copiar, Pegar, Sep3, Renombrar.
QString Visibles(const EstadoMenuRequerimientos &m)
{
    const bool v[] = {m.InsertarAntes, m.InsertarDespues, m.Eliminar, m.Separador1, m.AñadirRequerimiento,
                      m.AñadirCriterio, m.AñadirSubcriterio, m.AñadirIndicador, m.Separador2, m.Copiar,
                      m.Pegar, m.Separador3, m.Renombrar};
    QString s;
    for (bool b : v)
        s += b ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

TEST(ReglasNivel, MenuPorTipoDeNodo)
{
    struct Caso {
        int tipo;
        bool permitir, conInd, conSub;
        const char *visibles;
        const char *eliminar;
    } casos[] = {
        {tnNinguno, true, false, false, "0000100000100", ""},
        {tnModelo, true, false, false, "0000100011111", ""},
        {tnRequerimiento, true, false, false, "1111010011111", "&Eliminar requerimiento"},
        {tnCriterio, true, false, false, "1111001111111", "&Eliminar criterio"},
        {tnCriterio, false, false, false, "1111000111111", "&Eliminar criterio"},
        {tnCriterio, true, true, false, "1111000111111", "&Eliminar criterio"},
        {tnCriterio, true, false, true, "1111001011111", "&Eliminar criterio"},
        {tnSubcriterio, true, false, false, "1111000111111", "&Eliminar subcriterio"},
        {tnIndicador, true, false, false, "1110000011111", "&Eliminar indicador"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << c.tipo << " permitir " << c.permitir);
        const EstadoMenuRequerimientos m = MenuRequerimientos(c.tipo, c.permitir, c.conInd, c.conSub, tnNinguno);
        EXPECT_EQ(Visibles(m), QString::fromLatin1(c.visibles));
        EXPECT_EQ(m.TextoEliminar, QString::fromUtf8(c.eliminar));
        EXPECT_FALSE(m.PegarHabilitado);
    }
    // Pegar se habilita por lo copiado; la raíz copiada no se pega nunca.
    EXPECT_TRUE(MenuRequerimientos(tnNinguno, false, false, false, tnRequerimiento).PegarHabilitado);
    EXPECT_TRUE(MenuRequerimientos(tnModelo, false, false, false, tnRequerimiento).PegarHabilitado);
    EXPECT_FALSE(MenuRequerimientos(tnRequerimiento, false, false, false, tnRequerimiento).PegarHabilitado);
    EXPECT_TRUE(MenuRequerimientos(tnCriterio, false, false, false, tnSubcriterio).PegarHabilitado);
    EXPECT_FALSE(MenuRequerimientos(tnCriterio, false, true, false, tnSubcriterio).PegarHabilitado);
    EXPECT_FALSE(MenuRequerimientos(tnCriterio, false, false, true, tnIndicador).PegarHabilitado);
    for (int tipo : {tnNinguno, tnModelo, tnRequerimiento, tnCriterio})
        EXPECT_FALSE(MenuRequerimientos(tipo, true, false, false, tnModelo).PegarHabilitado);
}

// ---- Paneles ------------------------------------------------------------------------------

class Paneles : public ::testing::Test {
protected:
    void SetUp() override { Modelo = DatosModelo{}; }
    void Cargar(const DatosModelo &m) { LlenarArbolRequerimientos(arbol, m, false); }
    Nodo N(const char *clave) const { return arbol.Buscar(QString::fromUtf8(clave)); }
    ContenidoPaneles Para(const char *clave, bool permitir) { return CalcularPanelesRequerimientos(arbol, N(clave), permitir); }
    static QStringList Titulos(const ContenidoPaneles &p)
    {
        QStringList t;
        for (const ContenidoNivel &n : p.niveles)
            t << n.titulo;
        return t;
    }
    static QList<int> Cantidades(const ContenidoPaneles &p)
    {
        QList<int> c;
        for (const ContenidoNivel &n : p.niveles)
            c << n.Cantidad();
        return c;
    }
    ArbolNodos arbol;
};

TEST_F(Paneles, RaizYNingunNodoDejanLosPanelesVacios)
{
    Cargar(ModeloRegular(2, 1, 0));
    for (Nodo nodo : {arbol.Primero(), SinNodo}) {
        const ContenidoPaneles p = CalcularPanelesRequerimientos(arbol, nodo, true);
        EXPECT_EQ(Titulos(p), QStringList({"Requerimientos", "Criterios", "Subcriterios", "Indicadores"}));
        EXPECT_EQ(Cantidades(p), QList<int>({0, 0, 0, 0}));
        EXPECT_TRUE(p.niveles[0].contadorHabilitado);
        for (size_t i = 1; i < 4; ++i)
            EXPECT_FALSE(p.niveles[i].contadorHabilitado);
        for (const ContenidoNivel &n : p.niveles)
            EXPECT_FALSE(n.escribible);
        // La lista de requerimientos se habilita, aunque vacía, si la raíz tiene hijos.
        EXPECT_EQ(p.niveles[0].listaHabilitada, nodo != SinNodo);
        EXPECT_FALSE(p.funcionHabilitada);
    }
    DatosModelo vacio;
    PrepararModeloVacio(vacio);
    Cargar(vacio);
    EXPECT_FALSE(CalcularPanelesRequerimientos(arbol, arbol.Primero(), true).niveles[0].listaHabilitada);
}

TEST_F(Paneles, RequerimientoMuestraSusHermanosYSusCriterios)
{
    Cargar(ModeloRegular(4, 3, 0));
    const ContenidoPaneles p = Para("R2", false);
    EXPECT_EQ(p.niveles[0].nombres, QStringList({"R1", "R2", "R3", "R4"}));
    EXPECT_EQ(p.niveles[0].mostrado, 1);
    EXPECT_EQ(p.niveles[0].NodoMostrado(), N("R2"));
    EXPECT_EQ(p.niveles[1].nombres, QStringList({"R2C1", "R2C2", "R2C3"}));
    EXPECT_EQ(p.niveles[1].NodoMostrado(), N("C1R2"));
    EXPECT_EQ(Cantidades(p), QList<int>({4, 3, 0, 0}));
    EXPECT_EQ(Titulos(p), QStringList({"Requerimiento 2", "Criterios del requerimiento 2", "Subcriterios",
                                       "Indicadores"}));
    EXPECT_TRUE(p.niveles[0].escribible && p.niveles[1].escribible);
    EXPECT_FALSE(p.niveles[2].escribible || p.niveles[3].escribible);
    EXPECT_TRUE(p.niveles[1].listaHabilitada && p.niveles[1].contadorHabilitado);
    EXPECT_FALSE(p.niveles[2].contadorHabilitado);
}

TEST_F(Paneles, CriterioConIndicadores)
{
    Cargar(ModeloRegular(1, 2, 3));
    // Con subcriterios permitidos el panel 3 queda vacío y apagado; el 4 lleva el subcriterio 0.
    ContenidoPaneles p = Para("C2R1", true);
    EXPECT_EQ(Cantidades(p), QList<int>({1, 2, 0, 3}));
    EXPECT_EQ(p.niveles[3].NodoMostrado(), N("I1C2R1"));
    EXPECT_EQ(Titulos(p), QStringList({"Requerimiento 1", "Criterios del requerimiento 1",
                                       "Subcriterios del criterio 2", "Indicadores del subcriterio 0"}));
    EXPECT_FALSE(p.niveles[2].listaHabilitada || p.niveles[2].contadorHabilitado);
    EXPECT_TRUE(p.niveles[3].listaHabilitada && p.niveles[3].contadorHabilitado);

    p = Para("C2R1", false);
    EXPECT_EQ(Titulos(p), QStringList({"Requerimiento 1", "Criterios del requerimiento 1", "Subcriterios",
                                       "Indicadores del criterio 2"}));

    // Un indicador habilita la función de valor y muestra su camino.
    p = Para("I3C2R1", false);
    EXPECT_TRUE(p.funcionHabilitada);
    EXPECT_EQ(p.niveles[3].mostrado, 2);
    EXPECT_EQ(p.niveles[1].NodoMostrado(), N("C2R1"));
    EXPECT_FALSE(p.niveles[2].contadorHabilitado);
}

TEST_F(Paneles, IndicadorDeUnSubcriterio)
{
    DatosModelo m = ModeloRegular(1, 3, 0);
    m.PermitirSubcriterios = true;
    const DatosModelo sub = ModeloConSubcriterios({1, 2});
    m.Requerimientos[1].Criterios[3].NumSubcriterios = sub.Requerimientos[1].Criterios[1].NumSubcriterios;
    m.Requerimientos[1].Criterios[3].Subcriterios = sub.Requerimientos[1].Criterios[1].Subcriterios;
    Cargar(m);
    const ContenidoPaneles p = Para("I2S2C3R1", true);
    EXPECT_EQ(Cantidades(p), QList<int>({1, 3, 2, 2}));
    EXPECT_EQ(p.niveles[2].NodoMostrado(), N("S2C3R1"));
    EXPECT_EQ(p.niveles[3].mostrado, 1);
    EXPECT_EQ(Titulos(p), QStringList({"Requerimiento 1", "Criterios del requerimiento 1",
                                       "Subcriterios del criterio 3", "Indicadores del criterio 3"}));
    EXPECT_TRUE(p.niveles[2].contadorHabilitado);
    // Sin permiso, el panel 3 se apaga aunque el indicador cuelgue de un subcriterio.
    EXPECT_FALSE(Para("I2S2C3R1", false).niveles[2].contadorHabilitado);

    // Un subcriterio con indicadores muestra el primero; su criterio, el primer subcriterio.
    const ContenidoPaneles s = Para("S2C3R1", true);
    EXPECT_EQ(s.niveles[3].NodoMostrado(), N("I1S2C3R1"));
    EXPECT_EQ(Titulos(s).at(3), QStringLiteral("Indicadores del subcriterio 2"));
    const ContenidoPaneles c = Para("C3R1", true);
    EXPECT_EQ(c.niveles[2].NodoMostrado(), N("S1C3R1"));
    EXPECT_EQ(Cantidades(c), QList<int>({1, 3, 2, 0}));
    EXPECT_FALSE(c.niveles[3].contadorHabilitado);
}

TEST_F(Paneles, MasDeDoscientosCincuentaYCincoNodos)
{
    Cargar(ModeloRegular(300, 1, 0));
    const ContenidoPaneles p = Para("C1R300", false);
    ASSERT_EQ(p.niveles[0].Cantidad(), 300);
    EXPECT_EQ(p.niveles[0].mostrado, 299);
    EXPECT_EQ(p.niveles[0].NodoMostrado(), N("R300"));
    EXPECT_EQ(p.niveles[0].titulo, QStringLiteral("Requerimiento 300"));
    EXPECT_EQ(p.niveles[1].titulo, QStringLiteral("Criterios del requerimiento 300"));
}

// ---- Soltar -------------------------------------------------------------------------------

class SoltarPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        Modelo = DatosModelo{};
        modelo = ModeloRegular(2, 2, 1);
        editor.Cargar(modelo);
    }
    Nodo N(const char *clave) const { return editor.tvwArbol.Buscar(QString::fromUtf8(clave)); }
    const DatosNodo &D(const char *clave) { return *editor.Dato(N(clave)); }
    static bool SinPesos(const DatosNodo &d, int grupo)
    {
        if (d.FilaSaaty.Tamano() != grupo || d.Peso.Asignado() || d.PuntuacionDirecta.Asignado())
            return false;
        for (int k = 1; k <= grupo; ++k) {
            if (d.FilaSaaty[k].Asignado())
                return false;
        }
        return true;
    }

    ServiciosDePrueba servicios;
    DatosModelo modelo;
    EditorRequerimientos editor;
};

TEST_F(SoltarPrueba, SobreSuPadreNoHaceNada)
{
    EXPECT_FALSE(editor.Soltar(N("C1R1"), N("R1")));
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(NombresHijos(editor.tvwArbol, N("R1")), QStringList({"R1C1", "R1C2"}));
    EXPECT_TRUE(D("C1R1").Peso.Asignado());
    EXPECT_TRUE(editor.SinCambios);
}

TEST_F(SoltarPrueba, AOtroPadrePreguntaYVaciaLosDosGrupos)
{
    servicios.mensajes.Responder(R::No);
    EXPECT_FALSE(editor.Soltar(N("C1R1"), N("R2")));
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    const auto &p = servicios.mensajes.Ultimo();
    EXPECT_EQ(p.titulo, QStringLiteral("ORVEX TRAZALVO: mover nodo"));
    EXPECT_EQ(p.texto, QStringLiteral("En caso de haber sido introducidas, se borrarán las matrices de pesos "
                                      "correspondientes a los nodos:\n- R1\n- R2\n\nEstá usted seguro de "
                                      "querer mover el elemento seleccionado?"));
    EXPECT_EQ(p.botones, Mensajes::Botones::SiNo);
    EXPECT_EQ(p.icono, Mensajes::Icono::Pregunta);
    EXPECT_EQ(editor.tvwArbol.NumHijos(N("R2")), 2);
    EXPECT_TRUE(D("C1R1").Peso.Asignado());

    servicios.mensajes.Responder(R::Si);
    EXPECT_TRUE(editor.Soltar(N("C1R1"), N("R2")));
    EXPECT_EQ(NombresHijos(editor.tvwArbol, N("R2")), QStringList({"R2C1", "R2C2", "R1C1"}));
    EXPECT_TRUE(SinPesos(D("C2R1"), 1));
    for (const char *c : {"C1R2", "C2R2", "C1R1"})
        EXPECT_TRUE(SinPesos(D(c), 3)) << c;
    // Lo de dentro del nodo movido y los demás grupos conservan sus pesos.
    EXPECT_TRUE(D("I1C1R1").Peso.Asignado());
    EXPECT_TRUE(D("R1").Peso.Asignado());
    EXPECT_EQ(D("C1R1").Descripcion, QStringLiteral("Descripción de R1C1"));
    EXPECT_FALSE(editor.SinCambios);
}

TEST_F(SoltarPrueba, DestinoQueNoEsDelNivelDeArribaNoPregunta)
{
    for (auto [arrastrado, destino] : {std::pair{"C1R1", "C1R2"}, {"R1", "R2"}, {"M", "R1"}, {"I1C1R1", "R1"}}) {
        EXPECT_FALSE(editor.Soltar(N(arrastrado), N(destino))) << arrastrado;
    }
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(editor.tvwArbol.Cantidad(), 11);
}

// ---- Disposición --------------------------------------------------------------------------

TEST(Disposicion, PanelesApiladosPorTamanoDeLetra)
{
    struct Caso {
        int s;
        int altoCombo;
        int arribaCombo;
        int altoEtiqueta;
    } casos[] = {{0, 315, 495, 255}, {1, 360, 675, 275}, {2, 420, 855, 295}};
    for (const Caso &c : casos) {
        for (bool sub : {false, true}) {
            SCOPED_TRACE(testing::Message() << "s " << c.s << " subcriterios " << sub);
            EntradaDisposicionRequerimientos e;
            e.ancho = 12000;
            e.alto = 11000;
            // El marco no cuenta: todo se coloca contra el tamaño propio de la ventana.
            e.margenAncho = 120;
            e.margenAlto = 450;
            e.tamañoFuente = c.s;
            e.altoCombo = c.altoCombo;
            e.subcriteriosVisibles = sub;
            const DisposicionRequerimientos d = DisponerRequerimientos(e);
            EXPECT_EQ(d.ancho, 12120);
            EXPECT_EQ(d.alto, 11450);
            const int altoNivel = c.arribaCombo + c.altoCombo + 360;
            const int altoIndicadores = c.arribaCombo + c.altoCombo + 120 + 600 + 360;
            for (const DisposicionNivel &n : d.niveles) {
                EXPECT_EQ(n.lblNodo, (CajaTwips{0, 60 * c.s, 3735, c.altoEtiqueta}));
                EXPECT_EQ(n.lblCantidad.y, 140 * c.s + 180);
                EXPECT_EQ(n.lblCantidad.x + n.lblCantidad.ancho, 2655);
                EXPECT_EQ(n.lblNumNodos, (CajaTwips{2760, 160 * c.s + 120, 735, c.altoEtiqueta}));
                EXPECT_EQ(n.updNodos, (CajaTwips{3480, 160 * c.s + 120, 255, c.altoEtiqueta}));
                EXPECT_EQ(n.cbbNodos, (CajaTwips{0, c.arribaCombo, 3735, c.altoCombo}));
            }
            EXPECT_EQ(d.niveles[0].panel, (CajaTwips{12000 - 4215, 120, 4215, altoNivel}));
            EXPECT_EQ(d.niveles[1].panel, (CajaTwips{12000 - 4215, 120 + altoNivel, 4215, altoNivel}));
            const int alto3 = sub ? altoNivel : 0;
            EXPECT_EQ(d.niveles[2].panel, (CajaTwips{12000 - 4215, 120 + 2 * altoNivel, 4215, alto3}));
            EXPECT_EQ(d.niveles[3].panel, (CajaTwips{12000 - 4215, 120 + 2 * altoNivel + alto3, 4215, altoIndicadores}));
            EXPECT_EQ(d.cmdFuncion, (CajaTwips{0, c.arribaCombo + c.altoCombo + 120, 3735, 600}));
            const int suma = 2 * altoNivel + alto3 + altoIndicadores;
            EXPECT_EQ(d.fmeDescripcion, (CajaTwips{12000 - 4215, 120 + suma, 4215, 11000 - suma - 1620}));
            EXPECT_EQ(d.lblDescripcion, (CajaTwips{0, 120, 3735, c.altoEtiqueta}));
            EXPECT_EQ(d.txtDescripcion, (CajaTwips{0, 480, 3735, 11000 - c.altoEtiqueta}));
            EXPECT_EQ(d.tvwArbol, (CajaTwips{240, 150, 12000 - 4760, 11000 - 1640}));
            EXPECT_EQ(d.cmdAceptar, (CajaTwips{12000 - 2760, 11000 - 1245, 2295, 615}));
            EXPECT_EQ(d.imgLogo, (CajaTwips{240, 11000 - 1365, 720, 720}));
        }
    }
}

TEST(Disposicion, TamanoMinimoSoloEnEstadoNormal)
{
    EntradaDisposicionRequerimientos e;
    e.ancho = 8000;
    e.alto = 9000;
    DisposicionRequerimientos d = DisponerRequerimientos(e);
    EXPECT_EQ(d.ancho, 9000);
    EXPECT_EQ(d.alto, 9885);
    EXPECT_EQ(d.tvwArbol.alto, 9885 - 1640);
    EXPECT_TRUE(d.colocar);

    // Con marco, el mínimo es el de la ventana con él y los controles siguen lo que queda dentro.
    e.margenAncho = 120;
    e.margenAlto = 450;
    d = DisponerRequerimientos(e);
    EXPECT_EQ(d.ancho, 9000);
    EXPECT_EQ(d.alto, 9885);
    EXPECT_EQ(d.niveles[0].panel.x + d.niveles[0].panel.ancho, 9000 - 120);
    EXPECT_EQ(d.fmeDescripcion.x + d.fmeDescripcion.ancho, 9000 - 120);
    EXPECT_EQ(d.tvwArbol, (CajaTwips{240, 150, 9000 - 120 - 4760, 9885 - 450 - 1640}));
    EXPECT_EQ(d.cmdAceptar, (CajaTwips{9000 - 120 - 2760, 9885 - 450 - 1245, 2295, 615}));
    e.margenAncho = 0;
    e.margenAlto = 0;

    // Maximizada en un espacio pequeño: se queda con lo que le dan y nada sale negativo.
    e.estado = EstadoVentana::Maximizada;
    e.ancho = 3000;
    e.alto = 1000;
    e.tamañoFuente = 2;
    d = DisponerRequerimientos(e);
    EXPECT_EQ(d.ancho, 3000);
    EXPECT_EQ(d.alto, 1000);
    EXPECT_EQ(d.tvwArbol.ancho, 0);
    EXPECT_EQ(d.tvwArbol.alto, 0);
    EXPECT_EQ(d.fmeDescripcion.alto, 0);
    EXPECT_TRUE(d.colocar);

    e.estado = EstadoVentana::Minimizada;
    EXPECT_FALSE(DisponerRequerimientos(e).colocar);
}

} // namespace

#include "EstadoLimpio.h"
#include "valuefunctions/DibujoFuncion.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

ValorOpcional T(const char *texto) { return ValorOpcional::DeTexto(QString::fromUtf8(texto)); }

LineaDibujo Negra(double x0, double y0, double x1, double y1, int grosor, PapelLinea papel)
{
    return {QLineF(x0, y0, x1, y1), ColorEjes, grosor, papel};
}

LineaDibujo Azul(double x0, double y0, double x1, double y1, int grosor, PapelLinea papel)
{
    return {QLineF(x0, y0, x1, y1), ColorFuncion, grosor, papel};
}

// Compara dos listas de líneas con una tolerancia para los números (el recorrido va en simple
// precisión).
void EsperarLineas(const QList<LineaDibujo> &obtenidas, const QList<LineaDibujo> &esperadas)
{
    ASSERT_EQ(obtenidas.size(), esperadas.size());
    for (qsizetype i = 0; i < esperadas.size(); ++i) {
        SCOPED_TRACE(i);
        const LineaDibujo &o = obtenidas[i];
        const LineaDibujo &e = esperadas[i];
        EXPECT_EQ(o.Papel, e.Papel);
        EXPECT_EQ(o.Color, e.Color);
        EXPECT_EQ(o.Grosor, e.Grosor);
        EXPECT_NEAR(o.Linea.x1(), e.Linea.x1(), 1e-5);
        EXPECT_NEAR(o.Linea.y1(), e.Linea.y1(), 1e-5);
        EXPECT_NEAR(o.Linea.x2(), e.Linea.x2(), 1e-5);
        EXPECT_NEAR(o.Linea.y2(), e.Linea.y2(), 1e-5);
    }
}

void EsperarEsquinas(const DibujoFuncion &d, QPointF arribaIzquierda, QPointF abajoDerecha)
{
    EXPECT_NEAR(d.EsquinaSuperiorIzquierda.x(), arribaIzquierda.x(), 1e-6);
    EXPECT_NEAR(d.EsquinaSuperiorIzquierda.y(), arribaIzquierda.y(), 1e-12);
    EXPECT_NEAR(d.EsquinaInferiorDerecha.x(), abajoDerecha.x(), 1e-6);
    EXPECT_NEAR(d.EsquinaInferiorDerecha.y(), abajoDerecha.y(), 1e-12);
}

// Función escalón del ejemplo: límites =0 y =20; (=0, <5, 0), (=5, <10, 0,5), (=10, =20, 1).
template <typename Funcion>
Funcion EscalonDeEjemplo()
{
    Funcion f;
    f.Tipo = fEscalon;
    f.LimiteInferior = T("=0");
    f.LimiteSuperior = T("=20");
    f.ReferenciaMinima = T("0");
    f.ReferenciaMaxima = T("20");
    f.Intervalos.Dimensionar(3);
    f.Intervalos[1] = {T("=0"), T("<5"), T("0")};
    f.Intervalos[2] = {T("=5"), T("<10"), T("0.5")};
    f.Intervalos[3] = {T("=10"), T("=20"), T("1")};
    return f;
}

// Los escalones del ejemplo tras los ejes y las referencias de un escalón en 0..20.
QList<LineaDibujo> LineasEscalonEjemplo(double finEjeX)
{
    return {
        Negra(0, 0, finEjeX, 0, 2, PapelLinea::EjeX),
        Negra(0, 0, 0, 1.05, 2, PapelLinea::EjeY),
        Negra(20, 0, 20, 1, 1, PapelLinea::ReferenciaVertical),
        Negra(0, 1, 20, 1, 1, PapelLinea::ReferenciaHorizontal),
        Azul(0, 0, 5, 0, 3, PapelLinea::Escalon),
        Azul(5, 0, 5, 0.5, 1, PapelLinea::Union),
        Azul(5, 0.5, 10, 0.5, 3, PapelLinea::Escalon),
        Azul(10, 0.5, 10, 1, 1, PapelLinea::Union),
        Azul(10, 1, 20, 1, 3, PapelLinea::Escalon),
    };
}

TEST(DibujoFuncion, EscalonDelEjemploEnElInforme)
{
    // Recorrido 0..20, m = 20/50 = 0,4: esquinas (−0,4; 1,05) y (20,4; −0,05); eje x hasta 20,2.
    const DibujoFuncion d = DibujarInforme(EscalonDeEjemplo<DatosFuncionValor>());
    EXPECT_EQ(d.Clase, ClaseDibujo::Informe);
    EXPECT_FALSE(d.EnBlanco);
    EsperarEsquinas(d, {-0.4, 1.05}, {20.4, -0.05});
    EsperarLineas(d.Lineas, LineasEscalonEjemplo(20.2));
    EXPECT_TRUE(d.Etiquetas.isEmpty());
}

TEST(DibujoFuncion, EscalonDelEjemploEnLaMiniatura)
{
    const DibujoFuncion d = DibujarMiniatura(EscalonDeEjemplo<DatosFuncionOptativa>());
    EXPECT_EQ(d.Clase, ClaseDibujo::Miniatura);
    EsperarEsquinas(d, {-0.4, 1.05}, {20.4, -0.05});
    EsperarLineas(d.Lineas, LineasEscalonEjemplo(20.2));
}

EntradaGraficaEditor EntradaEscalonEjemplo()
{
    EntradaGraficaEditor e;
    e.MinRef = QStringLiteral("0");
    e.MaxRef = QStringLiteral("20");
    e.Escalon = true;
    e.NumIntervalos = QStringLiteral("3");
    e.Filas = {{QStringLiteral("=0"), QStringLiteral("<5"), QStringLiteral("0")},
               {QStringLiteral("=5"), QStringLiteral("<10"), QStringLiteral("0.5")},
               {QStringLiteral("=10"), QStringLiteral("=20"), QStringLiteral("1")}};
    return e;
}

TEST(DibujoFuncion, EscalonDelEjemploEnLaGraficaViva)
{
    // m = 20/10 = 2: esquinas (−2; 1,2) y (23; −0,3); eje x hasta 21.
    const GraficaEditor g = DibujarGraficaEditor(EntradaEscalonEjemplo());
    ASSERT_TRUE(g.HayDatos);
    EXPECT_EQ(g.Dibujo.Clase, ClaseDibujo::GraficaEditor);
    EsperarEsquinas(g.Dibujo, {-2, 1.2}, {23, -0.3});
    EsperarLineas(g.Dibujo.Lineas, LineasEscalonEjemplo(21));
    const QStringList textos = [&] {
        QStringList t;
        for (const EtiquetaDibujo &et : g.Dibujo.Etiquetas)
            t << et.Texto;
        return t;
    }();
    EXPECT_EQ(textos, (QStringList{QStringLiteral("R(X)"), QStringLiteral("X"), QStringLiteral("Smin 0%"),
                                   QStringLiteral("100% Smax"), QStringLiteral("0"), QStringLiteral("20")}));
}

TEST(DibujoFuncion, EscalonSinValorNoSeDibujaNiSeUne)
{
    EntradaGraficaEditor e = EntradaEscalonEjemplo();
    e.Filas[1].Valor.clear();
    const GraficaEditor g = DibujarGraficaEditor(e);
    QList<LineaDibujo> esperadas = LineasEscalonEjemplo(21);
    esperadas.remove(5, 3); // ni unión de entrada, ni escalón 2, ni unión de salida
    EsperarLineas(g.Dibujo.Lineas, esperadas);
    // Sólo se dibujan las filas que dice el recuento.
    e = EntradaEscalonEjemplo();
    e.NumIntervalos = QStringLiteral("1");
    EsperarLineas(DibujarGraficaEditor(e).Dibujo.Lineas, LineasEscalonEjemplo(21).mid(0, 5));
}

TEST(DibujoFuncion, EscalonSinLimiteInferior)
{
    // La miniatura queda en blanco; el informe toma el inicio del primer intervalo.
    DatosFuncionValor f = EscalonDeEjemplo<DatosFuncionValor>();
    f.LimiteInferior = ValorOpcional();
    EXPECT_TRUE(DibujarMiniatura(f).EnBlanco);
    const DibujoFuncion d = DibujarInforme(f);
    EsperarEsquinas(d, {-0.4, 1.05}, {20.4, -0.05});
    EsperarLineas(d.Lineas, LineasEscalonEjemplo(20.2));
}

// Continua del ejemplo: a = 0, b = 10, C = 5, K = 0,5, P = 2.
template <typename Funcion>
Funcion ContinuaDeEjemplo()
{
    Funcion f;
    f.Tipo = fContinua;
    f.ReferenciaMinima = T("0");
    f.ReferenciaMaxima = T("10");
    f.C = T("5");
    f.K = T("0.5");
    f.P = T("2");
    return f;
}

// Los 199 tramos: azules, del grosor dado, encadenados, de (0, 0) a (10, 1) subiendo, y el tramo
// que pasa por x = 5 a la altura V(5) = 0,455054 (calculada a mano en las pruebas de la curva).
void EsperarCurvaEjemplo(const QList<LineaDibujo> &lineas, int grosor)
{
    ASSERT_GE(lineas.size(), TramosCurva);
    for (int i = 0; i < TramosCurva; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lineas[i].Papel, PapelLinea::Curva);
        EXPECT_EQ(lineas[i].Color, ColorFuncion);
        EXPECT_EQ(lineas[i].Grosor, grosor);
        EXPECT_NEAR(lineas[i].Linea.dx(), 10.0 / 199.0, 1e-5);
        EXPECT_GE(lineas[i].Linea.dy(), 0.0);
        if (i > 0) {
            EXPECT_EQ(lineas[i].Linea.p1(), lineas[i - 1].Linea.p2());
        }
        if (lineas[i].Linea.x1() <= 5.0 && lineas[i].Linea.x2() >= 5.0) {
            const double t = (5.0 - lineas[i].Linea.x1()) / lineas[i].Linea.dx();
            EXPECT_NEAR(lineas[i].Linea.y1() + t * lineas[i].Linea.dy(), 0.455054, 2e-3);
        }
    }
    EXPECT_EQ(lineas.first().Linea.p1(), QPointF(0, 0));
    EXPECT_NEAR(lineas[TramosCurva - 1].Linea.x2(), 10.0, 1e-4);
    EXPECT_NEAR(lineas[TramosCurva - 1].Linea.y2(), 1.0, 1e-4);
}

// Ejes y referencias de la continua del ejemplo, con el eje x hasta finEjeX.
QList<LineaDibujo> EjesContinua(double finEjeX, double h)
{
    return {
        Negra(0, 0, finEjeX, 0, 2, PapelLinea::EjeX),
        Negra(0, 0, 0, 1.05, 2, PapelLinea::EjeY),
        Negra(10, 0, 10, h, 1, PapelLinea::ReferenciaVertical),
        Negra(0, h, 10, h, 1, PapelLinea::ReferenciaHorizontal),
    };
}

TEST(DibujoFuncion, ContinuaDelEjemploEnCadaDibujo)
{
    {
        SCOPED_TRACE("informe: m = 10/50 = 0,2");
        const DibujoFuncion d = DibujarInforme(ContinuaDeEjemplo<DatosFuncionValor>());
        EsperarEsquinas(d, {-0.2, 1.05}, {10.2, -0.05});
        EsperarCurvaEjemplo(d.Lineas, 2);
        EsperarLineas(d.Lineas.mid(TramosCurva), EjesContinua(10.1, 1));
    }
    {
        SCOPED_TRACE("miniatura: m = 10/10 = 1");
        const DibujoFuncion d = DibujarMiniatura(ContinuaDeEjemplo<DatosFuncionOptativa>());
        EsperarEsquinas(d, {-1, 1.2}, {11.5, -0.3});
        EsperarCurvaEjemplo(d.Lineas, 2);
        EsperarLineas(d.Lineas.mid(TramosCurva), EjesContinua(10.5, 1));
    }
    {
        SCOPED_TRACE("gráfica viva: m = 1, ancho 3");
        EntradaGraficaEditor e;
        e.MinRef = QStringLiteral("0");
        e.MaxRef = QStringLiteral("10");
        e.Unidad = QStringLiteral("km");
        e.C = QStringLiteral("5");
        e.K = QStringLiteral("0.5");
        e.P = QStringLiteral("2");
        const GraficaEditor g = DibujarGraficaEditor(e);
        EXPECT_EQ(g.lblMinimo, QStringLiteral("0 km"));
        EXPECT_EQ(g.lblMaximo, QStringLiteral("10 km"));
        EsperarEsquinas(g.Dibujo, {-1, 1.2}, {11.5, -0.3});
        EsperarCurvaEjemplo(g.Dibujo.Lineas, 3);
        EsperarLineas(g.Dibujo.Lineas.mid(TramosCurva), EjesContinua(10.5, 1));
    }
}

EntradaGraficaEditor EntradaContinua(const char *minRef, const char *maxRef, const char *c,
                                     const char *k = "0.5", const char *p = "2")
{
    EntradaGraficaEditor e;
    e.MinRef = QString::fromUtf8(minRef);
    e.MaxRef = QString::fromUtf8(maxRef);
    e.C = QString::fromUtf8(c);
    e.K = QString::fromUtf8(k);
    e.P = QString::fromUtf8(p);
    return e;
}

TEST(DibujoFuncion, GraficaVivaDecreciente)
{
    // La curva baja de (0, 1) a (10, 0); la etiqueta izquierda nombra el punto menor.
    const GraficaEditor g = DibujarGraficaEditor(EntradaContinua("10", "0", "5"));
    EXPECT_EQ(g.lblMinimo, QStringLiteral("0"));
    EXPECT_EQ(g.lblMaximo, QStringLiteral("10"));
    const QList<LineaDibujo> &l = g.Dibujo.Lineas;
    ASSERT_EQ(l.size(), TramosCurva + 4);
    EXPECT_NEAR(l.first().Linea.y1(), 1.0, 1e-9);
    EXPECT_NEAR(l[TramosCurva - 1].Linea.y2(), 0.0, 1e-4);
    // La referencia vertical cae sobre el eje y, la horizontal se reduce a un punto.
    EsperarLineas(l.mid(TramosCurva), {Negra(0, 0, 10.5, 0, 2, PapelLinea::EjeX),
                                       Negra(0, 0, 0, 1.05, 2, PapelLinea::EjeY),
                                       Negra(0, 0, 0, 1, 1, PapelLinea::ReferenciaVertical),
                                       Negra(0, 1, 0, 1, 1, PapelLinea::ReferenciaHorizontal)});
}

TEST(DibujoFuncion, GraficaVivaSinCurvaDejaEjesYReferencias)
{
    struct Caso {
        const char *nombre;
        EntradaGraficaEditor entrada;
        double h;
    } casos[] = {
        {"C en el mínimo", EntradaContinua("0", "10", "0"), 1.0},
        {"K nulo", EntradaContinua("0", "10", "5", "0"), 0.0},
        {"P nulo", EntradaContinua("0", "10", "5", "0.5", "0"), 0.0},
        {"C vacío", EntradaContinua("0", "10", ""), 0.0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const GraficaEditor g = DibujarGraficaEditor(c.entrada);
        EXPECT_TRUE(g.HayDatos);
        EXPECT_FALSE(g.Dibujo.EnBlanco);
        EsperarLineas(g.Dibujo.Lineas, EjesContinua(10.5, c.h));
    }
}

TEST(DibujoFuncion, GraficaVivaRangoPorDefectoYFaltaDeDatos)
{
    // Un punto vacío: recorrido 0..100 con a = 0 y b = 100; las etiquetas muestran lo escrito.
    GraficaEditor g = DibujarGraficaEditor(EntradaContinua("", "50", "50"));
    ASSERT_TRUE(g.HayDatos);
    EXPECT_EQ(g.XMin, 0.0);
    EXPECT_EQ(g.XMax, 100.0);
    EXPECT_EQ(g.lblMinimo, QString());
    EXPECT_EQ(g.lblMaximo, QStringLiteral("50"));
    EsperarEsquinas(g.Dibujo, {-10, 1.2}, {115, -0.3});

    // Los dos vacíos: sin las dos casillas de ajustar no hay datos y no se dibuja nada.
    EntradaGraficaEditor vacia = EntradaContinua("", "", "50");
    vacia.lblMinimoActual = QStringLiteral("3");
    g = DibujarGraficaEditor(vacia);
    EXPECT_FALSE(g.HayDatos);
    EXPECT_TRUE(g.Dibujo.EnBlanco);
    EXPECT_TRUE(g.Dibujo.Lineas.isEmpty());
    EXPECT_EQ(g.lblMinimo, QStringLiteral("3"));
    vacia.AjustarMinRef = vacia.AjustarMaxRef = true;
    g = DibujarGraficaEditor(vacia);
    EXPECT_TRUE(g.HayDatos);
    EXPECT_EQ(g.XMax, 100.0);
    EXPECT_EQ(g.Dibujo.Lineas.size(), TramosCurva + 4);

    // Dos textos distintos con el mismo número: ni curva ni ejes viejos.
    g = DibujarGraficaEditor(EntradaContinua("5", "5.0", "5"));
    EXPECT_TRUE(g.Dibujo.EnBlanco);
    EXPECT_TRUE(g.Dibujo.Lineas.isEmpty());
}

TEST(DibujoFuncion, PuntoConComaSeLeeEntero)
{
    EstadoLimpio estado; // devuelve la configuración regional aunque algo falle
    // Con coma decimal, "12,5" es 12,5 y no 12.
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const GraficaEditor g = DibujarGraficaEditor(EntradaContinua("0", "12,5", "5", "0,5", "2"));
    QLocale::setDefault(anterior);
    EXPECT_EQ(g.XMax, 12.5);
    EXPECT_NEAR(g.Dibujo.Lineas[TramosCurva - 1].Linea.x2(), 12.5, 1e-4);
}

TEST(DibujoFuncion, FuncionesGuardadasQueNoSePuedenDibujarQuedanEnBlanco)
{
    struct Caso {
        const char *nombre;
        DatosFuncionValor funcion;
    };
    QList<Caso> casos;
    DatosFuncionValor f = ContinuaDeEjemplo<DatosFuncionValor>();
    f.K = ValorOpcional();
    casos.append({"K vacío", f});
    f = ContinuaDeEjemplo<DatosFuncionValor>();
    f.K = T("0");
    casos.append({"K nulo", f});
    f = ContinuaDeEjemplo<DatosFuncionValor>();
    f.C = T("0");
    casos.append({"C en el mínimo", f});
    f = ContinuaDeEjemplo<DatosFuncionValor>();
    f.ReferenciaMaxima = T("0");
    casos.append({"puntos iguales", f});
    f = EscalonDeEjemplo<DatosFuncionValor>();
    f.LimiteSuperior = T("=0");
    casos.append({"escalón de recorrido nulo", f});
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_TRUE(DibujarInforme(c.funcion).EnBlanco);
        EXPECT_TRUE(DibujarInforme(c.funcion).Lineas.isEmpty());
        EXPECT_TRUE(DibujarMiniatura(c.funcion).EnBlanco);
    }
}

// El informe decide si una función lleva imagen sin dibujarla: la decisión es la del dibujo, en
// los casos de siempre y en los bordes que sólo el recorrido en simple precisión deja en blanco.
TEST(DibujoFuncion, ElInformeSabeSinDibujarSiLaImagenQuedaEnBlanco)
{
    struct Caso {
        const char *nombre;
        DatosFuncionValor funcion;
        bool enBlanco;
    };
    // La continua del ejemplo con un campo cambiado.
    const auto con = [](ValorOpcional DatosFuncionValor::*campo, ValorOpcional valor) {
        DatosFuncionValor f = ContinuaDeEjemplo<DatosFuncionValor>();
        f.*campo = valor;
        return f;
    };
    QList<Caso> casos = {
        {"continua", ContinuaDeEjemplo<DatosFuncionValor>(), false},
        {"P vacío", con(&DatosFuncionValor::P, ValorOpcional()), true},
        {"C que no es un número", con(&DatosFuncionValor::C, T("cinco")), true},
        {"K nulo", con(&DatosFuncionValor::K, T("0")), true},
        {"puntos iguales", con(&DatosFuncionValor::ReferenciaMaxima, T("0")), true},
    };
    DatosFuncionValor f = ContinuaDeEjemplo<DatosFuncionValor>();
    f.Tipo = fNinguna;
    casos.append({"sin tipo, con los datos de una continua", f, false});
    // Distintos en doble precisión, iguales en simple: la curva existe, el recorrido no.
    f = ContinuaDeEjemplo<DatosFuncionValor>();
    f.ReferenciaMinima = T("1");
    f.ReferenciaMaxima = T("1.00000000001");
    f.C = T("1.000000000005");
    casos.append({"puntos iguales en simple precisión", f, true});
    // 1e300 no cabe en simple precisión: el recorrido no es finito.
    f = ContinuaDeEjemplo<DatosFuncionValor>();
    f.ReferenciaMaxima = T("1e300");
    f.C = T("5e299");
    casos.append({"recorrido que no cabe en simple precisión", f, true});
    f = EscalonDeEjemplo<DatosFuncionValor>();
    casos.append({"escalón", f, false});
    f.LimiteInferior = ValorOpcional();
    f.LimiteSuperior = ValorOpcional();
    casos.append({"escalón sin límites: los extremos de los intervalos", f, false});
    f.Intervalos.Dimensionar(0);
    casos.append({"escalón sin límites ni intervalos", f, true});
    f = EscalonDeEjemplo<DatosFuncionValor>();
    f.LimiteSuperior = T("=0");
    casos.append({"escalón de recorrido nulo", f, true});
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(DibujarInforme(c.funcion).EnBlanco, c.enBlanco);
        EXPECT_EQ(InformeEnBlanco(c.funcion), c.enBlanco);
        DatosFuncionOptativa optativa;
        optativa.Tipo = c.funcion.Tipo;
        optativa.LimiteInferior = c.funcion.LimiteInferior;
        optativa.LimiteSuperior = c.funcion.LimiteSuperior;
        optativa.ReferenciaMinima = c.funcion.ReferenciaMinima;
        optativa.ReferenciaMaxima = c.funcion.ReferenciaMaxima;
        optativa.C = c.funcion.C;
        optativa.K = c.funcion.K;
        optativa.P = c.funcion.P;
        optativa.Intervalos = c.funcion.Intervalos;
        EXPECT_EQ(InformeEnBlanco(optativa), c.enBlanco);
        EXPECT_EQ(DibujarInforme(optativa).EnBlanco, c.enBlanco);
    }
}

} // namespace

// Las etiquetas fijas de la miniatura, con su ancla llevada a la caja (0 a 1 de izquierda a derecha y
// de arriba abajo): los mismos sitios que en la gráfica viva, cuyo eje x va del 8 % al 88 % del ancho
// con V = 0 al 80 % del alto, y R(X) a la altura 1,05 (un 10 % desde arriba).
TEST(DibujoFuncion, MiniaturaConSusEtiquetasFijasEnLosSitiosDeLaCaja)
{
    const QStringList textos{"R(X)", "X", "Smin 0%", "100% Smax", "0 u", "100 u"};
    const QList<QPointF> sitios{{0.08, 0.1}, {0.92, 0.8}, {0.08, 0.8}, {0.88, 0.8}, {0.08, 0.8}, {0.88, 0.8}};
    const DibujoFuncion dibujos[] = {DibujarMiniatura(DatosFuncionOptativa{}),
                                     DibujarMiniatura(EscalonDeEjemplo<DatosFuncionOptativa>()),
                                     DibujarMiniatura(ContinuaDeEjemplo<DatosFuncionOptativa>())};
    for (const DibujoFuncion &d : dibujos) {
        QStringList vistos;
        for (const EtiquetaDibujo &e : d.Etiquetas)
            vistos.append(e.Texto);
        ASSERT_EQ(vistos, textos);
        const QPointF a = d.EsquinaSuperiorIzquierda;
        const QPointF b = d.EsquinaInferiorDerecha;
        for (int i = 0; i < d.Etiquetas.size(); ++i) {
            SCOPED_TRACE(textos[i].toStdString());
            EXPECT_NEAR((d.Etiquetas[i].Ancla.x() - a.x()) / (b.x() - a.x()), sitios[i].x(), 1e-6);
            EXPECT_NEAR((d.Etiquetas[i].Ancla.y() - a.y()) / (b.y() - a.y()), sitios[i].y(), 1e-6);
        }
    }
}

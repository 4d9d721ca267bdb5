/*
 * Builds the in-memory models and value functions that the model-file tests save, compare and
 * reload, plus two helpers that check saved bytes against reference files or load a file onto an
 * empty model. Nodo fills the header fields that every tree node shares, so each builder only adds
 * counts, children and value functions. Builders start from PrepararModeloVacio and size each
 * 1-based array with Dimensionar before writing its elements. FuncionDeTipo gives each
 * value-function type its own extra tables, and ModeloCompleto uses it once per type.
 */
#include "ModelosDePrueba.h"

#include "CarpetaTemporal.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Fills the shared node header from the node's position among its siblings. The weight splits 100
// evenly, the direct score is the index times ten, and Saaty row entry j is 1 on itself, 3 for
// earlier siblings and 1/3 for later ones. Example: hermanos 5, indice 2 gives Peso 20, score 20
// and row 3, 1, 1/3, 1/3, 1/3. Every call here passes hermanos of at least 1.
void Nodo(CabeceraNodo &nodo, const QString &nombre, int hermanos, int indice, int calculo = 0)
{
    nodo.Nombre = nombre;
    nodo.Descripcion = QStringLiteral("Descripción de ") + nombre;
    nodo.Calculo = calculo;
    nodo.Peso = Num(100.0 / hermanos);
    nodo.PuntuacionDirecta = Num(indice * 10);
    // The loop writes positions 1 to hermanos, so the row must be sized to the sibling count
    // first.
    nodo.FilaSaaty.Dimensionar(hermanos);
    for (int j = 1; j <= hermanos; ++j)
        nodo.FilaSaaty[j] = Num(j == indice ? 1.0 : (j < indice ? 3.0 : 1.0 / 3.0));
}

} // namespace

DatosModelo ModeloOrdenEjemplo()
{
    DatosModelo m;
    PrepararModeloVacio(m);
    m.VersionAplicacion = QStringLiteral("1.0.0");
    m.NumRequerimientos = Num(1);
    m.Requerimientos.Dimensionar(1);
    DatosRequerimiento &r = m.Requerimientos[1];
    Nodo(r, QStringLiteral("Funcionalidad"), 1, 1);
    r.NumCriterios = Num(2);
    r.Criterios.Dimensionar(2);
    DatosCriterio &c1 = r.Criterios[1];
    // Both criteria pass calculo 1. With two siblings each gets weight 50, and the rows are 1, 1/3
    // for the first and 3, 1 for the second.
    Nodo(c1, QStringLiteral("Accesibilidad"), 2, 1, 1);
    c1.NumIndicadores = Num(1);
    c1.Indicadores.Dimensionar(1);
    Nodo(c1.Indicadores[1], QStringLiteral("Itinerarios"), 1, 1);
    c1.Indicadores[1].FuncionValor = FuncionDeTipo(fContinua);
    // Counts for absent children are set to zero explicitly, even where no array is sized.
    c1.NumSubcriterios = Num(0);
    DatosCriterio &c2 = r.Criterios[2];
    Nodo(c2, QStringLiteral("Seguridad"), 2, 2, 1);
    c2.NumIndicadores = Num(0);
    c2.NumSubcriterios = Num(1);
    c2.Subcriterios.Dimensionar(1);
    DatosSubcriterio &s1 = c2.Subcriterios[1];
    Nodo(s1, QStringLiteral("Incendio"), 1, 1);
    s1.NumIndicadores = Num(1);
    s1.Indicadores.Dimensionar(1);
    Nodo(s1.Indicadores[1], QStringLiteral("Evacuación"), 1, 1);
    s1.Indicadores[1].FuncionValor = FuncionDeTipo(fEscalon);
    return m;
}

// Every type shares the same unit, limits and references. Only some types add tables: C, K and P
// for continua and puntuacion, three intervals for escalon, three options for optativos and three
// scoring elements for puntuacion.
DatosFuncionValor FuncionDeTipo(int tipo)
{
    DatosFuncionValor f;
    f.Tipo = tipo;
    f.Unidad = QStringLiteral("m²");
    f.LimiteInferior = Txt(QStringLiteral("=0"));
    f.LimiteSuperior = Txt(QStringLiteral("<100"));
    f.ReferenciaMinima = Num(10);
    f.ReferenciaMaxima = Num(90.5);
    switch (tipo) {
    case fContinua:
    case fPuntuacion:
        f.C = Num(0.5);
        f.K = Num(-2.25);
        f.P = Num(3);
        break;
    default:
        break;
    }
    if (tipo == fEscalon) {
        f.Intervalos.Dimensionar(3);
        // The three intervals run without gaps from above 0 to exactly 100. The round-trip test
        // expects the saved limits to follow these extreme intervals.
        f.Intervalos[1] = {Txt(QStringLiteral(">0")), Txt(QStringLiteral("<40")), Num(0.25)};
        f.Intervalos[2] = {Txt(QStringLiteral("=40")), Txt(QStringLiteral("<70")), Num(0.6)};
        f.Intervalos[3] = {Txt(QStringLiteral("=70")), Txt(QStringLiteral("=100")), Num(1)};
    }
    if (tipo == fOptativos) {
        f.NumSeleccionables = 2;
        f.Optativos.Dimensionar(3);
        for (int k = 1; k <= 3; ++k) {
            DatosIndicadorOptativo &o = f.Optativos[k];
            o.Nombre = QStringLiteral("Opción %1").arg(k);
            // Options get types 0, 1 and 2. The first has limits only, the second C, K and P, and
            // the third limits plus two intervals.
            o.Funcion.Tipo = k - 1;
            o.Funcion.Unidad = QStringLiteral("ud");
            o.Funcion.ReferenciaMinima = Num(0);
            o.Funcion.ReferenciaMaxima = Num(10);
            if (k == 1) {
                o.Funcion.LimiteInferior = Txt(QStringLiteral("=0"));
                o.Funcion.LimiteSuperior = Txt(QStringLiteral(">10"));
            }
            if (k == 2) {
                o.Funcion.C = Num(1);
                o.Funcion.K = Num(0.1);
                o.Funcion.P = Num(1.5);
            }
            if (k == 3) {
                o.Funcion.LimiteInferior = Txt(QStringLiteral("<0"));
                o.Funcion.LimiteSuperior = Txt(QStringLiteral(">10"));
                o.Funcion.Intervalos.Dimensionar(2);
                o.Funcion.Intervalos[1] = {Txt(QStringLiteral("=0")), Txt(QStringLiteral("<5")), Num(0.5)};
                o.Funcion.Intervalos[2] = {Txt(QStringLiteral("=5")), Txt(QStringLiteral("=10")), Num(1)};
            }
        }
    }
    if (tipo == fPuntuacion) {
        f.Elementos.Dimensionar(3);
        f.Elementos[1] = {pBooleana, QStringLiteral("Tiene ascensor"), {}, {}, Num(0), Num(2.5)};
        // The last value is ValorSi. 0.0000035 reads back as 0.000004 after saving, which the
        // round-trip test checks.
        f.Elementos[2] = {pBooleana, QStringLiteral("Rampa"), {}, {}, Num(-0.5), Num(0.0000035)};
        f.Elementos[3] = {pNumerica, QStringLiteral("Plazas"), Num(0), Num(20), Num(0), Num(5)};
    }
    return f;
}

DatosModelo ModeloCompleto()
{
    DatosModelo m;
    PrepararModeloVacio(m);
    m.VersionAplicacion = QStringLiteral("1.0.0");
    m.Nombre = QStringLiteral("Edificio de viviendas");
    m.FechaElaboracion = QStringLiteral("12/03/2024");
    m.RealizadoPor = QStringLiteral("Equipo técnico");
    m.NumeroVersion = QStringLiteral("2");
    m.Localizacion = QStringLiteral("Bilbao");
    m.Referencia = QStringLiteral("REF-01");
    m.Descripcion = QStringLiteral("Modelo de prueba");
    m.Compilacion.RutaCompilado = QStringLiteral("/home/u/compilado.zvc");
    m.Ejes = {QStringLiteral("Tiempo"), QStringLiteral("Requisitos"), QStringLiteral("Partes")};
    m.PermitirVerPesos = true;
    m.NumRequerimientos = Num(1);
    m.Requerimientos.Dimensionar(1);
    DatosRequerimiento &r = m.Requerimientos[1];
    Nodo(r, QStringLiteral("Sostenibilidad"), 1, 1);
    r.NumCriterios = Num(1);
    r.Criterios.Dimensionar(1);
    DatosCriterio &c = r.Criterios[1];
    Nodo(c, QStringLiteral("Energía"), 1, 1);
    c.NumIndicadores = Num(5);
    c.Indicadores.Dimensionar(5);
    for (int i = 1; i <= 5; ++i) {
        // Indicator i gets Calculo i % 2, so the five indicators alternate 1, 0, 1, 0, 1, and
        // FuncionDeTipo(i - 1) gives one function of each type 0 to 4.
        Nodo(c.Indicadores[i], QStringLiteral("Indicador %1").arg(i), 5, i, i % 2);
        c.Indicadores[i].FuncionValor = FuncionDeTipo(i - 1);
    }
    c.NumSubcriterios = Num(0);
    m.NumComponentes = Num(2);
    m.Componentes.Dimensionar(2);
    m.Componentes[1].Nombre = QStringLiteral("Estructura");
    // Component 1 has two subcomponents and component 2 has none, so both shapes get saved.
    m.Componentes[1].NumSubcomponentes = 2;
    m.Componentes[1].Subcomponentes.Dimensionar(2);
    m.Componentes[1].Subcomponentes[1].Nombre = QStringLiteral("Cimentación");
    m.Componentes[1].Subcomponentes[2].Nombre = QStringLiteral("Forjados");
    m.Componentes[2].Nombre = QStringLiteral("Fachada");
    m.NumEtapas = Num(11);
    m.Etapas.Dimensionar(11);
    for (int k = 1; k <= 11; ++k)
        m.Etapas[k] = QStringLiteral("Etapa %1").arg(k);
    return m;
}

void CompararConReferencia(const QByteArray &bytes, const QString &nombre)
{
    const QString ruta = DatoPrueba(QStringLiteral("modelo/") + nombre);
    // When the variable is set, the reference is rewritten and nothing is compared, so that run
    // checks nothing.
    if (qEnvironmentVariableIsSet("TRAZALVO_REGENERAR")) {
        EscribirBytes(ruta, bytes);
        return;
    }
    const QByteArray esperado = LeerBytes(ruta);
    EXPECT_EQ(bytes, esperado) << "difiere de " << nombre.toStdString();
}

// Loading onto a prepared empty model means fields the file never sets keep the empty-model
// defaults. A failed load of a missing file still returns EjeX "Tiempo". The EXPECT does not stop
// the test, and the model is returned either way.
DatosModelo LeerModelo(const QString &ruta, ResultadoCarga esperado)
{
    DatosModelo m;
    PrepararModeloVacio(m);
    EXPECT_EQ(CargarModelo(m, ruta), esperado);
    return m;
}

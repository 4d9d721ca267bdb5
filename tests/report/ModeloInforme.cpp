/*
 * Builds the models that the report tests feed to the report builders, plus helpers that read the
 * expected report text and strip its image markers. Both builders start from PrepararModeloVacio
 * and overwrite only what the tests need. Every list is sized with Dimensionar and filled at
 * 1-based indices, and the matching count field is set next to it, so the count and the list agree
 * unless a test changes one of them on purpose.
 */
#include "ModeloInforme.h"
#include "ValoresPrueba.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// With the default peso the weight stays a default-constructed ValorOpcional, which is how the
// sample gets indicators without a weight.
DatosIndicador Indicador(const QString &nombre, ValorOpcional peso = {})
{
    DatosIndicador i;
    i.Nombre = nombre;
    i.Peso = peso;
    return i;
}

// Sets only the type and the five numbers: a and b go to the minimum and maximum reference points,
// while limits and unit are left to the caller.
void Continua(DatosFuncionValor &f, double a, double b, double c, double k, double p)
{
    f.Tipo = fContinua;
    f.ReferenciaMinima = Num(a);
    f.ReferenciaMaxima = Num(b);
    f.C = Num(c);
    f.K = Num(k);
    f.P = Num(p);
}

} // namespace

DatosModelo ModeloMuestraInforme()
{
    DatosModelo m;
    // Starting from the empty model means every property not set below keeps its empty-model
    // value.
    PrepararModeloVacio(m);
    m.Nombre = QStringLiteral("planta piloto");
    m.NumeroVersion = QStringLiteral("2");
    m.FechaElaboracion = QStringLiteral("01/02/2026");
    m.RealizadoPor = QStringLiteral("Ana Ruiz");
    m.Localizacion = QStringLiteral("Bilbao");
    m.Referencia = QStringLiteral("REF-7");
    m.Descripcion = QStringLiteral("Modelo de muestra");

    // I1S1C1R1: continua dibujable.
    DatosIndicador co2 = Indicador(QStringLiteral("CO2"), Num(100));
    // With the Spanish locale these numbers print as " C = 50; K = 0,5; P = 2", the detail line
    // that the content test looks for.
    Continua(co2.FuncionValor, 0, 100, 50, 0.5, 2);
    co2.FuncionValor.LimiteInferior = Txt(QStringLiteral("=0"));
    co2.FuncionValor.LimiteSuperior = Txt(QStringLiteral("=100"));
    co2.FuncionValor.Unidad = QStringLiteral("t");

    // I1C1R1: escalón dibujable, sin peso.
    DatosIndicador ruido = Indicador(QStringLiteral("Ruido"));
    DatosFuncionValor &fr = ruido.FuncionValor;
    fr.Tipo = fEscalon;
    fr.LimiteInferior = Txt(QStringLiteral("=0"));
    fr.LimiteSuperior = Txt(QStringLiteral("=10"));
    // The two intervals cover the limits 0 to 10 without a gap: from =0 to <5 the value is 0, and
    // from =5 to =10 it is 1.
    fr.Intervalos.Dimensionar(2);
    fr.Intervalos[1] = {Txt(QStringLiteral("=0")), Txt(QStringLiteral("<5")), Num(0)};
    fr.Intervalos[2] = {Txt(QStringLiteral("=5")), Txt(QStringLiteral("=10")), Num(1)};

    // I1C2R1: puntuación con elementos booleano, numérico y booleano.
    DatosIndicador empleo = Indicador(QStringLiteral("Empleo"), Num(70));
    DatosFuncionValor &fe = empleo.FuncionValor;
    fe.Tipo = fPuntuacion;
    fe.Elementos.Dimensionar(3);
    // The boolean elements leave the two fields after the name empty, while the numeric one fills
    // them with 0 and 20.
    fe.Elementos[1] = {pBooleana, QStringLiteral("Formación"), {}, {}, Num(0), Num(1)};
    fe.Elementos[2] = {pNumerica, QStringLiteral("Puestos"), Num(0), Num(20), Num(0), Num(1)};
    fe.Elementos[3] = {pBooleana, QStringLiteral("Igualdad"), {}, {}, Num(0), Num(0.5)};

    // I2C2R1: optativos, uno dibujable y otro sin punto de máxima satisfacción.
    DatosIndicador opciones = Indicador(QStringLiteral("Opciones"), Num(30));
    DatosFuncionValor &fo = opciones.FuncionValor;
    fo.Tipo = fOptativos;
    fo.NumSeleccionables = 1;
    fo.Optativos.Dimensionar(2);
    fo.Optativos[1].Nombre = QStringLiteral("Agua");
    DatosFuncionOptativa &agua = fo.Optativos[1].Funcion;
    agua.Tipo = fContinua;
    agua.ReferenciaMinima = Num(0);
    agua.ReferenciaMaxima = Num(10);
    agua.C = Num(5);
    agua.K = Num(1);
    agua.P = Num(1);
    agua.LimiteInferior = Txt(QStringLiteral("=0"));
    agua.Unidad = QStringLiteral("m3");
    // Energía is given no reference points, so of the two optional subindicators only Agua is
    // drawn.
    fo.Optativos[2].Nombre = QStringLiteral("Energía");
    DatosFuncionOptativa &energia = fo.Optativos[2].Funcion;
    energia.Tipo = fContinua;
    energia.C = Num(5);
    energia.K = Num(1);
    energia.P = Num(1);

    // I3C2R1: optativos guardados sin ningún subindicador.
    DatosIndicador vacio = Indicador(QStringLiteral("Vacío"));
    vacio.FuncionValor.Tipo = fOptativos;
    // The explicit size of 0 gives an optional-type function whose list of subindicators is empty.
    vacio.FuncionValor.Optativos.Dimensionar(0);

    // I4C2R1: sin función, con un punto y unidad.
    DatosIndicador pendiente = Indicador(QStringLiteral("Pendiente"));
    pendiente.FuncionValor.ReferenciaMinima = Num(1);
    pendiente.FuncionValor.Unidad = QStringLiteral("u");

    // I5C2R1: continua con todos sus datos pero K = 0: no se puede dibujar.
    DatosIndicador ruinoso = Indicador(QStringLiteral("Ruinoso"));
    Continua(ruinoso.FuncionValor, 0, 10, 5, 0, 1);

    // The RecuentosGrandes test later raises these counts above the list sizes to check that the
    // report follows the lists safely.
    m.NumRequerimientos = Num(2);
    m.Requerimientos.Dimensionar(2);
    DatosRequerimiento &r1 = m.Requerimientos[1];
    r1.Nombre = QStringLiteral("Sostenibilidad");
    r1.Peso = Num(100);
    r1.NumCriterios = Num(2);
    r1.Criterios.Dimensionar(2);
    DatosCriterio &c1 = r1.Criterios[1];
    c1.Nombre = QStringLiteral("Ambiental");
    c1.Peso = Num(45);
    c1.NumSubcriterios = Num(1);
    c1.Subcriterios.Dimensionar(1);
    c1.Subcriterios[1].Nombre = QStringLiteral("Emisiones");
    c1.Subcriterios[1].Peso = Num(60.5);
    c1.Subcriterios[1].NumIndicadores = Num(1);
    c1.Subcriterios[1].Indicadores.Dimensionar(1);
    c1.Subcriterios[1].Indicadores[1] = co2;
    c1.NumIndicadores = Num(1);
    c1.Indicadores.Dimensionar(1);
    c1.Indicadores[1] = ruido;
    DatosCriterio &c2 = r1.Criterios[2];
    c2.Nombre = QStringLiteral("Social");
    c2.Peso = Num(55);
    // This criterion has no subcriteria; its five indicators hang directly from it and are coded
    // I1C2R1 to I5C2R1.
    c2.NumSubcriterios = Num(0);
    c2.NumIndicadores = Num(5);
    c2.Indicadores.Dimensionar(5);
    c2.Indicadores[1] = empleo;
    c2.Indicadores[2] = opciones;
    c2.Indicadores[3] = vacio;
    c2.Indicadores[4] = pendiente;
    c2.Indicadores[5] = ruinoso;
    // R2 gets neither a weight nor criteria; the content test expects it to print as "(R2) Coste"
    // with no percentage.
    DatosRequerimiento &r2 = m.Requerimientos[2];
    r2.Nombre = QStringLiteral("Coste");
    r2.NumCriterios = Num(0);

    m.NumComponentes = Num(2);
    m.Componentes.Dimensionar(2);
    m.Componentes[1].Nombre = QStringLiteral("Estructura");
    // Here the count is a plain int rather than a ValorOpcional, unlike the other counts;
    // component 2 leaves it untouched.
    m.Componentes[1].NumSubcomponentes = 2;
    m.Componentes[1].Subcomponentes.Dimensionar(2);
    m.Componentes[1].Subcomponentes[1].Nombre = QStringLiteral("Acero");
    m.Componentes[1].Subcomponentes[2].Nombre = QStringLiteral("Hormigón");
    m.Componentes[2].Nombre = QStringLiteral("Cubierta");

    m.NumEtapas = Num(2);
    m.Etapas.Dimensionar(2);
    m.Etapas[1] = QStringLiteral("Diseño");
    m.Etapas[2] = QStringLiteral("Obra");
    return m;
}

DatosModelo ModeloConEtapas(int etapas)
{
    DatosModelo m;
    PrepararModeloVacio(m);
    // Example: etapas = 3 gives NumEtapas 3 and the names "Etapa 1" to "Etapa 3" at indices 1 to
    // 3.
    m.NumEtapas = ValorOpcional::DeNumero(etapas);
    m.Etapas.Dimensionar(etapas);
    for (int i = 1; i <= etapas; ++i)
        m.Etapas[i] = QStringLiteral("Etapa %1").arg(i);
    return m;
}

QString LeerReferenciaInforme(const QString &nombre)
{
    // TRAZALVO_DATOS_PRUEBA must expand to a string literal, because it is joined to "/informe/"
    // by literal concatenation.
    QFile archivo(QStringLiteral(TRAZALVO_DATOS_PRUEBA "/informe/") + nombre);
    // The message is returned instead of an empty string, so a comparison against a missing file
    // fails and names that file.
    if (!archivo.open(QIODevice::ReadOnly))
        return QStringLiteral("(no se puede leer %1)").arg(nombre);
    // The file is opened without QIODevice::Text, so carriage returns would be kept and would make
    // comparisons fail.
    return QString::fromUtf8(archivo.readAll());
}

QString SinMarcas(QString texto)
{
    // Only one digit follows "bola": for example "[bola 3] Obra" becomes " Obra", while "[bola
    // 12]" would stay unchanged.
    static const QRegularExpression marcas(QStringLiteral("\\[bola \\d\\]|\\[función\\]"));
    // The text is taken by value, so remove() changes only this copy.
    return texto.remove(marcas);
}

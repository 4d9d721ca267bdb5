/*
 * Builders of small hand-made models for checking tests, plus helpers for expected check output.
 * Continua and Escalon produce value functions, Indicador, Criterio and Requerimiento nest them,
 * and PonerGrupo gives each level equal AHP weights. ModeloLimpio assembles one complete model
 * from these pieces. Bloque cuts one titled section out of a ResultadoComprobacion, and Lineas
 * builds the expected list to compare with it.
 */
#include "ModelosComprobacion.h"

DatosFuncionValor Continua()
{
    DatosFuncionValor f;
    f.Tipo = fContinua;
    f.Unidad = QStringLiteral("m");
    f.ReferenciaMinima = Num(0);
    f.ReferenciaMaxima = Num(10);
    f.C = Num(5);
    f.K = Num(0.5);
    f.P = Num(2);
    return f;
}

DatosFuncionValor Escalon()
{
    DatosFuncionValor f;
    f.Tipo = fEscalon;
    f.Unidad = QStringLiteral("dB");
    f.ReferenciaMinima = Num(0);
    f.ReferenciaMaxima = Num(20);
    // Each interval holds a lower bound text, an upper bound text and a value. Together the three
    // tramos cover 0 to 20 with no gap, matching the reference points.
    f.Intervalos.Anadir({Txt(QStringLiteral("=0")), Txt(QStringLiteral("<5")), Num(0)});
    f.Intervalos.Anadir({Txt(QStringLiteral("=5")), Txt(QStringLiteral("<10")), Num(0.5)});
    f.Intervalos.Anadir({Txt(QStringLiteral("=10")), Txt(QStringLiteral("=20")), Num(1)});
    return f;
}

DatosIndicador Indicador(const QString &nombre, const DatosFuncionValor &funcion)
{
    DatosIndicador i;
    i.Nombre = nombre;
    i.FuncionValor = funcion;
    return i;
}

DatosCriterio Criterio(const QString &nombre, std::initializer_list<DatosIndicador> indicadores)
{
    DatosCriterio c;
    c.Nombre = nombre;
    // Criteria built here hold only indicators, never subcriteria.
    c.NumSubcriterios = Num(0);
    PonerGrupo(c.NumIndicadores, c.Indicadores, indicadores);
    return c;
}

DatosRequerimiento Requerimiento(const QString &nombre, std::initializer_list<DatosCriterio> criterios)
{
    DatosRequerimiento r;
    r.Nombre = nombre;
    PonerGrupo(r.NumCriterios, r.Criterios, criterios);
    return r;
}

DatosModelo ModeloLimpio()
{
    DatosModelo m;
    // Liberar empties the lists the empty model came with, so only the entries added below remain.
    PrepararModeloVacio(m);
    m.Nombre = QStringLiteral("Puente");
    m.Etapas.Liberar();
    m.Etapas.Anadir(QStringLiteral("Construcción"));
    m.NumEtapas = Num(1);
    DatosComponente comp;
    comp.Nombre = QStringLiteral("Muro");
    comp.Subcomponentes.Anadir({QString(), QStringLiteral("Hormigón")});
    comp.Subcomponentes.Anadir({QString(), QStringLiteral("Acero")});
    comp.NumSubcomponentes = 2;
    m.Componentes.Liberar();
    m.Componentes.Anadir(comp);
    m.NumComponentes = Num(1);
    // PonerGrupo weights each level at 100/n. Two criteria under "Coste" get 50 each, and the two
    // indicators under each criterion also get 50 each.
    PonerGrupo(m.NumRequerimientos, m.Requerimientos,
               {Requerimiento(QStringLiteral("Coste"),
                              {Criterio(QStringLiteral("Obra"),
                                        {Indicador(QStringLiteral("Plazo")), Indicador(QStringLiteral("Precio"))}),
                               Criterio(QStringLiteral("Uso"),
                                        {Indicador(QStringLiteral("Ruido")), Indicador(QStringLiteral("Agua"))})})});
    return m;
}

// A title line equal to the given text starts the collection, and that title line is itself
// included. If no title matches, the result is empty.
QList<LineaComprobacion> Bloque(const ResultadoComprobacion &r, const QString &titulo)
{
    QList<LineaComprobacion> bloque;
    bool dentro = false;
    for (const LineaComprobacion &l : r.Lineas) {
        if (l.Tipo == TipoLinea::Titulo) {
            // A title line only ends the block once collection has started. Before that, a
            // non-matching title just leaves dentro false.
            if (dentro)
                break;
            dentro = l.Texto == titulo;
        }
        if (dentro)
            bloque.append(l);
    }
    return bloque;
}

QList<LineaComprobacion> Lineas(std::initializer_list<Esperada> esperadas)
{
    QList<LineaComprobacion> lineas;
    for (const Esperada &e : esperadas) {
        // The tests run in order and the first match wins; any text that matches none of them
        // stays a Titulo. For example, "" gives Blanco, "     Error: x" gives Error, and "
        // <sin errores>" gives SinErrores.
        TipoLinea tipo = TipoLinea::Titulo;
        if (e.texto.isEmpty())
            tipo = TipoLinea::Blanco;
        else if (e.texto.startsWith(QStringLiteral("     Error: ")))
            tipo = TipoLinea::Error;
        else if (e.texto.startsWith(QStringLiteral("     Aviso: ")))
            tipo = TipoLinea::Aviso;
        else if (e.texto == QStringLiteral("     <sin errores>"))
            tipo = TipoLinea::SinErrores;
        else if (e.texto.startsWith(QStringLiteral("** nivel de ")))
            tipo = TipoLinea::Nivel;
        else if (e.texto.contains(QStringLiteral("TOTALES: ")))
            tipo = TipoLinea::Total;
        // Brace initialisation fills the fields in declaration order, so LineaComprobacion must
        // declare text, type and key in that order.
        lineas.append(LineaComprobacion{e.texto, tipo, e.clave});
    }
    return lineas;
}

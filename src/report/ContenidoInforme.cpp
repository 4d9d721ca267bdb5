/*
 * Turns a model into a flat list of report entries, each with its own text, indent level, level
 * ball or value-function image. Each section writer walks its part of the model and appends
 * entries. ConstruirInforme writes the four sections once and, on request, Componer copies them
 * into the full report behind a title, headings and notices for empty sections. TextoPlano and
 * ImagenesDeFuncion read any entry list back without a window. Model lists are indexed from 1, and
 * every declared count is clamped by Hasta before indexing.
 */
#include "ContenidoInforme.h"

#include "valuefunctions/CurvaValor.h"
#include "weighting/FormatoPeso.h"

#include <algorithm>

namespace {

// Entries carry their own line breaks: every writer appends LF itself, and nothing downstream adds
// one.
const QString LF = QStringLiteral("\n");

// Plain entry with no ball or image; level 0 is used for detail lines, which SangriaTwips indents
// by its default 1290 twips.
void Texto(EntradasInforme &informe, const QString &texto, int nivel)
{
    EntradaInforme e;
    e.Texto = texto;
    e.Nivel = nivel;
    informe.append(std::move(e));
}

// Headings are always level 1 and end their own line; the Encabezado flag is what makes them bold
// and unindented.
void Encabezado(EntradasInforme &informe, const QString &texto)
{
    EntradaInforme e;
    e.Texto = texto + LF;
    e.Nivel = 1;
    e.Encabezado = true;
    informe.append(std::move(e));
}

void ConBola(EntradasInforme &informe, BolaNivel bola, const QString &texto, int nivel)
{
    EntradaInforme e;
    e.Texto = texto;
    e.Nivel = nivel;
    e.Bola = bola;
    informe.append(std::move(e));
}

// Un recuento del modelo que nunca pasa de las posiciones que la lista tiene de verdad: un
// archivo que declara más hijos de los que trae no hace leer fuera de la lista.
template <typename T> int Hasta(int recuento, const ListaBase1<T> &lista)
{
    // A declared count of 5 over a list of size 3 yields 3, and a negative count yields 0, so the
    // 1-based loops stay in range.
    return std::max(0, std::min(recuento, lista.Tamano()));
}

// Entrada de un nodo del árbol de requerimientos: "(código) " + peso + nombre.
void Nodo(EntradasInforme &informe, const CabeceraNodo &nodo, const QString &codigo,
          BolaNivel bola, int nivel)
{
    // Example: criterion 2 of requirement 1, named X, with no weight gives "(C2R1) X"; with a
    // weight it gives "(C2R1)  " followed by the weight, then "% - X".
    QString texto = QLatin1Char('(') + codigo + QStringLiteral(") ");
    if (nodo.Peso.Asignado())
        texto += QLatin1Char(' ') + FormatearPeso(nodo.Peso) + QStringLiteral("% - ");
    texto += nodo.Nombre + LF;
    ConBola(informe, bola, texto, nivel);
}

// Línea de detalle que sólo se escribe cuando su valor está puesto.
void SiPuesto(EntradasInforme &informe, const QString &etiqueta, const QString &valor)
{
    // An empty value writes nothing, so unset references, limits or units leave no bare label.
    if (!valor.isEmpty())
        Texto(informe, etiqueta + valor + LF, 0);
}

// Indicators always get the green ball at level 4. Optional-indicator functions replace the whole
// parameter block and return early, so none of the parent's references or limits are written.
void Indicador(EntradasInforme &informe, const DatosIndicador &indicador, const QString &codigo)
{
    Nodo(informe, indicador, codigo, BolaNivel::Verde, 4);
    const DatosFuncionValor &f = indicador.FuncionValor;
    if (f.Tipo == fOptativos) {
        EscribirIndicadoresOptativos(informe, f);
        return;
    }
    EscribirFuncionValor(informe, f);
    SiPuesto(informe, QStringLiteral("Punto de mínima satisfacción = "), f.ReferenciaMinima.Texto());
    SiPuesto(informe, QStringLiteral("Punto de máxima satisfacción = "), f.ReferenciaMaxima.Texto());
    SiPuesto(informe, QStringLiteral("Límite inferior: "), f.LimiteInferior.Texto());
    SiPuesto(informe, QStringLiteral("Límite superior: "), f.LimiteSuperior.Texto());
    SiPuesto(informe, QStringLiteral("Unidad: "), f.Unidad);
    // Score functions end with their element list, which closes with its own blank line; every
    // other type closes with a level-1 blank line.
    if (f.Tipo == fPuntuacion)
        EscribirElementosPuntuacion(informe, f);
    else
        Texto(informe, LF, 1);
}

QString N(int i) { return QString::number(i); }

} // namespace

int SangriaTwips(int nivel)
{
    switch (nivel) {
    case 1: return 0;
    case 2: return 350;
    case 3: return 700;
    case 4: return 1050;
    default: return 1290;
    }
}

// All seven properties go into one level-1 entry and are written even when empty, unlike the
// SiPuesto detail lines.
void EscribirPropiedades(EntradasInforme &informe, const DatosModelo &modelo)
{
    Texto(informe,
          QStringLiteral("Denominación: ") + modelo.Nombre + LF
              + QStringLiteral("Versión: ") + modelo.NumeroVersion + LF
              + QStringLiteral("Fecha de elaboración: ") + modelo.FechaElaboracion + LF
              + QStringLiteral("Realizado por ") + modelo.RealizadoPor + LF
              + QStringLiteral("Referencia: ") + modelo.Referencia + LF
              + QStringLiteral("Localización: ") + modelo.Localizacion + LF
              + QStringLiteral("Descripción: ") + modelo.Descripcion + LF,
          1);
}

void EscribirRequerimientos(EntradasInforme &informe, const DatosModelo &modelo)
{
    // Codes are built child-first on top of the parent's code. For example, subcriterion 3 of C2R1
    // is S3C2R1, and its first indicator is I1S3C2R1.
    const int nr = Hasta(modelo.NumRequerimientos.Cuenta(), modelo.Requerimientos);
    for (int i = 1; i <= nr; ++i) {
        const DatosRequerimiento &r = modelo.Requerimientos[i];
        const QString codR = QStringLiteral("R") + N(i);
        Nodo(informe, r, codR, BolaNivel::Roja, 1);
        const int nc = Hasta(r.NumCriterios.Cuenta(), r.Criterios);
        for (int j = 1; j <= nc; ++j) {
            const DatosCriterio &c = r.Criterios[j];
            const QString codC = QStringLiteral("C") + N(j) + codR;
            Nodo(informe, c, codC, BolaNivel::Azul, 2);
            const int ns = Hasta(c.NumSubcriterios.Cuenta(), c.Subcriterios);
            for (int k = 1; k <= ns; ++k) {
                const DatosSubcriterio &s = c.Subcriterios[k];
                const QString codS = QStringLiteral("S") + N(k) + codC;
                Nodo(informe, s, codS, BolaNivel::Naranja, 3);
                const int ni = Hasta(s.NumIndicadores.Cuenta(), s.Indicadores);
                for (int l = 1; l <= ni; ++l)
                    Indicador(informe, s.Indicadores[l], QStringLiteral("I") + N(l) + codS);
            }
            // A criterion's own indicators are written after all of its subcriteria and their
            // indicators, each one coded against the criterion (I1C2R1).
            const int ni = Hasta(c.NumIndicadores.Cuenta(), c.Indicadores);
            for (int l = 1; l <= ni; ++l)
                Indicador(informe, c.Indicadores[l], QStringLiteral("I") + N(l) + codC);
        }
    }
}

// Parameter line at level 0, preceded by the function image when the function can be drawn.
void EscribirFuncionValor(EntradasInforme &informe, const DatosFuncionValor &funcion)
{
    EntradaInforme e;
    e.Nivel = 0;
    // Una función que no se puede dibujar no lleva imagen: nunca la de otro indicador. La
    // imagen se dibuja al pintarse; aquí sólo se decide si la lleva.
    if (!InformeEnBlanco(funcion))
        e.Funcion = std::make_shared<const DatosFuncionValor>(funcion);
    // Step functions list no C, K or P parameters.
    if (funcion.Tipo != fEscalon) {
        if (funcion.C.Asignado())
            e.Texto += QStringLiteral(" C = ") + funcion.C.Texto();
        if (funcion.K.Asignado())
            e.Texto += QStringLiteral("; K = ") + funcion.K.Texto();
        if (funcion.P.Asignado())
            e.Texto += QStringLiteral("; P = ") + funcion.P.Texto();
    }
    e.Texto += LF;
    informe.append(std::move(e));
}

void EscribirElementosPuntuacion(EntradasInforme &informe, const DatosFuncionValor &funcion)
{
    // Each group heading is written the first time an element of that kind appears. The loop walks
    // the list's real size, not a declared count.
    Texto(informe, LF, 4);
    bool booleanos = false;
    bool numericos = false;
    for (int i = 1; i <= funcion.Elementos.Tamano(); ++i) {
        const DatosElementoPuntuacion &el = funcion.Elementos[i];
        if (el.Tipo == pBooleana) {
            if (!booleanos)
                Texto(informe, QStringLiteral("ELEMENTOS BOOLEANOS") + LF, 0);
            booleanos = true;
            Texto(informe,
                  QStringLiteral("* ") + el.Nombre + LF + QStringLiteral("Valor falso = ")
                      + el.ValorNo.Texto() + QStringLiteral(", Valor verdadero = ")
                      + el.ValorSi.Texto() + LF,
                  0);
        } else {
            if (!numericos)
                Texto(informe, QStringLiteral("ELEMENTOS NUMERICOS") + LF, 0);
            numericos = true;
            Texto(informe,
                  QStringLiteral("* ") + el.Nombre + LF + QStringLiteral("Valor mínimo = ")
                      + el.Minimo.Texto() + QStringLiteral(" igual a ") + el.ValorNo.Texto()
                      + QStringLiteral(", Valor máximo = ") + el.Maximo.Texto()
                      + QStringLiteral(" igual a ") + el.ValorSi.Texto() + LF,
                  0);
        }
    }
    Texto(informe, LF, 0);
}

void EscribirIndicadoresOptativos(EntradasInforme &informe, const DatosFuncionValor &funcion)
{
    // Sin subindicadores (también el único en blanco con que el editor guarda "ninguno"), 0 y
    // ninguna línea de elemento.
    const int total = NumeroOptativos(funcion);
    Texto(informe, QStringLiteral("INDICADORES OPTATIVOS") + LF, 0);
    Texto(informe, QStringLiteral("Totales: ") + N(total) + LF, 0);
    Texto(informe, QStringLiteral("Seleccionables: ") + N(funcion.NumSeleccionables) + LF, 0);
    Texto(informe, LF, 0);
    for (int k = 1; k <= total; ++k) {
        const DatosIndicadorOptativo &o = funcion.Optativos[k];
        Texto(informe, N(k) + QStringLiteral(". ") + o.Nombre + LF, 0);
        // The optional function is converted to a full DatosFuncionValor so it goes through the
        // same writer. Its limit labels use " = " where Indicador uses ": ".
        const DatosFuncionValor f = ConvertirFuncionOptativa(o.Funcion);
        EscribirFuncionValor(informe, f);
        SiPuesto(informe, QStringLiteral("Punto de mínima satisfacción = "), f.ReferenciaMinima.Texto());
        SiPuesto(informe, QStringLiteral("Punto de máxima satisfacción = "), f.ReferenciaMaxima.Texto());
        SiPuesto(informe, QStringLiteral("Límite inferior = "), f.LimiteInferior.Texto());
        SiPuesto(informe, QStringLiteral("Límite superior = "), f.LimiteSuperior.Texto());
        SiPuesto(informe, QStringLiteral("Unidad: "), f.Unidad);
        Texto(informe, LF, 1);
    }
    Texto(informe, LF, 0);
}

void EscribirComponentes(EntradasInforme &informe, const DatosModelo &modelo)
{
    const int nc = Hasta(modelo.NumComponentes.Cuenta(), modelo.Componentes);
    for (int i = 1; i <= nc; ++i) {
        const DatosComponente &c = modelo.Componentes[i];
        const QString codCo = QStringLiteral("Co") + N(i);
        ConBola(informe, BolaNivel::Roja, QLatin1Char('(') + codCo + QStringLiteral(") ") + c.Nombre + LF, 1);
        // The subcomponent count is a plain value cast to int, not a counter read with Cuenta, but
        // it is clamped the same way.
        const int ns = Hasta(int(c.NumSubcomponentes), c.Subcomponentes);
        for (int j = 1; j <= ns; ++j)
            ConBola(informe, BolaNivel::Azul,
                    QStringLiteral("(Op") + N(j) + codCo + QStringLiteral(") ")
                        + c.Subcomponentes[j].Nombre + LF,
                    2);
    }
}

void EscribirEtapas(EntradasInforme &informe, const DatosModelo &modelo)
{
    const int ne = Hasta(modelo.NumEtapas.Cuenta(), modelo.Etapas);
    // Stages are plain strings, each written at level 1 with the orange ball.
    for (int i = 1; i <= ne; ++i)
        ConBola(informe, BolaNivel::Naranja, modelo.Etapas[i] + LF, 1);
}

namespace {

// El informe completo a partir de las cuatro secciones ya escritas.
EntradasInforme Componer(const DatosModelo &modelo, const SeccionesInforme &s)
{
    EntradasInforme informe;
    // The 16 spare slots cover the title, the four headings, the blank lines after each, and up to
    // three empty-section notices, which total 13.
    informe.reserve(s.Propiedades.size() + s.Requerimientos.size() + s.Componentes.size()
                    + s.Etapas.size() + 16);
    // The title is the upper-cased name with its version, for example "MODELO (V.2)"; an unnamed
    // model gets a fixed title.
    if (!modelo.Nombre.isEmpty())
        Encabezado(informe, modelo.Nombre.toUpper() + QStringLiteral(" (V.") + modelo.NumeroVersion
                                + QLatin1Char(')'));
    else
        Encabezado(informe, QStringLiteral("Nuevo modelo"));
    Texto(informe, LF, 0);

    Encabezado(informe, QStringLiteral("Descripción del modelo"));
    informe += s.Propiedades;
    Texto(informe, LF, 0);

    Encabezado(informe, QStringLiteral("Arbol de requerimientos"));
    // Whether to show a section or its notice is decided from the declared count, not from the
    // clamped one used while writing.
    if (modelo.NumRequerimientos.Cuenta() > 0)
        informe += s.Requerimientos;
    else
        Texto(informe, QStringLiteral("No se ha definido árbol de requerimientos") + LF, 1);
    Texto(informe, LF, 0);

    Encabezado(informe, QStringLiteral("Componentes"));
    if (modelo.NumComponentes.Cuenta() > 0)
        informe += s.Componentes;
    else
        Texto(informe, QStringLiteral("No se ha definido ningún componente") + LF, 1);
    Texto(informe, LF, 0);

    Encabezado(informe, QStringLiteral("Etapas del ciclo de vida"));
    if (modelo.NumEtapas.Cuenta() > 0)
        informe += s.Etapas;
    else
        Texto(informe, QStringLiteral("No se han definido etapas del ciclo de vida") + LF, 1);
    Texto(informe, LF, 0);
    return informe;
}

} // namespace

// Builds every section and keeps only the full report.
EntradasInforme ComponerInforme(const DatosModelo &modelo) { return ConstruirInforme(modelo).Completo; }

// Each section is written into its own list before any composing, so the window panels and the
// full report hold equal entries.
SeccionesInforme ConstruirInforme(const DatosModelo &modelo, ConCompleto completo)
{
    // Cada sección se escribe una vez: el informe completo lleva copias de las mismas entradas.
    SeccionesInforme s;
    EscribirPropiedades(s.Propiedades, modelo);
    EscribirRequerimientos(s.Requerimientos, modelo);
    EscribirComponentes(s.Componentes, modelo);
    EscribirEtapas(s.Etapas, modelo);
    // With ConCompleto::No, Completo stays an empty list.
    if (completo == ConCompleto::Si)
        s.Completo = Componer(modelo, s);
    return s;
}

QString TextoPlano(const EntradasInforme &entradas, MarcasImagen marcas)
{
    QString texto;
    for (const EntradaInforme &e : entradas) {
        // Marks go before the entry's text, in the order ball then image. For example, a
        // green-ball entry reads "[bola 4]" followed by its text.
        if (marcas == MarcasImagen::Legibles) {
            if (e.Bola != BolaNivel::Ninguna)
                texto += QStringLiteral("[bola %1]").arg(static_cast<int>(e.Bola));
            if (e.Funcion)
                texto += QStringLiteral("[función]");
        }
        texto += e.Texto;
    }
    return texto;
}

int ImagenesDeFuncion(const EntradasInforme &entradas)
{
    // Only entries whose function InformeEnBlanco allowed to be drawn hold a pointer, so this
    // counts the images the report will show.
    return static_cast<int>(std::count_if(entradas.begin(), entradas.end(),
                                          [](const EntradaInforme &e) { return e.Funcion != nullptr; }));
}

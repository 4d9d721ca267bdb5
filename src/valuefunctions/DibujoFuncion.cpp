/*
 * Builds DibujoFuncion command lists for the three kinds of graph without touching a painter.
 * Small helpers append curve, axis, reference and step lines and set the two user-space corners
 * that frame the drawing. The entry points choose a range and margin, require the range to have a
 * positive finite width, and then combine the helpers. The live editor graph reads raw control
 * text, while thumbnails and report images read saved records. Thumbnails also add fixed labels,
 * laid out in a nominal 0–100 box and moved to the same relative spot in the real drawing.
 */
#include "DibujoFuncion.h"

#include "CurvaValor.h"

#include "model/ValorOpcional.h"

#include <cmath>

namespace {

// Recorrido del eje x en simple precisión, como el paso y la x de la curva.
struct Rango {
    float xL = 0.0f;
    float xR = 0.0f;
};

// Rounds to four decimals, for example 0.999996 → 1.0. A curve that reaches b within rounding
// therefore gets a reference height of exactly 1.
double Redondear4(double v) { return std::round(v * 10000.0) / 10000.0; }

void Linea(DibujoFuncion &d, double x0, double y0, double x1, double y1, ColorDibujo color,
           int grosor, PapelLinea papel)
{
    d.Lineas.append({QLineF(x0, y0, x1, y1), color, grosor, papel});
}

void AnadirCurva(DibujoFuncion &d, const CurvaValor &curva, Rango r, int grosor)
{
    // The step is computed in float, like the range. With xL = 0 and xR = 100 it is about 0.5025,
    // giving 199 segments and 200 sample points.
    const float paso = (r.xR - r.xL) / static_cast<float>(TramosCurva);
    float x0 = r.xL;
    double y0 = curva.Valor(x0);
    // The 4 extra slots leave room for the two axes and two reference lines that the callers add
    // after the curve.
    d.Lineas.reserve(d.Lineas.size() + TramosCurva + 4);
    for (int i = 0; i < TramosCurva; ++i) {
        const float x1 = x0 + paso;
        const double y1 = curva.Valor(x1);
        Linea(d, x0, y0, x1, y1, ColorFuncion, grosor, PapelLinea::Curva);
        x0 = x1;
        y0 = y1;
    }
}

void AnadirEjes(DibujoFuncion &d, Rango r, double m)
{
    // The x axis runs half a margin past xR, where the "X" label is anchored. The y axis rises to
    // 1.05, just above the top value 1.
    Linea(d, r.xL, 0.0, r.xR + m / 2.0, 0.0, ColorEjes, 2, PapelLinea::EjeX);
    Linea(d, r.xL, 0.0, r.xL, 1.05, ColorEjes, 2, PapelLinea::EjeY);
}

void ReferenciasContinua(DibujoFuncion &d, Rango r, double b, double h)
{
    // Vertical from (b,0) to (b,h), then horizontal from the left end to that top, marking the
    // value reached at b.
    Linea(d, b, 0.0, b, h, ColorEjes, 1, PapelLinea::ReferenciaVertical);
    Linea(d, r.xL, h, b, h, ColorEjes, 1, PapelLinea::ReferenciaHorizontal);
}

void ReferenciasEscalon(DibujoFuncion &d, Rango r)
{
    Linea(d, r.xR, 0.0, r.xR, 1.0, ColorEjes, 1, PapelLinea::ReferenciaVertical);
    Linea(d, r.xL, 1.0, r.xR, 1.0, ColorEjes, 1, PapelLinea::ReferenciaHorizontal);
}

// Un escalón que se puede dibujar: sus dos extremos y su valor son números.
struct Escalon {
    bool completo = false;
    double lo = 0.0;
    double hi = 0.0;
    double r = 0.0;
};

double NumeroDeExtremo(const QString &texto, bool *ok)
{
    // The first character of an extreme's text is skipped, and only what follows it is parsed as
    // the number.
    return InterpretarNumero(texto.mid(1), ok);
}

Escalon LeerEscalon(const CeldasIntervalo &f)
{
    Escalon e;
    // A row with any empty cell stays incomplete and is neither drawn nor joined.
    if (f.Desde.isEmpty() || f.Hasta.isEmpty() || f.Valor.isEmpty())
        return e;
    bool ok1 = false, ok2 = false, ok3 = false;
    e.lo = NumeroDeExtremo(f.Desde, &ok1);
    e.hi = NumeroDeExtremo(f.Hasta, &ok2);
    e.r = InterpretarNumero(f.Valor, &ok3);
    // Una celda que no es un número no se dibuja, ni se une con sus vecinas.
    e.completo = ok1 && ok2 && ok3;
    return e;
}

void AnadirEscalones(DibujoFuncion &d, const QList<CeldasIntervalo> &filas)
{
    QList<Escalon> escalones;
    escalones.reserve(filas.size());
    for (const CeldasIntervalo &f : filas)
        escalones.append(LeerEscalon(f));
    for (qsizetype i = 0; i < escalones.size(); ++i) {
        const Escalon &e = escalones[i];
        if (!e.completo)
            continue;
        Linea(d, e.lo, e.r, e.hi, e.r, ColorFuncion, 3, PapelLinea::Escalon);
        // A thin vertical join is drawn only between neighbouring complete rows, at this row's hi,
        // from its value to the next row's value. Rows valued 0.2 and 0.5 give a line from 0.2 up
        // to 0.5. An incomplete row breaks the chain on both sides.
        if (i + 1 < escalones.size() && escalones[i + 1].completo)
            Linea(d, e.hi, e.r, e.hi, escalones[i + 1].r, ColorFuncion, 1, PapelLinea::Union);
    }
}

void EsquinasAmplias(DibujoFuncion &d, Rango r, double m)
{
    // Range 0–100 with m = 10 gives corners (−10, 1.2) and (115, −0.3), leaving room above and
    // below the plot for labels.
    d.EsquinaSuperiorIzquierda = QPointF(r.xL - m, 1.2);
    d.EsquinaInferiorDerecha = QPointF(r.xR + 1.5 * m, -0.3);
}

void EsquinasEstrechas(DibujoFuncion &d, Rango r, double m)
{
    // One margin on each side and 0.05 above and below.
    d.EsquinaSuperiorIzquierda = QPointF(r.xL - m, 1.05);
    d.EsquinaInferiorDerecha = QPointF(r.xR + m, -0.05);
}

DibujoFuncion EnBlanco(ClaseDibujo clase)
{
    DibujoFuncion d;
    d.Clase = clase;
    d.EnBlanco = true;
    return d;
}

void EtiquetasFijas(DibujoFuncion &d, Rango r, double m, const QString &minimo, const QString &maximo)
{
    d.Etiquetas.append({QStringLiteral("R(X)"), QPointF(r.xL, 1.05), Qt::AlignHCenter | Qt::AlignBottom, 0});
    d.Etiquetas.append({QStringLiteral("X"), QPointF(r.xR + m / 2.0, 0.0), Qt::AlignRight | Qt::AlignBottom, 0});
    d.Etiquetas.append({QStringLiteral("Smin 0%"), QPointF(r.xL, 0.0), Qt::AlignHCenter | Qt::AlignTop, 0});
    d.Etiquetas.append({QStringLiteral("100% Smax"), QPointF(r.xR, 0.0), Qt::AlignHCenter | Qt::AlignTop, 0});
    // With Renglon 1 the point texts sit one text line under "Smin 0%" and "100% Smax" at the same
    // anchors.
    d.Etiquetas.append({minimo, QPointF(r.xL, 0.0), Qt::AlignHCenter | Qt::AlignTop, 1});
    d.Etiquetas.append({maximo, QPointF(r.xR, 0.0), Qt::AlignHCenter | Qt::AlignTop, 1});
}

// El margen de un recorrido guardado, o 0 cuando no hay recorrido que dibujar (anchura nula o
// no finita en simple precisión).
double MargenDibujable(Rango r, double divisorMargen)
{
    // The width is taken in double from the float ends. Range 0–100 with divisor 50 gives 2. A
    // zero width, such as two ends that round to the same float, or an overflowing one gives 0,
    // which callers treat as blank.
    const double m = (static_cast<double>(r.xR) - r.xL) / divisorMargen;
    return m > 0.0 && std::isfinite(m) ? m : 0.0;
}

Rango RangoDeCurva(const CurvaValor &curva)
{
    // The ends are sorted, so a decreasing curve (b < a) still gets xL < xR.
    return {static_cast<float>(std::fmin(curva.a, curva.b)), static_cast<float>(std::fmax(curva.a, curva.b))};
}

// Curva guardada de la miniatura o del informe.
template <typename Funcion>
DibujoFuncion ContinuaGuardada(const Funcion &f, ClaseDibujo clase, double divisorMargen)
{
    const CurvaValor curva = CurvaDeFuncion(f);
    if (!curva.Dibujable())
        return EnBlanco(clase);
    const Rango r = RangoDeCurva(curva);
    const double m = MargenDibujable(r, divisorMargen);
    if (m == 0.0)
        return EnBlanco(clase);
    DibujoFuncion d;
    d.Clase = clase;
    d.EnBlanco = false;
    // Only thumbnails get the wide corners; report images use the narrow ones.
    if (clase == ClaseDibujo::Miniatura)
        EsquinasAmplias(d, r, m);
    else
        EsquinasEstrechas(d, r, m);
    AnadirCurva(d, curva, r, 2);
    AnadirEjes(d, r, m);
    // For a drawable curve V(b) is B times the denominator, that is 1 up to rounding.
    ReferenciasContinua(d, r, curva.b, Redondear4(curva.Valor(curva.b)));
    return d;
}

DibujoFuncion EscalonGuardado(const QList<CeldasIntervalo> &filas, Rango r, ClaseDibujo clase)
{
    // Steps always use a margin of one fiftieth and the narrow corners, for thumbnails as well as
    // the report.
    const double m = MargenDibujable(r, 50.0);
    if (m == 0.0)
        return EnBlanco(clase);
    DibujoFuncion d;
    d.Clase = clase;
    d.EnBlanco = false;
    EsquinasEstrechas(d, r, m);
    AnadirEjes(d, r, m);
    ReferenciasEscalon(d, r);
    AnadirEscalones(d, filas);
    return d;
}

template <typename Funcion>
DibujoFuncion MiniaturaSinEtiquetas(const Funcion &f)
{
    // In a thumbnail only fContinua draws a curve. Every other type is drawn as steps and needs
    // both limits assigned and readable.
    if (f.Tipo == fContinua)
        return ContinuaGuardada(f, ClaseDibujo::Miniatura, 10.0);
    if (f.LimiteInferior.NoAsignado() || f.LimiteSuperior.NoAsignado())
        return EnBlanco(ClaseDibujo::Miniatura);
    bool ok1 = false, ok2 = false;
    const double li = NumeroDeExtremo(f.LimiteInferior.Texto(), &ok1);
    const double ls = NumeroDeExtremo(f.LimiteSuperior.Texto(), &ok2);
    if (!ok1 || !ok2)
        return EnBlanco(ClaseDibujo::Miniatura);
    const Rango r{static_cast<float>(std::fmin(li, ls)), static_cast<float>(std::fmax(li, ls))};
    return EscalonGuardado(CeldasDeIntervalos(f.Intervalos), r, ClaseDibujo::Miniatura);
}

// La miniatura lleva las etiquetas fijas de su caja, que no cambian con la función: "R(X)", "X",
// "Smin 0%", "100% Smax" y los textos de diseño "0 u" y "100 u". Van en los mismos sitios de la
// caja que en la gráfica viva sin datos, sea cual sea la escala del dibujo.
template <typename Funcion>
DibujoFuncion MiniaturaDe(const Funcion &f)
{
    DibujoFuncion d = MiniaturaSinEtiquetas(f);
    DibujoFuncion fijas;
    // The fixed labels are laid out as if the range were 0–100 with margin 10, the same layout the
    // live graph uses without data.
    const Rango nominal{0.0f, 100.0f};
    EsquinasAmplias(fijas, nominal, 10.0);
    EtiquetasFijas(fijas, nominal, 10.0, TextoDisenoMinimo, TextoDisenoMaximo);
    const auto aCaja = [](const DibujoFuncion &de, QPointF p) {
        const QPointF a = de.EsquinaSuperiorIzquierda;
        const QPointF b = de.EsquinaInferiorDerecha;
        // aCaja turns a point into fractions of the box. The anchor (0,0) in the nominal box gives
        // ((0+10)/125, (0−1.2)/(−1.5)) = (0.08, 0.8). deCaja maps those fractions back into d's
        // own corners, so the label keeps the same spot in the box whatever range d has.
        return QPointF((p.x() - a.x()) / (b.x() - a.x()), (p.y() - a.y()) / (b.y() - a.y()));
    };
    const auto deCaja = [](const DibujoFuncion &a, QPointF p) {
        const QPointF s = a.EsquinaSuperiorIzquierda;
        const QPointF i = a.EsquinaInferiorDerecha;
        return QPointF(s.x() + p.x() * (i.x() - s.x()), s.y() + p.y() * (i.y() - s.y()));
    };
    // A blank drawing takes the nominal corners, so its label anchors come out equal to the
    // nominal ones.
    if (d.EnBlanco) {
        d.EsquinaSuperiorIzquierda = fijas.EsquinaSuperiorIzquierda;
        d.EsquinaInferiorDerecha = fijas.EsquinaInferiorDerecha;
    }
    // Each label is taken by value so its anchor can be rewritten before appending.
    for (EtiquetaDibujo e : fijas.Etiquetas) {
        e.Ancla = deCaja(d, aCaja(fijas, e.Ancla));
        d.Etiquetas.append(e);
    }
    return d;
}

// Número de un límite, o del extremo de intervalo que lo sustituye; vacío o ilegible cuenta 0.
double ExtremoInforme(const ValorOpcional &limite, const QString &extremo)
{
    // An assigned limit wins; otherwise the interval's extreme is used, and an empty text counts
    // as 0.
    const QString texto = limite.Asignado() ? limite.Texto() : extremo;
    if (texto.isEmpty())
        return 0.0;
    return NumeroDeExtremo(texto, nullptr);
}

// Recorrido del escalón del informe: los límites, o el inicio del primer intervalo y el final
// del último cuando falta el límite.
template <typename Funcion>
Rango RangoEscalonInforme(const Funcion &f)
{
    // Intervalos is indexed from 1, so [1] is the first interval and [n] the last. With no
    // intervals an empty text is passed on, which yields 0.
    const int n = f.Intervalos.Tamano();
    return {static_cast<float>(ExtremoInforme(f.LimiteInferior, n > 0 ? f.Intervalos[1].Desde.Texto() : QString())),
            static_cast<float>(ExtremoInforme(f.LimiteSuperior, n > 0 ? f.Intervalos[n].Hasta.Texto() : QString()))};
}

template <typename Funcion>
DibujoFuncion InformeDe(const Funcion &f)
{
    // The report draws steps only for fEscalon, and every other type as a curve. This is the
    // reverse of the thumbnail test, which draws a curve only for fContinua.
    if (f.Tipo != fEscalon)
        return ContinuaGuardada(f, ClaseDibujo::Informe, 50.0);
    return EscalonGuardado(CeldasDeIntervalos(f.Intervalos), RangoEscalonInforme(f), ClaseDibujo::Informe);
}

// Los mismos guardas que InformeDe, sin trazar nada: la curva se prepara (un solo cálculo del
// normalizador) y el recorrido se mide.
template <typename Funcion>
bool InformeEnBlancoDe(const Funcion &f)
{
    // These checks must stay in step with InformeDe and EscalonGuardado, or the report would
    // misjudge which functions get an image.
    if (f.Tipo == fEscalon)
        return MargenDibujable(RangoEscalonInforme(f), 50.0) == 0.0;
    const CurvaValor curva = CurvaDeFuncion(f);
    return !curva.Dibujable() || MargenDibujable(RangoDeCurva(curva), 50.0) == 0.0;
}

} // namespace

void EtiquetasEjes(const QString &minRef, const QString &maxRef, const QString &unidad,
                   QString &lblMinimo, QString &lblMaximo)
{
    // Both texts are parsed without an ok flag. Unless the maximum parses larger, the texts swap,
    // so "10" and "5" put "5" on the left.
    const double minimo = InterpretarNumero(minRef);
    const double maximo = InterpretarNumero(maxRef);
    if (maximo > minimo) {
        lblMinimo = minRef;
        lblMaximo = maxRef;
    } else {
        lblMinimo = maxRef;
        lblMaximo = minRef;
    }
    if (!unidad.isEmpty()) {
        lblMinimo += QStringLiteral(" ") + unidad;
        lblMaximo += QStringLiteral(" ") + unidad;
    }
}

GraficaEditor DibujarGraficaEditor(const EntradaGraficaEditor &e)
{
    GraficaEditor g;
    g.Dibujo.Clase = ClaseDibujo::GraficaEditor;
    // There are no data only when both texts are identical, both empty included, and the two
    // adjust boxes are not both checked.
    g.HayDatos = e.MinRef != e.MaxRef || (e.AjustarMinRef && e.AjustarMaxRef);
    if (!g.HayDatos) {
        // Escala nominal de 0 a 100 para situar las etiquetas fijas sobre el fondo limpio.
        const Rango r{0.0f, 100.0f};
        EsquinasAmplias(g.Dibujo, r, 10.0);
        EtiquetasFijas(g.Dibujo, r, 10.0, e.lblMinimoActual, e.lblMaximoActual);
        g.lblMinimo = e.lblMinimoActual;
        g.lblMaximo = e.lblMaximoActual;
        return g;
    }
    EtiquetasEjes(e.MinRef, e.MaxRef, e.Unidad, g.lblMinimo, g.lblMaximo);
    // If either text is empty, the 0–100 range is used, even though the labels were made from the
    // texts.
    if (e.MinRef.isEmpty() || e.MaxRef.isEmpty()) {
        g.XMin = 0.0;
        g.XMax = 100.0;
    } else {
        // XMin and XMax keep the typed order, so the curve below runs from a = XMin to b = XMax
        // even when XMax is smaller.
        g.XMin = InterpretarNumero(e.MinRef);
        g.XMax = InterpretarNumero(e.MaxRef);
    }
    const Rango r{static_cast<float>(std::fmin(g.XMin, g.XMax)), static_cast<float>(std::fmax(g.XMin, g.XMax))};
    const double m = (static_cast<double>(r.xR) - r.xL) / 10.0;
    DibujoFuncion &d = g.Dibujo;
    if (!(m > 0.0) || !std::isfinite(m)) {
        // Dos textos distintos con el mismo número: no hay recorrido que dibujar.
        const Rango nominal{0.0f, 100.0f};
        EsquinasAmplias(d, nominal, 10.0);
        EtiquetasFijas(d, nominal, 10.0, g.lblMinimo, g.lblMaximo);
        return g;
    }
    // The drawing counts as non-blank only once the range has passed the width check.
    d.EnBlanco = false;
    EsquinasAmplias(d, r, m);
    if (e.Escalon) {
        AnadirEjes(d, r, m);
        ReferenciasEscalon(d, r);
        bool ok = false;
        // Only the first n rows are drawn, capped at the rows available; "3" with 5 rows draws
        // rows 0 to 2. An unreadable count or one ≤ 0 draws no steps.
        const int n = e.NumIntervalos.trimmed().toInt(&ok);
        if (ok && n > 0)
            AnadirEscalones(d, e.Filas.mid(0, std::min<qsizetype>(n, e.Filas.size())));
    } else {
        bool okC = false, okK = false, okP = false;
        const double c = InterpretarNumero(e.C, &okC);
        const double k = InterpretarNumero(e.K, &okK);
        const double p = InterpretarNumero(e.P, &okP);
        // h stays 0 when a parameter does not parse or the curve fails a guard. The only exception
        // is EscalaNula, which still shows the reference at height 1.
        double h = 0.0;
        if (okC && okK && okP) {
            const CurvaValor curva = PrepararCurva(g.XMin, g.XMax, c, k, p);
            if (curva.Dibujable()) {
                // The live curve is 3 pixels wide, against 2 in saved drawings.
                AnadirCurva(d, curva, r, 3);
                h = Redondear4(curva.Valor(g.XMax));
            } else if (curva.Estado == EstadoCurva::EscalaNula) {
                h = 1.0;
            }
        }
        AnadirEjes(d, r, m);
        ReferenciasContinua(d, r, g.XMax, h);
    }
    // These labels are placed over the real range r, unlike the nominal box used for thumbnails.
    EtiquetasFijas(d, r, m, g.lblMinimo, g.lblMaximo);
    return g;
}

DibujoFuncion DibujarMiniatura(const DatosFuncionOptativa &funcion) { return MiniaturaDe(funcion); }
DibujoFuncion DibujarMiniatura(const DatosFuncionValor &funcion) { return MiniaturaDe(funcion); }
DibujoFuncion DibujarInforme(const DatosFuncionValor &funcion) { return InformeDe(funcion); }
DibujoFuncion DibujarInforme(const DatosFuncionOptativa &funcion) { return InformeDe(funcion); }
bool InformeEnBlanco(const DatosFuncionValor &funcion) { return InformeEnBlancoDe(funcion); }
bool InformeEnBlanco(const DatosFuncionOptativa &funcion) { return InformeEnBlancoDe(funcion); }

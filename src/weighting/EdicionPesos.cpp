#include "EdicionPesos.h"

#include "EscalaSaaty.h"
#include "FormatoPeso.h"

#include <algorithm>
#include <cmath>

namespace {

ValorOpcional TextoVacio() { return ValorOpcional::DeTexto(QString()); }

// Interpreta lo escrito en una casilla. Devuelve falso si no es un número; fueraDeRango dice si
// lo es pero no cabe en un double.
bool LeerNumero(const QString &texto, double &valor, bool &fueraDeRango)
{
    bool ok = false;
    valor = InterpretarNumero(texto, &ok);
    fueraDeRango = !ok && FormaDeNumero(texto);
    return ok;
}

} // namespace

bool EdicionPesos::Cargar(const DatosModelo &modelo, const SeleccionGrupo &grupo)
{
    const std::vector<const CabeceraNodo *> hijos = HijosDelGrupo(modelo, grupo);
    if (hijos.empty())
        return false;
    const int n = static_cast<int>(hijos.size());

    m_grupo = grupo;
    m_nombres.clear();
    for (const CabeceraNodo *h : hijos)
        m_nombres << h->Nombre;
    m_metodoInicial = hijos.front()->Calculo == cPuntuacionDirecta ? cPuntuacionDirecta
                                                                    : cMatrizSaaty;
    SaatyModificado = false;
    DirectoModificado = false;
    m_diagonalConDecimales = false;

    // Puntuaciones tal como están en el modelo.
    m_puntuaciones.Dimensionar(n);
    m_porcentajes.Dimensionar(n);
    for (int i = 1; i <= n; ++i)
        m_puntuaciones[i] = hijos[static_cast<size_t>(i - 1)]->PuntuacionDirecta;
    LlenarPorcentajesDirecto();

    // Matriz: las filas guardadas; lo que falta de una fila corta queda vacío y la diagonal es 1.
    MatrizSaaty.Dimensionar(n);
    PesosSaaty.Dimensionar(n);
    for (int i = 1; i <= n; ++i) {
        const ListaBase1<ValorOpcional> &fila = hijos[static_cast<size_t>(i - 1)]->FilaSaaty;
        for (int j = 1; j <= n; ++j) {
            if (fila.Contiene(j))
                MatrizSaaty(i, j) = fila[j];
        }
        MatrizSaaty(i, i) = ValorOpcional::DeNumero(1.0);
    }
    m_matrizCargada = MatrizSaaty;
    m_puntuacionesCargadas = m_puntuaciones;
    m_pesosCargados.clear();
    for (const CabeceraNodo *h : hijos)
        m_pesosCargados.append(h->Peso);
    m_consistencia = TextoVacio();
    RecalcularSaaty();
    return true;
}

// ---- Matriz AHP ----------------------------------------------------------------------------

QString EdicionPesos::TextoCeldaSaaty(int fila, int columna) const
{
    if (fila == columna && !m_diagonalConDecimales)
        return QStringLiteral("1");
    return FormatearPeso(MatrizSaaty(fila, columna));
}

QString EdicionPesos::TextoRazon() const
{
    return FormatearPeso(m_consistencia);
}

ColorRazon EdicionPesos::Color() const
{
    bool ok = false;
    const double razon = m_consistencia.Numero(&ok);
    if (!ok || razon > 0.1)
        return ColorRazon::NoConsistente;
    return razon == 0.0 ? ColorRazon::Perfecta : ColorRazon::Aceptable;
}

bool EdicionPesos::Consistente() const
{
    return Color() != ColorRazon::NoConsistente;
}

void EdicionPesos::RecalcularSaaty()
{
    ListaBase1<QString> columna;
    CalcularPesosSaaty(MatrizSaaty, PesosSaaty, m_consistencia, columna);
}

ResultadoEntrada EdicionPesos::EscribirSaaty(int fila, int columna, const QString &texto)
{
    const int n = N();
    if (fila < 1 || fila > n || columna < 1 || columna > n || fila == columna)
        return ResultadoEntrada::NoNumero;
    // Confirmar la celda tal como se ve no la cambia: el valor (y su recíproco) siguen como estaban.
    if (texto == TextoCeldaSaaty(fila, columna))
        return texto.isEmpty() ? ResultadoEntrada::Vaciado : ResultadoEntrada::Aceptado;

    if (texto.isEmpty()) {
        MatrizSaaty(fila, columna) = TextoVacio();
        MatrizSaaty(columna, fila) = TextoVacio();
        RecalcularSaaty();
        return ResultadoEntrada::Vaciado;
    }

    double v = 0.0;
    bool fueraDeRango = false;
    if (!LeerNumero(texto, v, fueraDeRango) && !fueraDeRango)
        return ResultadoEntrada::NoNumero;
    SaatyModificado = true;
    // Cero o negativo, también un negativo que no cabe en un double.
    if (fueraDeRango ? texto.trimmed().startsWith(u'-') : !(v > 0.0))
        return ResultadoEntrada::Rechazado;
    if (fueraDeRango || !(v >= kMinimoSaaty && v <= kMaximoSaaty))
        return ResultadoEntrada::FueraDeIntervalo;

    MatrizSaaty(fila, columna) = ValorOpcional::DeTexto(texto);
    MatrizSaaty(columna, fila) = ValorOpcional::DeNumero(1.0 / v);
    RecalcularSaaty();
    return ResultadoEntrada::Aceptado;
}

void EdicionPesos::ElegirSaaty(int fila, int columna, int opcion)
{
    const double v = ValorOpcionSaaty(opcion);
    const int n = N();
    if (v <= 0.0 || fila < 1 || fila > n || columna < 1 || columna > n)
        return;
    MatrizSaaty(fila, columna) = ValorOpcional::DeNumero(v);
    MatrizSaaty(columna, fila) = ValorOpcional::DeNumero(1.0 / v);
    RecalcularSaaty();
}

// ---- Matriz perfectamente consistente ------------------------------------------------------

bool EdicionPesos::PrepararConsistente()
{
    const int n = N();
    for (int j = 1; j <= n; ++j) {
        bool ok = false;
        const double v = MatrizSaaty(1, j).Numero(&ok);
        if (MatrizSaaty(1, j).NoAsignado() || (ok && v == 0.0))
            return false;
    }
    MatrizComparaciones consistente;
    if (!GenerarMatrizConsistente(MatrizSaaty, consistente))
        return false;
    MatrizConsistente = consistente;
    // La razón de la matriz consistente no se muestra: la del editor no cambia.
    ValorOpcional razon;
    ListaBase1<QString> columna;
    CalcularPesosSaaty(MatrizConsistente, PesosConsistentes, razon, columna);
    return true;
}

QString EdicionPesos::TextoCeldaConsistente(int fila, int columna) const
{
    return FormatearPeso(MatrizConsistente(fila, columna));
}

namespace {

// Un cociente que sólo se aparta de un extremo por el redondeo vale como el extremo.
constexpr double kHolguraExtremos = 1e-9;

bool DentroConHolgura(double v)
{
    return v >= kMinimoSaaty * (1 - kHolguraExtremos) && v <= kMaximoSaaty * (1 + kHolguraExtremos);
}

} // namespace

bool EdicionPesos::ConsistenteGuardable() const
{
    const int n = MatrizConsistente.Superior();
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            bool ok = false;
            const double v = MatrizConsistente(i, j).Numero(&ok);
            if (!ok || !DentroConHolgura(v))
                return false;
        }
    }
    return n > 0;
}

bool EdicionPesos::AdoptarConsistente(DatosModelo &modelo)
{
    if (!ConsistenteGuardable())
        return false;
    // Lo que queda fuera del intervalo sólo por el redondeo se adopta como el extremo: el archivo
    // guarda millonésimas hacia abajo, y 0,000000999... se escribiría 0.
    const int n = MatrizConsistente.Superior();
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const double v = MatrizConsistente(i, j).Numero();
            if (v < kMinimoSaaty || v > kMaximoSaaty)
                MatrizConsistente(i, j) = ValorOpcional::DeNumero(std::clamp(v, kMinimoSaaty, kMaximoSaaty));
        }
    }
    MatrizSaaty = MatrizConsistente;
    PesosSaaty = PesosConsistentes;
    m_diagonalConDecimales = true;
    RecalcularSaaty();
    modelo.Modificado = true;
    return true;
}

// ---- Puntuaciones directas -----------------------------------------------------------------

ResultadoEntrada EdicionPesos::EscribirPuntuacion(int i, const QString &texto)
{
    if (i < 1 || i > N())
        return ResultadoEntrada::NoNumero;
    // Confirmar la celda tal como se ve no la cambia.
    if (texto == TextoPuntuacion(i))
        return texto.isEmpty() ? ResultadoEntrada::Vaciado : ResultadoEntrada::Aceptado;
    DirectoModificado = true;
    if (texto.isEmpty()) {
        m_puntuaciones[i] = TextoVacio();
        LlenarPorcentajesDirecto();
        return ResultadoEntrada::Vaciado;
    }
    double v = 0.0;
    bool fueraDeRango = false;
    if (!LeerNumero(texto, v, fueraDeRango) && !fueraDeRango)
        return ResultadoEntrada::NoNumero;
    // Cero vale (no reparte nada); un valor positivo por debajo de las millonésimas que guardan
    // los archivos se leería como cero.
    if (fueraDeRango || !(v == 0.0 || (v >= kMinimoPuntuacion && v <= kMaximoPuntuacion)))
        return ResultadoEntrada::Rechazado;
    m_puntuaciones[i] = ValorOpcional::DeNumero(v);
    LlenarPorcentajesDirecto();
    return ResultadoEntrada::Aceptado;
}

QString EdicionPesos::TextoPuntuacion(int i) const
{
    return FormatearPeso(m_puntuaciones[i]);
}

void EdicionPesos::LlenarPorcentajesDirecto()
{
    const int n = m_puntuaciones.Superior();
    double suma = 0.0;
    for (int i = 1; i <= n; ++i) {
        if (m_puntuaciones[i].Asignado())
            suma += m_puntuaciones[i].Numero();
    }

    m_porcentajes.Dimensionar(n);
    m_totalPuntos.clear();
    m_totalPorcentaje.clear();
    // Sin puntos que repartir no hay porcentajes: dar el 100 % a cada hijo sería falso.
    if (!(suma > 0.0) || !std::isfinite(suma)) {
        for (int i = 1; i <= n; ++i)
            m_porcentajes[i] = TextoVacio();
        return;
    }
    double total = 0.0;
    for (int i = 1; i <= n; ++i) {
        if (m_puntuaciones[i].NoAsignado()) {
            m_porcentajes[i] = TextoVacio();
            continue;
        }
        const double p = m_puntuaciones[i].Numero() / suma * 100.0;
        m_porcentajes[i] = ValorOpcional::DeNumero(p);
        // El total suma lo que se ve, redondeado a dos decimales.
        total += RedondearDosDecimales(p);
    }
    m_totalPuntos = FormatearPeso(suma);
    m_totalPorcentaje = FormatearPeso(total) + QStringLiteral(" %");
}

bool EdicionPesos::DirectoCompleto() const
{
    for (int i = 1; i <= m_puntuaciones.Superior(); ++i) {
        if (m_puntuaciones[i].NoAsignado() || m_porcentajes[i].NoAsignado())
            return false;
    }
    return true;
}

// ---- Aceptar -------------------------------------------------------------------------------

PreguntaAceptar EdicionPesos::PreguntaAlAceptar(qint32 metodo) const
{
    if (metodo == cMatrizSaaty)
        return Consistente() ? PreguntaAceptar::Ninguna : PreguntaAceptar::NoConsistente;
    return DirectoCompleto() ? PreguntaAceptar::Ninguna : PreguntaAceptar::DirectoIncompleto;
}

bool EdicionPesos::Guardar(DatosModelo &modelo, qint32 metodo) const
{
    const std::vector<CabeceraNodo *> hijos = HijosDelGrupo(modelo, m_grupo);
    const int n = N();
    if (static_cast<int>(hijos.size()) != n || MatrizSaaty.Superior() != n)
        return false;
    const ListaBase1<ValorOpcional> &pesos = metodo == cMatrizSaaty ? PesosSaaty : m_porcentajes;
    const bool conservarLeidos = PesosLeidosSonLosCalculados(metodo, pesos);
    for (int i = 1; i <= n; ++i) {
        CabeceraNodo &hijo = *hijos[static_cast<size_t>(i - 1)];
        hijo.FilaSaaty.Dimensionar(n);
        for (int j = 1; j <= n; ++j)
            hijo.FilaSaaty[j] = MatrizSaaty(i, j);
        hijo.RazonConsistencia = m_consistencia;
        hijo.PuntuacionDirecta = m_puntuaciones[i];
        hijo.Peso = conservarLeidos ? m_pesosCargados[i - 1] : pesos.Contiene(i) ? pesos[i] : TextoVacio();
        hijo.Calculo = metodo;
    }
    modelo.Modificado = true;
    return true;
}

bool EdicionPesos::PesosLeidosSonLosCalculados(qint32 metodo, const ListaBase1<ValorOpcional> &pesos) const
{
    // Con los datos de su método como se cargaron, los pesos leídos que son los calculados hasta
    // la última millonésima vuelven tal cual: calcularlos de nuevo sólo cambiaría esa millonésima.
    // Si uno solo difiere, el grupo entero se guarda calculado, para no mezclar pesos viejos y
    // nuevos en un grupo que no sume 100.
    const bool datosCargados = metodo == cMatrizSaaty ? MatrizSaaty == m_matrizCargada
                                                      : m_puntuaciones == m_puntuacionesCargadas;
    if (!datosCargados || m_pesosCargados.size() != N())
        return false;
    for (int i = 1; i <= N(); ++i) {
        qint64 leidas = 0;
        if (!m_pesosCargados[i - 1].MillonesimasLeidas(&leidas) || !pesos.Contiene(i) || pesos[i].NoAsignado())
            return false;
        bool ok = false;
        const double calculado = pesos[i].Numero(&ok);
        if (!ok || !(std::abs(static_cast<double>(leidas) - calculado * 1000000.0) < 1.0))
            return false;
    }
    return true;
}

QString EdicionPesos::TextoPeso(const ListaBase1<ValorOpcional> &pesos, int i)
{
    return pesos.Contiene(i) ? FormatearPeso(pesos[i]) : QString();
}

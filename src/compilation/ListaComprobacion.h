#pragma once

#include "Comprobacion.h"

#include "model/Registros.h"

#include <QString>

#include <algorithm>

// Piezas comunes de las nueve comprobaciones: la lista que van llenando, los recuentos que se
// recorren y las etiquetas de los nodos. Sólo para las fuentes de la comprobación.
namespace ComprobacionInterna {

inline const QString kSangria = QStringLiteral("     ");

// Hijos que se recorren: los que dice el recuento y existen en la lista. Un recuento vacío,
// negativo o que no es un número no da hijos.
template <typename L>
int Hijos(const ValorOpcional &recuento, const L &lista)
{
    return std::min(recuento.Cuenta(), lista.Tamano());
}

template <typename L>
int Hijos(qint16 recuento, const L &lista)
{
    return std::max(0, std::min(static_cast<int>(recuento), lista.Tamano()));
}

inline QString N(int i) { return QString::number(i); }

inline QString EtiquetaR(int r) { return QStringLiteral("R") + N(r); }
inline QString EtiquetaC(int r, int c) { return QStringLiteral("C") + N(c) + EtiquetaR(r); }
inline QString EtiquetaS(int r, int c, int s) { return QStringLiteral("S") + N(s) + EtiquetaC(r, c); }
// Indicador bajo un subcriterio (s > 0) o directamente bajo el criterio (s = 0).
inline QString EtiquetaI(int r, int c, int s, int i)
{
    return QStringLiteral("I") + N(i) + (s > 0 ? EtiquetaS(r, c, s) : EtiquetaC(r, c));
}

// Lista que van llenando las comprobaciones.
class Lista {
public:
    explicit Lista(ResultadoComprobacion &r) : m_r(r) {}

    void Titulo(const QString &texto) { Anadir(texto, TipoLinea::Titulo, QString()); }
    void Nivel(const QString &plural)
    {
        Anadir(QStringLiteral("** nivel de ") + plural + QStringLiteral(" **"), TipoLinea::Nivel,
               QString());
        m_erroresAlEmpezar = m_r.NumErrores;
    }
    void Error(const QString &descripcion, const QString &clave)
    {
        Anadir(kSangria + QStringLiteral("Error: ") + descripcion, TipoLinea::Error, clave);
        ++m_r.NumErrores;
    }
    void Aviso(const QString &descripcion, const QString &clave)
    {
        Anadir(kSangria + QStringLiteral("Aviso: ") + descripcion, TipoLinea::Aviso, clave);
        ++m_r.NumAvisos;
    }
    void SinErrores() { Anadir(kSangria + QStringLiteral("<sin errores>"), TipoLinea::SinErrores, QString()); }
    void Blanco() { Anadir(QString(), TipoLinea::Blanco, QString()); }
    // Cierra un nivel: "<sin errores>" si no añadió ningún error (los avisos no cuentan) y
    // una línea en blanco.
    void CerrarNivel()
    {
        if (m_r.NumErrores == m_erroresAlEmpezar)
            SinErrores();
        Blanco();
    }

private:
    void Anadir(const QString &texto, TipoLinea tipo, const QString &clave)
    {
        m_r.Lineas.append(LineaComprobacion{texto, tipo, clave});
    }

    ResultadoComprobacion &m_r;
    int m_erroresAlEmpezar = 0;
};

inline QString Clave(const char *tipo, const QString &etiqueta)
{
    return QLatin1String(tipo) + QLatin1Char(' ') + etiqueta;
}

// El nivel de subcriterios se muestra sólo si el modelo los permite y tiene alguno.
bool MostrarSubcriterios(const DatosModelo &m);

// Las comprobaciones que viven en sus propias fuentes.
void ComprobarPesosNulos(const DatosModelo &m, Lista &lista);
void ComprobarConsistencia(const DatosModelo &m, Lista &lista);
void ComprobarFuncionValor(const DatosModelo &m, Lista &lista);

} // namespace ComprobacionInterna

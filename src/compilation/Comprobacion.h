#pragma once

#include "model/Registros.h"

#include <QList>
#include <QString>

// Comprobación del modelo antes de compilarlo: nueve comprobaciones que dejan una lista de
// líneas (títulos, cabeceras de nivel, errores, avisos, "<sin errores>" y líneas en blanco),
// cada una con su clave, y los dos totales al principio. Sólo lee el modelo.

// Clase de cada línea de la lista; los errores y los avisos llevan su icono.
enum class TipoLinea {
    Total,      // "AVISOS TOTALES: " o "ERRORES TOTALES: " con su cuenta
    Titulo,     // título de una comprobación
    Nivel,      // "** nivel de … **"
    Error,
    Aviso,
    SinErrores, // "     <sin errores>"
    Blanco,
};

// Tipos de clave (TiposErrorCompilacion): seis letras que dicen qué ventana arregla el problema.
namespace TiposErrorCompilacion {
inline constexpr char SinEta[] = "SinEta";
inline constexpr char SinCmp[] = "SinCmp";
inline constexpr char SinReq[] = "SinReq";
inline constexpr char CmpRep[] = "CmpRep";
inline constexpr char ReqRep[] = "ReqRep";
inline constexpr char SinHij[] = "SinHij";
inline constexpr char PesNul[] = "PesNul";
inline constexpr char NoCons[] = "NoCons";
inline constexpr char FunVal[] = "FunVal";
} // namespace TiposErrorCompilacion

struct LineaComprobacion {
    QString Texto;
    TipoLinea Tipo = TipoLinea::Blanco;
    // Tipo, espacio y etiqueta del nodo; el tipo solo en las comprobaciones de existencia;
    // vacía en las líneas que no señalan ningún problema.
    QString Clave;
    bool operator==(const LineaComprobacion &) const = default;
};

struct ResultadoComprobacion {
    QList<LineaComprobacion> Lineas;
    int NumErrores = 0;
    int NumAvisos = 0;
};

// La comprobación completa (Compilar): las nueve comprobaciones en su orden y los dos totales
// arriba. El modelo debe tener ya copiado lo que muestran los editores abiertos.
ResultadoComprobacion ComprobarModelo(const DatosModelo &modelo);

// Separa una clave en su tipo (seis primeros caracteres) y su etiqueta (lo que sigue al
// séptimo); una clave más corta que el tipo no tiene ninguno de los dos.
QString TipoDeClave(const QString &clave);
QString EtiquetaDeClave(const QString &clave);

// Si la etiqueta de una clave (un código de nodo de requerimientos como I3S1C2R1, o de
// componentes como Co2 o Sc3Co2) nombra un nodo que el modelo tiene ahora.
bool EtiquetaEnModelo(const DatosModelo &modelo, const QString &etiqueta);

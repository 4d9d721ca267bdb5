/*
 * Defines the global model and the optional-function working copies. Maps function and element
 * type codes to and from their file words through two fixed tables. Also holds two shared rules:
 * when a single optional entry counts as none, and how copied values take their millionths.
 * PrepararModeloVacio resets the fields a new model starts with.
 */
#include "Registros.h"

#include "platform/Entorno.h"

#include <array>

DatosModelo Modelo;
ListaBase1<DatosFuncionOptativa> FuncionesOptativas;

namespace {

constexpr std::array<const char *, 5> kPalabrasFuncion = {
    "ninguna", "fContinua", "fEscalon", "fOptativos", "fPuntuacion"};
constexpr std::array<const char *, 2> kPalabrasElemento = {"pBooleana", "pNumerica"};

template <size_t N>
QString Palabra(const std::array<const char *, N> &tabla, qint32 codigo)
{
    // A code outside the table gives an empty string, for example 5 or -1 for function types.
    if (codigo < 0 || codigo >= static_cast<qint32>(N))
        return QString();
    return QString::fromLatin1(tabla[static_cast<size_t>(codigo)]);
}

template <size_t N>
qint32 Codigo(const std::array<const char *, N> &tabla, const QString &palabra)
{
    // Linear search by index, so "fEscalon" gives 2 and any unknown or empty word gives -1.
    for (size_t i = 0; i < N; ++i) {
        if (palabra == QLatin1String(tabla[i]))
            return static_cast<qint32>(i);
    }
    return -1;
}

} // namespace

QString PalabraTipoFuncion(qint32 tipo) { return Palabra(kPalabrasFuncion, tipo); }
qint32 TipoFuncionDePalabra(const QString &palabra) { return Codigo(kPalabrasFuncion, palabra); }
QString PalabraTipoElemento(qint32 tipo) { return Palabra(kPalabrasElemento, tipo); }
qint32 TipoElementoDePalabra(const QString &palabra) { return Codigo(kPalabrasElemento, palabra); }

namespace {

// Un optativo sin nada puesto: sin nombre, sin tipo y sin ningún dato en su función (el
// identificador no cuenta: lo pone quien lo lee o lo escribe).
bool OptativoEnBlanco(const DatosIndicadorOptativo &o)
{
    const DatosFuncionOptativa &f = o.Funcion;
    if (!o.Nombre.isEmpty() || f.Tipo != fNinguna || !f.Unidad.isEmpty())
        return false;
    // Any of the seven scalar fields being assigned makes the optional entry count as filled in.
    for (const ValorOpcional *v : {&f.LimiteInferior, &f.LimiteSuperior, &f.ReferenciaMinima,
                                   &f.ReferenciaMaxima, &f.C, &f.K, &f.P})
        if (v->Asignado())
            return false;
    for (int i = 1; i <= f.Intervalos.Tamano(); ++i) {
        const DatosIntervalo &t = f.Intervalos[i];
        if (t.Desde.Asignado() || t.Hasta.Asignado() || t.Valor.Asignado())
            return false;
    }
    return true;
}

} // namespace

int NumeroOptativos(const DatosFuncionValor &funcion)
{
    const int n = funcion.Optativos.Tamano();
    // Only a list of exactly one blank entry counts as zero; two blank entries still give 2, and
    // an unsized list gives 0.
    if (n == 1 && OptativoEnBlanco(funcion.Optativos[1]))
        return 0;
    return n;
}

void TomarMillonesimasCopiadas(DatosFuncionValor &f)
{
    // In a step function, each reference point passes through ConMillonesimasDe with every
    // interval's Desde and Hasta, interval by interval.
    if (f.Tipo == fEscalon) {
        for (ValorOpcional DatosFuncionValor::*punto :
             {&DatosFuncionValor::ReferenciaMinima, &DatosFuncionValor::ReferenciaMaxima})
            for (int i = 1; i <= f.Intervalos.Tamano(); ++i)
                for (ValorOpcional DatosIntervalo::*extremo : {&DatosIntervalo::Desde, &DatosIntervalo::Hasta})
                    f.*punto = ConMillonesimasDe(f.*punto, f.Intervalos[i].*extremo);
        return;
    }
    // For other types, C is passed through ConMillonesimasDe with the minimum reference point and
    // then the maximum.
    for (ValorOpcional DatosFuncionValor::*punto :
         {&DatosFuncionValor::ReferenciaMinima, &DatosFuncionValor::ReferenciaMaxima})
        f.C = ConMillonesimasDe(f.C, f.*punto);
}

void PrepararModeloVacio(DatosModelo &modelo)
{
    modelo.VersionAplicacion = Entorno::VersionPrograma();
    modelo.RutaArchivo.clear();
    modelo.Huella = {};
    modelo.Nombre.clear();
    modelo.FechaElaboracion.clear();
    modelo.RealizadoPor.clear();
    modelo.NumeroVersion.clear();
    modelo.Localizacion.clear();
    modelo.Referencia.clear();
    modelo.Descripcion.clear();
    modelo.Ejes = {QStringLiteral("Tiempo"), QStringLiteral("Requerimientos"),
                   QStringLiteral("Componentes")};
    modelo.PermitirSubcriterios = false;
    modelo.NumRequerimientos = ValorOpcional::DeNumero(0);
    modelo.NumComponentes = ValorOpcional::DeNumero(0);
    modelo.NumEtapas = ValorOpcional::DeNumero(0);
    // Each list gets one empty position at index 1, while the counts above stay at 0.
    modelo.Requerimientos.Dimensionar(1);
    modelo.Componentes.Dimensionar(1);
    modelo.Etapas.Dimensionar(1);
}

/*
 * Rules for whole-model commands that need no windows: window titles, file dialog requests, empty
 * and missing-weight checks, and the state a model is left in after new, read and write. Reads go
 * through CargarModelo and writes through GuardarModelo. The file fingerprint recorded at those
 * moments is later compared by CambiadoEnDisco against the file on disk.
 */
#include "ComandosModelo.h"

#include "model/Rutas.h"
#include "platform/Entorno.h"

#include <QFileInfo>

namespace ComandosModelo {

QString TituloPrograma() { return QStringLiteral("ORVEX TRAZALVO"); }

QString TituloVentana(const QString &ruta)
{
    // For example, "m.zvm" gives "ORVEX TRAZALVO - [m.zvm]", and an empty path gives "ORVEX
    // TRAZALVO - [...]".
    return TituloPrograma() + QStringLiteral(" - [")
           + (ruta.isEmpty() ? QStringLiteral("...") : ruta) + QStringLiteral("]");
}

bool EsModeloCompilado(const QString &ruta)
{
    return ObtenerExtension(ruta).compare(QStringLiteral("zvc"), Qt::CaseInsensitive) == 0;
}

bool NecesitaGuardarComo(const QString &ruta) { return ruta.isEmpty() || EsModeloCompilado(ruta); }

Dialogos::PeticionArchivo PeticionAbrirModelo(const QString &carpeta)
{
    Dialogos::PeticionArchivo p;
    p.tipo = Dialogos::TipoArchivo::Abrir;
    p.titulo = QStringLiteral("Abrir modelo");
    // The filter is a sequence of description and pattern pairs separated by '|'.
    p.filtro = QStringLiteral("Archivos de modelos (*.zvm)|*.zvm|"
                              "Archivos de modelos compilados (*.zvc)|*.zvc|");
    p.indiceFiltro = 1;
    p.carpetaInicial = carpeta;
    return p;
}

Dialogos::PeticionArchivo PeticionGuardarModelo(const QString &rutaActual,
                                                const QString &ultimoNombre)
{
    Dialogos::PeticionArchivo p;
    p.tipo = Dialogos::TipoArchivo::Guardar;
    p.titulo = QStringLiteral("Guardar modelo como...");
    p.filtro = QStringLiteral("Archivos de modelo (*.zvm)|*.zvm");
    p.indiceFiltro = 1;
    // La orden pregunta ella misma, porque puede añadir la extensión al nombre elegido.
    p.preguntarSobrescribir = false;
    if (rutaActual.isEmpty()) {
        p.carpetaInicial = Entorno::CarpetaProyectos();
        p.nombreArchivo = ultimoNombre;
    } else {
        p.carpetaInicial = ObtenerDirectorio(rutaActual);
        p.nombreArchivo = ObtenerNombreSinExtension(rutaActual);
    }
    return p;
}

bool ListaVacia(const ValorOpcional &recuento) { return recuento.Cuenta() <= 0; }

namespace {

// Recorre hasta el recuento sin salirse de la lista aunque el recuento leído sea mayor.
template <typename T, typename F>
bool AlgunoDe(const ValorOpcional &recuento, const ListaBase1<T> &lista, F prueba)
{
    const int n = recuento.Cuenta();
    // If the count reads 5 but the list holds only indices 1 to 3, only those three are tested.
    for (int i = 1; i <= n && lista.Contiene(i); ++i) {
        if (prueba(lista[i]))
            return true;
    }
    return false;
}

bool PesoVacio(const CabeceraNodo &nodo) { return nodo.Peso.NoAsignado(); }

} // namespace

bool HayPesosVacios(const DatosModelo &modelo)
{
    const auto indicadorVacio = [](const DatosIndicador &i) { return PesoVacio(i); };
    // Walks requirement, criterion, subcriterion, indicator, and also the indicators hung directly
    // on a criterion. It stops at the first node whose weight is unassigned.
    return AlgunoDe(modelo.NumRequerimientos, modelo.Requerimientos,
                    [&](const DatosRequerimiento &r) {
        return PesoVacio(r) || AlgunoDe(r.NumCriterios, r.Criterios, [&](const DatosCriterio &c) {
            return PesoVacio(c)
                   || AlgunoDe(c.NumSubcriterios, c.Subcriterios,
                               [&](const DatosSubcriterio &s) {
                                   return PesoVacio(s)
                                          || AlgunoDe(s.NumIndicadores, s.Indicadores,
                                                      indicadorVacio);
                               })
                   || AlgunoDe(c.NumIndicadores, c.Indicadores, indicadorVacio);
        });
    });
}

void PrepararModeloNuevo(DatosModelo &modelo)
{
    PrepararModeloVacio(modelo);
    // These are set after PrepararModeloVacio, so they hold no matter what that call leaves in
    // them.
    modelo.Compilacion = DatosCompilacion{};
    modelo.PermitirVerPesos = false;
    modelo.Modificado = false;
    modelo.Compilado = false;
}

DatosModelo ModeloParaLeer()
{
    DatosModelo modelo;
    PrepararModeloNuevo(modelo);
    return modelo;
}

void PrepararModeloLeido(DatosModelo &leido, const QString &ruta, ResultadoCarga resultado,
                         const HuellaArchivo &huella)
{
    // Correcto keeps the path and fingerprint and leaves the model unmodified. Any other result
    // that reaches here clears the path, blanks the fingerprint and marks the model modified.
    const bool completo = resultado == ResultadoCarga::Correcto;
    leido.RutaArchivo = completo ? ruta : QString();
    leido.Huella = completo ? huella : HuellaArchivo{};
    // La versión leída del archivo no se conserva: el modelo pasa a ser de este programa.
    leido.VersionAplicacion = Entorno::VersionPrograma();
    leido.Modificado = !completo;
    leido.Compilado = false;
}

ResultadoCarga LeerModeloDeArchivo(DatosModelo &leido, const QString &ruta)
{
    // Taken before reading, so a write by someone else during the read makes the fingerprint
    // differ later.
    const HuellaArchivo huella = HuellaDe(ruta);
    const ResultadoCarga resultado = CargarModelo(leido, ruta);
    // When the read is cancelled, leido stays as CargarModelo left it and the caller throws it
    // away.
    if (resultado != ResultadoCarga::Anulado)
        PrepararModeloLeido(leido, ruta, resultado, huella);
    return resultado;
}

bool EscribirModeloEn(DatosModelo &modelo, const QString &ruta)
{
    HuellaArchivo huella;
    // The writer is asked to clear the modified mark and returns the written file's fingerprint
    // through the pointer. The path and fingerprint are adopted only after it succeeds.
    if (!GuardarModelo(modelo, ruta, MarcaModificado::Limpiar, &huella))
        return false;
    modelo.RutaArchivo = ruta;
    modelo.Huella = huella;
    return true;
}

bool CambiadoEnDisco(const DatosModelo &modelo)
{
    // A model without a path, or whose stored fingerprint has a negative size, has nothing to
    // compare against and reports no change.
    if (modelo.RutaArchivo.isEmpty() || modelo.Huella.tamano < 0)
        return false;
    const HuellaArchivo ahora = HuellaDe(modelo.RutaArchivo);
    // A negative current size, meaning the file is gone or unreadable, also reports no change.
    // Otherwise any difference from the stored fingerprint counts as changed.
    return ahora.tamano >= 0 && ahora != modelo.Huella;
}

bool EsCarpeta(const QString &ruta) { return !ruta.isEmpty() && QFileInfo(ruta).isDir(); }

} // namespace ComandosModelo

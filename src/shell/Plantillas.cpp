#include "Plantillas.h"

#include "model/Ini.h"
#include "model/Rutas.h"
#include "platform/Dialogos.h"
#include "platform/Entorno.h"
#include "platform/Mensajes.h"
#include "trees/EtapasCiclo.h"

#include <QDir>

#include <algorithm>

QString TituloImportar(TipoPlantilla tipo)
{
    switch (tipo) {
    case TipoPlantilla::Requerimientos:
        return QStringLiteral("Importar requerimientos");
    case TipoPlantilla::Componentes:
        return QStringLiteral("Importar componentes");
    case TipoPlantilla::Etapas:
        return QStringLiteral("Importar etapas");
    }
    return {};
}

QString TituloExportar(TipoPlantilla tipo)
{
    switch (tipo) {
    case TipoPlantilla::Requerimientos:
        return QStringLiteral("Exportar requerimientos");
    case TipoPlantilla::Componentes:
        return QStringLiteral("Exportar componentes");
    case TipoPlantilla::Etapas:
        return QStringLiteral("Exportar etapas");
    }
    return {};
}

QString FiltroPlantilla(TipoPlantilla tipo)
{
    switch (tipo) {
    case TipoPlantilla::Requerimientos:
        return QStringLiteral("Plantillas de requerimientos (*.req)|*.req");
    case TipoPlantilla::Componentes:
        return QStringLiteral("Plantillas de componentes (*.cmp)|*.cmp");
    case TipoPlantilla::Etapas:
        return QStringLiteral("Plantillas de etapa (*.tpa)|*.tpa");
    }
    return {};
}

QString ClaveDirectorio(TipoPlantilla tipo)
{
    switch (tipo) {
    case TipoPlantilla::Requerimientos:
        return QStringLiteral("REQUERIMIENTOS");
    case TipoPlantilla::Componentes:
        return QStringLiteral("COMPONENTES");
    case TipoPlantilla::Etapas:
        return QStringLiteral("ETAPAS");
    }
    return {};
}

void CopiarSeccion(TipoPlantilla tipo, const DatosModelo &origen, DatosModelo &destino)
{
    switch (tipo) {
    case TipoPlantilla::Requerimientos:
        // El lector recalcula el permiso de subcriterios a partir del árbol leído.
        destino.PermitirSubcriterios = origen.PermitirSubcriterios;
        destino.NumRequerimientos = origen.NumRequerimientos;
        destino.Requerimientos = origen.Requerimientos;
        break;
    case TipoPlantilla::Componentes:
        destino.NumComponentes = origen.NumComponentes;
        destino.Componentes = origen.Componentes;
        break;
    case TipoPlantilla::Etapas:
        destino.NumEtapas = origen.NumEtapas;
        destino.Etapas = origen.Etapas;
        break;
    }
}

namespace {

// Si la lista de etapas leída repite alguna, comparadas como las compara la lista de etapas.
bool HayEtapasRepetidas(const DatosModelo &leido)
{
    QStringList vistas;
    const int n = std::min(leido.NumEtapas.Cuenta(), leido.Etapas.Tamano());
    for (int k = 1; k <= n; ++k) {
        // Un nombre que falta en el archivo no es una etapa repetida.
        if (leido.Etapas[k].trimmed().isEmpty())
            continue;
        if (EtapaRepetida(vistas, leido.Etapas[k]))
            return true;
        vistas << leido.Etapas[k];
    }
    return false;
}

// Muestra el diálogo y recuerda la carpeta del archivo elegido; vacío si se canceló.
QString ElegirArchivo(TipoPlantilla tipo, Dialogos::TipoArchivo clase, QString &carpeta)
{
    // La carpeta por defecto se queda en el registro para el resto de la sesión, pero sólo
    // llega a "Config.ini" cuando se elige un archivo. Una carpeta que ya no existe se olvida.
    if (carpeta.isEmpty() || !QDir(carpeta).exists())
        carpeta = Entorno::CarpetaModelos();

    Dialogos::PeticionArchivo peticion;
    peticion.tipo = clase;
    peticion.titulo = clase == Dialogos::TipoArchivo::Abrir ? TituloImportar(tipo)
                                                             : TituloExportar(tipo);
    peticion.filtro = FiltroPlantilla(tipo);
    peticion.indiceFiltro = 1;
    peticion.carpetaInicial = carpeta;
    peticion.preguntarSobrescribir = clase == Dialogos::TipoArchivo::Guardar;

    const Dialogos::ResultadoArchivo resultado = Dialogos::PedirArchivo(peticion);
    if (resultado.Cancelado())
        return {};

    carpeta = ObtenerDirectorio(resultado.ruta);
    EscribirINI(QStringLiteral("DIRECTORIOS"), ClaveDirectorio(tipo), carpeta,
                Entorno::RutaConfiguracion());
    return resultado.ruta;
}

} // namespace

ResultadoPlantilla ImportarPlantilla(TipoPlantilla tipo, DatosModelo &modelo, QString &carpeta,
                                     const OperacionesPlantilla &operaciones)
{
    const QString ruta = ElegirArchivo(tipo, Dialogos::TipoArchivo::Abrir, carpeta);
    if (ruta.isEmpty())
        return ResultadoPlantilla::Cancelado;

    // Una lectura a medias no debe dejar la sección del modelo mezclada con la del archivo.
    DatosModelo trabajo;
    PrepararModeloVacio(trabajo);
    if (!operaciones.Cargar || !operaciones.Cargar(trabajo, ruta))
        return ResultadoPlantilla::Fallido;
    if (tipo == TipoPlantilla::Etapas && HayEtapasRepetidas(trabajo)) {
        Mensajes::Mostrar(QStringLiteral("No es posible repetir etapas del ciclo de vida."),
                          Mensajes::Botones::Aceptar, Mensajes::Icono::Critico,
                          QStringLiteral("ORVEX TRAZALVO: error"));
        return ResultadoPlantilla::Fallido;
    }
    CopiarSeccion(tipo, trabajo, modelo);
    return ResultadoPlantilla::Hecho;
}

ResultadoPlantilla ExportarPlantilla(TipoPlantilla tipo, const DatosModelo &modelo,
                                     QString &carpeta, const OperacionesPlantilla &operaciones)
{
    const QString ruta = ElegirArchivo(tipo, Dialogos::TipoArchivo::Guardar, carpeta);
    if (ruta.isEmpty())
        return ResultadoPlantilla::Cancelado;
    if (!operaciones.Guardar || !operaciones.Guardar(modelo, ruta))
        return ResultadoPlantilla::Fallido;
    return ResultadoPlantilla::Hecho;
}

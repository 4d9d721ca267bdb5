#pragma once

#include <QString>

// Carpetas recordadas de los diálogos de archivo. Vacía quiere decir que no se recuerda
// ninguna y el diálogo empieza en "Archivos de modelo".
struct DatosDirectorios {
    QString DirectorioModelos;        // [DIRECTORIOS] MODELOS
    QString DirectorioRequerimientos; // [DIRECTORIOS] REQUERIMIENTOS
    QString DirectorioComponentes;    // [DIRECTORIOS] COMPONENTES
    QString DirectorioEtapas;         // [DIRECTORIOS] ETAPAS
    QString DirectorioFuncionValor;   // [DIRECTORIOS] FUNCION_VALOR

    bool operator==(const DatosDirectorios &) const = default;
};

// Configuración del programa. Las carpetas se heredan de DatosDirectorios para que el resto
// del programa las nombre como Configuracion.DirectorioModelos.
struct DatosConfiguracion : DatosDirectorios {
    // Se ha abierto un modelo en esta ejecución; no se guarda en "Config.ini".
    bool ModeloAbierto = false;
    bool MostrarInicio = false;    // [GENERAL] MOSTRAR_INICIO
    bool MostrarAvisoBeta = false; // [GENERAL] MOSTRAR_AVISO_BETA
    qint32 TamañoFuente = 0;       // [GENERAL] TAMAÑO_FUENTE: 0 pequeña, 1 mediana, 2 grande

    DatosDirectorios &Directorios() { return *this; }
    const DatosDirectorios &Directorios() const { return *this; }
    bool operator==(const DatosConfiguracion &) const = default;
};

// La configuración de la ejecución: se lee una vez al arrancar y cada cambio se escribe al momento.
extern DatosConfiguracion Configuracion;

// Llena Configuracion desde "Config.ini" y escribe de vuelta los valores por defecto que falten.
void LeerConfiguracion();

// Textos con que se guardan los valores lógicos y su lectura: sólo "False" y "Falso" son falsos.
QString TextoLogico(bool valor);
bool LeerLogico(const QString &texto);

// Escriben una clave de [GENERAL] en "Config.ini" tras cambiar el campo en Configuracion.
void GuardarMostrarInicio(bool valor);
void GuardarMostrarAvisoBeta(bool valor);
void GuardarTamañoFuente(qint32 valor);

// Carpeta en que empieza un diálogo que recuerda la carpeta dada: si está vacía o ya no existe,
// se pone en ella "Archivos de modelo" de la carpeta del programa, y así sigue toda la ejecución.
QString CarpetaInicialDialogo(QString &directorio);

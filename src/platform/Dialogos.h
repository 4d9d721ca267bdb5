#pragma once

#include <QString>

// Servicio único de diálogos de archivo. Como con los mensajes, ninguna ventana abre un
// QFileDialog por su cuenta.
namespace Dialogos {

enum class TipoArchivo { Abrir, Guardar };

struct PeticionArchivo {
    TipoArchivo tipo = TipoArchivo::Abrir;
    QString titulo;
    // Lista de filtros en la forma "descripción|patrón|descripción|patrón…".
    QString filtro;
    // Filtro elegido al abrir, contando desde 1.
    int indiceFiltro = 1;
    QString carpetaInicial;
    QString nombreArchivo;
    // Sólo al guardar: preguntar antes de sobrescribir un archivo que existe.
    bool preguntarSobrescribir = false;
    // Sólo al guardar: el archivo lleva escrita su propia ruta (el modelo compilado), así que una
    // ruta con caracteres que los archivos del modelo no pueden guardar no sirve.
    bool rutaDentroDelArchivo = false;
};

struct ResultadoArchivo {
    // Ruta elegida; vacía si el usuario canceló.
    QString ruta;
    int indiceFiltro = 1;
    bool Cancelado() const { return ruta.isEmpty(); }
};

class Servicio {
public:
    virtual ~Servicio() = default;
    virtual ResultadoArchivo PedirArchivo(const PeticionArchivo &peticion) = 0;
};

void Instalar(Servicio *servicio);
Servicio *Actual();

ResultadoArchivo PedirArchivo(const PeticionArchivo &peticion);

// Diálogo de guardar de las órdenes que dan su extensión al nombre: pide la ruta, le añade la
// extensión (sin el punto) si no lleva ninguna y, si ese archivo existe, pregunta antes de
// reemplazarlo con el título del diálogo. La petición no debe preguntar por sí misma: la
// pregunta nombra el archivo que de verdad se va a reemplazar. Con No se vuelve al diálogo, que
// propone lo que el usuario escribió. Si la petición lleva la ruta dentro del archivo, una ruta
// que el archivo no puede guardar se rechaza antes, nombrando sus caracteres, y también se vuelve
// al diálogo. Vacía si el usuario canceló.
QString PedirRutaGuardar(const PeticionArchivo &peticion, const QString &extension);

} // namespace Dialogos

#pragma once

#include <QString>

// Servicio único de cuadros de mensaje. Ninguna ventana llama a QMessageBox directamente:
// todo pasa por aquí, de modo que las pruebas pueden contestar de antemano y ver qué se preguntó.
namespace Mensajes {

enum class Icono { Ninguno, Informacion, Pregunta, Exclamacion, Critico };
enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar, AnularReintentarOmitir };
enum class Respuesta { Aceptar, Cancelar, Si, No, Anular, Reintentar, Omitir };

struct Peticion {
    QString titulo;
    QString texto;
    Icono icono = Icono::Ninguno;
    Botones botones = Botones::Aceptar;
    // Botón por defecto; sin él, el primero del conjunto.
    int botonDefecto = 0;
};

class Servicio {
public:
    virtual ~Servicio() = default;
    virtual Respuesta Mostrar(const Peticion &peticion) = 0;
};

// Instala el servicio que atiende los mensajes (la aplicación o una prueba). No toma posesión.
void Instalar(Servicio *servicio);
Servicio *Actual();

// Muestra un cuadro. botonDefecto es el índice (0, 1, 2) del botón por defecto dentro del conjunto.
Respuesta Mostrar(const QString &texto, Botones botones = Botones::Aceptar,
                  Icono icono = Icono::Ninguno, const QString &titulo = QString(),
                  int botonDefecto = 0);

// Título por defecto de los cuadros que no dan uno.
QString TituloPorDefecto();

} // namespace Mensajes

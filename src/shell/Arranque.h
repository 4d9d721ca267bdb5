#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class QApplication;
class frmPrincipal;
class ServicioMensajesQt;
class ServicioDialogosQt;
class ServicioDialogoImpresionQt;

namespace Mensajes {
class Servicio;
}
namespace Dialogos {
class Servicio;
}
namespace DialogoImpresion {
class Servicio;
}

// Punto de entrada del programa: crea la aplicación, arranca y entra en el bucle de eventos.
int EjecutarPrograma(int argc, char *argv[]);

// La aplicación con que corre el programa (AplicacionTrazalvo). Las pruebas de ventanas corren
// con la misma, así que lo que ella hace tras cada evento se prueba donde de verdad pasa.
std::unique_ptr<QApplication> CrearAplicacion(int &argc, char **argv);

// Lo que el arranque necesita saber del proceso; las pruebas lo dan hecho.
struct ParametrosArranque {
    // Argumentos que quedan tras las opciones propias de Qt, sin el nombre del programa.
    QStringList argumentos;
    // Se consulta sólo si no hay argumentos: si hay otra instancia del programa abierta.
    std::function<bool()> otraInstanciaAbierta = [] { return false; };
    // Cambios del segundero que la presentación espera antes de seguir.
    int cambiosEspera = 3;
};

// Arranque del programa, de los argumentos a la elección inicial. Devuelve la ventana
// principal ya visible, o nulo si el programa debe terminar sin más.
std::unique_ptr<frmPrincipal> Main(const ParametrosArranque &parametros);

// Cuadros de mensaje, diálogos de archivo y diálogo de impresión reales de Qt, instalados
// mientras vive; al morir deja instalados los que había antes.
class ServiciosDelPrograma {
public:
    ServiciosDelPrograma();
    ~ServiciosDelPrograma();
    ServiciosDelPrograma(const ServiciosDelPrograma &) = delete;
    ServiciosDelPrograma &operator=(const ServiciosDelPrograma &) = delete;

private:
    std::unique_ptr<ServicioMensajesQt> m_mensajes;
    std::unique_ptr<ServicioDialogosQt> m_dialogos;
    std::unique_ptr<ServicioDialogoImpresionQt> m_impresion;
    Mensajes::Servicio *m_mensajesAnterior;
    Dialogos::Servicio *m_dialogosAnterior;
    DialogoImpresion::Servicio *m_impresionAnterior;
};

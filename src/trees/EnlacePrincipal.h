#pragma once

#include <functional>

class QWidget;

// Lo que las ventanas de esta carpeta tocan de la ventana principal, en un solo sitio: sin
// ventana principal cargada (en las pruebas, por ejemplo) estas llamadas no hacen nada.

// Aspecto de una entrada del menú lateral mientras su editor está abierto, cuando queda hecha
// o cuando su parte del modelo está vacía.
enum class MarcaMenu { Abierto, Hecho, Pendiente };

// Entradas del menú lateral que marcan los editores.
inline constexpr int kMenuComponentes = 2;
inline constexpr int kMenuEtapas = 3;

void MarcarMenuLateral(int indice, MarcaMenu marca);
void OcultarFondoPrincipal();

// Cierra una ventana hija: su marco del área de documentos si lo tiene, o la propia ventana.
// Devuelve falso si la ventana se negó a cerrarse.
bool CerrarVentanaHija(QWidget *ventana);

// Refrescos que piden los editores al aceptar, en este orden: la vista del resumen que
// corresponde y después el informe. El resumen y el informe instalan aquí los suyos mientras
// están cargados y los quitan al cerrarse; sin ellos no se refresca nada.
struct RefrescosTrasAceptar {
    static inline std::function<void()> ComponentesResumen;
    static inline std::function<void()> EtapasResumen;
    static inline std::function<void()> Informe;
};
// Llama al refresco del resumen dado y después al del informe, si están instalados.
void RefrescarTrasAceptar(const std::function<void()> &resumen);

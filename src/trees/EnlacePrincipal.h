#pragma once

class QWidget;

// Lo que las ventanas de esta carpeta tocan de la ventana principal, en un solo sitio: sin
// ventana principal cargada (en las pruebas, por ejemplo) estas llamadas no hacen nada. Los
// refrescos de las demás ventanas van por el registro de ventanas (shell/RegistroVentanas.h).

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

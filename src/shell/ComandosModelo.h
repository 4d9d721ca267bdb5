#pragma once

#include "model/ArchivoModelo.h"
#include "model/Registros.h"
#include "platform/Dialogos.h"

#include <QString>

// Reglas de las órdenes sobre el modelo entero (nuevo, abrir, guardar) que no necesitan
// ventanas: títulos, extensiones, diálogos que se piden y estado en que queda el modelo.
namespace ComandosModelo {

// Título de la ventana principal sin modelo.
QString TituloPrograma();
// Título con un modelo: "ORVEX TRAZALVO - [" + ruta + "]"; sin ruta, "[...]".
QString TituloVentana(const QString &ruta);

// Un modelo compilado se reconoce por la extensión ".zvc", sin distinguir mayúsculas.
bool EsModeloCompilado(const QString &ruta);
// Guardar pide nombre cuando el modelo no tiene ruta o la tiene de compilado, para no
// sobrescribir nunca un compilado con el modelo de diseño.
bool NecesitaGuardarComo(const QString &ruta);

// Diálogos de las órdenes. Guardar da ".zvm" al nombre escrito sin extensión.
Dialogos::PeticionArchivo PeticionAbrirModelo(const QString &carpeta);
// Para un modelo sin ruta empieza en "Archivos de proyecto" con el último nombre elegido;
// para uno con ruta, en su carpeta y con su nombre sin extensión.
Dialogos::PeticionArchivo PeticionGuardarModelo(const QString &rutaActual,
                                                const QString &ultimoNombre);

// Verdadero si algún nodo del árbol de requerimientos tiene el peso vacío.
bool HayPesosVacios(const DatosModelo &modelo);

// Una lista está vacía si su recuento no está puesto, es 0 o es -1.
bool ListaVacia(const ValorOpcional &recuento);

// Deja el modelo de un modelo nuevo: vacío y sin nada del anterior (compilado, ruta del
// compilado, permiso de ver pesos ni cambios pendientes).
void PrepararModeloNuevo(DatosModelo &modelo);

// Modelo vacío sobre el que se lee un archivo antes de adoptarlo.
DatosModelo ModeloParaLeer();

// Ajusta el modelo recién leído según cómo terminó la lectura. Un modelo leído a medias no
// conserva la ruta, para que el siguiente guardado pida nombre y no machaque el archivo leído,
// y queda como modificado porque lo que hay en memoria no está en ningún archivo.
// Sólo el leído entero toma además la huella que tenía el archivo al empezar a leerlo.
void PrepararModeloLeido(DatosModelo &leido, const QString &ruta, ResultadoCarga resultado,
                         const HuellaArchivo &huella = {});

// Lee el archivo de la ruta sobre `leido` (hecho con ModeloParaLeer) como lo abre "Abrir": la
// huella se toma antes de leerlo, así que lo que otro escriba mientras tanto no pasa por propio,
// y el leído queda ajustado con PrepararModeloLeido salvo si la lectura se anuló.
ResultadoCarga LeerModeloDeArchivo(DatosModelo &leido, const QString &ruta);

// Escribe el modelo en la ruta como lo hace "Guardar" y, sólo si quedó escrito, el modelo toma
// la ruta y la huella de lo escrito. Un fallo ya lo ha contado el escritor.
bool EscribirModeloEn(DatosModelo &modelo, const QString &ruta);

// Verdadero si el archivo del modelo sigue en su ruta pero ya no está como lo dejó este programa:
// otro programa (u otra instancia de éste) lo ha escrito desde entonces. Uno borrado no tiene
// nada que perder: se vuelve a escribir sin preguntar.
bool CambiadoEnDisco(const DatosModelo &modelo);
// Verdadero si en la ruta hay ahora una carpeta, donde no se puede guardar el modelo.
bool EsCarpeta(const QString &ruta);

} // namespace ComandosModelo

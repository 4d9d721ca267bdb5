#pragma once

#include "model/Registros.h"
#include "valuefunctions/DibujoFuncion.h"

#include <QList>
#include <QString>

#include <memory>

// El informe final como datos: una lista de entradas que se escriben de arriba abajo, cada una
// con su texto (que lleva sus propios saltos de línea, LF), su nivel de sangría, su letra y, al
// principio del párrafo, la bola de su nivel o la imagen de una función de valor. La ventana del
// informe las convierte en documentos de texto enriquecido; las pruebas las leen sin ventana.

// Letra de todo el informe.
inline const QString FuenteInforme = QStringLiteral("Verdana");
inline constexpr int TamanoFuenteInforme = 11;

// Bolas de nivel: 1 roja (requerimientos y componentes), 2 azul (criterios y subcomponentes),
// 3 naranja (subcriterios y etapas), 4 verde (indicadores).
enum class BolaNivel { Ninguna = 0, Roja = 1, Azul = 2, Naranja = 3, Verde = 4 };

struct EntradaInforme {
    QString Texto;      // se escribe tal cual, sin añadir salto de línea
    int Nivel = 1;      // sangría: 1 a 4 por niveles del árbol; 0 (o cualquier otro) el detalle
    bool Encabezado = false; // negrita y sin sangría
    BolaNivel Bola = BolaNivel::Ninguna;     // imagen de nivel al principio
    // Imagen de una función al principio: la función que se dibuja (sólo si se puede dibujar),
    // compartida por las copias de la entrada. El dibujo se hace al pintar la imagen: el informe
    // de un modelo grande no guarda miles de dibujos ni de copias de funciones.
    std::shared_ptr<const DatosFuncionValor> Funcion;
    bool operator==(const EntradaInforme &otra) const
    {
        return Texto == otra.Texto && Nivel == otra.Nivel && Encabezado == otra.Encabezado
               && Bola == otra.Bola
               && (Funcion == otra.Funcion || (Funcion && otra.Funcion && *Funcion == *otra.Funcion));
    }
};

// Un QString y un puntero compartido se pueden mover de sitio en memoria: la lista crece sin
// copiar sus entradas una a una.
Q_DECLARE_TYPEINFO(EntradaInforme, Q_RELOCATABLE_TYPE);

using EntradasInforme = QList<EntradaInforme>;

// Sangría de un nivel en twips: 1 → 0, 2 → 350, 3 → 700, 4 → 1050, cualquier otro → 1290.
int SangriaTwips(int nivel);

// --- Secciones ---------------------------------------------------------------------------------
// Cada una añade sus entradas al final de la lista dada.

void EscribirPropiedades(EntradasInforme &informe, const DatosModelo &modelo);
void EscribirRequerimientos(EntradasInforme &informe, const DatosModelo &modelo);
void EscribirComponentes(EntradasInforme &informe, const DatosModelo &modelo);
void EscribirEtapas(EntradasInforme &informe, const DatosModelo &modelo);
// La imagen (si la función se puede dibujar) y la línea de parámetros.
void EscribirFuncionValor(EntradasInforme &informe, const DatosFuncionValor &funcion);
void EscribirElementosPuntuacion(EntradasInforme &informe, const DatosFuncionValor &funcion);
void EscribirIndicadoresOptativos(EntradasInforme &informe, const DatosFuncionValor &funcion);

// El informe completo: título, encabezados, las cuatro secciones y los avisos de las vacías.
EntradasInforme ComponerInforme(const DatosModelo &modelo);

// Los cuatro paneles de la ventana y el informe completo, construidos de una vez. Sin el
// completo (Completo::No), éste queda vacío: la ventana lo compone sólo para imprimir.
struct SeccionesInforme {
    EntradasInforme Propiedades;
    EntradasInforme Requerimientos;
    EntradasInforme Componentes;
    EntradasInforme Etapas;
    EntradasInforme Completo;
};
enum class ConCompleto { Si, No };
SeccionesInforme ConstruirInforme(const DatosModelo &modelo, ConCompleto completo = ConCompleto::Si);

// Texto plano de unas entradas. Con marcas, cada bola se escribe "[bola N]" y cada imagen de
// función "[función]" delante de su texto; sin ellas, las imágenes no dejan nada.
enum class MarcasImagen { Ninguna, Legibles };
QString TextoPlano(const EntradasInforme &entradas, MarcasImagen marcas = MarcasImagen::Ninguna);

// Cuántas imágenes de función llevan las entradas.
int ImagenesDeFuncion(const EntradasInforme &entradas);

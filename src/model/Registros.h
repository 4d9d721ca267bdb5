#pragma once

#include "ListaBase1.h"
#include "ValorOpcional.h"

#include <QString>
#include <QtGlobal>

// Registros del modelo en memoria. Son datos simples: se copian enteros o campo a campo.

// Tipos de función de valor (DatosFuncionValor.Tipo y DatosFuncionOptativa.Tipo).
enum TiposFuncionValor : qint32 {
    fNinguna = 0,
    fContinua = 1,
    fEscalon = 2,
    fOptativos = 3,
    fPuntuacion = 4,
};

// Tipos de elemento de puntuación.
enum TiposElementoPuntuacion : qint32 {
    pBooleana = 0,
    pNumerica = 1,
};

// Métodos de ponderación de un grupo de hermanos (campo Calculo).
enum MetodosPonderacion : qint32 {
    cMatrizSaaty = 0,
    cPuntuacionDirecta = 1,
};

// Palabra del archivo para un tipo de función ("ninguna", "fContinua"…); vacía si el código no existe.
QString PalabraTipoFuncion(qint32 tipo);
// Código de una palabra de tipo de función; -1 si no es ninguna de ellas.
qint32 TipoFuncionDePalabra(const QString &palabra);
QString PalabraTipoElemento(qint32 tipo);
qint32 TipoElementoDePalabra(const QString &palabra);

struct DatosEjes {
    QString EjeX;
    QString EjeY;
    QString EjeZ;
    bool operator==(const DatosEjes &) const = default;
};

struct DatosCompilacion {
    QString RutaCompilado;
    bool operator==(const DatosCompilacion &) const = default;
};

// Un escalón de una función escalonada.
struct DatosIntervalo {
    ValorOpcional Desde;
    ValorOpcional Hasta;
    ValorOpcional Valor;
    bool operator==(const DatosIntervalo &) const = default;
};

// Un elemento de puntuación de una función de puntuación.
struct DatosElementoPuntuacion {
    qint32 Tipo = pBooleana;
    QString Nombre;
    ValorOpcional Minimo;
    ValorOpcional Maximo;
    ValorOpcional ValorNo;
    ValorOpcional ValorSi;
    bool operator==(const DatosElementoPuntuacion &) const = default;
};

// Función de un subindicador optativo: la cabecera de DatosFuncionValor sin optativos ni elementos.
struct DatosFuncionOptativa {
    QString Identificador;
    qint32 Tipo = fNinguna;
    QString Unidad;
    ValorOpcional LimiteInferior;
    ValorOpcional LimiteSuperior;
    ValorOpcional ReferenciaMinima;
    ValorOpcional ReferenciaMaxima;
    ValorOpcional C;
    ValorOpcional K;
    ValorOpcional P;
    ListaBase1<DatosIntervalo> Intervalos;
    bool operator==(const DatosFuncionOptativa &) const = default;
};

struct DatosIndicadorOptativo {
    QString Nombre;
    DatosFuncionOptativa Funcion;
    bool operator==(const DatosIndicadorOptativo &) const = default;
};

// Función de valor de un indicador.
struct DatosFuncionValor {
    QString Identificador;
    qint32 Tipo = fNinguna;
    QString Unidad;
    ValorOpcional LimiteInferior;
    ValorOpcional LimiteSuperior;
    ValorOpcional ReferenciaMinima;
    ValorOpcional ReferenciaMaxima;
    ValorOpcional C;
    ValorOpcional K;
    ValorOpcional P;
    qint16 NumSeleccionables = 0;
    ListaBase1<DatosIndicadorOptativo> Optativos;
    ListaBase1<DatosIntervalo> Intervalos;
    ListaBase1<DatosElementoPuntuacion> Elementos;
    bool operator==(const DatosFuncionValor &) const = default;
};

// Cuántos subindicadores optativos tiene una función: los de su lista, salvo que la lista sea
// un único optativo en blanco (sin nombre, sin tipo y sin ningún dato: ni unidad, ni límites, ni
// puntos, ni C, K o P, ni intervalos), que es como el editor deja "ninguno"; uno solo con algo
// puesto cuenta, para que nada de él se pierda al guardar. Es la regla de todo el programa: el
// editor, la comprobación, el informe y el escritor cuentan con ella.
int NumeroOptativos(const DatosFuncionValor &funcion);

// El editor escribe en algunas cajas un número copiado de otro: C recortado a un punto de
// satisfacción, el punto de una escalón tomado del extremo de un intervalo. Si el original vino
// del archivo, la copia toma sus millonésimas: 4,000004 por un millón da 4000003,9999999995, y
// guardado como tecleado quedaría por debajo del punto que la caja muestra como su cota.
void TomarMillonesimasCopiadas(DatosFuncionValor &f);

// Cabecera común de los cuatro nodos del árbol de requerimientos.
struct CabeceraNodo {
    QString Codigo;
    QString Nombre;
    QString Descripcion;
    qint32 Calculo = cMatrizSaaty;
    ListaBase1<ValorOpcional> FilaSaaty;
    ValorOpcional PuntuacionDirecta;
    ValorOpcional RazonConsistencia;
    ValorOpcional Peso;
    bool operator==(const CabeceraNodo &) const = default;
};

struct DatosIndicador : CabeceraNodo {
    DatosFuncionValor FuncionValor;
    bool operator==(const DatosIndicador &) const = default;
};

struct DatosSubcriterio : CabeceraNodo {
    ValorOpcional NumIndicadores;
    ListaBase1<DatosIndicador> Indicadores;
    bool operator==(const DatosSubcriterio &) const = default;
};

struct DatosCriterio : CabeceraNodo {
    ValorOpcional NumIndicadores;
    ListaBase1<DatosIndicador> Indicadores;
    ValorOpcional NumSubcriterios;
    ListaBase1<DatosSubcriterio> Subcriterios;
    bool operator==(const DatosCriterio &) const = default;
};

struct DatosRequerimiento : CabeceraNodo {
    ValorOpcional NumCriterios;
    ListaBase1<DatosCriterio> Criterios;
    bool operator==(const DatosRequerimiento &) const = default;
};

struct DatosSubcomponente {
    QString Clave;
    QString Nombre;
    bool operator==(const DatosSubcomponente &) const = default;
};

struct DatosComponente {
    QString Clave;
    QString Nombre;
    qint16 NumSubcomponentes = 0;
    ListaBase1<DatosSubcomponente> Subcomponentes;
    bool operator==(const DatosComponente &) const = default;
};

// Cómo estaba en disco un archivo: tamaño, fecha de modificación y fecha de creación. Cada
// guardado crea un archivo nuevo, así que otro guardado en la misma ruta tiene otra fecha de
// creación aunque coincidan el tamaño y la hora.
struct HuellaArchivo {
    qint64 tamano = -1; // -1: no hay archivo
    qint64 modificado = 0; // milisegundos desde 1970
    qint64 creado = 0; // milisegundos desde 1970; 0 si el sistema de archivos no la da
    // Resumen de los bytes del archivo: distingue dos archivos aunque coincidan tamaño y horas
    // (las horas del sistema de archivos van a saltos de milésimas). Dos archivos con los mismos
    // bytes dan la misma huella, y sobrescribir uno con el otro no pierde nada.
    size_t contenido = 0;
    bool operator==(const HuellaArchivo &) const = default;
};

// El modelo completo. Su única instancia es el global Modelo.
struct DatosModelo {
    QString VersionAplicacion;
    QString RutaArchivo;
    // El archivo de RutaArchivo tal como lo dejó este programa al abrirlo o guardarlo.
    HuellaArchivo Huella;
    QString Nombre;
    QString FechaElaboracion;
    QString RealizadoPor;
    QString NumeroVersion;
    QString Localizacion;
    QString Referencia;
    QString Descripcion;
    DatosEjes Ejes;
    bool PermitirSubcriterios = false;
    ValorOpcional NumRequerimientos;
    ListaBase1<DatosRequerimiento> Requerimientos;
    ValorOpcional NumComponentes;
    ListaBase1<DatosComponente> Componentes;
    ValorOpcional NumEtapas;
    ListaBase1<QString> Etapas;
    DatosCompilacion Compilacion;
    bool PermitirVerPesos = false;
    bool Modificado = false;
    bool Compilado = false;
    bool operator==(const DatosModelo &) const = default;
};

// El modelo abierto, uno durante toda la ejecución.
extern DatosModelo Modelo;

// Copias de trabajo del editor de funciones de valor para los subindicadores optativos.
extern ListaBase1<DatosFuncionOptativa> FuncionesOptativas;

// Deja el modelo vacío de un modelo nuevo: versión del programa, textos vacíos, ejes por defecto,
// recuentos a 0 y una posición vacía en cada lista. No toca la ruta del compilado, el permiso
// de ver pesos ni los indicadores de modificado y compilado.
void PrepararModeloVacio(DatosModelo &modelo);

#pragma once

#include "Ahp.h"
#include "GrupoPesos.h"
#include "model/ListaBase1.h"
#include "model/Registros.h"
#include "model/ValorOpcional.h"

#include <QString>
#include <QStringList>

// Estado del editor de pesos de un grupo de hermanos, sin ventana: la matriz de comparaciones
// (los globales MatrizSaaty y PesosSaaty) con su razón de consistencia, las puntuaciones directas
// con sus porcentajes, y lo que "Aceptar" escribe en el modelo. La ventana frmPesos lo muestra;
// los textos que da cada función son los de la celda correspondiente de sus rejillas.

// Intervalo de los valores que admite la matriz. Los archivos guardan millonésimas, así que un
// valor menor se leería como 0 y uno mayor haría que su recíproco se leyera como 0.
inline constexpr double kMinimoSaaty = 0.000001;
inline constexpr double kMaximoSaaty = 1000000.0;
// Intervalo de una puntuación directa distinta de cero, por la misma razón.
inline constexpr double kMinimoPuntuacion = 0.000001;
inline constexpr double kMaximoPuntuacion = 1000000.0;

// Color del rótulo de la razón: rojo si no es consistente (mayor que 0.1, o vacía), verde si es
// perfecta (0) y amarillo claro en otro caso.
enum class ColorRazon { NoConsistente, Perfecta, Aceptable };

// Qué pasó al llevar el texto de la casilla a una celda.
enum class ResultadoEntrada {
    Aceptado,   // el valor quedó en la celda
    Vaciado,    // texto vacío: la celda queda vacía (en la matriz, también su espejo)
    NoNumero,   // no es un número: no cambia nada y la casilla se cierra
    Rechazado,  // fuera de lo admitido: no cambia nada y la casilla sigue abierta, vacía
    // En la matriz, un valor positivo fuera del intervalo que se puede guardar: como Rechazado.
    FueraDeIntervalo,
};

// Pregunta que hace "Aceptar" antes de guardar.
enum class PreguntaAceptar { Ninguna, NoConsistente, DirectoIncompleto };

class EdicionPesos {
public:
    // Lee del modelo el grupo elegido y prepara las dos rejillas. Devuelve falso, sin cambiar
    // nada, si el grupo no existe o no tiene hijos.
    bool Cargar(const DatosModelo &modelo, const SeleccionGrupo &grupo);

    const SeleccionGrupo &Grupo() const { return m_grupo; }
    int N() const { return m_nombres.size(); }
    QString Nombre(int i) const { return m_nombres.value(i - 1); }
    // Método con que se abre: el del primer hijo (1 directo; cualquier otro, AHP).
    qint32 MetodoInicial() const { return m_metodoInicial; }

    // ---- Matriz AHP (filas y columnas de 1 a n) ----
    QString TextoCeldaSaaty(int fila, int columna) const;
    // Peso de la fila i tal como lo guardaría "Aceptar" con AHP: vacío si la matriz no lo da.
    QString TextoPesoSaaty(int i) const { return TextoPeso(PesosSaaty, i); }
    const ValorOpcional &ConsistenciaMatriz() const { return m_consistencia; }
    QString TextoRazon() const;
    ColorRazon Color() const;
    bool Consistente() const;

    // Lo que escribió el usuario en la celda (fila, columna), fuera de la diagonal.
    ResultadoEntrada EscribirSaaty(int fila, int columna, const QString &texto);
    // El valor de la opción k de la escala de Saaty en la celda, y su recíproco en el espejo.
    void ElegirSaaty(int fila, int columna, int opcion);
    // Vuelve a calcular pesos y razón desde la matriz.
    void RecalcularSaaty();

    // ---- Matriz perfectamente consistente ----
    // Construye MatrizConsistente y PesosConsistentes desde la primera fila. Falso, sin
    // construir nada, si algún valor de esa fila está vacío o es 0 (o no se puede calcular).
    bool PrepararConsistente();
    QString TextoCeldaConsistente(int fila, int columna) const;
    QString TextoPesoConsistente(int i) const { return TextoPeso(PesosConsistentes, i); }
    // Si todos los valores de la matriz consistente preparada caben en el intervalo de la
    // matriz; si no, guardarla los perdería.
    bool ConsistenteGuardable() const;
    // Pasa la matriz consistente a la que se edita y marca el modelo como modificado. Con
    // valores fuera del intervalo no hace nada y devuelve falso.
    bool AdoptarConsistente(DatosModelo &modelo);

    // ---- Puntuaciones directas (hijos de 1 a n) ----
    ResultadoEntrada EscribirPuntuacion(int i, const QString &texto);
    QString TextoPuntuacion(int i) const;
    QString TextoPorcentaje(int i) const { return TextoPeso(m_porcentajes, i); }
    QString TextoTotalPuntos() const { return m_totalPuntos; }
    QString TextoTotalPorcentaje() const { return m_totalPorcentaje; }
    // Porcentajes y fila del total desde las puntuaciones. Sin puntos que sumen más de 0 no
    // hay porcentajes: el grupo queda incompleto.
    void LlenarPorcentajesDirecto();
    bool DirectoCompleto() const;
    const ListaBase1<ValorOpcional> &Puntuaciones() const { return m_puntuaciones; }

    // Marcas de edición de cada rejilla desde que se abrió la ventana.
    bool SaatyModificado = false;
    bool DirectoModificado = false;

    // ---- Aceptar ----
    PreguntaAceptar PreguntaAlAceptar(qint32 metodo) const;
    // Escribe en cada hijo del grupo su fila de la matriz, la razón del grupo, su puntuación
    // directa, el peso del método dado y el método, y marca el modelo como modificado.
    // Devuelve falso, sin escribir nada, si el grupo del modelo ya no tiene n hijos.
    bool Guardar(DatosModelo &modelo, qint32 metodo) const;

private:
    static QString TextoPeso(const ListaBase1<ValorOpcional> &pesos, int i);
    // Si los pesos leídos del grupo son, todos, los que dan los datos sin cambios de su método.
    bool PesosLeidosSonLosCalculados(qint32 metodo, const ListaBase1<ValorOpcional> &pesos) const;

    SeleccionGrupo m_grupo;
    QStringList m_nombres;
    // Lo que se leyó del modelo al cargar, para que los pesos que el usuario no cambia vuelvan a
    // él tal cual, con las millonésimas que trajeran del archivo.
    MatrizComparaciones m_matrizCargada;
    ListaBase1<ValorOpcional> m_puntuacionesCargadas;
    QList<ValorOpcional> m_pesosCargados;
    qint32 m_metodoInicial = cMatrizSaaty;
    ValorOpcional m_consistencia;
    // Tras adoptar la matriz consistente la diagonal se muestra como las demás celdas.
    bool m_diagonalConDecimales = false;
    ListaBase1<ValorOpcional> m_puntuaciones;
    ListaBase1<ValorOpcional> m_porcentajes;
    QString m_totalPuntos;
    QString m_totalPorcentaje;
};

#pragma once

#include "ArbolNodos.h"
#include "DatosNodos.h"
#include "model/Registros.h"

#include <QHash>

#include <functional>

struct SeleccionGrupo;

// Lógica del editor del árbol de requerimientos, sin ventana: su árbol, el árbol de copia,
// los datos de nodo y las órdenes de edición. La ventana frmRequerimientos lo muestra.
//
// Las claves que ponen las órdenes son letra, blanco y número (MaxKey). Las órdenes sólo
// cambian el árbol y los datos de nodo; el modelo cambia al copiar el árbol de vuelta.
class EditorRequerimientos {
public:
    EditorRequerimientos() = default;
    EditorRequerimientos(const EditorRequerimientos &) = delete;
    EditorRequerimientos &operator=(const EditorRequerimientos &) = delete;

    ArbolNodos tvwArbol;
    ArbolNodos tvwCopia;
    int MaxKey = 0;
    Nodo nodo_seleccionado = SinNodo;
    // Tipo del nodo tomado por el último clic o flecha y, durante un arrastre, del arrastrado.
    int TipoNodoSeleccionado = 0;
    // Falso desde la primera edición que no se ha copiado al modelo.
    bool SinCambios = true;

    // Refresco de los paneles de nivel tras una orden; lo pone la ventana.
    std::function<void(Nodo)> ActualizarCombos;

    // Llena el árbol desde el modelo, reparte los datos de nodo, deja MaxKey en el número de
    // nodos y la raíz seleccionada.
    void Cargar(const DatosModelo &modelo);

    // Datos de nodo.
    // Copia en los datos de nodo lo que el editor de pesos acaba de guardar en el modelo para
    // un grupo. Los registros del grupo se reconocen por el nodo que los cargó o los escribió
    // la última vez, aunque después se haya renombrado o movido de sitio otra parte del árbol;
    // el grupo del árbol debe seguir teniendo esos mismos nodos y ningún otro. Devuelve si lo
    // copió: si el grupo cambió en el árbol, su regla de grupos cambiados manda.
    bool TomarPonderacion(const DatosModelo &modelo, const SeleccionGrupo &grupo);
    // El modelo ha perdido su nivel de subcriterios (los indicadores de cada subcriterio han
    // subido a su criterio, detrás de los propios): sus registros cambian de sitio.
    void SubcriteriosQuitadosDelModelo();
    void CrearDatoNodo(Nodo nodo);
    void ReiniciarPesosHijos(Nodo padre);
    void CargarDatosNodos(const DatosModelo &modelo);
    void LlenarRequerimientos(DatosModelo &modelo);
    int SiguienteDato() const { return m_siguienteDato; }
    // El dato de un nodo, o nullptr si no tiene.
    DatosNodo *Dato(Nodo nodo);

    // Órdenes de edición. Las que no proceden para la selección no hacen nada.
    void AñadirRequerimiento(const QString &Nombre);
    void AñadirCriterio(const QString &Nombre);
    void AñadirSubcriterio(const QString &Nombre);
    void AñadirIndicador(const QString &Nombre);
    void InsertarAntes();
    void InsertarDespues();
    // Borra el nodo seleccionado (tras preguntar si tiene hijos). puedeQuitar, si se da, se
    // consulta cuando el borrado ya va a hacerse; si devuelve falso, el nodo se queda como con
    // un No a la pregunta.
    void Eliminar(const std::function<bool()> &puedeQuitar = {});
    // Devuelve si copió algo (y por tanto Pegar queda disponible).
    bool Copiar();
    void Pegar();
    void Reordenar();
    void CopiaNodo(const ArbolNodos &arbol_origen, Nodo nodo_origen, ArbolNodos &arbol_final,
                   Nodo nodo_final);
    void EliminarSubcriteriosDelNodo(Nodo nodo_test);
    // Suelta el nodo arrastrado sobre destino. Sobre su propio padre no hace nada (ni cambia el
    // orden del grupo, que sus filas de comparación dan por fijo). Sobre otro destino admitido
    // pregunta; con Sí lo cuelga como último hijo del destino y vacía los pesos de los dos grupos.
    // Devuelve si lo movió.
    bool Soltar(Nodo arrastrado, Nodo destino);

    // Pruebas que usan el menú contextual y los paneles.
    bool TieneIndicadores(Nodo nodo) const;
    bool TieneSubcriterios(Nodo nodo) const;
    // Si algún nodo del árbol es un subcriterio, copiado ya al modelo o no.
    bool HaySubcriterios() const;
    // Tipo del nodo copiado (0 si no hay copia).
    int TipoCopiado() const;
    // Si lo copiado puede ser hijo del nodo (SinNodo: el espacio vacío del árbol).
    bool PuedePegarEn(Nodo nodo) const;

private:
    enum class Lado { Antes, Despues };
    void Insertar(Lado lado);
    void AñadirHijo(Nodo padre, int tipo, const QString &Nombre);
    Nodo Ancestro(Nodo nodo, int tipo) const;
    void DarDato(Nodo nodo);
    void ReiniciarGrupo(Nodo padre, int tipo);
    bool GrupoEncaja(Nodo padre, int tipo) const;
    void Refrescar(Nodo nodo);
    void CopiarArbol(DatosModelo &modelo);
    // Anota qué nodo está detrás de cada registro del modelo, tal como el árbol está ahora.
    void AnotarNodosModelo();

    int m_siguienteDato = 1;
    // Nodo de cada registro del modelo desde la última carga o copia al modelo, por la
    // posición del registro: "R1", "R1C2", "R1C2S1", "R1C2S1I3" y, para los indicadores propios
    // de un criterio, "R1C2I3".
    QHash<QString, Nodo> m_nodosModelo;
};

// Texto por defecto de cada nivel ("Requerimiento", "Criterio", "Subcriterio", "Indicador").
QString NombrePorDefecto(int tipo);

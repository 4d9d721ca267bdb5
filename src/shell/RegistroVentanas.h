#pragma once

#include <QObject>

#include <array>
#include <memory>

class QPrinter;
class QString;
class QWidget;
class frmPrincipal;

// Registro único de las ventanas del programa. Para cada ventana sabe:
// - si el programa la tiene (está registrada): una ventana sin registrar no existe, y los
//   controles que la necesitan quedan apagados;
// - cómo se crea y se muestra (TipoVentana, registrado en VentanasRegistradas.cpp);
// - si está cargada (la ventana se anota al terminar de abrirse y se borra al cerrarse): es la
//   única respuesta a "Cargado" que usan los pasos, las órdenes del modelo y los menús;
// - cómo se cierra, con su posible negativa, y qué refrescos le piden las demás ventanas
//   (VentanaRegistrada, que la ventana implementa).
// Ver docs/ventanas.md.

// Ventanas que el programa conoce por su nombre. El orden es el de los refrescos: el resumen,
// después la ponderación y al final el informe.
enum class IdVentana {
    Ejes,
    Requerimientos,
    Componentes,
    Etapas,
    Resumen,
    PreguntarPonderacion,
    Ponderacion,
    Informe,
    Compilacion,
    Pesos,
    FuncionValor,
    Inicio,
};
inline constexpr int kNumVentanas = static_cast<int>(IdVentana::Inicio) + 1;

// Parte del modelo que ha cambiado y que las ventanas que la muestran deben volver a leer.
enum class ParteModelo {
    Requerimientos, // árbol de requerimientos (aceptar el editor, importar, quitar subcriterios)
    Componentes,    // árbol de componentes
    Etapas,         // lista de etapas
    Pesos,          // pesos de un grupo de hermanos
    Propiedades,    // las siete propiedades del modelo
    Todo,           // otro modelo entero (abrir)
};

// Lo que el registro pide a una ventana cargada. La ventana la hereda junto a QWidget, se anota
// con AnunciarCargada al terminar de abrirse y con AnunciarCerrada al cerrarse (el destructor
// lo hace si ella no lo hizo).
class VentanaRegistrada {
public:
    VentanaRegistrada() = default;
    VentanaRegistrada(const VentanaRegistrada &) = delete;
    VentanaRegistrada &operator=(const VentanaRegistrada &) = delete;
    virtual ~VentanaRegistrada();

    virtual QWidget *Widget() = 0;
    // Cierra la ventana como el usuario, con su propia pregunta; falso si se negó. Por defecto
    // cierra su marco en la ventana principal, o la propia ventana.
    virtual bool Cerrar();
    // Editores: copian su contenido al modelo, refrescan las vistas y se cierran ("Aceptar").
    virtual void Aceptar() {}
    // Editores: copian su contenido al modelo y siguen abiertos (antes de guardar).
    virtual void CopiarAlModelo() {}
    // Vuelve a leer del modelo lo que la ventana muestra de la parte dada.
    virtual void Refrescar(ParteModelo parte) { (void)parte; }
    // Informe: lo imprime en la impresora dada; falso con la descripción del error.
    virtual bool Imprimir(QPrinter &impresora, QString *error);

protected:
    void AnunciarCargada(IdVentana id);
    void AnunciarCerrada();
};

// Cómo se abre una clase de ventana.
class TipoVentana {
public:
    virtual ~TipoVentana() = default;
    // Crea, carga y muestra la ventana; si ya está cargada, la trae al frente. Una ventana puede
    // negarse a quedar cargada (la ponderación sin requerimientos, por ejemplo).
    virtual void Abrir() = 0;
};

class RegistroVentanas final : public QObject {
    Q_OBJECT

public:
    static RegistroVentanas &Global();

    // --- Clases de ventana que el programa tiene ---
    void Registrar(IdVentana id, std::unique_ptr<TipoVentana> tipo);
    // Atajo para una ventana que se abre con una función sin estado.
    void Registrar(IdVentana id, void (*abrir)());
    void Quitar(IdVentana id);
    // Olvida todas las clases (la ventana principal al destruirse); las cargadas siguen anotadas.
    void QuitarTodas();
    bool Registrada(IdVentana id) const;

    // --- Ventanas cargadas ---
    bool Cargada(IdVentana id) const;
    VentanaRegistrada *Ventana(IdVentana id) const;

    // --- Órdenes ---
    // Abre la ventana si está registrada y no cargada; abrir una abierta no hace nada.
    void Abrir(IdVentana id);
    // Abre la ventana o, si ya está cargada, la trae al frente (los editores).
    void Mostrar(IdVentana id);
    // Cierra la ventana cargada; falso si se negó. Cerrar una cerrada no hace nada.
    bool Cerrar(IdVentana id);
    // "Aceptar" y copia al modelo de un editor cargado.
    void Aceptar(IdVentana id);
    void CopiarAlModelo(IdVentana id);
    // Pide a todas las ventanas cargadas, en el orden de IdVentana, que vuelvan a leer la parte.
    void Refrescar(ParteModelo parte);
    // Lo mismo para una sola ventana, si está cargada.
    void Refrescar(IdVentana id, ParteModelo parte);

    // La ventana principal, nula si no hay.
    frmPrincipal *Principal() const { return m_principal; }
    void EstablecerPrincipal(frmPrincipal *principal) { m_principal = principal; }

signals:
    // Una ventana se ha registrado, quitado, cargado o cerrado.
    void Cambio();

private:
    friend class VentanaRegistrada;
    RegistroVentanas() = default;
    void Anotar(IdVentana id, VentanaRegistrada *ventana);
    void Borrar(VentanaRegistrada *ventana);

    std::array<std::unique_ptr<TipoVentana>, kNumVentanas> m_tipos;
    std::array<VentanaRegistrada *, kNumVentanas> m_cargadas{};
    frmPrincipal *m_principal = nullptr;
};

inline RegistroVentanas &Registro() { return RegistroVentanas::Global(); }
inline frmPrincipal *VentanaPrincipal() { return RegistroVentanas::Global().Principal(); }

// La ventana cargada de una clase que declara su IdVentana en T::Id, o nula.
template <class T> T *VentanaCargada()
{
    return dynamic_cast<T *>(RegistroVentanas::Global().Ventana(T::Id));
}

// Da de alta las ventanas que tiene el programa; la ventana principal lo llama al crearse.
// Añadir una ventana es una línea en VentanasRegistradas.cpp más sus propias fuentes.
void RegistrarVentanas(RegistroVentanas &registro);

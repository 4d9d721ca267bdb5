#pragma once

#include <QString>

#include <functional>

class frmPrincipal;
class QPrinter;

// Órdenes de la ventana principal sobre el modelo entero. La ventana principal las llama desde
// sus menús, su barra y su cierre.
namespace ComandosPrincipal {

// Empieza un modelo nuevo.
void Nuevo(frmPrincipal &principal);
// Abre un modelo, cerrando antes la ventana de inicio si está abierta.
void Abrir(frmPrincipal &principal);
// Abre un modelo; devuelve si se adoptó uno leído.
bool AbrirModelo(frmPrincipal &principal);
// Guardan el modelo tras copiar en él los editores abiertos; devuelven si quedó escrito.
bool Guardar(frmPrincipal &principal);
bool GuardarComo(frmPrincipal &principal);
// Deja el modelo vacío de un modelo nuevo y marca por hacer sus tres partes en el menú lateral.
void InicializarModelo(frmPrincipal &principal);
// Comprueba el modelo; rechaza un modelo vacío.
void Compilar(frmPrincipal &principal);
// Imprime el informe final tras el diálogo de impresión.
void Imprimir(frmPrincipal &principal);
// Guardado de la respuesta Sí al cerrar la ventana principal; devuelve si el programa puede
// terminar.
bool GuardarAlCerrar(frmPrincipal &principal);

// Vuelve a componer el informe si está abierto, para que muestre el modelo actual.
void RefrescarInforme();

// Ventanas que llegan con otras partes del programa y que las órdenes usan cuando están.
struct Enlaces {
    // Cierra la ventana de compilación si está abierta y abre una nueva, que comprueba el modelo.
    static inline std::function<void()> CargarCompilacion;
    // Imprime el informe final en la impresora elegida (cargando y descargando su ventana si
    // no estaba abierta); falso con la descripción del error si no se pudo.
    static inline std::function<bool(QPrinter &, QString *)> ImprimirInforme;
    // Vuelve a llenar las tres vistas del resumen abierto desde el modelo.
    static inline std::function<void()> RellenarResumen;
};

// Márgenes del informe impreso, en twips desde el borde del papel.
inline constexpr int kMargenIzquierdo = 2000;
inline constexpr int kMargenSuperior = 1200;
inline constexpr int kMargenDerecho = 1000;
inline constexpr int kMargenInferior = 1000;

} // namespace ComandosPrincipal

#pragma once

class frmPrincipal;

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
// Imprime el informe final tras el diálogo de impresión; devuelve si se imprimió. Sin ventana
// del informe registrada no hace nada.
bool Imprimir(frmPrincipal &principal);
// Guardado de la respuesta Sí al cerrar la ventana principal; devuelve si el programa puede
// terminar.
bool GuardarAlCerrar(frmPrincipal &principal);

// Márgenes del informe impreso, en twips desde el borde del papel.
inline constexpr int kMargenIzquierdo = 2000;
inline constexpr int kMargenSuperior = 1200;
inline constexpr int kMargenDerecho = 1000;
inline constexpr int kMargenInferior = 1000;

} // namespace ComandosPrincipal

#pragma once

class QPushButton;
class QWidget;

// Intro (y la de Entrar del teclado numérico) pulsa el botón que tiene el foco, como la barra
// espaciadora. Los botones de las ventanas que no son diálogos, y los de los diálogos que no
// toman el papel de botón por defecto, no lo hacen por sí solos.
void IntroPulsaBoton(QPushButton *boton);

// Lo mismo para todos los botones que la ventana tiene ya creados.
void IntroPulsaBotones(QWidget *ventana);

#pragma once

class QMdiArea;
class QWidget;

// Las ventanas de paso (ejes, resumen, ponderación, informe) llenan el área libre de la ventana
// principal: arriba a la izquierda y con todo su tamaño, mientras su marco está en estado
// normal. Minimizadas o maximizadas se dejan como están.

// Pone el marco de la ventana en el área libre. No hace nada si la ventana no está en el área de
// documentos de la principal, si su marco está minimizado o maximizado, si ya la llena o si no
// hay área (la principal minimizada).
void OcuparAreaLibre(QWidget *ventana);

// La ocupa ahora y la vuelve a ocupar cada vez que algo mueve, cambia de tamaño o devuelve al
// estado normal su marco (la cascada de "Organizar" o del editor de pesos, por ejemplo). Lo hace
// en cuanto termina lo que lo cambió, nunca desde dentro de ese cambio.
void SeguirAreaLibre(QWidget *ventana);

// Ordena en cascada las ventanas hijas del área ("Organizar", o el editor de pesos al abrirse);
// las ventanas que siguen el área libre vuelven a llenarla en seguida.
void OrganizarEnCascada(QMdiArea *area);

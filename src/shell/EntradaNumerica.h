#pragma once

#include <QChar>
#include <QString>

// Separador decimal del usuario reducido a "." o ","; cualquier otro separador cuenta como ",".
QString SeparadorDecimal();

// Filtra una tecla que se escribe en una casilla numérica. texto es el contenido antes de la
// tecla. Devuelve la tecla que debe pasar (la misma) o el carácter nulo si se descarta; pitido
// dice si la ventana debe sonar la campana del sistema.
struct ResultadoTecla {
    QChar tecla;
    bool pitido = false;
};
ResultadoTecla FiltrarTeclaNumerica(const QString &texto, QChar tecla);

// Lo mismo con un separador dado, para poder comprobar el filtro con cualquier configuración.
ResultadoTecla FiltrarTeclaNumerica(const QString &texto, QChar tecla, QChar separador);

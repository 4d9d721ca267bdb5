#pragma once

#include "ApoyoVentanas.h"
#include "CarpetaTemporal.h"
#include "ServiciosGuionados.h"
#include "shell/AjustarFuentes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// Base de las pruebas de ventanas del armazón: estado de partida, carpeta del programa
// temporal y servicios guionados.
class PruebaShell : public PruebaVentanasLimpia {
protected:
    PruebaShell() { InstalarSustitucionFuente(); }
    ~PruebaShell() override
    {
        // Ninguna ventana de una prueba sobrevive a la siguiente.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
    }

    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba s;
};

// Atiende todas las ventanas modales que aparezcan mientras vive: anota su nombre y deja que la
// prueba las maneje (por defecto, las cierra), sin bloquear nunca la prueba; si la acción falla,
// la ventana que dejó abierta se cierra igualmente.
class ConductorModal : public GuionModales {
public:
    explicit ConductorModal(Accion accion = [](QWidget *w) { w->close(); })
        : GuionModales(std::move(accion))
    {
    }
    const QStringList &Vistas() const { return Vistos(); }
};

// Alto que ocupa el texto de una etiqueta con su letra y su ancho (partido en líneas si
// envuelve): lo que debe caber en ella, sea cual sea la letra que sustituyó a la de diseño.
inline int AltoDelTexto(const QLabel *etiqueta)
{
    const QFontMetrics fm(etiqueta->font());
    QString texto = etiqueta->text();
    texto.remove(u'&');
    const int flags = etiqueta->wordWrap() ? int(Qt::TextWordWrap) : 0;
    return fm.boundingRect(QRect(0, 0, etiqueta->contentsRect().width(), 100000), flags, texto)
        .height();
}

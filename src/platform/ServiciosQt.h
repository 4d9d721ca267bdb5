#pragma once

#include "Dialogos.h"
#include "Mensajes.h"

class QMessageBox;
class QString;
class QWidget;

// Servicios de mensajes y de diálogos de archivo que muestran ventanas reales de Qt.
class ServicioMensajesQt final : public Mensajes::Servicio {
public:
    Mensajes::Respuesta Mostrar(const Mensajes::Peticion &peticion) override;
};

class ServicioDialogosQt final : public Dialogos::Servicio {
public:
    Dialogos::ResultadoArchivo PedirArchivo(const Dialogos::PeticionArchivo &peticion) override;
};

// Convierte la lista "descripción|patrón|…" en los filtros de QFileDialog ("descripción (patrón)").
QStringList FiltrosQt(const QString &filtro);

// Ventana sobre la que se muestran los cuadros: la ventana activa o la principal.
QWidget *VentanaPadreDialogos();

// Ancho que pide una ventana para que el gestor de ventanas muestre su título entero: el título
// con una letra de barra de título (la de la aplicación, en negrita y algo mayor) y el sitio de
// su icono y de los botones de minimizar, maximizar y cerrar.
int AnchoParaTitulo(const QString &titulo);

// Da al cuadro de mensaje ese ancho como mínimo.
void EnsancharParaTitulo(QMessageBox &cuadro);

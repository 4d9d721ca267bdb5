#pragma once

#include "Dialogos.h"
#include "Mensajes.h"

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

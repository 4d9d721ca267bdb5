#pragma once

// Título que se ve en la barra de título de una ventana. El gestor de ventanas de verdad no está
// en las pruebas: se dibuja la barra con el estilo Fusion, del ancho de la ventana, con su icono y
// sus botones de minimizar, maximizar y cerrar y con la letra de la aplicación, y se anota el
// texto que el estilo escribe en ella. Si el título no cabe, el estilo lo corta con "…".
// Sólo para ejecutables enlazados con trazalvo_main_ventanas.

#include <QApplication>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>
#include <QWidget>

#include <memory>

namespace titulo_dibujado {

// Motor de pintura que sólo anota los textos que se le mandan escribir.
class MotorTextos final : public QPaintEngine {
public:
    MotorTextos() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &, const QTextItem &texto) override { textos << texto.text(); }
    Type type() const override { return QPaintEngine::User; }

    QStringList textos;
};

// Superficie del tamaño dado, con la resolución lógica de la pantalla, que pinta con MotorTextos.
class SuperficieTextos final : public QPaintDevice {
public:
    SuperficieTextos(int ancho, int alto) : m_ancho(ancho), m_alto(alto) {}
    QPaintEngine *paintEngine() const override { return &m_motor; }
    const QStringList &Textos() const { return m_motor.textos; }

protected:
    int metric(PaintDeviceMetric medida) const override
    {
        const QScreen *pantalla = QGuiApplication::primaryScreen();
        const int ppp = pantalla ? qRound(pantalla->logicalDotsPerInch()) : 96;
        switch (medida) {
        case PdmWidth: return m_ancho;
        case PdmHeight: return m_alto;
        case PdmWidthMM: return m_ancho * 254 / (10 * ppp);
        case PdmHeightMM: return m_alto * 254 / (10 * ppp);
        case PdmNumColors: return 0;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return ppp;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int m_ancho;
    int m_alto;
    mutable MotorTextos m_motor;
};

} // namespace titulo_dibujado

inline QString TituloDibujado(const QWidget &ventana)
{
    const std::unique_ptr<QStyle> estilo(QStyleFactory::create(QStringLiteral("Fusion")));
    if (!estilo)
        return QString();
    QStyleOptionTitleBar barra;
    barra.initFrom(&ventana);
    barra.text = ventana.windowTitle();
    barra.icon = QApplication::windowIcon();
    barra.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    barra.titleBarState = Qt::WindowActive;
    barra.state |= QStyle::State_Active;
    barra.subControls = QStyle::SC_All;
    barra.fontMetrics = QFontMetrics(QApplication::font());
    const int alto = estilo->pixelMetric(QStyle::PM_TitleBarHeight, &barra, nullptr);
    barra.rect = QRect(0, 0, ventana.width(), alto);
    titulo_dibujado::SuperficieTextos superficie(ventana.width(), alto);
    {
        QPainter pintor(&superficie);
        pintor.setFont(QApplication::font());
        estilo->drawComplexControl(QStyle::CC_TitleBar, &barra, &pintor, nullptr);
    }
    return superficie.Textos().join(QString());
}

#pragma once

#include <QColor>
#include <QTableWidget>

// Colores de las rejillas y del rótulo de la razón de consistencia.
namespace ColoresPesos {
inline const QColor AmarilloClaro{255, 255, 192};  // diagonal, pesos y total
inline const QColor Rojo{255, 0, 0};                // razón no consistente o vacía
inline const QColor Verde{0, 255, 0};               // razón perfecta
inline const QColor Intermitente{255, 192, 192};    // celda que se está eligiendo
inline const QColor Blanco{255, 255, 255};
inline const QColor Cabecera{212, 208, 200};        // fila y columna fijas
} // namespace ColoresPesos

// Rejilla de las ventanas de pesos. Sus filas y columnas se numeran como en el resto del
// programa: la fila 0 y la columna 0 son celdas más (las cabeceras fijas) y las de datos
// empiezan en 1. Las cabeceras no se pueden hacer celda actual ni editar; la rejilla nunca
// edita por sí misma: avisa de teclas, clics y foco y la ventana decide.
class RejillaPesos : public QTableWidget {
    Q_OBJECT

public:
    explicit RejillaPesos(QWidget *parent = nullptr);

    // Vacía la rejilla y la deja con ese número de filas y columnas, cabeceras incluidas.
    void Dimensionar(int filas, int columnas);
    int Filas() const { return rowCount(); }
    int Columnas() const { return columnCount(); }

    QString Texto(int fila, int columna) const;
    void PonerTexto(int fila, int columna, const QString &texto);
    QColor Fondo(int fila, int columna) const;
    void PonerFondo(int fila, int columna, const QColor &color);
    // Ayuda emergente de una celda (vacía: ninguna).
    void PonerAyuda(int fila, int columna, const QString &texto);

    // Celda actual.
    int Fila() const { return currentRow(); }
    int Columna() const { return currentColumn(); }
    void SituarCelda(int fila, int columna);

    // Todas las filas de la misma altura y todas las columnas del mismo ancho, repartiendo el
    // tamaño de la rejilla, con el texto centrado; barras de desplazamiento sólo si hacen falta.
    void Formatear();

    // Rectángulo de una celda en coordenadas de la propia rejilla.
    QRect RectanguloCelda(int fila, int columna) const;

signals:
    // Tecla de carácter pulsada sobre la rejilla: su código (Intro 13, retroceso 8, o el del
    // carácter escrito).
    void TeclaEscrita(int codigo);
    void FocoRecibido();
    // Clic o doble clic sobre la celda actual.
    void CeldaPulsada();
    void CeldaDobleClic();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;

private:
    bool EsCabecera(int fila, int columna) const { return fila == 0 || columna == 0; }
    QTableWidgetItem *Celda(int fila, int columna) const;
};

#pragma once

#include <QList>
#include <QString>

// Texto de un PDF con la posición de cada palabra, leído con pdftotext -bbox (poppler-utils).
// Medidas en puntos (1/72 de pulgada) desde la esquina superior izquierda de la hoja.
struct PalabraPdf {
    QString Texto;
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};
struct PaginaPdf {
    double Ancho = 0, Alto = 0;
    QList<PalabraPdf> Palabras;
};
// Vacía, con el motivo en error, si no se puede leer.
QList<PaginaPdf> LeerPdf(const QString &archivo, QString *error = nullptr);
// Todas las palabras de todas las páginas, en orden.
QStringList PalabrasPdf(const QList<PaginaPdf> &paginas);
// Número de imágenes dibujadas en el PDF (pdfimages -list, sin contar sus máscaras); -1 si no
// se puede leer.
int ImagenesPdf(const QString &archivo);

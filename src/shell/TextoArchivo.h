#pragma once

#include <QStyledItemDelegate>

class QLineEdit;
class QPlainTextEdit;

// Las cajas cuyo texto va a los archivos del modelo no admiten un carácter que la página de
// códigos de los archivos no tiene, ni tecleado ni pegado ni arrastrado: se queda fuera antes de
// entrar, un aviso lo nombra y entra el resto, como un paso de deshacer de la caja. Tras el
// aviso el cursor sigue donde habría ido el carácter, sin nada seleccionado.
void LimitarACodigoArchivo(QLineEdit *caja);
// En un texto de varias líneas el límite va antes que cualquier otra conexión a textChanged:
// se aplica al crear la caja, de modo que quien lee el texto lo lee ya limpio.
void LimitarACodigoArchivo(QPlainTextEdit *caja);

// Delegado de los árboles que se renombran en el sitio: su caja de edición tiene el mismo límite.
class DelegadoTextoArchivo : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &opcion,
                          const QModelIndex &indice) const override;
};

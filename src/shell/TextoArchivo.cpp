#include "TextoArchivo.h"

#include "platform/Codificacion.h"
#include "platform/Mensajes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <QValidator>

namespace {

// El aviso sale cuando la edición ya terminó: un cuadro modal en mitad de ella quitaría el foco
// a una caja que aún está cambiando su texto (y la edición en el sitio la cerraría debajo).
void Avisar(QObject *contexto, const QList<char32_t> &caracteres)
{
    QTimer::singleShot(0, contexto, [caracteres] {
        const bool uno = caracteres.size() == 1;
        Mensajes::Mostrar((uno ? QStringLiteral("El carácter ") : QStringLiteral("Los caracteres "))
                              + Codificacion::NombresCaracteres(caracteres)
                              + (uno ? QStringLiteral(" no se puede guardar en los archivos del modelo "
                                                      "y no se ha escrito.")
                                     : QStringLiteral(" no se pueden guardar en los archivos del modelo "
                                                      "y no se han escrito.")),
                          Mensajes::Botones::Aceptar, Mensajes::Icono::Exclamacion,
                          QStringLiteral("ORVEX TRAZALVO: carácter no válido"));
    });
}

// Quita lo que no cabe antes de que el texto llegue a la caja: quien escucha textEdited o lee
// text() nunca ve el carácter rechazado.
class ValidadorCodigoArchivo final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &texto, int &posicion) const override
    {
        const QList<char32_t> caracteres = Codificacion::CaracteresSinCodigo(texto);
        if (!caracteres.isEmpty()) {
            texto = Codificacion::QuitarSinCodigo(texto, &posicion);
            Avisar(parent(), caracteres);
        }
        return Acceptable;
    }
};

} // namespace

void LimitarACodigoArchivo(QLineEdit *caja)
{
    caja->setValidator(new ValidadorCodigoArchivo(caja));
}

void LimitarACodigoArchivo(QPlainTextEdit *caja)
{
    QObject::connect(caja, &QPlainTextEdit::textChanged, caja, [caja] {
        const QString texto = caja->toPlainText();
        const QList<char32_t> caracteres = Codificacion::CaracteresSinCodigo(texto);
        if (caracteres.isEmpty())
            return;
        // Se borra de atrás adelante, un tramo seguido de rechazados de una vez, para que las
        // posiciones que faltan sigan valiendo; el cursor de la caja se corre solo con cada
        // borrado. Con el texto limpio, el textChanged que sigue no encuentra nada.
        const auto rechazado = [&texto](qsizetype inicio, qsizetype fin) {
            return !Codificacion::CaracteresSinCodigo(QStringView(texto).mid(inicio, fin - inicio)).isEmpty();
        };
        const auto anterior = [&texto](qsizetype i) {
            return texto[i - 1].isLowSurrogate() && i > 1 && texto[i - 2].isHighSurrogate() ? i - 2 : i - 1;
        };
        QTextCursor cursor(caja->document());
        cursor.beginEditBlock();
        for (qsizetype i = texto.size(); i > 0;) {
            qsizetype inicio = anterior(i);
            if (!rechazado(inicio, i)) {
                i = inicio;
                continue;
            }
            while (inicio > 0 && rechazado(anterior(inicio), inicio))
                inicio = anterior(inicio);
            cursor.setPosition(static_cast<int>(inicio));
            cursor.setPosition(static_cast<int>(i), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            i = inicio;
        }
        cursor.endEditBlock();
        Avisar(caja, caracteres);
    });
}

QWidget *DelegadoTextoArchivo::createEditor(QWidget *padre, const QStyleOptionViewItem &opcion,
                                            const QModelIndex &indice) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(padre, opcion, indice);
    if (auto *caja = qobject_cast<QLineEdit *>(editor))
        LimitarACodigoArchivo(caja);
    return editor;
}

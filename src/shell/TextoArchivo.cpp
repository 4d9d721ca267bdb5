#include "TextoArchivo.h"

#include "platform/Codificacion.h"
#include "platform/Mensajes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QValidator>

namespace {

// Guarda de las cajas: el carácter que los archivos no pueden tener se queda fuera antes de
// entrar, en la tecla, el método de entrada, el pegado (Ctrl+V, Mayús+Insert, el menú de la
// caja, el botón central) y lo que se suelta arrastrado. Así la historia de deshacer de la caja
// sólo guarda lo que se aceptó: Ctrl+Z deshace lo pegado sin lo rechazado, y nada vuelve a
// entrar para ser quitado otra vez.
class FiltroCodigoArchivo final : public QObject {
public:
    // Las cajas, su superficie y quien les tiene el foco se guardan al crear el filtro: mientras
    // la caja se destruye aún llegan eventos, y ya no se le puede preguntar nada.
    FiltroCodigoArchivo(QLineEdit *linea, QPlainTextEdit *texto)
        : QObject(linea ? static_cast<QWidget *>(linea) : texto), m_linea(linea), m_texto(texto),
          m_caja(linea ? static_cast<QWidget *>(linea) : texto),
          m_superficie(linea ? static_cast<QWidget *>(linea) : texto ? texto->viewport() : nullptr),
          // La caja de un desplegable editable no tiene el foco: lo tiene el desplegable, que
          // le pasa el foco (y la salida del aviso) sin que lleguen a los filtros de la caja.
          m_foco(linea ? linea->focusProxy() : nullptr)
    {
        m_caja->installEventFilter(this);
        if (m_superficie && m_superficie != m_caja)
            m_superficie->installEventFilter(this);
        if (m_foco)
            m_foco->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        const bool deTeclado = objeto == m_caja || (m_foco && objeto == m_foco.data());
        const bool deRaton = objeto == m_superficie;
        switch (evento->type()) {
        case QEvent::KeyPress:
            return deTeclado && Tecla(objeto, static_cast<QKeyEvent *>(evento));
        case QEvent::InputMethod:
            if (deTeclado)
                MetodoEntrada(static_cast<QInputMethodEvent *>(evento));
            return false;
        case QEvent::Drop:
            return deRaton && Soltar(objeto, static_cast<QDropEvent *>(evento));
        case QEvent::ContextMenu:
            return (deRaton || objeto == m_caja) && Menu(static_cast<QContextMenuEvent *>(evento));
        case QEvent::MouseButtonRelease:
            return deRaton && BotonCentral(static_cast<QMouseEvent *>(evento));
        case QEvent::FocusOut:
        case QEvent::FocusIn:
            return deTeclado && FocoDelAviso(evento);
        default:
            return false;
        }
    }

private:
    bool SoloLectura() const { return m_linea ? m_linea->isReadOnly() : m_texto->isReadOnly(); }

    bool Tecla(QObject *objeto, QKeyEvent *tecla)
    {
        if (SoloLectura())
            return false;
        if (tecla->matches(QKeySequence::Paste)) {
            const bool seleccion = QGuiApplication::clipboard()->supportsSelection()
                                   && tecla->key() == Qt::Key_Insert
                                   && tecla->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            return Pegar(QGuiApplication::clipboard()->text(seleccion ? QClipboard::Selection
                                                                     : QClipboard::Clipboard));
        }
        const QList<char32_t> rechazados = Codificacion::CaracteresSinCodigo(tecla->text());
        if (rechazados.isEmpty())
            return false;
        const QString aceptado = Codificacion::QuitarSinCodigo(tecla->text());
        if (aceptado.isEmpty()) {
            Recoger();
        } else {
            // Lo que queda de la tecla entra como entraría la tecla: con su deshacer y su escritura.
            QKeyEvent limpia(tecla->type(), tecla->key(), tecla->modifiers(), aceptado, tecla->isAutoRepeat(),
                             tecla->count());
            QCoreApplication::sendEvent(objeto, &limpia);
        }
        Avisar(rechazados);
        return true;
    }

    void MetodoEntrada(QInputMethodEvent *entrada)
    {
        const QList<char32_t> rechazados = Codificacion::CaracteresSinCodigo(entrada->commitString());
        if (rechazados.isEmpty() || SoloLectura())
            return;
        entrada->setCommitString(Codificacion::QuitarSinCodigo(entrada->commitString()),
                                 entrada->replacementStart(), entrada->replacementLength());
        Avisar(rechazados);
    }

    // Pega lo aceptado de un texto con caracteres rechazados. Un texto que cabe entero lo pega la
    // caja misma (devuelve false).
    bool Pegar(const QString &texto)
    {
        const QList<char32_t> rechazados = Codificacion::CaracteresSinCodigo(texto);
        if (rechazados.isEmpty())
            return false;
        const QString aceptado = Codificacion::QuitarSinCodigo(texto);
        if (aceptado.isEmpty()) {
            Recoger();
        } else if (m_linea) {
            // Lo pegado es un paso propio de deshacer, como al pegar la caja: sin la selección que
            // lo corta, se corta moviendo el cursor y volviéndolo a su sitio.
            Separar();
            m_linea->insert(aceptado);
            Separar();
        } else {
            QTextCursor cursor = m_texto->textCursor();
            cursor.beginEditBlock();
            cursor.insertFragment(QTextDocumentFragment::fromPlainText(aceptado));
            cursor.endEditBlock();
            m_texto->setTextCursor(cursor);
            m_texto->ensureCursorVisible();
        }
        Avisar(rechazados);
        return true;
    }

    void Separar()
    {
        if (m_linea->hasSelectedText() || m_linea->text().isEmpty())
            return;
        const int posicion = m_linea->cursorPosition();
        m_linea->setCursorPosition(posicion > 0 ? posicion - 1 : posicion + 1);
        m_linea->setCursorPosition(posicion);
    }

    // Nada entró: lo seleccionado sigue en la caja, sin seleccionar, con el cursor donde habría
    // ido lo rechazado (al principio de la selección).
    void Recoger()
    {
        if (m_linea) {
            if (m_linea->hasSelectedText())
                m_linea->setCursorPosition(m_linea->selectionStart());
            return;
        }
        QTextCursor cursor = m_texto->textCursor();
        if (cursor.hasSelection()) {
            cursor.setPosition(cursor.selectionStart());
            m_texto->setTextCursor(cursor);
        }
    }

    bool Soltar(QObject *objeto, QDropEvent *soltado)
    {
        const QMimeData *datos = soltado->mimeData();
        if (SoloLectura() || !datos || !datos->hasText())
            return false;
        const QList<char32_t> rechazados = Codificacion::CaracteresSinCodigo(datos->text());
        if (rechazados.isEmpty())
            return false;
        const QString aceptado = Codificacion::QuitarSinCodigo(datos->text());
        if (aceptado.isEmpty()) {
            soltado->ignore();
        } else {
            QMimeData limpios;
            limpios.setText(aceptado);
            QDropEvent limpio(soltado->position(), soltado->possibleActions(), &limpios, soltado->buttons(),
                              soltado->modifiers());
            limpio.setDropAction(soltado->dropAction());
            QCoreApplication::sendEvent(objeto, &limpio);
            soltado->setDropAction(limpio.dropAction());
            soltado->setAccepted(limpio.isAccepted());
        }
        Avisar(rechazados);
        return true;
    }

    // El menú de la caja, el suyo de siempre, con su "Pegar" pasando por aquí.
    bool Menu(QContextMenuEvent *evento)
    {
        if (m_caja->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        QMenu *menu = m_linea ? m_linea->createStandardContextMenu() : m_texto->createStandardContextMenu();
        if (!menu)
            return false;
        for (QAction *accion : menu->actions()) {
            const bool pegar = accion->objectName() == QLatin1String("edit-paste")
                               || (m_linea && accion->text().startsWith(QLineEdit::tr("&Paste")));
            if (!pegar)
                continue;
            QObject::disconnect(accion, &QAction::triggered, nullptr, nullptr);
            QObject::connect(accion, &QAction::triggered, this, [this] {
                if (!Pegar(QGuiApplication::clipboard()->text())) {
                    if (m_linea)
                        m_linea->paste();
                    else
                        m_texto->paste();
                }
            });
            break;
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(evento->globalPos());
        evento->accept();
        return true;
    }

    // El botón central pega la selección del sistema donde se suelta.
    bool BotonCentral(QMouseEvent *raton)
    {
        if (raton->button() != Qt::MiddleButton || SoloLectura()
            || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        const QString texto = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (Codificacion::CaracteresSinCodigo(texto).isEmpty())
            return false;
        if (m_linea)
            m_linea->deselect();
        else
            m_texto->setTextCursor(m_texto->cursorForPosition(raton->position().toPoint()));
        return Pegar(texto);
    }

    // El aviso se lleva el foco y lo devuelve: para la caja es como si no se hubiera ido. Ni se
    // confirma ni se cierra su edición al salir, ni se selecciona su texto al volver; el cursor
    // sigue donde habría ido lo rechazado.
    bool FocoDelAviso(QEvent *evento)
    {
        const bool deVentana = static_cast<QFocusEvent *>(evento)->reason() == Qt::ActiveWindowFocusReason;
        if (evento->type() == QEvent::FocusOut) {
            if (!m_avisando || !deVentana)
                return false;
            m_volver = true;
            return true;
        }
        if (!m_volver)
            return false;
        m_volver = false;
        return deVentana;
    }

public:
    // El aviso sale cuando la edición ya terminó: un cuadro modal en mitad de ella quitaría el
    // foco a una caja que aún está cambiando su texto.
    void Avisar(const QList<char32_t> &caracteres)
    {
        QTimer::singleShot(0, this, [this, caracteres] {
            // Primero este filtro, para que el foco que se lleva el aviso no llegue a ningún otro.
            (m_foco ? m_foco.data() : m_caja)->installEventFilter(this);
            QPointer<FiltroCodigoArchivo> vivo(this);
            m_avisando = true;
            Mensajes::Mostrar(Codificacion::FraseSinCodigo(caracteres)
                                  + (caracteres.size() == 1 ? QStringLiteral(" y no se ha escrito.")
                                                            : QStringLiteral(" y no se han escrito.")),
                              Mensajes::Botones::Aceptar, Mensajes::Icono::Exclamacion,
                              QStringLiteral("ORVEX TRAZALVO: carácter no válido"));
            if (vivo)
                m_avisando = false;
        });
    }

private:
    QLineEdit *m_linea;
    QPlainTextEdit *m_texto;
    QWidget *m_caja;
    QWidget *m_superficie;
    QPointer<QWidget> m_foco;
    bool m_avisando = false;
    bool m_volver = false;
};

// Lo que llegue por otro camino que el filtro (un texto puesto por el programa) se quita igual
// al entrar, con su aviso: quien escucha textEdited o lee text() nunca ve el carácter.
class ValidadorCodigoArchivo final : public QValidator {
public:
    explicit ValidadorCodigoArchivo(FiltroCodigoArchivo *filtro) : QValidator(filtro), m_filtro(filtro) {}

    State validate(QString &texto, int &posicion) const override
    {
        const QList<char32_t> caracteres = Codificacion::CaracteresSinCodigo(texto);
        if (!caracteres.isEmpty()) {
            texto = Codificacion::QuitarSinCodigo(texto, &posicion);
            m_filtro->Avisar(caracteres);
        }
        return Acceptable;
    }

private:
    FiltroCodigoArchivo *m_filtro;
};

} // namespace

void LimitarACodigoArchivo(QLineEdit *caja)
{
    caja->setValidator(new ValidadorCodigoArchivo(new FiltroCodigoArchivo(caja, nullptr)));
}

void LimitarACodigoArchivo(QPlainTextEdit *caja)
{
    auto *filtro = new FiltroCodigoArchivo(nullptr, caja);
    // Lo que llegue por otro camino que el filtro (un texto puesto por el programa) se quita
    // igual, con su aviso; se borra de atrás adelante, un tramo seguido de rechazados de una vez,
    // para que las posiciones que faltan sigan valiendo.
    QObject::connect(caja, &QPlainTextEdit::textChanged, filtro, [caja, filtro] {
        const QString texto = caja->toPlainText();
        const QList<char32_t> caracteres = Codificacion::CaracteresSinCodigo(texto);
        if (caracteres.isEmpty())
            return;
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
        filtro->Avisar(caracteres);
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

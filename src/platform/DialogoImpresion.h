#pragma once

#include <QList>
#include <QQueue>
#include <QString>

class QPrinter;

// Servicio único del diálogo de impresión, con el mismo contrato que los diálogos de archivo:
// ninguna ventana abre un QPrintDialog por su cuenta, y las pruebas contestan de antemano.
namespace DialogoImpresion {

struct Peticion {
    // Ofrecer imprimir sólo la selección.
    bool permitirSeleccion = false;
    // Dejar elegido de entrada el intervalo de páginas.
    bool intervaloPaginas = true;
    // Ofrecer en el diálogo la elección de páginas.
    bool ofrecerIntervalo = true;
};

class Servicio {
public:
    virtual ~Servicio() = default;
    // Deja elegida y preparada la impresora; falso si el usuario canceló.
    virtual bool PedirImpresora(QPrinter &impresora, const Peticion &peticion) = 0;
};

// Instala el servicio (la aplicación o una prueba). No toma posesión. Sin servicio instalado
// cada diálogo se da por cancelado.
void Instalar(Servicio *servicio);
Servicio *Actual();

bool PedirImpresora(QPrinter &impresora, const Peticion &peticion = {});

} // namespace DialogoImpresion

// El diálogo real de Qt.
class ServicioDialogoImpresionQt final : public DialogoImpresion::Servicio {
public:
    bool PedirImpresora(QPrinter &impresora, const DialogoImpresion::Peticion &peticion) override;
};

// Diálogo guionado para las pruebas: contesta en orden Aceptar o Cancelar y anota cada
// petición. Aceptar manda la impresión a un PDF, nunca a una impresora real; un diálogo sin
// respuesta preparada se anota como imprevisto y se cancela.
class DialogoImpresionGuionado final : public DialogoImpresion::Servicio {
public:
    DialogoImpresionGuionado();
    ~DialogoImpresionGuionado() override;
    DialogoImpresionGuionado(const DialogoImpresionGuionado &) = delete;
    DialogoImpresionGuionado &operator=(const DialogoImpresionGuionado &) = delete;

    // archivoPdf vacío deja la impresora sin destino válido, para probar un fallo al imprimir.
    void Aceptar(const QString &archivoPdf) { m_respuestas.enqueue({true, archivoPdf}); }
    void Cancelar() { m_respuestas.enqueue({false, QString()}); }

    bool PedirImpresora(QPrinter &impresora, const DialogoImpresion::Peticion &peticion) override;

    const QList<DialogoImpresion::Peticion> &Pedidos() const { return m_pedidos; }
    int Imprevistos() const { return m_imprevistos; }
    qsizetype RespuestasPendientes() const { return m_respuestas.size(); }

private:
    struct Respuesta {
        bool aceptar;
        QString archivoPdf;
    };
    QQueue<Respuesta> m_respuestas;
    QList<DialogoImpresion::Peticion> m_pedidos;
    int m_imprevistos = 0;
    DialogoImpresion::Servicio *m_anterior;
};

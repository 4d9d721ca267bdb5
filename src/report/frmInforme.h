#pragma once

#include "ContenidoInforme.h"
#include "shell/RegistroVentanas.h"

#include <QWidget>

class QFrame;
class QTextDocument;
class QTextEdit;

// Informe final, la ventana del paso "Informe": el modelo entero, sólo para leer, en cuatro
// paneles (propiedades arriba, árbol de requerimientos a la izquierda, componentes arriba a la
// derecha y etapas abajo a la derecha) y, sin mostrar, el informe completo que se imprime. Todo
// se construye de nuevo desde el modelo al abrirla, con cada refresco que pidan los editores,
// al volver a entrar en el paso y antes de cada impresión. Las imágenes de las funciones se
// pintan sólo cuando se ven o se imprimen.
class frmInforme : public QWidget, public VentanaRegistrada {
    Q_OBJECT

public:
    static constexpr IdVentana Id = IdVentana::Informe;

    explicit frmInforme(QWidget *parent = nullptr);
    ~frmInforme() override;

    // Crea, carga y muestra la ventana dentro de la principal; si ya está cargada, la trae al
    // frente.
    static void Abrir();

    // VentanaRegistrada
    QWidget *Widget() override { return this; }
    // Cualquier parte del modelo cambia el informe: se rehace entero.
    void Refrescar(ParteModelo) override { ActualizarRTFs(); }
    // Rehace el informe con el modelo de ahora y lo imprime entero en la impresora dada.
    bool Imprimir(QPrinter &impresora, QString *error) override;

    // Vacía los cuatro paneles y los vuelve a escribir desde el modelo; el informe completo
    // queda por escribir hasta que se pida.
    void ActualizarRTFs();
    // El informe completo del modelo de ahora, escrito si hacía falta.
    const QTextDocument &InformeCompleto();

    QFrame *fmePropiedades;
    QFrame *fmeRequerimientos;
    QFrame *fmeComponentes;
    QFrame *fmeEtapas;
    QTextEdit *rtfPropiedades;
    QTextEdit *rtfRequerimientos;
    QTextEdit *rtfComponentes;
    QTextEdit *rtfEtapas;
    // El informe completo: nunca se muestra; es lo que se imprime. Se escribe al imprimir o al
    // pedirlo (InformeCompleto): entrar en el paso no lo espera.
    QTextDocument *rtfInforme;

public slots:
    void AjustarControles() {}

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;

private:
    void Escribir(bool conCompleto);
    void Disponer();
    // Cada panel, con el cursor y la vista en su primera línea.
    void PanelesAlPrincipio();

    bool m_completoAlDia = false;
};

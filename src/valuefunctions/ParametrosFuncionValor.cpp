// Parámetros C, K y P de la función continua del editor: cotas, regla al confirmar, flechas y
// formas predefinidas. Las cuentas están en ReglasParametros.h.
#include "frmFuncionValor.h"

#include "ReglasLimites.h"

#include "model/ValorOpcional.h"
#include "platform/Mensajes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

int Indice(Parametro p) { return static_cast<int>(p); }

} // namespace

QLineEdit *frmFuncionValor::Caja(Parametro p) const
{
    switch (p) {
    case Parametro::C:
        return txtC;
    case Parametro::K:
        return txtK;
    case Parametro::P:
        break;
    }
    return txtP;
}

double &frmFuncionValor::Ultimo(Parametro p) { return m_ultimo[Indice(p)]; }

void frmFuncionValor::EscribirParametro(Parametro p, const QString &texto)
{
    QLineEdit *caja = Caja(p);
    {
        const QSignalBlocker bloqueo(caja);
        caja->setText(texto);
    }
    ReglaParametro(p);
}

void frmFuncionValor::ReglaParametro(Parametro p)
{
    QLineEdit *caja = Caja(p);
    ElegirPrimeraSiNinguna();
    double valor = 0.0;
    const LecturaCaja lectura = LeerCajaNumero(caja->text(), &valor);
    // Un número de más se recorta a la cota como cualquier otro; sólo P, que no tiene máxima, lo
    // rechaza por arriba diciendo hasta dónde llega.
    const bool recortable = lectura == LecturaCaja::FueraDeRango && (p != Parametro::P || valor < 0.0);
    if (lectura != LecturaCaja::Numero && !recortable) {
        // Al cargar, un parámetro vacío queda vacío y sin mensaje: así se guarda igual que vino.
        if (m_cargando)
            return;
        Mensajes::Actual()->Mostrar(lectura == LecturaCaja::NoNumero
                                        ? MensajeDebeIntroducirNumero()
                                        : MensajeFueraDeRango(m_limites.MinimoP, kMaximoCajaFuncion));
        EscribirParametro(p, FormatearDosDecimales(Ultimo(p)));
        return;
    }
    const double limitado = LimitarParametro(p, valor, m_limites);
    if (limitado != valor)
        EscribirParametro(p, TextoDeNumero(limitado));
    Modelo.Modificado = true;
    if (!m_auto[Indice(p)])
        DibujarGrafica();
    Ultimo(p) = InterpretarNumero(caja->text());
}

void frmFuncionValor::ConfirmarParametro(Parametro p, bool alSalir)
{
    QLineEdit *caja = Caja(p);
    // Sólo lo que ha escrito el usuario se comprueba; lo escrito por el programa ya pasó la regla.
    if (caja->isModified()) {
        caja->setModified(false);
        ReglaParametro(p);
    }
    if (alSalir) {
        double valor = 0.0;
        if (EsNumeroParametro(caja->text(), &valor)) {
            const QString formateado = FormatearDosDecimales(valor);
            if (formateado != caja->text())
                EscribirParametro(p, formateado);
        }
    }
}

void frmFuncionValor::ConfirmarParametrosPendientes()
{
    for (const Parametro p : {Parametro::C, Parametro::K, Parametro::P})
        ConfirmarParametro(p, false);
}

void frmFuncionValor::PulsarFlechaParametro(Parametro p, bool arriba)
{
    QLineEdit *caja = Caja(p);
    // Lo escrito y no confirmado se confirma antes de dar el paso, también en otra caja: las
    // flechas no se llevan el foco, y la caja en que se teclea no llega a dejarlo.
    ConfirmarParametrosPendientes();
    const double valor = InterpretarNumero(caja->text());
    const double nuevo = arriba ? SubirParametro(p, valor, m_limites) : BajarParametro(p, valor, m_limites);
    EscribirParametro(p, FormatearDosDecimales(nuevo));
}

void frmFuncionValor::cmdFuncion_Click(int indice)
{
    if (indice < 0 || indice >= NumeroFormasPredefinidas)
        return;
    ElegirPrimeraSiNinguna();
    if (m_marcaForma[indice] != QStringLiteral("Usuario"))
        return;
    m_marcaForma[indice] = QStringLiteral("Auto");
    for (bool &marca : m_auto)
        marca = true;
    const FormaPredefinida forma = FormaDeIndice(indice, XMin, XMax);
    EscribirParametro(Parametro::P, TextoDeNumero(forma.P));
    EscribirParametro(Parametro::C, TextoDeNumero(forma.C));
    EscribirParametro(Parametro::K, TextoDeNumero(forma.K));
    for (bool &marca : m_auto)
        marca = false;
    DibujarGrafica();
}

void frmFuncionValor::ActualizarLimitesParametros()
{
    // Las cotas nuevas se fijan antes de llevar C dentro de ellas, para que la regla de la caja
    // compruebe C contra el rango que le corresponde y no contra el anterior.
    m_limites = CalcularLimitesParametros(txtMinRef->text(), txtMaxRef->text());
    XMin = m_limites.XMin;
    XMax = m_limites.XMax;
    double c = 0.0;
    if (EsNumeroParametro(txtC->text(), &c)) {
        const double ajustado = AjustarCAlRango(c, m_limites);
        if (ajustado != c)
            EscribirParametro(Parametro::C, TextoDeNumero(ajustado));
    }
    lblLimitesC->setText(TextoLimitesC(m_limites));
    lblLimitesK->setText(TextoLimitesK());
    lblLimitesP->setText(TextoLimitesP());
    DibujarGrafica();
}

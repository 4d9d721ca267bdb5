// Intercambio entre una función de valor y los controles del editor, en los dos sentidos.
#include "frmFuncionValor.h"

#include "IntervalosEscalon.h"

#include "model/TextoLeido.h"
#include "model/ValorOpcional.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Una celda de relleno no tiene valor.
QString SinRelleno(const QString &texto)
{
    return texto.trimmed() == QStringLiteral("-") ? QString() : texto;
}

// El número de una caja o celda, o el valor sin asignar si no lo es.
ValorOpcional NumeroOVacio(const QString &texto)
{
    bool ok = false;
    const double n = InterpretarNumero(texto, &ok);
    return ok ? ValorOpcional::DeNumero(n) : ValorOpcional::DeTexto(QString());
}

bool IntervaloEnBlanco(const DatosIntervalo &i)
{
    return SinRelleno(i.Desde.Texto()).isEmpty() && SinRelleno(i.Hasta.Texto()).isEmpty()
           && SinRelleno(i.Valor.Texto()).isEmpty();
}

// Lo que el usuario no cambió conserva el valor con que se cargó, con sus millonésimas del
// archivo: aceptar o exportar sin tocar nada no debe cambiar lo que se guarda. Los intervalos se
// emparejan por su orden. (Las puntuaciones de los elementos se guardan redondeadas y no lo
// necesitan.)
void ConservarLoNoCambiado(const DatosFuncionValor &antes, DatosFuncionValor &f)
{
    for (ValorOpcional DatosFuncionValor::*campo :
         {&DatosFuncionValor::LimiteInferior, &DatosFuncionValor::LimiteSuperior,
          &DatosFuncionValor::ReferenciaMinima, &DatosFuncionValor::ReferenciaMaxima, &DatosFuncionValor::C,
          &DatosFuncionValor::K, &DatosFuncionValor::P})
        f.*campo = ConservarSiNoCambia(antes.*campo, f.*campo);
    if (f.Tipo == fEscalon && antes.Tipo == fEscalon) {
        for (int i = 1; i <= f.Intervalos.Tamano() && antes.Intervalos.Contiene(i); ++i) {
            for (ValorOpcional DatosIntervalo::*campo :
                 {&DatosIntervalo::Desde, &DatosIntervalo::Hasta, &DatosIntervalo::Valor})
                f.Intervalos[i].*campo = ConservarSiNoCambia(antes.Intervalos[i].*campo, f.Intervalos[i].*campo);
        }
    }
}

} // namespace

void frmFuncionValor::CargarFuncionEnControles(const DatosFuncionValor &f)
{
    // Sólo un texto que cambia lanza el manejo de su caja, como al escribirlo.
    txtUnidades->setText(f.Unidad);
    txtMin->setText(f.LimiteInferior.Texto());
    txtMax->setText(f.LimiteSuperior.Texto());
    if (txtMinRef->text() != f.ReferenciaMinima.Texto())
        EscribirPunto(false, f.ReferenciaMinima.Texto());
    if (txtMaxRef->text() != f.ReferenciaMaxima.Texto())
        EscribirPunto(true, f.ReferenciaMaxima.Texto());

    auto cargarCKP = [&] {
        EscribirParametro(Parametro::C, f.C.Texto());
        EscribirParametro(Parametro::K, f.K.Texto());
        EscribirParametro(Parametro::P, f.P.Texto());
    };
    switch (f.Tipo) {
    case fContinua:
        MarcarOptativos(false);
        ElegirTipo(0);
        cargarCKP();
        break;
    case fEscalon: {
        MarcarOptativos(false);
        ElegirTipo(1);
        const int n = f.Intervalos.Tamano();
        if (n < 1 || (n == 1 && IntervaloEnBlanco(f.Intervalos[1]))) {
            // Sin intervalos: la fila de relleno, sin preguntar ni recortar nada.
            DejarRelleno(grdIntervalos);
            lblIntervalos->setText(QStringLiteral("0"));
        } else {
            QList<QStringList> filas;
            for (int i = 1; i <= n; ++i) {
                const DatosIntervalo &d = f.Intervalos[i];
                filas.append({QString::number(i), SinRelleno(d.Desde.Texto()), SinRelleno(d.Hasta.Texto()),
                              SinRelleno(d.Valor.Texto())});
            }
            EscribirFilasRejilla(grdIntervalos, filas);
            lblIntervalos->setText(QString::number(n));
            grdIntervalos->setEnabled(true);
        }
        ActualizarPuntosReferencia();
        break;
    }
    case fOptativos:
        ElegirTipo(0);
        MarcarOptativos(true);
        CargarOptativosEnControles(f);
        break;
    case fPuntuacion:
        MarcarOptativos(false);
        ElegirTipo(2);
        cargarCKP();
        CargarPuntuacionEnControles(f);
        break;
    default:
        break;
    }
}

void frmFuncionValor::GuardarControlesEnFuncion(DatosFuncionValor &f)
{
    if (chkOptativos->isChecked()) {
        GuardarOptativosEnFuncion(f);
        return;
    }
    // Como la devolverá el archivo, también en la plantilla exportada y en la copia de un optativo.
    f.Unidad = TextoComoSeLee(txtUnidades->text());
    f.LimiteInferior = ValorOpcional::DeTexto(txtMin->text());
    f.LimiteSuperior = ValorOpcional::DeTexto(txtMax->text());
    f.ReferenciaMinima = NumeroOVacio(txtMinRef->text());
    f.ReferenciaMaxima = NumeroOVacio(txtMaxRef->text());
    const QString tipo = cbbTipoFuncionPrimaria->currentText();
    auto guardarCKP = [&] {
        f.C = NumeroOVacio(txtC->text());
        f.K = NumeroOVacio(txtK->text());
        f.P = NumeroOVacio(txtP->text());
    };
    if (tipo == QStringLiteral("Continua")) {
        f.Tipo = fContinua;
        guardarCKP();
    } else if (tipo == QStringLiteral("Escalón")) {
        f.Tipo = fEscalon;
        if (MuestraRelleno(grdIntervalos)) {
            // Sin intervalos se guarda uno en blanco, la forma que la carga lee como ninguno; el
            // relleno " -" nunca llega al registro.
            f.Intervalos.Dimensionar(1);
            f.Intervalos[1] = {ValorOpcional::DeTexto(QString()), ValorOpcional::DeTexto(QString()),
                               ValorOpcional::DeTexto(QString())};
        } else {
            const QList<CeldasIntervalo> filas = FilasIntervalos();
            f.Intervalos.Dimensionar(static_cast<int>(filas.size()));
            for (int i = 0; i < filas.size(); ++i) {
                DatosIntervalo &d = f.Intervalos[i + 1];
                d.Desde = ValorOpcional::DeTexto(filas[i].Desde);
                d.Hasta = ValorOpcional::DeTexto(filas[i].Hasta);
                // R(x) es siempre un número o nada: así se guarda como número, igual que se lee.
                bool ok = false;
                const double v = InterpretarNumero(filas[i].Valor, &ok);
                d.Valor = ok ? ValorOpcional::DeNumero(v) : ValorOpcional::DeTexto(filas[i].Valor);
            }
        }
    } else if (tipo == QStringLiteral("Puntuación")) {
        f.Tipo = fPuntuacion;
        guardarCKP();
        GuardarPuntuacionEnFuncion(f);
    }
    // Se compara con lo que se cargó en los controles, no con el registro de destino: una
    // plantilla cargada o exportada conserva también sus millonésimas.
    for (const DatosFuncionValor &cargada : std::as_const(m_funcionesCargadas))
        ConservarLoNoCambiado(cargada, f);
    TomarMillonesimasCopiadas(f);
}

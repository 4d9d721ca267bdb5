/*
 * Applies the configured system font family to a window's labels, text boxes and some other
 * controls, recursing down its child widgets. When the configured size maps to measurements, it
 * also sets the point size and fixed heights. Recursion skips separate windows and never enters
 * composite controls, whose inner labels and editors are their own. InstalarSustitucionFuente
 * registers fallback families, so kFuenteSistema resolves even where that family is missing.
 */
#include "AjustarFuentes.h"

#include "Configuracion.h"
#include "Medidas.h"
#include "Pantalla.h"
#include "RotulosLegibles.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>

#include <algorithm>

namespace {

// Ninguna is left untouched; Etiqueta and Texto also get a fixed height; Otra only gets the font.
enum class Clase { Ninguna, Etiqueta, Texto, Otra };

// Los controles compuestos tienen etiquetas y cuadros de texto propios que no son del diseño.
bool EsContenedorAjeno(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QStatusBar *>(w)
           || qobject_cast<const QToolBar *>(w) || qobject_cast<const QMenuBar *>(w)
           || qobject_cast<const QTabBar *>(w) || qobject_cast<const QMdiArea *>(w)
           || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QPushButton *>(w);
}

Clase ClaseDe(const QWidget *w)
{
    // Labels that show a pixmap are left alone, so images keep their size.
    if (const auto *etiqueta = qobject_cast<const QLabel *>(w))
        return etiqueta->pixmap().isNull() ? Clase::Etiqueta : Clase::Ninguna;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
        return Clase::Texto;
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QGroupBox *>(w)
        || qobject_cast<const QPushButton *>(w) || qobject_cast<const QCheckBox *>(w)
        || qobject_cast<const QTableView *>(w) || qobject_cast<const QTreeView *>(w))
        return Clase::Otra;
    return Clase::Ninguna;
}

void Ajustar(QWidget *w, Clase clase)
{
    QFont fuente = w->font();
    fuente.setFamily(QString::fromLatin1(kFuenteSistema));
    MedidasFuente medidas{};
    // If the configured size has no measurements, only the family changes and heights are kept.
    const bool conTamaño = MedidasDeTamaño(Configuracion.TamañoFuente, medidas);
    if (conTamaño)
        fuente.setPointSize(medidas.puntos);
    w->setFont(fuente);
    if (!conTamaño)
        return;
    if (clase == Clase::Etiqueta)
        w->setFixedHeight(std::max(Twips(medidas.alturaEtiqueta), AltoUnaLinea(static_cast<QLabel *>(w))));
    else if (clase == Clase::Texto)
        w->setFixedHeight(Twips(medidas.alturaTexto));
}

void Recorrer(QWidget *padre)
{
    const QList<QWidget *> hijos = padre->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : hijos) {
        // Child widgets that are windows of their own are skipped together with their contents.
        if (w->isWindow())
            continue;
        const Clase clase = ClaseDe(w);
        if (clase != Clase::Ninguna)
            Ajustar(w, clase);
        // A composite control gets its own font, but its inner widgets are not visited.
        if (!EsContenedorAjeno(w))
            Recorrer(w);
    }
}

} // namespace

void AjustarFuentes(QWidget *ventana)
{
    if (ventana)
        Recorrer(ventana);
}

void InstalarSustitucionFuente()
{
    // The families are listed in the order to try them when kFuenteSistema is not installed.
    QFont::insertSubstitutions(QString::fromLatin1(kFuenteSistema),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
}

/*
 * Builds a frameless splash window of fixed size: a background picture stretched over the whole
 * window, a scaled logo and two bold captions, then centres it on the primary screen. The resource
 * loader runs first, before any ":/shell/" picture is read.
 */
#include "frmSplash.h"

#include "Pantalla.h"

#include "Recursos.h"
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    CargarRecursosShell();
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(Twips(7200, 4320));

    auto *fondo = new QLabel(this);
    fondo->setObjectName(QStringLiteral("imgFondo"));
    fondo->setPixmap(QPixmap(QStringLiteral(":/shell/presentacion.png")));
    fondo->setScaledContents(true);
    // The background takes rect() only after setFixedSize, so it covers exactly the final window.
    fondo->setGeometry(rect());

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(QPixmap(QStringLiteral(":/shell/logo.png")));
    logo->setScaledContents(true);
    logo->setGeometry(Twips(480, 960, 2400, 2400));

    // Each caption gets its own bold font at the given point size, a dark blue text colour set
    // through its palette, and the box passed in.
    auto rotulo = [this](const char *nombre, const QString &texto, int puntos, const QRect &caja) {
        auto *lbl = new QLabel(texto, this);
        lbl->setObjectName(QString::fromLatin1(nombre));
        QFont fuente = lbl->font();
        fuente.setPointSize(puntos);
        fuente.setBold(true);
        lbl->setFont(fuente);
        QPalette p = lbl->palette();
        p.setColor(QPalette::WindowText, QColor(20, 60, 100));
        lbl->setPalette(p);
        lbl->setGeometry(caja);
        return lbl;
    };
    rotulo("lblTitulo", QStringLiteral("TRAZALVO"), 32, Twips(3120, 1320, 3960, 960));
    rotulo("lblOrvex", QStringLiteral("Orvex"), 20, Twips(3120, 2400, 3960, 720));

    // Places the window's centre on the centre of the screen's free area; with no primary screen
    // the window keeps its default position.
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

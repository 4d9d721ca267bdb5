/*
 * Runs the poppler tools pdftotext and pdfimages on a PDF and turns their output into data the
 * tests can check. LeerPdf parses the HTML that pdftotext -bbox prints into one PaginaPdf per
 * page, each holding its words with their boxes. PalabrasPdf flattens those pages into a single
 * word list, and ImagenesPdf counts rows of the pdfimages -list table. Both readers give up after
 * 60 seconds or on a nonzero exit code.
 */
#include "LectorPdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>

QList<PaginaPdf> LeerPdf(const QString &archivo, QString *error)
{
    QProcess proceso;
    // The output name "-" makes pdftotext write to standard output, which is read below.
    proceso.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), archivo,
                   QStringLiteral("-")});
    // waitForFinished also returns false when the process cannot start, so a missing pdftotext
    // ends here too.
    if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("pdftotext no ha podido leer %1: %2")
                         .arg(archivo, QString::fromLocal8Bit(proceso.readAllStandardError()));
        // error is written only on failure, so a caller that tests it for emptiness must pass an
        // empty string.
        return {};
    }
    const QString html = QString::fromUtf8(proceso.readAllStandardOutput());
    // The lazy (.*?) with DotMatchesEverythingOption lets one match span lines but stop at the
    // first </page>, giving one page body per match.
    static const QRegularExpression pagina(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">(.*?)</page>"),
        QRegularExpression::DotMatchesEverythingOption);
    // The attributes must come in exactly this order; a word tag written any other way is skipped
    // without notice.
    static const QRegularExpression palabra(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(.*?)</word>"));
    QList<PaginaPdf> paginas;
    for (auto p = pagina.globalMatch(html); p.hasNext();) {
        const auto mp = p.next();
        PaginaPdf pag;
        pag.Ancho = mp.captured(1).toDouble();
        pag.Alto = mp.captured(2).toDouble();
        const QString cuerpo = mp.captured(3);
        for (auto w = palabra.globalMatch(cuerpo); w.hasNext();) {
            const auto mw = w.next();
            // pdftotext escapes word text as HTML, so fromHtml turns entities such as &amp; back
            // into characters; the values follow PalabraPdf's field order.
            pag.Palabras.append({QTextDocumentFragment::fromHtml(mw.captured(5)).toPlainText(),
                                 mw.captured(1).toDouble(), mw.captured(2).toDouble(),
                                 mw.captured(3).toDouble(), mw.captured(4).toDouble()});
        }
        paginas.append(pag);
    }
    return paginas;
}

QStringList PalabrasPdf(const QList<PaginaPdf> &paginas)
{
    QStringList palabras;
    for (const PaginaPdf &p : paginas)
        for (const PalabraPdf &w : p.Palabras)
            palabras << w.Texto;
    return palabras;
}

int ImagenesPdf(const QString &archivo)
{
    QProcess proceso;
    proceso.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), archivo});
    if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0)
        return -1;
    int n = 0;
    const QStringList lineas = QString::fromUtf8(proceso.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &linea : lineas) {
        // simplified() collapses the padding between table columns, so the third field is the type
        // column; the header row has "type" there and mask rows have other values, so only drawn
        // images are counted.
        const QStringList campos = linea.simplified().split(QLatin1Char(' '));
        if (campos.size() > 2 && campos[2] == QStringLiteral("image"))
            ++n;
    }
    return n;
}

#include "CarpetaTemporal.h"
#include "LectorPdf.h"
#include "ModeloInforme.h"

#include "report/DocumentoInforme.h"
#include "report/ImpresionTexto.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>

#include <sys/resource.h>

namespace {

const MargenesTwips kMargenes{2000, 1200, 1000, 1000};
// Los márgenes en puntos (20 twips por punto).
constexpr double kIzquierdo = 100, kSuperior = 60, kDerecho = 50, kInferior = 50;
constexpr double kTolerancia = 0.5;

class DocumentoInforme : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    std::unique_ptr<QPrinter> ImpresoraPdf(const QString &nombre,
                                           const QPageSize &papel = QPageSize(QPageSize::A4))
    {
        auto impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impresora->setOutputFormat(QPrinter::PdfFormat);
        impresora->setPageSize(papel);
        impresora->setOutputFileName(carpeta.Raiz() + QLatin1Char('/') + nombre);
        return impresora;
    }

    QList<PaginaPdf> Leer(const QString &nombre)
    {
        QString error;
        const QList<PaginaPdf> paginas = LeerPdf(carpeta.Raiz() + QLatin1Char('/') + nombre, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return paginas;
    }

    CarpetaProgramaTemporal carpeta;
};

QStringList Palabras(const QString &texto)
{
    return texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QTextBlock BloqueQueEmpieza(const QTextDocument &documento, const QString &principio)
{
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        if (b.text().remove(QChar::ObjectReplacementCharacter).startsWith(principio))
            return b;
    return {};
}

// Posición x de la línea maquetada (un párrafo puede tener varias) que empieza por el texto
// dado, sin contar las imágenes; -1 si no hay ninguna.
double XDeLinea(QTextDocument &documento, const QString &principio)
{
    documento.documentLayout()->documentSize(); // maquetado entero
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        const QTextLayout *maqueta = b.layout();
        for (int i = 0; i < maqueta->lineCount(); ++i) {
            const QTextLine linea = maqueta->lineAt(i);
            const QString texto = b.text()
                                      .mid(linea.textStart(), linea.textLength())
                                      .remove(QChar::ObjectReplacementCharacter)
                                      .remove(QChar::LineSeparator);
            if (texto.startsWith(principio))
                return linea.x();
        }
    }
    return -1;
}

} // namespace

TEST_F(DocumentoInforme, ElDocumentoLlevaElTextoLasSangriasYUnaImagenPorFuncionDibujable)
{
    QTextDocument documento;
    EscribirDocumento(documento, ComponerInforme(ModeloMuestraInforme()));
    const QString referencia = LeerReferenciaInforme(QStringLiteral("muestra.txt"));

    QString texto = documento.toPlainText();
    // 18 bolas (12 del árbol, 4 de los componentes y 2 de las etapas) y 3 funciones.
    EXPECT_EQ(texto.count(QChar::ObjectReplacementCharacter), 21);
    EXPECT_EQ(ImagenesFuncionEnDocumento(documento), 3);
    EXPECT_EQ(texto.remove(QChar::ObjectReplacementCharacter).toStdString(),
              SinMarcas(referencia).toStdString());

    // Cada imagen de función está en el documento, pintada (no en blanco).
    for (int n = 1; n <= 3; ++n) {
        const QImage imagen = documento.resource(QTextDocument::ImageResource,
                                                 QUrl(QStringLiteral("funcion:%1").arg(n)))
                                  .value<QImage>();
        ASSERT_FALSE(imagen.isNull()) << n;
        bool pintada = false;
        for (int y = 0; y < imagen.height() && !pintada; ++y)
            for (int x = 0; x < imagen.width() && !pintada; ++x)
                pintada = imagen.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_TRUE(pintada) << n;
    }

    // Sangrías en pantalla, medidas en la maquetación: píxeles de 96 ppp (15 twips cada uno).
    // Con los párrafos agrupados de los paneles, el mismo texto y las mismas sangrías.
    const std::pair<const char *, double> sangrias[] = {
        {"(R1)", 0}, {"(C1R1)", 350 / 15.0}, {"(S1C1R1)", 700 / 15.0}, {"(I1S1C1R1)", 1050 / 15.0},
        {"Punto de mínima", 1290 / 15.0}, {"Unidad: t", 1290 / 15.0}, {"Diseño", 0}, {"Componentes", 0}};
    QTextDocument agrupado;
    EscribirDocumento(agrupado, ComponerInforme(ModeloMuestraInforme()), Parrafos::Agrupados);
    EXPECT_EQ(agrupado.toPlainText(), documento.toPlainText());
    EXPECT_LT(agrupado.blockCount(), documento.blockCount());
    for (QTextDocument *d : {&documento, &agrupado}) {
        SCOPED_TRACE(d == &documento ? "un párrafo por línea" : "párrafos agrupados");
        d->setDocumentMargin(0);
        d->setTextWidth(2000);
        for (const auto &[principio, margen] : sangrias)
            EXPECT_NEAR(XDeLinea(*d, QString::fromUtf8(principio)), margen, 0.05) << principio;
    }
    const QTextBlock encabezado = BloqueQueEmpieza(documento, QStringLiteral("Componentes"));
    const QTextCharFormat letraEncabezado = encabezado.begin().fragment().charFormat();
    EXPECT_EQ(letraEncabezado.fontWeight(), QFont::Bold);
    EXPECT_EQ(letraEncabezado.fontFamilies().toStringList(), QStringList{QStringLiteral("Verdana")});
    EXPECT_EQ(letraEncabezado.fontPointSize(), 11);
    const QTextBlock linea = BloqueQueEmpieza(documento, QStringLiteral("(I1S1C1R1)"));
    ASSERT_TRUE(linea.isValid());
    EXPECT_EQ((--linea.end()).fragment().charFormat().fontWeight(), QFont::Normal);
}

TEST_F(DocumentoInforme, ImprimeTodoDentroDeLosMargenesContadosDesdeElBordeDeLaHoja)
{
    QTextDocument documento;
    EscribirDocumento(documento, ComponerInforme(ModeloMuestraInforme()));
    auto impresora = ImpresoraPdf(QStringLiteral("muestra.pdf"));
    QString error;
    ASSERT_TRUE(ImprimirDocumento(documento, *impresora, kMargenes, &error)) << error.toStdString();

    const QList<PaginaPdf> paginas = Leer(QStringLiteral("muestra.pdf"));
    ASSERT_FALSE(paginas.isEmpty());
    // Las 21 imágenes (18 bolas y 3 funciones) llegan al papel.
    EXPECT_EQ(ImagenesPdf(carpeta.Raiz() + QStringLiteral("/muestra.pdf")), 21);
    // Nada se pierde ni se repite entre páginas.
    EXPECT_EQ(PalabrasPdf(paginas),
              Palabras(SinMarcas(LeerReferenciaInforme(QStringLiteral("muestra.txt")))));
    for (int p = 0; p < paginas.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const PaginaPdf &pag = paginas[p];
        ASSERT_FALSE(pag.Palabras.isEmpty());
        for (const PalabraPdf &w : pag.Palabras) {
            EXPECT_GE(w.XMin, kIzquierdo - kTolerancia) << w.Texto.toStdString();
            EXPECT_LE(w.XMax, pag.Ancho - kDerecho + kTolerancia) << w.Texto.toStdString();
            EXPECT_GE(w.YMin, kSuperior - kTolerancia) << w.Texto.toStdString();
            EXPECT_LE(w.YMax, pag.Alto - kInferior + kTolerancia) << w.Texto.toStdString();
        }
    }
    // La primera línea del informe empieza justo en el margen de arriba, a la izquierda.
    EXPECT_LT(paginas[0].Palabras[0].YMin, kSuperior + 12);
    EXPECT_LT(paginas[0].Palabras[0].XMin, kIzquierdo + 2);

    // Las sangrías miden en el papel lo mismo que en pantalla (20 twips por punto): cada nivel
    // del árbol, tras su bola, queda a 350, 700 y 1050 twips del requerimiento, y una línea de
    // detalle, sin bola, a 1290 twips del margen: a la par del texto de su indicador
    // (1050 twips y la bola de 16 píxeles, 240 twips).
    const auto primera = [&](const QString &texto) -> const PalabraPdf * {
        for (const PaginaPdf &pag : paginas)
            for (const PalabraPdf &w : pag.Palabras)
                if (w.Texto == texto)
                    return &w;
        return nullptr;
    };
    const PalabraPdf *requerimiento = primera(QStringLiteral("(R1)"));
    ASSERT_NE(requerimiento, nullptr);
    const std::pair<const char *, double> niveles[] = {
        {"(C1R1)", 17.5}, {"(S1C1R1)", 35}, {"(I1S1C1R1)", 52.5}};
    for (const auto &[codigo, puntos] : niveles) {
        const PalabraPdf *w = primera(QString::fromUtf8(codigo));
        ASSERT_NE(w, nullptr) << codigo;
        EXPECT_NEAR(w->XMin - requerimiento->XMin, puntos, kTolerancia) << codigo;
    }
    const PalabraPdf *indicador = primera(QStringLiteral("(I1S1C1R1)"));
    const PalabraPdf *detalle = primera(QStringLiteral("Unidad:"));
    ASSERT_NE(detalle, nullptr);
    EXPECT_NEAR(detalle->XMin, kIzquierdo + 64.5, kTolerancia);
    EXPECT_NEAR(detalle->XMin, indicador->XMin, kTolerancia);
}

TEST_F(DocumentoInforme, UnInformeLargoLlenaCadaPaginaYSigueDondeSeQuedo)
{
    constexpr int kEtapas = 150;
    const SeccionesInforme s = ConstruirInforme(ModeloConEtapas(kEtapas));
    QTextDocument documento;
    EscribirDocumento(documento, s.Etapas);
    auto impresora = ImpresoraPdf(QStringLiteral("etapas.pdf"));
    QString error;
    ASSERT_TRUE(ImprimirDocumento(documento, *impresora, kMargenes, &error)) << error.toStdString();

    const QList<PaginaPdf> paginas = Leer(QStringLiteral("etapas.pdf"));
    ASSERT_GE(paginas.size(), 2);
    // Cada línea es "Etapa N": los números, en orden y una sola vez.
    QList<int> numeros;
    QList<QList<double>> alturas(paginas.size());
    for (int p = 0; p < paginas.size(); ++p)
        for (const PalabraPdf &w : paginas[p].Palabras)
            if (w.Texto != QStringLiteral("Etapa")) {
                numeros << w.Texto.toInt();
                alturas[p] << w.YMin;
            }
    QList<int> esperados;
    for (int i = 1; i <= kEtapas; ++i)
        esperados << i;
    EXPECT_EQ(numeros, esperados);

    // Líneas por página: las que caben en el alto entre márgenes con el paso entre líneas.
    const QList<double> &primera = alturas[0];
    ASSERT_GE(primera.size(), 3);
    const double paso = primera[1] - primera[0];
    const double alto = paginas[0].Alto - kSuperior - kInferior;
    const int porPagina = static_cast<int>(std::floor(alto / paso + 1e-6));
    EXPECT_NEAR(primera.size(), porPagina, 1);
    const int lineas = static_cast<int>(primera.size());
    EXPECT_EQ(paginas.size(), (kEtapas + lineas - 1) / lineas);
    for (int p = 0; p + 1 < paginas.size(); ++p)
        EXPECT_EQ(alturas[p].size(), lineas) << p + 1;
    EXPECT_EQ(PaginasDocumento(documento, *impresora, kMargenes), paginas.size());
}

TEST_F(DocumentoInforme, PapelesRarosImpresorasQueFallanYDocumentoVacio)
{
    // Un documento vacío da una página.
    {
        QTextDocument vacio;
        auto impresora = ImpresoraPdf(QStringLiteral("vacio.pdf"));
        ASSERT_TRUE(ImprimirDocumento(vacio, *impresora, kMargenes, nullptr));
        EXPECT_EQ(Leer(QStringLiteral("vacio.pdf")).size(), 1);
    }
    // Una imagen más alta que el sitio entre márgenes (hoja de 46 mm: 7,2 mm útiles frente a
    // 10,8 mm de imagen) se reduce: la impresión termina y la página siguiente sigue el texto.
    {
        EntradasInforme entradas;
        EscribirFuncionValor(entradas, ModeloMuestraInforme().Requerimientos[1].Criterios[1]
                                           .Subcriterios[1].Indicadores[1].FuncionValor);
        entradas.append({QStringLiteral("Fin\n"), 1, false, BolaNivel::Ninguna, nullptr});
        ASSERT_EQ(ImagenesDeFuncion(entradas), 1);
        QTextDocument documento;
        EscribirDocumento(documento, entradas);
        auto impresora = ImpresoraPdf(QStringLiteral("pequeno.pdf"),
                                      QPageSize(QSizeF(200, 46), QPageSize::Millimeter));
        QString error;
        ASSERT_TRUE(ImprimirDocumento(documento, *impresora, kMargenes, &error)) << error.toStdString();
        const QList<PaginaPdf> paginas = Leer(QStringLiteral("pequeno.pdf"));
        EXPECT_GE(paginas.size(), 1);
        EXPECT_LE(paginas.size(), 3);
        EXPECT_TRUE(PalabrasPdf(paginas).contains(QStringLiteral("Fin")));
    }
    // Unos márgenes que no caben en el papel: error y ningún trabajo empezado.
    {
        QTextDocument documento;
        documento.setPlainText(QStringLiteral("Texto"));
        auto impresora = ImpresoraPdf(QStringLiteral("diminuto.pdf"),
                                      QPageSize(QSizeF(40, 30), QPageSize::Millimeter));
        QString error;
        EXPECT_FALSE(ImprimirDocumento(documento, *impresora, kMargenes, &error));
        EXPECT_EQ(error, QStringLiteral("Los márgenes del informe no caben en el papel elegido."));
        EXPECT_FALSE(QFileInfo::exists(carpeta.Raiz() + QStringLiteral("/diminuto.pdf")));
    }
    // Una impresora que no se puede abrir: error, nunca éxito.
    {
        QTextDocument documento;
        documento.setPlainText(QStringLiteral("Texto"));
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(carpeta.Raiz() + QStringLiteral("/no/existe/informe.pdf"));
        QString error;
        EXPECT_FALSE(ImprimirDocumento(documento, impresora, kMargenes, &error));
        EXPECT_EQ(error, QStringLiteral("No se puede imprimir en la impresora elegida."));
    }
}

namespace {

// Mientras vive, ningún archivo del proceso puede pasar del tamaño dado: una escritura más allá
// falla como en un disco lleno (y la señal que lo avisaría se pasa por alto).
class ArchivosLimitados {
public:
    explicit ArchivosLimitados(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_anterior);
        m_senal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = m_anterior;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~ArchivosLimitados()
    {
        setrlimit(RLIMIT_FSIZE, &m_anterior);
        std::signal(SIGXFSZ, m_senal);
    }

private:
    rlimit m_anterior{};
    void (*m_senal)(int) = nullptr;
};

} // namespace

// Un PDF que no cabe en el disco no se da por impreso: se dice que el archivo no se pudo
// escribir y no queda a medias. Con sitio, el mismo informe se escribe entero.
TEST_F(DocumentoInforme, UnPdfQueNoCabeEnElDiscoNoQuedaAMedias)
{
    QTextDocument documento;
    EscribirDocumento(documento, ComponerInforme(ModeloConEtapas(150)));
    const QString ruta = carpeta.Raiz() + QStringLiteral("/lleno.pdf");
    // Se llena al empezar o a media escritura: el PDF entero (letras incluidas) pasa de 8 kB.
    for (const rlim_t sitio : {rlim_t(512), rlim_t(8192)}) {
        SCOPED_TRACE(sitio);
        auto impresora = ImpresoraPdf(QStringLiteral("lleno.pdf"));
        QString error;
        bool impreso = true;
        {
            ArchivosLimitados limite(sitio);
            impreso = ImprimirDocumento(documento, *impresora, kMargenes, &error);
        }
        EXPECT_FALSE(impreso);
        EXPECT_EQ(error, QStringLiteral("No se ha podido escribir el archivo ") + ruta + QLatin1Char('.'));
        EXPECT_FALSE(QFileInfo::exists(ruta));
    }
    auto impresora = ImpresoraPdf(QStringLiteral("lleno.pdf"));
    QString error;
    EXPECT_TRUE(ImprimirDocumento(documento, *impresora, kMargenes, &error)) << error.toStdString();
    EXPECT_GE(Leer(QStringLiteral("lleno.pdf")).size(), 2);
}

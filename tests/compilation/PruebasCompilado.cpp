#include "CarpetaTemporal.h"
#include "ModelosComprobacion.h"
#include "ServiciosGuionados.h"

#include "compilation/Compilado.h"
#include "model/ArchivoModelo.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

using Mensajes::Respuesta;

namespace {

class PruebasCompilado : public ::testing::Test {
protected:
    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba s;
    QString Ruta(const QString &nombre) const { return carpeta.Raiz() + QLatin1Char('/') + nombre; }

    DatosModelo Leer(const QString &ruta)
    {
        DatosModelo m;
        PrepararModeloVacio(m);
        EXPECT_EQ(CargarModelo(m, ruta), ResultadoCarga::Correcto);
        return m;
    }
};

const QString kPregunta = QString::fromUtf8(
    "El modelo no contiene errores.\nDesea crear el archivo compilado (*.zvc) utilizable por el "
    "módulo ORVEX ALDUNE?");

} // namespace

// Sin errores: pregunta, pide la ruta, añade ".zvc", escribe con la versión del programa y su
// propia ruta, lo confirma y marca el modelo como compilado; ni Modificado ni la ruta del
// modelo cambian, esté o no modificado.
TEST_F(PruebasCompilado, CompiladoConfirmadoConservaModificadoYRuta)
{
    for (const bool modificado : {true, false}) {
        DatosModelo m = ModeloLimpio();
        m.RutaArchivo = Ruta(QStringLiteral("puente.zvm"));
        m.VersionAplicacion = QStringLiteral("0.9.1");
        m.Modificado = modificado;
        const QString elegido = Ruta(modificado ? QStringLiteral("uno") : QStringLiteral("dos"));
        s.mensajes.Responder(Respuesta::Si);
        s.dialogos.Responder(elegido);
        s.mensajes.Responder(Respuesta::Aceptar);

        ASSERT_TRUE(OfrecerCompilado(m, 0));
        const QString ruta = elegido + QStringLiteral(".zvc");
        ASSERT_EQ(s.mensajes.Pedidos().size(), 2);
        const Mensajes::Peticion &pregunta = s.mensajes.Pedidos()[0];
        EXPECT_EQ(pregunta.texto, kPregunta);
        EXPECT_EQ(pregunta.titulo, QString::fromUtf8("ORVEX TRAZALVO: compilación correcta"));
        EXPECT_EQ(pregunta.botones, Mensajes::Botones::SiNo);
        EXPECT_EQ(pregunta.icono, Mensajes::Icono::Pregunta);
        EXPECT_EQ(pregunta.botonDefecto, 0);
        const Mensajes::Peticion &hecho = s.mensajes.Pedidos()[1];
        EXPECT_EQ(hecho.texto, QStringLiteral("Se ha creado el archivo compilado ") + ruta
                                   + QString::fromUtf8("\nEste archivo será utilizable por el módulo ORVEX ALDUNE."));
        EXPECT_EQ(hecho.icono, Mensajes::Icono::Informacion);
        EXPECT_EQ(s.dialogos.Ultimo().titulo, QStringLiteral("Guardar modelo compilado como..."));
        EXPECT_EQ(s.dialogos.Ultimo().filtro,
                  QStringLiteral("Archivos compilados (*.zvc)|*.zvc|Todos los archivos (*.*)|*.*"));

        EXPECT_TRUE(m.Compilado);
        EXPECT_EQ(m.Modificado, modificado);
        EXPECT_EQ(m.RutaArchivo, Ruta(QStringLiteral("puente.zvm")));
        EXPECT_EQ(m.Compilacion.RutaCompilado, ruta);
        EXPECT_EQ(m.VersionAplicacion, QStringLiteral("1.0.0"));
        EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("puente.zvm"))));

        const DatosModelo leido = Leer(ruta);
        EXPECT_EQ(leido.VersionAplicacion, QStringLiteral("1.0.0"));
        EXPECT_EQ(leido.Compilacion.RutaCompilado, ruta);
        EXPECT_EQ(leido.Nombre, QStringLiteral("Puente"));
        EXPECT_EQ(leido.Requerimientos[1].Criterios[2].Indicadores[2].Nombre, QStringLiteral("Agua"));
        s.mensajes.Olvidar();
    }
}

// Con errores sólo se dice; con No, o cancelando el diálogo, nada se escribe ni cambia.
TEST_F(PruebasCompilado, ErroresNoYCancelarNoTocanNada)
{
    DatosModelo m = ModeloLimpio();
    m.RutaArchivo = Ruta(QStringLiteral("puente.zvm"));
    m.Modificado = true;
    const DatosModelo antes = m;

    s.mensajes.Responder(Respuesta::Aceptar);
    EXPECT_FALSE(OfrecerCompilado(m, 1));
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QString::fromUtf8("El modelo contiene errores.\nCorríjalos para poder crear el archivo "
                                "utilizable por el módulo ORVEX ALDUNE."));
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QString::fromUtf8("ORVEX TRAZALVO: compilación incorrecta"));
    EXPECT_EQ(s.mensajes.Ultimo().icono, Mensajes::Icono::Informacion);
    EXPECT_TRUE(s.dialogos.Pedidos().isEmpty());

    s.mensajes.Responder(Respuesta::No);
    EXPECT_FALSE(OfrecerCompilado(m, 0));
    EXPECT_TRUE(s.dialogos.Pedidos().isEmpty());

    s.mensajes.Responder(Respuesta::Si);
    s.dialogos.Cancelar();
    EXPECT_FALSE(OfrecerCompilado(m, 0));
    EXPECT_EQ(m, antes);
    EXPECT_TRUE(QDir(carpeta.Raiz()).entryList(QDir::Files).isEmpty());
}

// Una escritura que falla no es un éxito: el escritor dice su error, no hay confirmación, el
// modelo no queda compilado ni cambia su versión ni la ruta del compilado.
TEST_F(PruebasCompilado, EscrituraFallidaNoCuentaComoCompilado)
{
    DatosModelo m = ModeloLimpio();
    m.VersionAplicacion = QStringLiteral("0.9.1");
    m.Compilacion.RutaCompilado = QStringLiteral("/no/existe/viejo.zvc");
    const DatosModelo antes = m;
    s.mensajes.Responder(Respuesta::Si);
    s.dialogos.Responder(Ruta(QStringLiteral("no-hay-carpeta/puente.zvc")));
    s.mensajes.Responder(Respuesta::Aceptar);

    EXPECT_FALSE(OfrecerCompilado(m, 0));
    EXPECT_EQ(m, antes);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 2);
    EXPECT_TRUE(s.mensajes.Ultimo().texto.contains(QStringLiteral("al guardar el modelo")));
}

// Nombre propuesto: el compilado recordado si existe; si no, el nombre del modelo con ".zvc";
// sin ruta de modelo, la carpeta del programa y ningún nombre (nunca el de otro modelo).
TEST_F(PruebasCompilado, NombrePropuesto)
{
    const QString existente = Ruta(QStringLiteral("viejo.zvc"));
    EscribirBytes(existente, "x");
    struct Caso {
        QString rutaModelo;
        QString recordado;
        QString carpetaEsperada;
        QString nombreEsperado;
    };
    const QString programa = carpeta.Programa() + QLatin1Char('/');
    const std::vector<Caso> casos = {
        {Ruta(QStringLiteral("m/puente.zvm")), existente, carpeta.Raiz(), existente},
        {Ruta(QStringLiteral("m/puente.zvm")), Ruta(QStringLiteral("borrado.zvc")), Ruta(QStringLiteral("m")),
         Ruta(QStringLiteral("m/puente.zvc"))},
        {Ruta(QStringLiteral("m/puente.zvm")), QString(), Ruta(QStringLiteral("m")), Ruta(QStringLiteral("m/puente.zvc"))},
        {QString(), Ruta(QStringLiteral("otro/de-otro-modelo.zvc")), programa, QString()},
        {QString(), QString(), programa, QString()},
    };
    for (const Caso &c : casos) {
        DatosModelo m = ModeloLimpio();
        m.RutaArchivo = c.rutaModelo;
        m.Compilacion.RutaCompilado = c.recordado;
        const Dialogos::PeticionArchivo p = PeticionCompilado(m);
        EXPECT_EQ(p.carpetaInicial, c.carpetaEsperada) << c.recordado.toStdString();
        EXPECT_EQ(p.nombreArchivo, c.nombreEsperado) << c.recordado.toStdString();
        EXPECT_EQ(p.tipo, Dialogos::TipoArchivo::Guardar);
        // Proponer no cambia el compilado recordado.
        EXPECT_EQ(m.Compilacion.RutaCompilado, c.recordado);
    }
}

// Un archivo que ya existe se reemplaza sólo si el usuario lo confirma; con No se vuelve al
// diálogo para elegir otro nombre, y el archivo existente no se toca. El diálogo propone lo que
// el usuario escribió, que aquí es el nombre propuesto.
// Vale igual para el compilado y para el informe ".log".
TEST_F(PruebasCompilado, ReemplazarNoVuelveAlDialogo)
{
    struct Caso {
        const char *nombre;
        QString extension;
        QString titulo;
    };
    const std::vector<Caso> casos = {
        {"compilado", QStringLiteral("zvc"), QStringLiteral("Guardar modelo compilado como...")},
        {"informe", QStringLiteral("log"), QString::fromUtf8("Guardar informe de compilación...")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString existente = Ruta(QStringLiteral("puente.") + c.extension);
        const QString otro = Ruta(QStringLiteral("otro"));
        EscribirBytes(existente, "anterior");
        DatosModelo m = ModeloLimpio();
        m.RutaArchivo = Ruta(QStringLiteral("puente.zvm"));
        s.mensajes.Olvidar();
        s.dialogos.Olvidar();
        const bool compilado = c.extension == QLatin1String("zvc");
        if (compilado)
            s.mensajes.Responder(Respuesta::Si); // crear el compilado
        s.dialogos.Responder(existente);
        s.mensajes.Responder(Respuesta::No); // no reemplazar
        s.dialogos.Responder(otro);
        if (compilado)
            s.mensajes.Responder(Respuesta::Aceptar); // creado

        const bool hecho = compilado ? OfrecerCompilado(m, 0)
                                     : GuardarInforme(m, Lineas({{QStringLiteral("AVISOS TOTALES: 0"), {}}}));
        EXPECT_TRUE(hecho);
        EXPECT_EQ(LeerBytes(existente), QByteArray("anterior"));
        EXPECT_TRUE(QFile::exists(otro + QLatin1Char('.') + c.extension));
        const int pregunta = compilado ? 1 : 0;
        ASSERT_GT(s.mensajes.Pedidos().size(), pregunta);
        EXPECT_EQ(s.mensajes.Pedidos()[pregunta].texto,
                  QStringLiteral("El archivo ") + existente + QStringLiteral(" ya existe.\nDesea reemplazarlo?"));
        // Dos veces el mismo diálogo, con la misma propuesta: la primera y lo escrito.
        ASSERT_EQ(s.dialogos.Pedidos().size(), 2);
        EXPECT_EQ(s.dialogos.Pedidos()[1].titulo, c.titulo);
        EXPECT_EQ(s.dialogos.Pedidos()[1].nombreArchivo, s.dialogos.Pedidos()[0].nombreArchivo);
        EXPECT_EQ(s.dialogos.Pedidos()[1].carpetaInicial, s.dialogos.Pedidos()[0].carpetaInicial);
        EXPECT_EQ(s.dialogos.Pedidos()[0].nombreArchivo, Ruta(QStringLiteral("puente.")) + c.extension);
        if (compilado) {
            EXPECT_TRUE(m.Compilado);
            EXPECT_EQ(m.Compilacion.RutaCompilado, otro + QStringLiteral(".zvc"));
        }
    }

    // Con Sí se reemplaza.
    const QString ruta = Ruta(QStringLiteral("puente.zvc"));
    DatosModelo m = ModeloLimpio();
    s.mensajes.Responder(Respuesta::Si);
    s.dialogos.Responder(ruta);
    s.mensajes.Responder(Respuesta::Si);
    s.mensajes.Responder(Respuesta::Aceptar);
    EXPECT_TRUE(OfrecerCompilado(m, 0));
    EXPECT_EQ(Leer(ruta).Nombre, QStringLiteral("Puente"));
}

// El compilado lleva escrita su propia ruta: una carpeta cuyo nombre tiene caracteres que los
// archivos del modelo no pueden guardar ("Ł" y "ź" de "Łódź"; la "ó" sí cabe) se rechaza al
// elegirla, nombrándolos, antes de preguntar si se reemplaza lo que hay; nada se escribe ahí y el
// diálogo vuelve, con lo elegido, para que se elija otro sitio, donde se crea el compilado.
TEST_F(PruebasCompilado, UnaRutaQueElCompiladoNoPuedeGuardarSePideOtraVez)
{
    const QString lodz = Ruta(QString::fromUtf8("Łódź"));
    ASSERT_TRUE(QDir().mkdir(lodz));
    const QString anterior = lodz + QStringLiteral("/puente.zvc");
    EscribirBytes(anterior, "anterior");
    DatosModelo m = ModeloLimpio();
    m.RutaArchivo = Ruta(QStringLiteral("puente.zvm"));
    s.mensajes.Responder(Respuesta::Si); // crear el compilado
    s.dialogos.Responder(lodz + QStringLiteral("/puente"));
    s.mensajes.Responder(Respuesta::Aceptar); // la ruta no sirve
    s.dialogos.Responder(Ruta(QStringLiteral("puente")));
    s.mensajes.Responder(Respuesta::Aceptar); // creado

    EXPECT_TRUE(OfrecerCompilado(m, 0));
    ASSERT_EQ(s.mensajes.Pedidos().size(), 3);
    const Mensajes::Peticion &aviso = s.mensajes.Pedidos()[1];
    EXPECT_EQ(aviso.texto.toStdString(),
              (QString::fromUtf8("Los caracteres \"Ł\" (U+0141) y \"ź\" (U+017A) de la ruta ") + anterior
               + QString::fromUtf8(" no se pueden guardar en los archivos del modelo, y este archivo lleva "
                                   "escrita su propia ruta.\nElija otra carpeta u otro nombre."))
                  .toStdString());
    EXPECT_EQ(aviso.titulo, QStringLiteral("Guardar modelo compilado como..."));
    EXPECT_EQ(aviso.icono, Mensajes::Icono::Exclamacion);
    EXPECT_EQ(aviso.botones, Mensajes::Botones::Aceptar);
    EXPECT_EQ(s.mensajes.Pedidos()[2].texto,
              QStringLiteral("Se ha creado el archivo compilado ") + Ruta(QStringLiteral("puente.zvc"))
                  + QString::fromUtf8("\nEste archivo será utilizable por el módulo ORVEX ALDUNE."));
    ASSERT_EQ(s.dialogos.Pedidos().size(), 2);
    EXPECT_EQ(s.dialogos.Pedidos()[1].titulo, QStringLiteral("Guardar modelo compilado como..."));
    EXPECT_EQ(s.dialogos.Pedidos()[1].nombreArchivo, lodz + QStringLiteral("/puente"));

    EXPECT_EQ(LeerBytes(anterior), QByteArray("anterior"));
    EXPECT_EQ(QDir(lodz).entryList(QDir::Files), QStringList{QStringLiteral("puente.zvc")});
    EXPECT_TRUE(m.Compilado);
    EXPECT_EQ(m.Compilacion.RutaCompilado, Ruta(QStringLiteral("puente.zvc")));
    EXPECT_EQ(Leer(Ruta(QStringLiteral("puente.zvc"))).Compilacion.RutaCompilado, Ruta(QStringLiteral("puente.zvc")));
}

// El informe: tres líneas de cabecera, dos en blanco y la lista, en Windows-1252 con CRLF.
TEST_F(PruebasCompilado, InformeByteAByte)
{
    const QDateTime fecha(QDate(2026, 12, 13), QTime(9, 5, 7));
    const QList<LineaComprobacion> lineas = Lineas({
        {QStringLiteral("AVISOS TOTALES: 0"), {}},
        {QStringLiteral("ERRORES TOTALES: 1"), {}},
        {{}, {}},
        {QStringLiteral("COMPROBACION DE MATRICES NO CONSISTENTES"), {}},
        {QString::fromUtf8("     Error: la matriz de pesos de los requerimientos está vacía"), QStringLiteral("NoCons R")},
    });
    const QByteArray fechaCorta = QLocale().toString(fecha.date(), QLocale::ShortFormat).toLatin1();
    const QByteArray esperado = "COMPILACION. INFORME DE ERRORES.\r\n"
                                "modelo: Pe\xf1" "a\r\n"
                                "Fecha de compilado: " + fechaCorta + " 09:05:07\r\n"
                                "\r\n"
                                "\r\n"
                                "AVISOS TOTALES: 0\r\n"
                                "ERRORES TOTALES: 1\r\n"
                                "\r\n"
                                "COMPROBACION DE MATRICES NO CONSISTENTES\r\n"
                                "     Error: la matriz de pesos de los requerimientos est\xe1 vac\xed" "a\r\n";
    EXPECT_EQ(TextoInforme(QString::fromUtf8("Peña"), fecha, lineas), esperado);
    // Un modelo sin nombre deja "modelo: " solo.
    EXPECT_TRUE(TextoInforme(QString(), fecha, {}).contains("\r\nmodelo: \r\n"));
}

// "Guardar": propone el nombre del modelo con ".log", añade la extensión a un nombre sin ella
// y escribe una línea por línea de la lista tras las cinco de cabecera; un fallo se dice.
TEST_F(PruebasCompilado, GuardarInforme)
{
    DatosModelo m = ModeloLimpio();
    m.RutaArchivo = Ruta(QStringLiteral("puente.zvm"));
    const ResultadoComprobacion r = ComprobarModelo(m);

    s.dialogos.Responder(Ruta(QStringLiteral("informe")));
    ASSERT_TRUE(GuardarInforme(m, r.Lineas));
    const Dialogos::PeticionArchivo &p = s.dialogos.Ultimo();
    EXPECT_EQ(p.titulo, QString::fromUtf8("Guardar informe de compilación..."));
    EXPECT_EQ(p.filtro, QStringLiteral("Archivos compilados (*.log)|*.log|Todos los archivos (*.*)|*.*"));
    EXPECT_EQ(p.nombreArchivo, Ruta(QStringLiteral("puente.log")));
    const QByteArray escrito = LeerBytes(Ruta(QStringLiteral("informe.log")));
    EXPECT_EQ(escrito.count("\r\n"), r.Lineas.size() + 5);
    EXPECT_TRUE(escrito.contains("\r\n\r\n\r\nAVISOS TOTALES: 0\r\nERRORES TOTALES: 0\r\n\r\nCOMPROBACION DEL CICLO DE VIDA\r\n"));
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());

    // Cancelar no dice nada; una carpeta que no existe sí.
    s.dialogos.Cancelar();
    EXPECT_FALSE(GuardarInforme(m, r.Lineas));
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
    s.dialogos.Responder(Ruta(QStringLiteral("no-hay/informe.log")));
    s.mensajes.Responder(Respuesta::Aceptar);
    EXPECT_FALSE(GuardarInforme(m, r.Lineas));
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_TRUE(s.mensajes.Ultimo().texto.startsWith(
        QString::fromUtf8("No se ha podido guardar el informe de compilación en ") + Ruta(QStringLiteral("no-hay/informe.log"))));
    EXPECT_EQ(s.mensajes.Ultimo().icono, Mensajes::Icono::Critico);
}

// Un nombre de nodo que la página de códigos no puede escribir (puesto en memoria por otra vía)
// no sale en el informe como "?": no se escribe nada y el aviso dice qué texto y qué carácter.
TEST_F(PruebasCompilado, InformeConUnCaracterQueElArchivoNoPuedeGuardar)
{
    DatosModelo m = ModeloLimpio();
    const QString ruta = Ruta(QStringLiteral("informe.log"));
    EscribirBytes(ruta, "anterior\r\n");
    s.dialogos.Responder(ruta);
    // Se pregunta si reemplazar el anterior y, al escribir, se avisa.
    s.mensajes.Responder(Respuesta::Si);
    s.mensajes.Responder(Respuesta::Aceptar);
    EXPECT_FALSE(GuardarInforme(m, Lineas({{QStringLiteral("AVISOS TOTALES: 0"), {}},
                                           {QStringLiteral("ERROR: el indicador Emisiones de CO₂ no tiene función"), {}}})));
    ASSERT_EQ(s.mensajes.Pedidos().size(), 2);
    EXPECT_EQ(s.mensajes.Ultimo().texto.toStdString(),
              (QString::fromUtf8("No se ha podido guardar el informe de compilación en ") + ruta
               // Del texto se nombran las 30 letras que preceden al carácter.
               + QString::fromUtf8(".\nEl texto \"...: el indicador Emisiones de CO₂ no tiene función\" tiene un "
                                   "carácter que los archivos del modelo no pueden guardar: \"₂\" (U+2082)."))
                  .toStdString());
    EXPECT_EQ(s.mensajes.Ultimo().icono, Mensajes::Icono::Critico);
    EXPECT_EQ(LeerBytes(ruta), QByteArray("anterior\r\n"));
}

/*
 * Tests saving and loading of whole model files and of section templates against reference bytes,
 * round trips, failing saves and damaged files. The fixture gives each test a temporary program
 * folder and test services. Its s.mensajes records every message box shown and answers with the
 * responses queued by Responder. Tests queue a response before any call expected to warn, then
 * inspect Pedidos and Ultimo, and clear the record with Olvidar between cases. SinRestos checks at
 * the end that a save left only the expected files behind.
 */
#include "CarpetaTemporal.h"
#include "ModelosDePrueba.h"
#include "ServiciosGuionados.h"

#include "model/ArchivoModelo.h"
#include "model/Cifrado.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using Mensajes::Respuesta;

namespace {

class PruebasArchivoModelo : public ::testing::Test {
protected:
    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba s;
    // Every file a test writes goes directly into the temporary root, which is what SinRestos
    // lists.
    QString Ruta(const QString &nombre) const { return carpeta.Raiz() + QLatin1Char('/') + nombre; }

    // Ninguna escritura deja archivos temporales ni copias en claro junto al destino.
    void SinRestos(const QStringList &esperados)
    {
        // Hidden files are included so a leftover dot-file from an interrupted write would make
        // the comparison fail.
        QStringList hay = QDir(carpeta.Raiz()).entryList(QDir::Files | QDir::Hidden);
        hay.sort();
        QStringList e = esperados;
        e.sort();
        EXPECT_EQ(hay, e);
        // The program folder is checked separately for files matching *.$$$.
        EXPECT_TRUE(QDir(carpeta.Programa()).entryList({QStringLiteral("*.$$$")}, QDir::Files).isEmpty());
    }
};

} // namespace

// Each case saves to the temporary root. Both the raw bytes and the Plano text form are then
// compared with references named after the file and the file plus ".txt". The whole models are
// copied inside the lambdas because GuardarModelo takes a non-const model and changes it, as the
// round-trip test shows.
TEST_F(PruebasArchivoModelo, ArchivosDeReferencia)
{
    struct Caso {
        const char *nombre;
        std::function<bool(const QString &)> guardar;
    };
    DatosModelo vacio;
    PrepararModeloVacio(vacio);
    vacio.VersionAplicacion = QStringLiteral("1.0.0");
    const DatosModelo orden = ModeloOrdenEjemplo();
    const DatosModelo completo = ModeloCompleto();
    const Caso casos[] = {
        {"vacio.zvm", [&](const QString &r) { DatosModelo m = vacio; return GuardarModelo(m, r); }},
        {"completo.zvm", [&](const QString &r) { DatosModelo m = completo; return GuardarModelo(m, r); }},
        {"orden.req", [&](const QString &r) { return GuardarRequerimientos(orden, r); }},
        {"componentes.cmp", [&](const QString &r) { return GuardarComponentes(completo, r); }},
        {"etapas.tpa", [&](const QString &r) { return GuardarEtapas(completo, r); }},
        {"optativos.fva", [&](const QString &r) { return GuardarFuncionValor(FuncionDeTipo(fOptativos), r); }},
        {"puntuacion.fva", [&](const QString &r) { return GuardarFuncionValor(FuncionDeTipo(fPuntuacion), r); }},
    };
    for (const Caso &c : casos) {
        const QString nombre = QString::fromLatin1(c.nombre);
        const QString ruta = Ruta(nombre);
        // Without a saved file there is nothing to compare, so a failed save stops the test.
        ASSERT_TRUE(c.guardar(ruta)) << c.nombre;
        CompararConReferencia(LeerBytes(ruta), nombre);
        CompararConReferencia(Plano(ruta), nombre + QStringLiteral(".txt"));
    }
    // A successful save shows no message at all.
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

TEST_F(PruebasArchivoModelo, ModeloPlanoSeAbreComoElCifrado)
{
    // The plain-text reference loads to exactly the same model as the encoded one, so the loader
    // accepts both forms.
    const DatosModelo cifrado = LeerModelo(DatoPrueba(QStringLiteral("modelo/completo.zvm")));
    const DatosModelo plano = LeerModelo(DatoPrueba(QStringLiteral("modelo/completo.zvm.txt")));
    EXPECT_EQ(cifrado, plano);
    EXPECT_EQ(cifrado.Etapas[1], QStringLiteral("Etapa 1"));
    EXPECT_EQ(cifrado.Etapas[10], QStringLiteral("Etapa 10"));
}

// Sets fields that are expected to change on the way out and back: blanks, line breaks, codes, the
// consistency ratio, a long weight, a Calculo value and component keys. It then checks which of
// them survive.
TEST_F(PruebasArchivoModelo, IdaYVueltaConLasDiferenciasPrevistas)
{
    DatosModelo original = ModeloCompleto();
    original.Nombre = QStringLiteral("  Con blancos  ");
    original.Descripcion = QStringLiteral("Línea uno\r\nLínea dos\nfin");
    DatosCriterio &c = original.Requerimientos[1].Criterios[1];
    c.Codigo = QStringLiteral("R1C1");
    c.RazonConsistencia = Num(0.04);
    c.Peso = Num(33.3333333);
    c.Indicadores[2].Calculo = 7;
    original.Componentes[1].Clave = QStringLiteral("Co1");
    original.Componentes[1].Subcomponentes[1].Clave = QStringLiteral("Sc1Co1");
    original.Modificado = true;
    const QString ruta = Ruta(QStringLiteral("m.zvm"));
    ASSERT_TRUE(GuardarModelo(original, ruta));
    // Saving clears Modificado and resets the Calculo of indicator 2 from 7 to 0. It also fills
    // value-function identifiers, including those of optional functions.
    EXPECT_FALSE(original.Modificado);
    EXPECT_EQ(c.Indicadores[2].Calculo, 0);
    EXPECT_EQ(c.Indicadores[3].FuncionValor.Identificador, QStringLiteral("I3C1R1"));
    EXPECT_EQ(c.Indicadores[4].FuncionValor.Optativos[2].Funcion.Identificador, QStringLiteral("O2I4C1R1"));

    const DatosModelo leido = LeerModelo(ruta);
    // Leading and trailing blanks are trimmed, while CRLF and LF line breaks inside the
    // description survive.
    EXPECT_EQ(leido.Nombre, QStringLiteral("Con blancos"));
    EXPECT_EQ(leido.Descripcion, original.Descripcion);
    EXPECT_EQ(leido.Ejes, original.Ejes);
    EXPECT_EQ(leido.Compilacion, original.Compilacion);
    EXPECT_TRUE(leido.PermitirVerPesos);
    EXPECT_FALSE(leido.PermitirSubcriterios);
    // Tree counts read back as text, Txt("1") and Txt("5"), while stage and component counts read
    // back as numbers.
    EXPECT_EQ(leido.NumRequerimientos, Txt(QStringLiteral("1")));
    const DatosCriterio &l = leido.Requerimientos[1].Criterios[1];
    // The code set before saving is not kept: it reads back as "C1R1".
    EXPECT_EQ(l.Codigo, QStringLiteral("C1R1"));
    // The consistency ratio is not read back and stays an empty optional.
    EXPECT_EQ(l.RazonConsistencia, ValorOpcional());
    // Numbers keep six decimals: 33.3333333 becomes 33.333333, and Nodo's 1/3 in row entry 2 of
    // indicator 1 becomes 0.333333.
    EXPECT_EQ(l.Peso, Num(33.333333));
    EXPECT_EQ(l.NumIndicadores, Txt(QStringLiteral("5")));
    EXPECT_EQ(l.Indicadores[1].FilaSaaty[2], Num(0.333333));
    EXPECT_EQ(l.Indicadores[3].FuncionValor.Intervalos, c.Indicadores[3].FuncionValor.Intervalos);
    // Los límites de la escalonada se ajustan a sus intervalos extremos.
    EXPECT_EQ(l.Indicadores[3].FuncionValor.LimiteInferior, Txt(QStringLiteral("=0")));
    // FuncionDeTipo gave "=0" and "<100", so only the upper limit changes here.
    EXPECT_EQ(l.Indicadores[3].FuncionValor.LimiteSuperior, Txt(QStringLiteral(">100")));
    EXPECT_EQ(l.Indicadores[5].FuncionValor.Elementos[2].ValorSi, Num(0.000004));
    EXPECT_EQ(l.Indicadores[5].FuncionValor.Elementos[3], c.Indicadores[5].FuncionValor.Elementos[3]);
    EXPECT_EQ(l.Indicadores[4].FuncionValor.Optativos[2].Funcion.P, Num(1.5));
    EXPECT_EQ(leido.Componentes[1].Nombre, QStringLiteral("Estructura"));
    // Component and subcomponent keys are not stored, so both come back empty.
    EXPECT_TRUE(leido.Componentes[1].Clave.isEmpty());
    EXPECT_TRUE(leido.Componentes[1].Subcomponentes[1].Clave.isEmpty());
    EXPECT_EQ(leido.Componentes[1].Subcomponentes[2].Nombre, QStringLiteral("Forjados"));
    EXPECT_EQ(leido.NumEtapas, Num(11));
    EXPECT_EQ(leido.Etapas, original.Etapas);
    // Lo leído, guardado y vuelto a leer, ya no cambia.
    DatosModelo otra = leido;
    ASSERT_TRUE(GuardarModelo(otra, Ruta(QStringLiteral("otra.zvm"))));
    EXPECT_EQ(LeerModelo(Ruta(QStringLiteral("otra.zvm"))), leido);
    // Two saves leave exactly the two target files.
    SinRestos({QStringLiteral("m.zvm"), QStringLiteral("otra.zvm")});
}

// Each case damages a fresh complete model, marks it modified and queues Aceptar. The save must
// then fail and show one critical message titled "ORVEX: Error ", with the exact text given.
// Modificado must stay true and the file must keep the bytes of the earlier good save.
TEST_F(PruebasArchivoModelo, GuardadoFallidoDejaElArchivoAnteriorYModificado)
{
    const QString ruta = Ruta(QStringLiteral("m.zvm"));
    DatosModelo bueno = ModeloCompleto();
    ASSERT_TRUE(GuardarModelo(bueno, ruta));
    const QByteArray antes = LeerBytes(ruta);

    struct Caso {
        const char *nombre;
        std::function<void(DatosModelo &)> estropear;
        QString texto;
    };
    const Caso casos[] = {
        {"fila de comparaciones corta",
         [](DatosModelo &m) { m.Requerimientos[1].Criterios[1].Indicadores[3].FilaSaaty.Dimensionar(2); },
         QStringLiteral("Error al guardar el árbol de requerimientos.")},
        {"recuento que no es un número",
         [](DatosModelo &m) { m.Requerimientos[1].NumCriterios = Txt(QStringLiteral("x")); },
         QStringLiteral("Error al guardar el árbol de requerimientos.")},
        {"puntuación fuera de 32 bits",
         [](DatosModelo &m) { m.Requerimientos[1].Criterios[1].Indicadores[5].FuncionValor.Elementos[1].ValorSi = Num(5000); },
         QStringLiteral("Error 6 al guardar la función de valor del indicador \"Indicador 5\".\n\rDesbordamiento.")},
        {"límite que el archivo no puede guardar",
         [](DatosModelo &m) { m.Requerimientos[1].Criterios[1].Indicadores[2].FuncionValor.LimiteSuperior = Txt(QStringLiteral("=1e13")); },
         QStringLiteral("Error 6 al guardar la función de valor del indicador \"Indicador 2\".\n\rDesbordamiento.")},
        {"límite sin número",
         [](DatosModelo &m) { m.Requerimientos[1].Criterios[1].Indicadores[2].FuncionValor.LimiteInferior = Txt(QStringLiteral("=")); },
         QStringLiteral("Error 13 al guardar la función de valor del indicador \"Indicador 2\".\n\rNo coinciden los tipos.")},
        {"optativo con límite no numérico",
         [](DatosModelo &m) { m.Requerimientos[1].Criterios[1].Indicadores[4].FuncionValor.Optativos[3].Funcion.LimiteSuperior = Txt(QStringLiteral(">abc")); },
         QStringLiteral("Error 13 al guardar la función de valor de indicador optativo de \"Indicador 4\".\n\rNo coinciden los tipos.")},
        {"componentes de más", [](DatosModelo &m) { m.NumComponentes = Num(3); },
         QStringLiteral("Error 9 al guardar el modelo.\n\rSubíndice fuera del intervalo")},
        {"etapas fuera de 16 bits", [](DatosModelo &m) { m.NumEtapas = Num(40000); },
         QStringLiteral("Error 6 al guardar el modelo.\n\rDesbordamiento")},
        // Un texto que la página de códigos no puede guardar no se escribe con "?": el guardado
        // falla y el aviso nombra el texto y el carácter.
        {"versión con una letra griega", [](DatosModelo &m) { m.NumeroVersion = QStringLiteral("1.0 β"); },
         QStringLiteral("Error 5 al guardar el modelo.\n\rEl texto \"1.0 β\" tiene un carácter que los archivos "
                        "del modelo no pueden guardar: \"β\" (U+03B2)")},
        {"nombre de indicador con subíndice",
         [](DatosModelo &m) { m.Requerimientos[1].Criterios[1].Indicadores[2].Nombre = QStringLiteral("Emisiones de CO₂"); },
         QStringLiteral("Error al guardar el árbol de requerimientos.\n\rEl texto \"Emisiones de CO₂\" tiene un "
                        "carácter que los archivos del modelo no pueden guardar: \"₂\" (U+2082).")},
        {"unidad con dos caracteres ajenos, uno fuera del plano básico",
         [](DatosModelo &m) { m.Requerimientos[1].Criterios[1].Indicadores[2].FuncionValor.Unidad = QStringLiteral("t·km ≤ 5 😀 ≤"); },
         QStringLiteral("Error 5 al guardar la función de valor del indicador \"Indicador 2\".\n\rEl texto \"t·km ≤ 5 😀 ≤\" "
                        "tiene caracteres que los archivos del modelo no pueden guardar: \"≤\" (U+2264) y \"😀\" (U+1F600).")},
        {"etapa", [](DatosModelo &m) { m.Etapas[3] = QStringLiteral("Fase α"); },
         QStringLiteral("Error 5 al guardar el modelo.\n\rEl texto \"Fase α\" tiene un carácter que los archivos "
                        "del modelo no pueden guardar: \"α\" (U+03B1)")},
        // De una descripción larga se nombra el trozo que rodea al carácter: 30 letras a cada lado.
        {"descripción larga",
         [](DatosModelo &m) { m.Descripcion = QString(100, u'a') + QStringLiteral("ß→") + QString(100, u'b'); },
         QStringLiteral("Error 5 al guardar el modelo.\n\rEl texto \"...") + QString(29, u'a') + QStringLiteral("ß→")
             + QString(29, u'b') + QStringLiteral("...\" tiene un carácter que los archivos del modelo no pueden "
                                                  "guardar: \"→\" (U+2192)")},
    };
    for (const Caso &c : casos) {
        DatosModelo m = ModeloCompleto();
        c.estropear(m);
        m.Modificado = true;
        // The response is queued before saving so the error box shown during the save has its
        // answer.
        s.mensajes.Responder(Respuesta::Aceptar);
        EXPECT_FALSE(GuardarModelo(m, ruta)) << c.nombre;
        // Each failed save shows exactly one message, and ASSERT stops the case before it reads
        // Ultimo from an empty record.
        ASSERT_EQ(s.mensajes.Pedidos().size(), 1) << c.nombre;
        EXPECT_EQ(s.mensajes.Ultimo().texto, c.texto) << c.nombre;
        EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX: Error ")) << c.nombre;
        EXPECT_EQ(s.mensajes.Ultimo().icono, Mensajes::Icono::Critico);
        EXPECT_TRUE(m.Modificado) << c.nombre;
        EXPECT_EQ(LeerBytes(ruta), antes) << c.nombre;
        // Clearing the record lets the next case count its messages from zero.
        s.mensajes.Olvidar();
    }
    // None of the failed saves left a temporary file or a plain copy beside m.zvm.
    SinRestos({QStringLiteral("m.zvm")});
}

// Checks that a write failing partway leaves the previous file in place, and that saving into
// folders that do not exist also fails with an error message.
TEST_F(PruebasArchivoModelo, DiscoLlenoDejaElArchivoAnterior)
{
    const QString ruta = Ruta(QStringLiteral("m.zvm"));
    DatosModelo m = ModeloOrdenEjemplo();
    ASSERT_TRUE(GuardarModelo(m, ruta));
    const QByteArray antes = LeerBytes(ruta);
    // Un límite de tamaño de archivo hace fallar la escritura a mitad, como un disco lleno.
    DatosModelo grande = ModeloCompleto();
    // A description of 20000 characters makes the file larger than the 4096-byte limit set below.
    grande.Descripcion = QString(20000, u'x');
    grande.Modificado = true;
    rlimit anterior{};
    getrlimit(RLIMIT_FSIZE, &anterior);
    // Exceeding RLIMIT_FSIZE sends SIGXFSZ, whose default action ends the process. Ignoring it
    // makes the write return an error instead.
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = anterior;
    limite.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limite);
    s.mensajes.Responder(Respuesta::Aceptar);
    const bool guardado = GuardarModelo(grande, ruta);
    // The limit and the signal are restored right after the save, before any assertion could
    // return early, so later tests write without the limit.
    setrlimit(RLIMIT_FSIZE, &anterior);
    std::signal(SIGXFSZ, senal);
    EXPECT_FALSE(guardado);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_TRUE(s.mensajes.Ultimo().texto.contains(QStringLiteral(" al guardar el modelo.\n\r")));
    EXPECT_TRUE(grande.Modificado);
    EXPECT_EQ(LeerBytes(ruta), antes);
    SinRestos({QStringLiteral("m.zvm")});

    s.mensajes.Responder(Respuesta::Aceptar);
    // The folder "no/existe" is never created, so opening the target fails.
    EXPECT_FALSE(GuardarModelo(grande, Ruta(QStringLiteral("no/existe/m.zvm"))));
    EXPECT_TRUE(s.mensajes.Ultimo().texto.startsWith(QStringLiteral("Error ")));
}

TEST_F(PruebasArchivoModelo, ErroresDeCargaAnularReintentarOmitir)
{
    // Un archivo que no existe: Anular devuelve Anulado sin tocar el modelo.
    s.mensajes.Responder(Respuesta::Anular);
    // LeerModelo runs PrepararModeloVacio first, so after Anular the model keeps the empty-model
    // axes.
    DatosModelo m = LeerModelo(Ruta(QStringLiteral("falta.zvm")), ResultadoCarga::Anulado);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QStringLiteral("Error 53 al cargar el modelo.\nNo se ha encontrado el archivo"));
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX"));
    EXPECT_EQ(s.mensajes.Ultimo().botones, Mensajes::Botones::AnularReintentarOmitir);
    EXPECT_EQ(m.Ejes.EjeX, QStringLiteral("Tiempo"));
    s.mensajes.Olvidar();

    // Un archivo vacío no tiene primera línea.
    EscribirBytes(Ruta(QStringLiteral("vacio.zvm")), QByteArray());
    // Even with Omitir, an empty file ends the load as Anulado.
    s.mensajes.Responder(Respuesta::Omitir);
    LeerModelo(Ruta(QStringLiteral("vacio.zvm")), ResultadoCarga::Anulado);
    EXPECT_TRUE(s.mensajes.Ultimo().texto.startsWith(QStringLiteral("Error 62 al cargar el modelo.\n")));
    s.mensajes.Olvidar();

    // Un error en la sección de requerimientos: Reintentar vuelve a leerla y Anular termina.
    QByteArray plano = LeerBytes(DatoPrueba(QStringLiteral("modelo/completo.zvm.txt")));
    // Each replacement turns a numeric REQ_C1R1_PSO value into a word, so reading that key fails
    // with a type mismatch.
    plano.replace("REQ_C1R1_PSO = 20000000", "REQ_C1R1_PSO = veinte");
    plano.replace("REQ_C1R1_PSO = 100000000", "REQ_C1R1_PSO = cien");
    const QString roto = Ruta(QStringLiteral("roto.zvm"));
    EscribirBytes(roto, CodificarTexto(plano));
    // Two responses are queued: Reintentar rereads the section, fails the same way and asks again,
    // then Anular ends the load. That gives two requests.
    s.mensajes.Responder(Respuesta::Reintentar);
    s.mensajes.Responder(Respuesta::Anular);
    m = LeerModelo(roto, ResultadoCarga::Anulado);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 2);
    EXPECT_EQ(s.mensajes.Ultimo().texto, QStringLiteral("Error 13 al cargar el modelo.\nNo coinciden los tipos en la clave REQ_C1R1_PSO"));
    // The header was read before the failing section, so the name stays in the model.
    EXPECT_EQ(m.Nombre, QStringLiteral("Edificio de viviendas"));
    s.mensajes.Olvidar();

    // Omitir deja lo leído de los requerimientos y sigue con componentes y etapas.
    s.mensajes.Responder(Respuesta::Omitir);
    // One message only: after Omitir, the component and stage sections load without further
    // errors.
    m = LeerModelo(roto, ResultadoCarga::Parcial);
    EXPECT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(m.Requerimientos[1].Nombre, QStringLiteral("Sostenibilidad"));
    EXPECT_EQ(m.NumComponentes, Num(2));
    EXPECT_EQ(m.Etapas[11], QStringLiteral("Etapa 11"));
}

// Each case breaks only the component or only the stage section. The load is Parcial with one
// "ORVEX: Error." message. The broken section is emptied to count 0 with a single blank element,
// and the other section loads intact. 40000 does not fit 16 bits, while 30000 and 32767 fit but
// are rejected as counts.
TEST_F(PruebasArchivoModelo, ComponentesYEtapasIlegiblesQuedanVacios)
{
    const QByteArray plano = LeerBytes(DatoPrueba(QStringLiteral("modelo/completo.zvm.txt")));
    struct Caso {
        const char *nombre;
        QByteArray buscar, poner;
        bool componentes;
    };
    const Caso casos[] = {
        {"subcomponentes sin número", "CMP_C1_NUM = 2", "CMP_C1_NUM = dos", true},
        {"componente sin línea de número", "CMP_C2_NUM = 0", "CMP_C2_XX = 0", true},
        {"recuento de componentes fuera de 16 bits", "CMP_NUM = 2", "CMP_NUM = 40000", true},
        {"recuento de componentes que el archivo no puede tener", "CMP_NUM = 2", "CMP_NUM = 30000", true},
        {"subcomponentes que el archivo no puede tener", "CMP_C1_NUM = 2", "CMP_C1_NUM = 32767", true},
        {"etapas que el archivo no puede tener", "ETA_NUM = 11", "ETA_NUM = 32767", false},
        {"etapas sin número", "ETA_NUM = 11", "ETA_NUM = once", false},
    };
    for (const Caso &c : casos) {
        QByteArray roto = plano;
        roto.replace(c.buscar, c.poner);
        const QString ruta = Ruta(QStringLiteral("roto.zvm"));
        EscribirBytes(ruta, CodificarTexto(roto));
        s.mensajes.Responder(Respuesta::Aceptar);
        const DatosModelo m = LeerModelo(ruta, ResultadoCarga::Parcial);
        ASSERT_EQ(s.mensajes.Pedidos().size(), 1) << c.nombre;
        EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX: Error.")) << c.nombre;
        EXPECT_EQ(s.mensajes.Ultimo().texto,
                  c.componentes ? QStringLiteral("Fichero no válido o formato de datos incorrecto.\r\n"
                                                 "No se ha podido cargar el árbol de componentes.")
                                : QStringLiteral("Fichero no válido o formato de datos incorrecto.\r\n"
                                                 "No se ha podido cargar la plantilla de etapas."))
            << c.nombre;
        if (c.componentes) {
            EXPECT_EQ(m.NumComponentes, Num(0));
            // Superior() of 1 means the emptied array holds one element, equal to a default
            // DatosComponente.
            EXPECT_EQ(m.Componentes.Superior(), 1);
            EXPECT_EQ(m.Componentes[1], DatosComponente());
            EXPECT_EQ(m.NumEtapas, Num(11)) << c.nombre;
        } else {
            EXPECT_EQ(m.NumEtapas, Num(0));
            EXPECT_EQ(m.Etapas.Superior(), 1);
            EXPECT_EQ(m.NumComponentes, Num(2));
        }
        s.mensajes.Olvidar();
    }
}

// Absurd counts anywhere in the requirement tree, including interval, option and scoring-element
// counts, end that section with error 321. After Omitir the load is Parcial, and stage 11 still
// reads correctly afterwards.
TEST_F(PruebasArchivoModelo, RecuentosHostilesDelArbolSonArchivoNoValido)
{
    const QByteArray plano = LeerBytes(DatoPrueba(QStringLiteral("modelo/completo.zvm.txt")));
    const std::pair<QByteArray, QByteArray> cambios[] = {
        {"REQ_NUMR = 1", "REQ_NUMR = 30000"},
        {"REQ_R1_NUMC = 1", "REQ_R1_NUMC = 32767"},
        {"REQ_C1R1_NUMI = 5", "REQ_C1R1_NUMI = 2000"},
        {"FUN_I3C1R1_ESC_NUM = 3", "FUN_I3C1R1_ESC_NUM = 30000"},
        {"FUN_I4C1R1_OPT_NUM = 3", "FUN_I4C1R1_OPT_NUM = 9999"},
        {"FUN_I5C1R1_PTN_NUM = 3", "FUN_I5C1R1_PTN_NUM = 32000"},
    };
    for (const auto &[buscar, poner] : cambios) {
        QByteArray roto = plano;
        // Guards each case so that a search text missing from the reference cannot pass without
        // any change.
        ASSERT_TRUE(roto.contains(buscar)) << buscar.constData();
        roto.replace(buscar, poner);
        const QString ruta = Ruta(QStringLiteral("hostil.zvm"));
        // The edited text is written plain, without CodificarTexto, which the loader accepts as in
        // the plain-reference test.
        EscribirBytes(ruta, roto);
        s.mensajes.Responder(Respuesta::Omitir);
        const DatosModelo m = LeerModelo(ruta, ResultadoCarga::Parcial);
        ASSERT_EQ(s.mensajes.Pedidos().size(), 1) << poner.constData();
        EXPECT_EQ(s.mensajes.Ultimo().texto,
                  QStringLiteral("Error 321 al cargar el modelo.\nFichero no válido o formato de datos incorrecto"))
            << poner.constData();
        EXPECT_EQ(m.Etapas[11], QStringLiteral("Etapa 11"));
        s.mensajes.Olvidar();
    }
}

// A header without axis lines leaves all three axes empty instead of keeping the empty-model
// defaults. "True" turns the permission on, while "verdadero" leaves it off. With no REQ lines,
// NumRequerimientos reads as empty text.
TEST_F(PruebasArchivoModelo, CabeceraSinEjesYPalabrasDelPermiso)
{
    // Las tres secciones, vacías, para que el archivo esté entero.
    const auto leer = [&](const QByteArray &texto) {
        const QString ruta = Ruta(QStringLiteral("cab.zvm"));
        EscribirBytes(ruta, texto + "*****REQUERIMIENTOS*****\r\n*****COMPONENTES*****\r\n*****ETAPAS*****\r\nETA_NUM = 0\r\n");
        return LeerModelo(ruta);
    };
    DatosModelo m = leer("*****MODELO*****\r\nMOD_NOM = Uno\r\nMOD_PERM_USU_VER = True\r\n");
    EXPECT_EQ(m.Nombre, QStringLiteral("Uno"));
    EXPECT_TRUE(m.Ejes.EjeX.isEmpty() && m.Ejes.EjeY.isEmpty() && m.Ejes.EjeZ.isEmpty());
    EXPECT_TRUE(m.PermitirVerPesos);
    EXPECT_EQ(m.NumRequerimientos, Txt(QString()));
    EXPECT_EQ(m.NumComponentes, Num(0));
    m = leer("*****MODELO*****\r\nMOD_PERM_USU_VER = verdadero\r\n");
    EXPECT_FALSE(m.PermitirVerPesos);
}

TEST_F(PruebasArchivoModelo, PlantillasDeSeccion)
{
    const DatosModelo completo = ModeloCompleto();
    const QString req = Ruta(QStringLiteral("a.req"));
    const QString cmp = Ruta(QStringLiteral("a.cmp"));
    const QString tpa = Ruta(QStringLiteral("a.tpa"));
    ASSERT_TRUE(GuardarRequerimientos(completo, req));
    ASSERT_TRUE(GuardarComponentes(completo, cmp));
    ASSERT_TRUE(GuardarEtapas(completo, tpa));
    DatosModelo m;
    PrepararModeloVacio(m);
    m.PermitirSubcriterios = true;
    ASSERT_TRUE(CargarRequerimientos(m, req));
    // Loading a requirements template resets PermitirSubcriterios, which was true before the load.
    EXPECT_FALSE(m.PermitirSubcriterios);
    EXPECT_EQ(m.Requerimientos[1].Criterios[1].Indicadores[4].FuncionValor.Optativos.Superior(), 3);
    ASSERT_TRUE(CargarComponentes(m, cmp));
    EXPECT_EQ(m.Componentes[1].Subcomponentes[1].Nombre, QStringLiteral("Cimentación"));
    ASSERT_TRUE(CargarEtapas(m, tpa));
    EXPECT_EQ(m.Etapas, completo.Etapas);

    // Un árbol vacío y una lista de etapas vacía (-1) se escriben con recuento 0.
    DatosModelo vacio;
    PrepararModeloVacio(vacio);
    // Counts of -1 are written as CMP_NUM = 0 and ETA_NUM = 0.
    vacio.NumComponentes = Num(-1);
    vacio.NumEtapas = Num(-1);
    ASSERT_TRUE(GuardarComponentes(vacio, cmp));
    ASSERT_TRUE(GuardarEtapas(vacio, tpa));
    EXPECT_EQ(Plano(cmp), QByteArray("*****COMPONENTES*****\r\nCMP_NUM = 0\r\n"));
    EXPECT_EQ(Plano(tpa), QByteArray("*****ETAPAS*****\r\nETA_NUM = 0\r\n"));
    // Loading a zero-stage template sets NumEtapas to 0 but leaves the stage names already in the
    // model as they were.
    ASSERT_TRUE(CargarEtapas(m, tpa));
    EXPECT_EQ(m.NumEtapas, Num(0));
    EXPECT_EQ(m.Etapas, completo.Etapas);

    // Una plantilla ilegible se avisa y devuelve false.
    EscribirBytes(req, "*****REQUERIMIENTOS*****\r\nREQ_NUMR = uno\r\n");
    s.mensajes.Responder(Respuesta::Aceptar);
    // An unreadable template shows one warning and returns false.
    EXPECT_FALSE(CargarRequerimientos(m, req));
    EXPECT_EQ(s.mensajes.Ultimo().texto, QStringLiteral("Fichero no válido o formato de datos incorrecto.\r\n"
                                                        "No se ha podido cargar el árbol de requerimientos."));
    s.mensajes.Responder(Respuesta::Aceptar);
    // A missing template file also returns false, and the stage count read earlier stays 0.
    EXPECT_FALSE(CargarEtapas(m, Ruta(QStringLiteral("no.tpa"))));
    EXPECT_EQ(m.NumEtapas, Num(0));
    // Only the three templates remain in the temporary root.
    SinRestos({QStringLiteral("a.req"), QStringLiteral("a.cmp"), QStringLiteral("a.tpa")});
}

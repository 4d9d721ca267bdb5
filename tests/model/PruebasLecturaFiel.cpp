// Lo que un archivo trae vuelve a él tal cual: números exactos, ningún valor que no se pueda
// guardar, archivos cortados avisados y ningún carácter cambiado por otro.
#include "CarpetaTemporal.h"
#include "EstadoLimpio.h"
#include "ModelosDePrueba.h"

#include "model/ArchivoModelo.h"
#include "model/BloqueFuncionValor.h"
#include "model/Cifrado.h"
#include "model/Lineas.h"

#include <gtest/gtest.h>

#include <functional>

using Mensajes::Respuesta;

namespace {

class PruebasLecturaFiel : public PruebaLimpia {
protected:
    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba &s = estado.servicios;
    QString Ruta(const QString &nombre) const { return carpeta.Raiz() + QLatin1Char('/') + nombre; }
};

} // namespace

// Abrir y guardar sin tocar nada devuelve el archivo byte a byte. Los números de los archivos
// de prueba son millonésimas que el producto por un millón en doble precisión deja justo por
// debajo del entero (2000615 da 2000614,9999999998), en todas las clases de valor: pesos,
// filas de comparación, puntuaciones directas, C, K, P, puntos de referencia, límites,
// extremos y valores de intervalo y puntuaciones de elementos, de un modelo y de una plantilla.
TEST_F(PruebasLecturaFiel, AbrirYGuardarDevuelveLosMismosNumeros)
{
    const QByteArray modelo = LeerBytes(DatoPrueba(QStringLiteral("modelo/millonesimas.zvm")));
    ASSERT_TRUE(modelo.contains("FUN_I2C1R1_K = 2000615\r\nFUN_I2C1R1_P = 4100000\r\n"));
    DatosModelo m = LeerModelo(DatoPrueba(QStringLiteral("modelo/millonesimas.zvm")));
    ASSERT_TRUE(GuardarModelo(m, Ruta(QStringLiteral("m.zvm"))));
    const QByteArray guardado = Plano(Ruta(QStringLiteral("m.zvm")));
    EXPECT_EQ(guardado, modelo) << PrimeraDiferencia(guardado, modelo);

    // Lo que se cambia después vuelve a escribirse como siempre: 8,2 tecleado se guarda una
    // millonésima por debajo (8,2 · 1000000 = 8199999,999999999 en doble precisión), sea un
    // real o el número de un límite.
    DatosFuncionValor &f = m.Requerimientos[1].Criterios[1].Indicadores[2].FuncionValor;
    f.K = ValorOpcional::DeNumero(8.2);
    f.LimiteInferior = ValorOpcional::DeTexto(QStringLiteral("<8.2"));
    ASSERT_TRUE(GuardarModelo(m, Ruta(QStringLiteral("m.zvm"))));
    QByteArray esperado = modelo;
    esperado.replace("FUN_I2C1R1_K = 2000615\r\n", "FUN_I2C1R1_K = 8199999\r\n");
    const qsizetype xmn = esperado.indexOf("FUN_I2C1R1_XMN = ");
    ASSERT_GE(xmn, 0);
    esperado.replace(xmn, esperado.indexOf("FUN_I2C1R1_XMX = ") - xmn,
                     "FUN_I2C1R1_XMN = 8199999\r\nFUN_I2C1R1_XMNS = <\r\n");
    const QByteArray editado = Plano(Ruta(QStringLiteral("m.zvm")));
    EXPECT_EQ(editado, esperado) << PrimeraDiferencia(editado, esperado);

    const QByteArray plantilla = LeerBytes(DatoPrueba(QStringLiteral("modelo/millonesimas.fva")));
    DatosFuncionValor funcion;
    ASSERT_TRUE(CargarFuncionValor(funcion, DatoPrueba(QStringLiteral("modelo/millonesimas.fva"))));
    ASSERT_TRUE(GuardarFuncionValor(funcion, Ruta(QStringLiteral("f.fva"))));
    const QByteArray exportada = Plano(Ruta(QStringLiteral("f.fva")));
    EXPECT_EQ(exportada, plantilla) << PrimeraDiferencia(exportada, plantilla);
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

// El primer millón de millonésimas (de 0 a 0,999999) vuelve igual como real, como puntuación y
// como extremo de intervalo. Los extremos van por bloques de función escalonada enteros: tres
// valores por intervalo (desde, hasta y valor) y como mucho 32767 intervalos por bloque.
TEST_F(PruebasLecturaFiel, ElPrimerMillonDeValoresVuelveIgual)
{
    constexpr qint64 kValores = 1000000;
    qint64 distintosReal = 0;
    qint64 distintosPuntuacion = 0;
    qint64 primero = -1;
    for (qint64 n = 0; n < kValores; ++n) {
        const QByteArray esperado = "K = " + QByteArray::number(n) + "\r\n";
        const TextoLineas linea = TextoLineas::DePlano(esperado);
        LectorClaves lector(linea);
        const ValorOpcional leido = lector.Real("K");
        EscritorLineas real;
        real.Real("K", leido);
        EscritorLineas puntuacion;
        puntuacion.Puntuacion("K", leido);
        distintosReal += real.Datos() != esperado;
        distintosPuntuacion += puntuacion.Datos() != esperado;
        if (primero < 0 && (real.Datos() != esperado || puntuacion.Datos() != esperado))
            primero = n;
    }
    EXPECT_EQ(distintosReal, 0) << "primero: " << primero;
    EXPECT_EQ(distintosPuntuacion, 0) << "primero: " << primero;

    constexpr int kIntervalos = 32767;
    qint64 siguiente = 0;
    while (siguiente < kValores) {
        QByteArray texto = "*****FUNCION VALOR *****\r\nFUN__IND = \r\nFUN__UNI = \r\nFUN__XMN = \r\n"
                           "FUN__XMX = \r\nFUN__RMN = \r\nFUN__RMX = \r\nFUN__TIP = fEscalon\r\n";
        QByteArray intervalos;
        int cuantos = 0;
        for (; cuantos < kIntervalos && siguiente < kValores; ++cuantos) {
            const QByteArray k = QByteArray::number(cuantos + 1);
            const auto valor = [&] { return QByteArray::number(std::min(siguiente++, kValores - 1)); };
            intervalos += "FUN__ESC" + k + "_VINI = " + valor() + "\r\nFUN__ESC" + k + "_SINI = igual\r\n";
            intervalos += "FUN__ESC" + k + "_VFIN = " + valor() + "\r\nFUN__ESC" + k + "_SFIN = <\r\n";
            intervalos += "FUN__ESC" + k + "_VAL = " + valor() + "\r\n";
        }
        texto += "FUN__ESC_NUM = " + QByteArray::number(cuantos) + "\r\n" + intervalos;
        const TextoLineas lineas = TextoLineas::DePlano(texto);
        LectorClaves lector(lineas);
        DatosFuncionValor f;
        LeerFuncionValor(lector, f);
        EscritorLineas escritor;
        EscribirFuncionValor(escritor, f, QString());
        ASSERT_EQ(escritor.Datos(), texto) << PrimeraDiferencia(escritor.Datos(), texto);
    }
}

// Un valor que el escritor no puede guardar se lee como uno que no es un número: el lector
// avisa nombrando su clave y, con Omitir, lo leído se puede guardar. Los valores del archivo
// son millonésimas: una puntuación de 1e11 es 1e17, un C de 1e30 es 1e36.
TEST_F(PruebasLecturaFiel, UnValorQueNoSePuedeGuardarNoSeLee)
{
    // El modelo de prueba trae un C de 1e30 en el segundo indicador.
    s.mensajes.Responder(Respuesta::Omitir);
    DatosModelo fijo = LeerModelo(DatoPrueba(QStringLiteral("hostil/c_enorme.zvm")), ResultadoCarga::Parcial);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QStringLiteral("Error 13 al cargar el modelo.\nNo coinciden los tipos en la clave FUN_I2C1R1_C"));
    EXPECT_EQ(s.mensajes.Ultimo().botones, Mensajes::Botones::AnularReintentarOmitir);
    EXPECT_TRUE(GuardarModelo(fijo, Ruta(QStringLiteral("fijo.zvm"))));
    EXPECT_EQ(s.mensajes.Pedidos().size(), 1);
    s.mensajes.Olvidar();

    const QByteArray plano = LeerBytes(DatoPrueba(QStringLiteral("modelo/completo.zvm.txt")));
    struct Caso {
        const char *nombre;
        QByteArray buscar, poner;
        QString clave;
    };
    const Caso casos[] = {
        {"puntuación de 1e11", "FUN_I5C1R1_PTN1_VLS = 2500000", "FUN_I5C1R1_PTN1_VLS = 100000000000000000",
         QStringLiteral("FUN_I5C1R1_PTN1_VLS")},
        {"C de 1e30 de un optativo", "FUN_O2I4C1R1_C = 1000000", "FUN_O2I4C1R1_C = 1E+36",
         QStringLiteral("FUN_O2I4C1R1_C")},
        {"peso de 1,9e27", "REQ_C1R1_PSO = 100000000", "REQ_C1R1_PSO = 1.9E+33", QStringLiteral("REQ_C1R1_PSO")},
        {"límite de 80 cifras", "FUN_I3C1R1_XMN = 0", "FUN_I3C1R1_XMN = " + QByteArray(80, '9'),
         QStringLiteral("FUN_I3C1R1_XMN")},
        {"extremo de 20 cifras", "FUN_I3C1R1_ESC2_VINI = 40000000",
         "FUN_I3C1R1_ESC2_VINI = -99999999999999999999", QStringLiteral("FUN_I3C1R1_ESC2_VINI")},
        {"un número que no lo es", "FUN_I2C1R1_C = 500000", "FUN_I2C1R1_C = 5x", QStringLiteral("FUN_I2C1R1_C")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        QByteArray roto = plano;
        ASSERT_TRUE(roto.contains(c.buscar + "\r\n"));
        roto.replace(c.buscar + "\r\n", c.poner + "\r\n");
        EscribirBytes(Ruta(QStringLiteral("roto.zvm")), CodificarTexto(roto));
        s.mensajes.Responder(Respuesta::Omitir);
        DatosModelo m = LeerModelo(Ruta(QStringLiteral("roto.zvm")), ResultadoCarga::Parcial);
        ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
        EXPECT_EQ(s.mensajes.Ultimo().texto,
                  QStringLiteral("Error 13 al cargar el modelo.\nNo coinciden los tipos en la clave ") + c.clave);
        EXPECT_TRUE(GuardarModelo(m, Ruta(QStringLiteral("guardado.zvm"))));
        EXPECT_EQ(s.mensajes.Pedidos().size(), 1);
        s.mensajes.Olvidar();
    }

    // Una plantilla de función con una puntuación de 1e11 no se importa.
    s.mensajes.Responder(Respuesta::Aceptar);
    DatosFuncionValor f = FuncionDeTipo(fContinua);
    const DatosFuncionValor antes = f;
    EXPECT_FALSE(CargarFuncionValor(f, DatoPrueba(QStringLiteral("hostil/puntuacion_enorme.fva"))));
    EXPECT_EQ(f, antes);
    ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
    EXPECT_EQ(s.mensajes.Ultimo().texto,
              QStringLiteral("Fichero no válido o formato de datos incorrecto.\r\n"
                             "No se ha podido cargar la función de valor.\r\n"
                             "No coinciden los tipos en la clave FUN__PTN1_VLS."));
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX: Error."));
}

// Un archivo cortado se lee como siempre y después se avisa, una vez, de lo que le falta; la
// lectura queda como parcial (el modelo abierto no conserva la ruta y pide nombre al guardar).
TEST_F(PruebasLecturaFiel, UnArchivoCortadoSeAvisaComoIncompleto)
{
    struct Caso {
        const char *archivo;
        QString faltas;
        int etapas;
    };
    const Caso casos[] = {
        // La mitad del modelo completo acaba en la fila de comparaciones del cuarto indicador.
        {"hostil/cortado_mitad.zvm", QStringLiteral("faltan la sección de componentes y la sección de etapas"), 0},
        // El 99 % acaba en la clave de la novena etapa.
        {"hostil/cortado_final.zvm", QStringLiteral("falta el final de la sección de etapas"), 11},
        {"hostil/sin_requerimientos.zvm", QStringLiteral("falta la sección de requerimientos"), 11},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.archivo);
        s.mensajes.Responder(Respuesta::Aceptar);
        const DatosModelo m = LeerModelo(DatoPrueba(QString::fromLatin1(c.archivo)), ResultadoCarga::Parcial);
        ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
        EXPECT_EQ(s.mensajes.Ultimo().texto,
                  QStringLiteral("El archivo del modelo está incompleto: ") + c.faltas
                      + QStringLiteral(".\nSe ha abierto lo que contiene; al guardarlo se pedirá un nombre nuevo."));
        EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX"));
        EXPECT_EQ(s.mensajes.Ultimo().icono, Mensajes::Icono::Exclamacion);
        EXPECT_EQ(s.mensajes.Ultimo().botones, Mensajes::Botones::Aceptar);
        // Se leyó como siempre: el nombre del modelo y las etapas hasta donde llegan.
        EXPECT_EQ(m.Nombre, QStringLiteral("Edificio de viviendas"));
        EXPECT_EQ(m.NumEtapas.Cuenta(), c.etapas);
        s.mensajes.Olvidar();
    }
    // Un modelo entero, también uno sin etapas, no avisa de nada.
    LeerModelo(DatoPrueba(QStringLiteral("modelo/completo.zvm")));
    LeerModelo(DatoPrueba(QStringLiteral("modelo/vacio.zvm")));
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

// Un único optativo sin nombre y sin tipo, pero con unidad, límites y puntos, es un optativo:
// abrir y guardar lo devuelve entero, no como "ninguno" con su unidad y sus límites perdidos.
TEST_F(PruebasLecturaFiel, UnOptativoSinNombreConDatosSeGuardaEntero)
{
    QByteArray archivo = LeerBytes(DatoPrueba(QStringLiteral("modelo/millonesimas_editores.zvm")));
    for (const auto &[antes, despues] :
         {std::pair<QByteArray, QByteArray>{"FUN_I3C1R1_OPT1_NOM = Opci\xf3n 1\r\n", "FUN_I3C1R1_OPT1_NOM = \r\n"},
          std::pair<QByteArray, QByteArray>{"FUN_O1I3C1R1_TIP = fContinua\r\nFUN_O1I3C1R1_C = 4000010\r\n"
                                            "FUN_O1I3C1R1_K = 500006\r\nFUN_O1I3C1R1_P = 2000037\r\n",
                                            "FUN_O1I3C1R1_TIP = ninguna\r\n"}}) {
        ASSERT_TRUE(archivo.contains(antes)) << antes.toStdString();
        archivo.replace(antes, despues);
    }
    EscribirBytes(Ruta(QStringLiteral("sin_nombre.zvm")), archivo);
    DatosModelo m = LeerModelo(Ruta(QStringLiteral("sin_nombre.zvm")));
    const DatosFuncionValor &f = m.Requerimientos[1].Criterios[1].Indicadores[3].FuncionValor;
    EXPECT_EQ(NumeroOptativos(f), 1);
    ASSERT_TRUE(GuardarModelo(m, Ruta(QStringLiteral("guardado.zvm"))));
    const QByteArray guardado = Plano(Ruta(QStringLiteral("guardado.zvm")));
    EXPECT_EQ(guardado, archivo) << PrimeraDiferencia(guardado, archivo);
    const DatosModelo otra = LeerModelo(Ruta(QStringLiteral("guardado.zvm")));
    EXPECT_EQ(otra.Requerimientos[1].Criterios[1].Indicadores[3].FuncionValor, f);
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

// Un único optativo cuenta en cuanto tiene algo puesto, sea lo que sea: abrir y guardar lo
// devuelve como estaba. Uno sin nada (sin nombre, sin tipo y con los datos en blanco) es
// "ninguno": se guarda con el recuento a 0 y sin sus líneas.
TEST_F(PruebasLecturaFiel, UnUnicoOptativoCuentaEnCuantoTieneAlgoPuesto)
{
    const QByteArray lleno = "FUN_I3C1R1_OPT_NUM = 1\r\nFUN_I3C1R1_OPT_SEL = 0\r\nFUN_I3C1R1_OPT1_NOM = Opci\xf3n 1\r\n"
                             "FUN_O1I3C1R1_IND = O1I3C1R1\r\nFUN_O1I3C1R1_UNI = ud\r\n"
                             "FUN_O1I3C1R1_XMN = 2000005\r\nFUN_O1I3C1R1_XMNS = igual\r\n"
                             "FUN_O1I3C1R1_XMX = 8000008\r\nFUN_O1I3C1R1_XMXS = igual\r\n"
                             "FUN_O1I3C1R1_RMN = 2000008\r\nFUN_O1I3C1R1_RMX = 8000001\r\n"
                             "FUN_O1I3C1R1_TIP = fContinua\r\nFUN_O1I3C1R1_C = 4000010\r\n"
                             "FUN_O1I3C1R1_K = 500006\r\nFUN_O1I3C1R1_P = 2000037\r\n";
    // El mismo optativo sin nada: cada dato en blanco como lo escribe el programa ("CLAVE = ").
    const QByteArray blanco = "FUN_I3C1R1_OPT_NUM = 1\r\nFUN_I3C1R1_OPT_SEL = 0\r\nFUN_I3C1R1_OPT1_NOM = \r\n"
                              "FUN_O1I3C1R1_IND = O1I3C1R1\r\nFUN_O1I3C1R1_UNI = \r\n"
                              "FUN_O1I3C1R1_XMN = \r\nFUN_O1I3C1R1_XMX = \r\n"
                              "FUN_O1I3C1R1_RMN = \r\nFUN_O1I3C1R1_RMX = \r\n"
                              "FUN_O1I3C1R1_TIP = ninguna\r\n";
    const QByteArray ninguno = "FUN_I3C1R1_OPT_NUM = 0\r\nFUN_I3C1R1_OPT_SEL = 0\r\n";
    const QByteArray original = LeerBytes(DatoPrueba(QStringLiteral("modelo/millonesimas_editores.zvm")));
    ASSERT_TRUE(original.contains(lleno));
    struct Caso {
        const char *nombre;
        QByteArray buscar, poner;
    };
    const Caso casos[] = {
        {"en blanco", {}, {}},
        {"nombre", "OPT1_NOM = \r\n", "OPT1_NOM = Ruido\r\n"},
        {"unidad", "_UNI = \r\n", "_UNI = dB\r\n"},
        {"límite inferior", "_XMN = \r\n", "_XMN = 0\r\nFUN_O1I3C1R1_XMNS = igual\r\n"},
        {"límite superior", "_XMX = \r\n", "_XMX = 9000000\r\nFUN_O1I3C1R1_XMXS = >\r\n"},
        {"punto de mínima", "_RMN = \r\n", "_RMN = 1000000\r\n"},
        {"punto de máxima", "_RMX = \r\n", "_RMX = 1000000\r\n"},
        {"tipo", "_TIP = ninguna\r\n", "_TIP = fContinua\r\nFUN_O1I3C1R1_C = \r\nFUN_O1I3C1R1_K = \r\nFUN_O1I3C1R1_P = \r\n"},
        {"tipo escalón con un intervalo en blanco", "_TIP = ninguna\r\n",
         "_TIP = fEscalon\r\nFUN_O1I3C1R1_ESC_NUM = 1\r\nFUN_O1I3C1R1_ESC1_VINI = \r\nFUN_O1I3C1R1_ESC1_SINI = \r\n"
         "FUN_O1I3C1R1_ESC1_VFIN = \r\nFUN_O1I3C1R1_ESC1_SFIN = \r\nFUN_O1I3C1R1_ESC1_VAL = \r\n"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        QByteArray optativo = blanco;
        if (!c.buscar.isEmpty()) {
            ASSERT_EQ(optativo.count(c.buscar), 1);
            optativo.replace(c.buscar, c.poner);
        }
        QByteArray archivo = original;
        archivo.replace(lleno, optativo);
        EscribirBytes(Ruta(QStringLiteral("optativo.zvm")), archivo);
        DatosModelo m = LeerModelo(Ruta(QStringLiteral("optativo.zvm")));
        ASSERT_TRUE(GuardarModelo(m, Ruta(QStringLiteral("guardado.zvm"))));
        QByteArray esperado = archivo;
        if (c.buscar.isEmpty())
            esperado.replace(blanco, ninguno);
        const QByteArray guardado = Plano(Ruta(QStringLiteral("guardado.zvm")));
        EXPECT_EQ(guardado, esperado) << PrimeraDiferencia(guardado, esperado);
    }
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

// El código 0 no se puede cifrar: en un archivo en claro se quita al leer, y uno que llegue a
// un texto del modelo no se escribe. Nunca vuelve como otro carácter ("ÿ").
TEST_F(PruebasLecturaFiel, ElCodigoCeroNoSeConvierteEnOtroCaracter)
{
    DatosModelo m = LeerModelo(DatoPrueba(QStringLiteral("hostil/nulo.zvm")));
    EXPECT_EQ(m.Nombre, QStringLiteral("Edificio de viviendas"));
    EXPECT_EQ(m.Componentes[1].Nombre, QStringLiteral("Estructura"));
    m.Descripcion = QStringLiteral("uno") + QChar(u'\0') + QStringLiteral("dos");
    ASSERT_TRUE(GuardarModelo(m, Ruta(QStringLiteral("m.zvm"))));
    const DatosModelo otra = LeerModelo(Ruta(QStringLiteral("m.zvm")));
    EXPECT_EQ(otra.Nombre, QStringLiteral("Edificio de viviendas"));
    EXPECT_EQ(otra.Componentes[1].Nombre, QStringLiteral("Estructura"));
    EXPECT_EQ(otra.Descripcion, QStringLiteral("unodos"));
    EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
}

// Los bordes de un archivo del modelo: recuentos que el lector no acepta, valores en los
// extremos de lo que el archivo guarda y archivos cortados en cualquier byte.
#include "CarpetaTemporal.h"
#include "EstadoLimpio.h"
#include "ModelosDePrueba.h"

#include "model/ArchivoModelo.h"
#include "model/Cifrado.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString &texto, std::ostream *salida) { *salida << texto.toStdString(); }

using Mensajes::Respuesta;

namespace {

class PruebasBordesArchivo : public PruebaLimpia {
protected:
    CarpetaProgramaTemporal carpeta;
    ServiciosDePrueba &s = estado.servicios;
    QString Ruta(const QString &nombre) const { return carpeta.Raiz() + QLatin1Char('/') + nombre; }

    // El modelo pequeño con una línea cambiada, cifrado como lo escribe el programa.
    QString Variante(const QByteArray &buscar, const QByteArray &poner)
    {
        QByteArray plano = LeerBytes(DatoPrueba(QStringLiteral("modelo/pequeno.zvm.txt")));
        EXPECT_TRUE(plano.contains(buscar + "\r\n")) << buscar.toStdString();
        plano.replace(buscar + "\r\n", poner + "\r\n");
        const QString ruta = Ruta(QStringLiteral("variante.zvm"));
        EscribirBytes(ruta, CodificarTexto(plano));
        return ruta;
    }
};

} // namespace

// Un recuento del árbol que el lector no acepta como número (con un tabulador, un espacio de no
// separación, un exponente "D" o un salto de página detrás) interrumpe la lectura; con Omitir,
// el recuento se rehace con los nodos que tiene la lista y el archivo guardado vuelve a abrirse
// entero.
TEST_F(PruebasBordesArchivo, UnRecuentoQueElLectorRechazaSeRehaceConLoLeido)
{
    struct Caso {
        const char *nombre;
        QByteArray buscar, poner, esperado;
    };
    const QByteArray numr = "REQ_NUMR = 1";
    const QByteArray numc = "REQ_R1_NUMC = 1";
    // Sin requerimientos leídos queda la posición en blanco del modelo vacío sobre el que se lee.
    const QByteArray finNumr = "*****REQUERIMIENTOS*****\r\nREQ_NUMR = 1\r\nREQ_R1_NOM = \r\n";
    const QByteArray finNumc = "REQ_R1_CAL = 0\r\nREQ_R1_NUMC = 0\r\n*****COMPONENTES*****\r\n";
    const Caso casos[] = {
        {"requerimientos, 1 y tabulador", numr, "REQ_NUMR = 1\t", finNumr},
        {"requerimientos, 1 y espacio de no separación", numr, "REQ_NUMR = 1\xA0", finNumr},
        {"requerimientos, 1D0", numr, "REQ_NUMR = 1D0", finNumr},
        {"requerimientos, 0 y salto de página", numr, "REQ_NUMR = 0\f", finNumr},
        {"requerimientos, 0 y tabulador", numr, "REQ_NUMR = 0\t", finNumr},
        {"criterios, 1 y tabulador", numc, "REQ_R1_NUMC = 1\t", finNumc},
        {"criterios, 1 y espacio de no separación", numc, "REQ_R1_NUMC = 1\xA0", finNumc},
        {"criterios, 1D0", numc, "REQ_R1_NUMC = 1D0", finNumc},
        {"criterios, 0 y salto de página", numc, "REQ_R1_NUMC = 0\f", finNumc},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        s.mensajes.Responder(Respuesta::Omitir);
        DatosModelo m = LeerModelo(Variante(c.buscar, c.poner), ResultadoCarga::Parcial);
        ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
        EXPECT_EQ(s.mensajes.Ultimo().texto, QStringLiteral("Error 13 al cargar el modelo.\nNo coinciden los tipos"));
        ASSERT_TRUE(GuardarModelo(m, Ruta(QStringLiteral("guardado.zvm"))));
        const QByteArray guardado = Plano(Ruta(QStringLiteral("guardado.zvm")));
        EXPECT_TRUE(guardado.contains(c.esperado)) << guardado.toStdString();
        const DatosModelo otra = LeerModelo(Ruta(QStringLiteral("guardado.zvm")));
        EXPECT_EQ(otra.Nombre, QStringLiteral("Modelo pequeño"));
        EXPECT_EQ(otra.NumEtapas.Cuenta(), 11);
        EXPECT_EQ(s.mensajes.Pedidos().size(), 1);
        s.mensajes.Olvidar();
    }
}

// Lo que el archivo guarda son millonésimas enteras de 64 bits: toda cantidad que el escritor
// puede escribir se lee exacta, en la notación que sea, y vuelve igual; una que no cabe se
// avisa nombrando su clave. Un valor con fracción de millonésima vuelve hacia menos infinito.
TEST_F(PruebasBordesArchivo, CadaValorQueElArchivoGuardaYSoloEsos)
{
    struct Caso {
        const char *nombre;
        QByteArray buscar, poner;
        // Línea que escribe el guardado; vacía si el valor no se puede leer.
        QByteArray escrito;
    };
    const QByteArray pso = "REQ_R1_PSO = 100000000";
    const QByteArray xmx = "FUN_I1C1R1_XMX = 90000000";
    const QByteArray xmn = "FUN_I1C1R1_XMN = 30000000";
    const Caso casos[] = {
        // Los extremos de 64 bits: 2^63 - 1 y -2^63, y los que están al lado de fuera.
        {"el mayor", pso, "REQ_R1_PSO = 9223372036854775807", "REQ_R1_PSO = 9223372036854775807"},
        {"uno de los mayores", pso, "REQ_R1_PSO = 9223372036854774272", "REQ_R1_PSO = 9223372036854774272"},
        {"el menor", pso, "REQ_R1_PSO = -9223372036854775808", "REQ_R1_PSO = -9223372036854775808"},
        {"el siguiente al mayor", pso, "REQ_R1_PSO = 9223372036854775808", {}},
        {"el anterior al menor", pso, "REQ_R1_PSO = -9223372036854775809", {}},
        {"el mayor con exponente", pso, "REQ_R1_PSO = 9.223372036854775807e18", "REQ_R1_PSO = 9223372036854775807"},
        {"el siguiente al mayor con exponente", pso, "REQ_R1_PSO = 9.223372036854775808E+18", {}},
        {"el anterior al menor con decimales", pso, "REQ_R1_PSO = -9223372036854775809.0", {}},
        // Millonésimas enteras en otra notación: exactas, no una por debajo.
        {"K con un decimal cero", "FUN_I1C1R1_K = -2250000", "FUN_I1C1R1_K = 2000615.0", "FUN_I1C1R1_K = 2000615"},
        {"P con exponente", "FUN_I1C1R1_P = 3000000", "FUN_I1C1R1_P = 4.1e6", "FUN_I1C1R1_P = 4100000"},
        {"C con exponente negativo", "FUN_I1C1R1_C = 500000", "FUN_I1C1R1_C = 50000000e-2", "FUN_I1C1R1_C = 500000"},
        // Con fracción: la parte entera hacia menos infinito, como escribe el programa.
        {"fracción positiva", "FUN_I1C1R1_C = 500000", "FUN_I1C1R1_C = 500000.5", "FUN_I1C1R1_C = 500000"},
        {"fracción negativa", "FUN_I1C1R1_C = 500000", "FUN_I1C1R1_C = -0.5", "FUN_I1C1R1_C = -1"},
        // Límites: signo y número, y el número en todo el intervalo de 64 bits.
        {"límite cerca del menor", xmx, "FUN_I1C1R1_XMX = -9223372036854775000.5",
         "FUN_I1C1R1_XMX = -9223372036854775001"},
        {"límite cerca del mayor", xmn, "FUN_I1C1R1_XMN = 9223372036854775807.5",
         "FUN_I1C1R1_XMN = 9223372036854775807"},
        {"límite fuera por abajo", xmx, "FUN_I1C1R1_XMX = -9223372036854775808.5", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = Variante(c.buscar, c.poner);
        const bool legible = !c.escrito.isEmpty();
        if (!legible)
            s.mensajes.Responder(Respuesta::Omitir);
        DatosModelo m = LeerModelo(ruta, legible ? ResultadoCarga::Correcto : ResultadoCarga::Parcial);
        if (!legible) {
            ASSERT_EQ(s.mensajes.Pedidos().size(), 1);
            const QByteArray clave = c.buscar.left(c.buscar.indexOf(' '));
            EXPECT_EQ(s.mensajes.Ultimo().texto,
                      QStringLiteral("Error 13 al cargar el modelo.\nNo coinciden los tipos en la clave ")
                          + QString::fromLatin1(clave));
        } else {
            EXPECT_TRUE(s.mensajes.Pedidos().isEmpty());
        }
        // Lo abierto siempre se guarda, y lo guardado vuelve a abrirse entero.
        ASSERT_TRUE(GuardarModelo(m, Ruta(QStringLiteral("guardado.zvm"))));
        const QByteArray guardado = Plano(Ruta(QStringLiteral("guardado.zvm")));
        if (legible) {
            EXPECT_TRUE(guardado.contains("\r\n" + c.escrito + "\r\n")) << guardado.toStdString();
        }
        DatosModelo otra = LeerModelo(Ruta(QStringLiteral("guardado.zvm")));
        ASSERT_TRUE(GuardarModelo(otra, Ruta(QStringLiteral("otra.zvm"))));
        EXPECT_EQ(Plano(Ruta(QStringLiteral("otra.zvm"))), guardado);
        EXPECT_EQ(s.mensajes.Pedidos().size(), legible ? 0 : 1);
        s.mensajes.Olvidar();
    }
}

// Un archivo cortado en cualquier byte nunca se abre como correcto con menos que el modelo
// entero: o se rechaza, o se abre a medias con su aviso. Se recorren todos los puntos de corte
// del modelo pequeño (once etapas, para que "Etapa 1" sea un corte de "Etapa 11") y el archivo
// entero: lo que se abre como correcto no avisa de nada y se guarda byte a byte como estaba.
TEST_F(PruebasBordesArchivo, NingunCorteSeAbreComoCorrecto)
{
    const QByteArray entero = LeerBytes(DatoPrueba(QStringLiteral("modelo/pequeno.zvm")));
    ASSERT_GT(entero.size(), 1000);
    const QString cortado = Ruta(QStringLiteral("cortado.zvm"));
    const QString guardado = Ruta(QStringLiteral("guardado.zvm"));
    int correctos = 0;
    int incompletos = 0;
    for (qsizetype corte = 0; corte <= entero.size(); ++corte) {
        SCOPED_TRACE(corte);
        EscribirBytes(cortado, entero.left(corte));
        for (int i = 0; i < 8; ++i)
            s.mensajes.Responder(Respuesta::Omitir);
        DatosModelo m;
        PrepararModeloVacio(m);
        const ResultadoCarga resultado = CargarModelo(m, cortado);
        for (const Mensajes::Peticion &p : s.mensajes.Pedidos()) {
            if (p.texto.startsWith(QStringLiteral("El archivo del modelo está incompleto")))
                ++incompletos;
        }
        const qsizetype avisos = s.mensajes.Pedidos().size();
        s.mensajes.Olvidar();
        if (resultado != ResultadoCarga::Correcto)
            continue;
        EXPECT_EQ(avisos, 0);
        EXPECT_EQ(m.NumEtapas.Cuenta(), 11);
        // Sólo el modelo entero (cortado dentro de los separadores del final) pasa por correcto.
        ++correctos;
        ASSERT_TRUE(GuardarModelo(m, guardado));
        ASSERT_EQ(LeerBytes(guardado), entero) << PrimeraDiferencia(Plano(guardado), Plano(DatoPrueba(QStringLiteral("modelo/pequeno.zvm"))));
    }
    // El modelo acaba en "\r\n\r\n": los cortes tras el primer CR, tras el CRLF y tras el
    // segundo CR tienen el modelo entero, como el archivo sin cortar.
    EXPECT_EQ(correctos, 4);
    EXPECT_GT(incompletos, 0);
}

#include "ServiciosGuionados.h"
#include "platform/ServiciosQt.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using Mensajes::Botones;
using Mensajes::Icono;
using Mensajes::Respuesta;

TEST(ServicioMensajes, ContestaEnOrdenYAnotaCadaCuadro)
{
    ServiciosDePrueba s;
    s.mensajes.Responder(Respuesta::No);
    s.mensajes.Responder(Respuesta::Reintentar);

    EXPECT_EQ(Mensajes::Mostrar(QStringLiteral("¿Guardar?"), Botones::SiNoCancelar, Icono::Pregunta,
                                QStringLiteral("ORVEX TRAZALVO: guardar"), 2),
              Respuesta::No);
    EXPECT_EQ(Mensajes::Mostrar(QStringLiteral("Error"), Botones::AnularReintentarOmitir,
                                Icono::Critico, QStringLiteral("ORVEX: Error ")),
              Respuesta::Reintentar);

    ASSERT_EQ(s.mensajes.Pedidos().size(), 2);
    const Mensajes::Peticion &p = s.mensajes.Pedidos().first();
    EXPECT_EQ(p.titulo, QStringLiteral("ORVEX TRAZALVO: guardar"));
    EXPECT_EQ(p.texto, QStringLiteral("¿Guardar?"));
    EXPECT_EQ(p.icono, Icono::Pregunta);
    EXPECT_EQ(p.botones, Botones::SiNoCancelar);
    EXPECT_EQ(p.botonDefecto, 2);
    EXPECT_EQ(s.mensajes.Ultimo().botones, Botones::AnularReintentarOmitir);
}

TEST(ServicioMensajes, SinTituloUsaElDelPrograma)
{
    ServiciosDePrueba s;
    s.mensajes.Responder(Respuesta::Aceptar);
    Mensajes::Mostrar(QStringLiteral("Hola"));
    EXPECT_EQ(s.mensajes.Ultimo().titulo, QStringLiteral("ORVEX TRAZALVO"));
}

TEST(ServicioMensajes, UnCuadroSinRespuestaHaceFallarLaPruebaSinBloquear)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ServiciosDePrueba s;
            EXPECT_EQ(Mensajes::Mostrar(QStringLiteral("¿Seguro?"), Botones::SiNoCancelar),
                      Respuesta::Cancelar);
        },
        "sin respuesta preparada");
}

TEST(ServicioDialogos, ContestaLaRutaYCancelarEsVacio)
{
    ServiciosDePrueba s;
    s.dialogos.Responder(QStringLiteral("/tmp/a.zvm"), 2);
    s.dialogos.Cancelar();

    Dialogos::PeticionArchivo p;
    p.titulo = QStringLiteral("Abrir modelo");
    p.filtro = QStringLiteral("Modelos (*.zvm)|*.zvm|Compilados (*.zvc)|*.zvc");
    p.carpetaInicial = QStringLiteral("/tmp");
    const auto r = Dialogos::PedirArchivo(p);
    EXPECT_EQ(r.ruta, QStringLiteral("/tmp/a.zvm"));
    EXPECT_EQ(r.indiceFiltro, 2);
    EXPECT_TRUE(Dialogos::PedirArchivo(p).Cancelado());
    ASSERT_EQ(s.dialogos.Pedidos().size(), 2);
    EXPECT_EQ(s.dialogos.Ultimo().titulo, QStringLiteral("Abrir modelo"));
    EXPECT_EQ(s.dialogos.Ultimo().carpetaInicial, QStringLiteral("/tmp"));
}

TEST(ServicioDialogos, FiltrosALaFormaDeQt)
{
    EXPECT_EQ(FiltrosQt(QStringLiteral("Modelos (*.zvm)|*.zvm|Todos|*.zvm;*.zvc")),
              (QStringList{QStringLiteral("Modelos (*.zvm) (*.zvm)"),
                           QStringLiteral("Todos (*.zvm *.zvc)")}));
}

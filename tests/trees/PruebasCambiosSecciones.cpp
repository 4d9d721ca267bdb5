#include "ModelosPrueba.h"
#include "trees/CambiosSecciones.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// Los recuentos del modelo pasados a texto, como llegan al leer un archivo.
void RecuentosComoTexto(DatosModelo &m)
{
    auto texto = [](ValorOpcional &v) { v = ValorOpcional::DeTexto(v.Texto()); };
    texto(m.NumRequerimientos);
    for (int r = 1; r <= m.Requerimientos.Superior(); ++r) {
        DatosRequerimiento &req = m.Requerimientos[r];
        texto(req.NumCriterios);
        for (int c = 1; c <= req.Criterios.Superior(); ++c) {
            texto(req.Criterios[c].NumIndicadores);
            texto(req.Criterios[c].NumSubcriterios);
        }
    }
}

bool Mismos(const DatosModelo &a, const DatosModelo &b)
{
    return MismosRequerimientos(a.NumRequerimientos, a.Requerimientos, b.NumRequerimientos,
                                b.Requerimientos);
}

} // namespace

// Lo que un editor deja en el modelo sólo es un cambio si cambian las entradas.
TEST(CambiosSecciones, SeComparanLasEntradasNoLaFormaDeLosRecuentos)
{
    const DatosModelo base = ModeloConSubcriterios(QList<int>{2}, 0);
    DatosModelo leido = base;
    RecuentosComoTexto(leido);
    EXPECT_TRUE(Mismos(base, leido));

    DatosModelo renombrado = leido;
    renombrado.Requerimientos[1].Criterios[1].Subcriterios[1].Indicadores[2].Nombre = QStringLiteral("Otro");
    EXPECT_FALSE(Mismos(base, renombrado));

    DatosModelo sinPeso = base;
    sinPeso.Requerimientos[1].Criterios[1].Subcriterios[1].Indicadores[1].Peso = ValorOpcional();
    EXPECT_FALSE(Mismos(base, sinPeso));

    DatosModelo unoMenos = base;
    unoMenos.Requerimientos[1].Criterios[1].Subcriterios[1].NumIndicadores = ValorOpcional::DeNumero(1);
    EXPECT_FALSE(Mismos(base, unoMenos));

    // Una lista vacía se cuenta como 0, -1 o nada, con lo que quede detrás del recuento.
    const auto vacia = [](double cuenta) {
        DatosModelo m;
        m.NumEtapas = ValorOpcional::DeNumero(cuenta);
        m.Etapas.Dimensionar(1);
        return m;
    };
    DatosModelo cero = vacia(0);
    DatosModelo menosUno = vacia(-1);
    menosUno.Etapas[1] = QStringLiteral("resto");
    EXPECT_TRUE(MismasEtapas(cero.NumEtapas, cero.Etapas, menosUno.NumEtapas, menosUno.Etapas));
    EXPECT_TRUE(MismasEtapas(cero.NumEtapas, cero.Etapas, ValorOpcional(), ListaBase1<QString>()));
    DatosModelo una = vacia(1);
    una.Etapas[1] = QStringLiteral("Uso");
    EXPECT_FALSE(MismasEtapas(cero.NumEtapas, cero.Etapas, una.NumEtapas, una.Etapas));

    DatosModelo componentes;
    PonerDosComponentes(componentes);
    DatosModelo otros = componentes;
    otros.NumComponentes = ValorOpcional::DeNumero(2);
    EXPECT_TRUE(MismosComponentes(componentes.NumComponentes, componentes.Componentes,
                                  otros.NumComponentes, otros.Componentes));
    // Las claves no van en el archivo: con ellas, como las escribe el editor, o sin ellas,
    // como se leen de una plantilla, es lo mismo.
    otros.Componentes[1].Clave = QStringLiteral("Co1");
    otros.Componentes[1].Subcomponentes[1].Clave = QStringLiteral("Sc1Co1");
    otros.Componentes[1].Subcomponentes[2].Clave = QStringLiteral("Sc2Co1");
    otros.Componentes[2].Clave = QStringLiteral("Co2");
    EXPECT_TRUE(MismosComponentes(componentes.NumComponentes, componentes.Componentes,
                                  otros.NumComponentes, otros.Componentes));
    otros.Componentes[1].Subcomponentes[2].Nombre = QStringLiteral("Losas");
    EXPECT_FALSE(MismosComponentes(componentes.NumComponentes, componentes.Componentes,
                                   otros.NumComponentes, otros.Componentes));
}

/*
 * Table-driven checks that splitting a path gives its folder, its file name without extension and
 * its extension.
 */
#include "model/Rutas.h"

#include <gtest/gtest.h>

// Expected results, as UTF-8 text, for the path in ruta.
struct CasoRuta {
    const char *ruta;
    const char *directorio;
    const char *nombre;
    const char *extension;
};

class PruebasRutas : public ::testing::TestWithParam<CasoRuta> {};

TEST_P(PruebasRutas, PartesDeLaRuta)
{
    const CasoRuta c = GetParam();
    const QString ruta = QString::fromUtf8(c.ruta);
    EXPECT_EQ(ObtenerDirectorio(ruta), QString::fromUtf8(c.directorio));
    EXPECT_EQ(ObtenerNombreSinExtension(ruta), QString::fromUtf8(c.nombre));
    EXPECT_EQ(ObtenerExtension(ruta), QString::fromUtf8(c.extension));
}

// A file at the root or without a folder gives an empty folder; only the last dot of the file name
// counts; a name that starts with a dot gives an empty name; a trailing slash empties name and
// extension; letter case is kept.
INSTANTIATE_TEST_SUITE_P(
    Tabla, PruebasRutas,
    ::testing::Values(CasoRuta{"/home/u/Modelos/casa.zvm", "/home/u/Modelos", "casa", "zvm"},
                      CasoRuta{"/casa.zvm", "", "casa", "zvm"},
                      CasoRuta{"/home/u/Modelos/casa.final.zvm", "/home/u/Modelos", "casa.final", "zvm"},
                      CasoRuta{"/home/u/Modelos/casa", "/home/u/Modelos", "casa", ""},
                      // Un punto en una carpeta no da extensión al archivo.
                      CasoRuta{"/home/u/mis.modelos/casa", "/home/u/mis.modelos", "casa", ""},
                      CasoRuta{"casa.zvm", "", "casa", "zvm"},
                      CasoRuta{"/home/u/Modelos/.zvm", "/home/u/Modelos", "", "zvm"},
                      CasoRuta{"/home/u/Modelos/", "/home/u/Modelos", "", ""},
                      CasoRuta{"", "", "", ""},
                      CasoRuta{"/home/u/Modelos/Casa.ZVC", "/home/u/Modelos", "Casa", "ZVC"}));

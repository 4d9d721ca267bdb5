#include "ModelosPrueba.h"
#include "trees/ArbolNodos.h"
#include "trees/VistasModelo.h"

#include <gtest/gtest.h>

TEST(ArbolNodos, ColeccionEnOrdenDeCreacionYHermanos)
{
    ArbolNodos a;
    const Nodo raiz = a.Anadir(SinNodo, Relacion::UltimoHijo, "M", "raiz");
    const Nodo x = a.Anadir(raiz, Relacion::UltimoHijo, "X", "x");
    const Nodo z = a.Anadir(raiz, Relacion::UltimoHijo, "Z", "z");
    const Nodo y = a.Anadir(z, Relacion::Anterior, "Y", "y");
    const Nodo w = a.Anadir(z, Relacion::Siguiente, "W", "w");
    const Nodo x1 = a.Anadir(x, Relacion::UltimoHijo, "X1", "x1");

    // La colección sigue el orden de creación; los hermanos, el orden de colocación.
    EXPECT_EQ(ClavesEnOrden(a), QStringList({"M", "X", "Z", "Y", "W", "X1"}));
    EXPECT_EQ(NombresHijos(a, raiz), QStringList({"x", "y", "z", "w"}));
    EXPECT_EQ(a.Anterior(y), x);
    EXPECT_EQ(a.SiguienteHermano(z), w);
    EXPECT_EQ(a.Anterior(x), SinNodo);
    EXPECT_EQ(a.PrimerHermano(w), x);
    EXPECT_EQ(a.UltimoHermano(x), w);
    EXPECT_EQ(a.Buscar("Y"), y);

    // Una clave repetida se rechaza sin cambiar nada.
    EXPECT_EQ(a.Anadir(raiz, Relacion::UltimoHijo, "X", "otra"), SinNodo);
    EXPECT_FALSE(a.CambiarClave(w, "Y"));
    EXPECT_EQ(a.Cantidad(), 6);

    // Quitar un nodo se lleva su subárbol y cierra el hueco de la colección.
    a.Seleccionar(x1);
    a.Quitar(x);
    EXPECT_EQ(ClavesEnOrden(a), QStringList({"M", "Z", "Y", "W"}));
    EXPECT_EQ(a.Posicion(w), 4);
    EXPECT_EQ(a.Seleccionado(), SinNodo);
    EXPECT_EQ(a.Buscar("X1"), SinNodo);
    // La clave de un nodo quitado vuelve a estar libre.
    EXPECT_NE(a.Anadir(raiz, Relacion::PrimerHijo, "X", "x"), SinNodo);

    // Cambiar de padre deja el nodo como último hijo del nuevo, con su subárbol; nunca dentro de sí.
    const Nodo y1 = a.Anadir(y, Relacion::UltimoHijo, "Y1", "y1");
    EXPECT_TRUE(a.CambiarPadre(y, w));
    EXPECT_EQ(a.Padre(y), w);
    EXPECT_EQ(a.UltimoHijo(w), y);
    EXPECT_EQ(a.Padre(y1), y);
    EXPECT_FALSE(a.CambiarPadre(w, y1));
}

TEST(VistasModelo, OrdenYClavesDelRellenadoDeRequerimientos)
{
    // Un criterio con dos subcriterios (dos indicadores cada uno) y un indicador directo.
    DatosModelo m = ModeloConSubcriterios({2, 2}, 1);
    m.Nombre = QStringLiteral("Puente NUEVO");
    m.Requerimientos[1].Criterios[1].Nombre = QStringLiteral("Seguridad");

    ArbolNodos a;
    LlenarArbolRequerimientos(a, m, false);
    EXPECT_EQ(ClavesEnOrden(a), QStringList({"M", "R1", "C1R1", "S1C1R1", "I1S1C1R1", "I2S1C1R1",
                                             "S2C1R1", "I1S2C1R1", "I2S2C1R1", "I1C1R1"}));
    EXPECT_EQ(a.Texto(a.Primero()), QStringLiteral("Modelo puente nuevo"));
    EXPECT_EQ(a.Texto(a.Buscar("C1R1")), QStringLiteral("Seguridad"));
    // Imagen de cada nodo en el orden de la colección: 5 el modelo, 1 requerimiento,
    // 2 criterio, 3 subcriterio y 4 indicador; la de seleccionado es la misma.
    const QList<int> imagenes{5, 1, 2, 3, 4, 4, 3, 4, 4, 4};
    QList<int> vistas, seleccionadas;
    for (int i = 1; i <= a.Cantidad(); ++i) {
        const Nodo n = a.EnPosicion(i);
        EXPECT_TRUE(a.Expandido(n)) << i;
        vistas << a.Imagen(n);
        seleccionadas << a.ImagenSeleccionada(n);
    }
    EXPECT_EQ(vistas, imagenes);
    EXPECT_EQ(seleccionadas, imagenes);

    LlenarArbolRequerimientos(a, m, true);
    EXPECT_EQ(a.Texto(a.Buscar("C1R1")), QStringLiteral("(C1R1) Seguridad"));
    EXPECT_EQ(a.Texto(a.Primero()), QStringLiteral("Modelo puente nuevo"));
}

TEST(VistasModelo, RecuentosVaciosNegativosOMayoresQueLaLista)
{
    DatosModelo m = ModeloRegular(3, 2, 2);
    m.Requerimientos[1].NumCriterios = ValorOpcional::DeTexto(QString());
    m.Requerimientos[2].NumCriterios = ValorOpcional::DeNumero(-1);
    // Un recuento mayor que la lista (archivo dañado) no lleva fuera de ella.
    m.Requerimientos[3].NumCriterios = ValorOpcional::DeTexto(QStringLiteral("900"));
    ArbolNodos a;
    LlenarArbolRequerimientos(a, m, false);
    EXPECT_EQ(a.NumHijos(a.Buscar("R1")), 0);
    EXPECT_EQ(a.NumHijos(a.Buscar("R2")), 0);
    EXPECT_EQ(a.NumHijos(a.Buscar("R3")), 2);

    DatosModelo vacio;
    PrepararModeloVacio(vacio);
    LlenarArbolRequerimientos(a, vacio, true);
    EXPECT_EQ(a.Cantidad(), 1);
    EXPECT_EQ(a.Texto(a.Primero()), QStringLiteral("Modelo "));
    vacio.NumRequerimientos = ValorOpcional::DeTexto(QString());
    LlenarArbolRequerimientos(a, vacio, true);
    EXPECT_EQ(a.Cantidad(), 1);
}

TEST(VistasModelo, ComponentesYEtapas)
{
    DatosModelo m;
    PrepararModeloVacio(m);
    m.NumComponentes = ValorOpcional::DeNumero(2);
    m.Componentes.Dimensionar(2);
    m.Componentes[1].Nombre = QStringLiteral("Estructura");
    m.Componentes[2].Nombre = QStringLiteral("Acabados");
    m.Componentes[2].NumSubcomponentes = 1;
    m.Componentes[2].Subcomponentes.Dimensionar(1);
    m.Componentes[2].Subcomponentes[1].Nombre = QStringLiteral("Pintura");
    ArbolNodos a;
    LlenarArbolComponentes(a, m, true);
    EXPECT_EQ(ClavesEnOrden(a), QStringList({"Co1", "Co2", "Sc1Co2"}));
    EXPECT_EQ(a.Texto(a.Buscar("Sc1Co2")), QStringLiteral("(Sc1Co2) Pintura"));
    EXPECT_EQ(a.Imagen(a.Buscar("Sc1Co2")), 2);
    EXPECT_EQ(a.Padre(a.Buscar("Sc1Co2")), a.Buscar("Co2"));

    // Un árbol vacío guardado por su editor (-1 y un registro vacío) o sin recuento no muestra nada.
    for (const ValorOpcional &cuenta : {ValorOpcional::DeNumero(-1), ValorOpcional::DeTexto(QString())}) {
        m.NumComponentes = cuenta;
        LlenarArbolComponentes(a, m, false);
        EXPECT_EQ(a.Cantidad(), 0);
    }

    m.NumEtapas = ValorOpcional::DeTexto(QStringLiteral("2"));
    m.Etapas.Dimensionar(2);
    m.Etapas[1] = QStringLiteral("Diseño");
    m.Etapas[2] = QStringLiteral("Uso");
    QStringList lista{QStringLiteral("vieja")};
    LlenarListaEtapas(lista, m);
    EXPECT_EQ(lista, QStringList({"Diseño", "Uso"}));
    for (const ValorOpcional &cuenta : {ValorOpcional::DeNumero(-1), ValorOpcional::DeNumero(0),
                                        ValorOpcional::DeTexto(QString())}) {
        m.NumEtapas = cuenta;
        LlenarListaEtapas(lista, m);
        EXPECT_TRUE(lista.isEmpty());
    }
}

TEST(VistasModelo, TipoNodoPorLaPrimeraLetra)
{
    const QList<QPair<QString, int>> casos = {
        {"R1", 1}, {"R 7", 1}, {"C2R1", 2}, {"S1C2R1", 3}, {"I3S1C2R1", 4}, {"M", 5}, {"M 1", 5},
        {"P", 6}, {"A", 7}, {"E", 8}, {"r1", 0}, {"Co1", 2}, {"X", 0}, {"", 0}};
    for (const auto &[clave, tipo] : casos)
        EXPECT_EQ(TipoNodo(clave), tipo) << clave.toStdString();
    ArbolNodos a;
    EXPECT_EQ(TipoNodo(a, SinNodo), 0);
}

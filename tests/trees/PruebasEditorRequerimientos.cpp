#include "EstadoLimpio.h"
#include "ModelosPrueba.h"
#include "ServiciosGuionados.h"
#include "trees/EditorRequerimientos.h"
#include "trees/VistasModelo.h"

#include <gtest/gtest.h>

namespace {

using R = Mensajes::Respuesta;

// Quita los códigos, que son lo único que la copia al modelo cambia siempre.
DatosModelo SinCodigos(DatosModelo m)
{
    const int numR = m.NumRequerimientos.Cuenta();
    for (int r = 1; r <= numR; ++r) {
        auto &req = m.Requerimientos[r];
        req.Codigo.clear();
        for (int c = 1; c <= req.NumCriterios.Cuenta(); ++c) {
            auto &cri = req.Criterios[c];
            cri.Codigo.clear();
            for (int s = 1; s <= cri.NumSubcriterios.Cuenta(); ++s) {
                cri.Subcriterios[s].Codigo.clear();
                for (int i = 1; i <= cri.Subcriterios[s].NumIndicadores.Cuenta(); ++i)
                    cri.Subcriterios[s].Indicadores[i].Codigo.clear();
            }
            for (int i = 1; i <= cri.NumIndicadores.Cuenta(); ++i)
                cri.Indicadores[i].Codigo.clear();
        }
    }
    return m;
}

bool PesosVacios(const CabeceraNodo &c, int grupo)
{
    if (c.FilaSaaty.Tamano() != grupo)
        return false;
    for (int k = 1; k <= grupo; ++k) {
        if (c.FilaSaaty[k].Asignado())
            return false;
    }
    return c.Peso.NoAsignado() && c.PuntuacionDirecta.NoAsignado() && c.RazonConsistencia.NoAsignado();
}

QStringList Claves(const ArbolNodos &a)
{
    QStringList claves;
    for (int i = 1; i <= a.Cantidad(); ++i)
        claves << a.Clave(a.EnPosicion(i));
    return claves;
}

class EditorPrueba : public PruebaLimpia {
protected:
    void Cargar(const DatosModelo &m)
    {
        modelo = m;
        editor.Cargar(modelo);
    }
    Nodo N(const char *clave) const { return editor.tvwArbol.Buscar(QString::fromUtf8(clave)); }
    void Sel(const char *clave) { editor.tvwArbol.Seleccionar(N(clave)); }

    ServiciosDePrueba servicios;
    DatosModelo modelo;
    EditorRequerimientos editor;
};

} // namespace

TEST_F(EditorPrueba, EtiquetasEnOrdenDelArbol)
{
    Cargar(ModeloRegular(2, 2, 0));
    ASSERT_EQ(editor.tvwArbol.Cantidad(), 7);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(editor.tvwArbol.Etiqueta(editor.tvwArbol.EnPosicion(i)), i);
    EXPECT_EQ(editor.SiguienteDato(), 8);
    EXPECT_EQ(editor.MaxKey, 7);
    EXPECT_EQ(editor.tvwArbol.Seleccionado(), editor.tvwArbol.Primero());
    EXPECT_EQ(DatosNodos[N("C2R2")].Descripcion, QStringLiteral("Descripción de R2C2"));

    DatosModelo vacio;
    PrepararModeloVacio(vacio);
    Cargar(vacio);
    EXPECT_EQ(editor.tvwArbol.Etiqueta(editor.tvwArbol.Primero()), 1);
    EXPECT_EQ(editor.SiguienteDato(), 2);
}

TEST_F(EditorPrueba, AceptarSinCambiosSoloCambiaLosCodigos)
{
    for (const DatosModelo &original : {ModeloRegular(2, 3, 2), ModeloConSubcriterios({2, 3}),
                                        // Un criterio de archivo con las dos clases de hijos las conserva.
                                        ModeloConSubcriterios({2, 1}, 2)}) {
        Cargar(original);
        editor.LlenarRequerimientos(modelo);
        EXPECT_TRUE(SinCodigos(modelo) == SinCodigos(original));
        EXPECT_FALSE(modelo.Modificado);
    }
    // Los códigos quedan con los ancestros delante.
    EXPECT_EQ(modelo.Requerimientos[1].Criterios[1].Codigo, QStringLiteral("R1C1"));
    EXPECT_EQ(modelo.Requerimientos[1].Criterios[1].Subcriterios[2].Indicadores[1].Codigo,
              QStringLiteral("R1C1S2I1"));
    EXPECT_EQ(modelo.Requerimientos[1].Criterios[1].Indicadores[2].Codigo, QStringLiteral("R1C1I2"));
}

TEST_F(EditorPrueba, AnadirUnCriterioReiniciaSoloSuGrupo)
{
    Cargar(ModeloRegular(2, 2, 1));
    Sel("R1");
    editor.AñadirCriterio("Criterio");
    const Nodo nuevo = editor.tvwArbol.Seleccionado();
    EXPECT_EQ(editor.tvwArbol.Clave(nuevo), QStringLiteral("C 12"));
    EXPECT_EQ(editor.tvwArbol.Etiqueta(nuevo), 12);
    EXPECT_EQ(DatosNodos[12].Calculo, cPuntuacionDirecta);
    EXPECT_FALSE(editor.SinCambios);
    // El nodo de partida sigue siendo el que estaba seleccionado.
    EXPECT_EQ(editor.nodo_seleccionado, N("R1"));

    editor.LlenarRequerimientos(modelo);
    const auto &req1 = modelo.Requerimientos[1];
    ASSERT_EQ(req1.NumCriterios.Cuenta(), 3);
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(PesosVacios(req1.Criterios[c], 3)) << c;
    EXPECT_EQ(req1.Criterios[3].Nombre, QStringLiteral("Criterio"));
    EXPECT_EQ(req1.Criterios[3].NumIndicadores.Cuenta(), 0);
    EXPECT_EQ(req1.Criterios[3].NumSubcriterios.Cuenta(), 0);
    // Los demás grupos conservan sus pesos.
    EXPECT_DOUBLE_EQ(modelo.Requerimientos[2].Criterios[1].Peso.Numero(), 50.0);
    EXPECT_DOUBLE_EQ(modelo.Requerimientos[1].Peso.Numero(), 50.0);
    EXPECT_DOUBLE_EQ(req1.Criterios[1].Indicadores[1].Peso.Numero(), 100.0);
}

TEST_F(EditorPrueba, BorrarYPegarNoDejanDatosDelOcupanteAnterior)
{
    Cargar(ModeloRegular(1, 1, 3));
    // Se borra el primer indicador: los otros dos suben de posición y su grupo queda sin pesos.
    Sel("I1C1R1");
    editor.Eliminar();
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    editor.LlenarRequerimientos(modelo);
    auto &cri = modelo.Requerimientos[1].Criterios[1];
    ASSERT_EQ(cri.NumIndicadores.Cuenta(), 2);
    EXPECT_EQ(cri.Indicadores[1].Nombre, QStringLiteral("R1C1I2"));
    EXPECT_EQ(cri.Indicadores[1].FuncionValor.Identificador, QStringLiteral("FV R1C1I2"));
    EXPECT_EQ(cri.Indicadores[2].Descripcion, QStringLiteral("Descripción de R1C1I3"));
    for (int i = 1; i <= 2; ++i)
        EXPECT_TRUE(PesosVacios(cri.Indicadores[i], 2)) << i;

    // Se borra el tercer criterio y se pega en su lugar la copia del primero: la copia no trae
    // datos, y el registro que ocupa no guarda nada del criterio que estuvo en esa posición.
    Cargar(ModeloRegular(1, 3, 1));
    const Nodo r1 = N("R1");
    const Nodo c1 = N("C1R1");
    Sel("C3R1");
    servicios.mensajes.Responder(R::Si);
    editor.Eliminar();
    editor.tvwArbol.Seleccionar(c1);
    ASSERT_TRUE(editor.Copiar());
    editor.tvwArbol.Seleccionar(r1);
    editor.Pegar();
    editor.LlenarRequerimientos(modelo);
    const auto &req = modelo.Requerimientos[1];
    ASSERT_EQ(req.NumCriterios.Cuenta(), 3);
    const auto &pegado = req.Criterios[3];
    EXPECT_EQ(pegado.Nombre, QStringLiteral("R1C1"));
    EXPECT_TRUE(pegado.Descripcion.isEmpty());
    EXPECT_EQ(pegado.Calculo, cPuntuacionDirecta);
    ASSERT_EQ(pegado.NumIndicadores.Cuenta(), 1);
    EXPECT_EQ(pegado.Indicadores[1].FuncionValor.Tipo, fNinguna);
    EXPECT_TRUE(pegado.Indicadores[1].FuncionValor.Identificador.isEmpty());
    EXPECT_TRUE(PesosVacios(pegado.Indicadores[1], 1));
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(PesosVacios(req.Criterios[c], 3)) << c;
}

TEST_F(EditorPrueba, LugarDeLasOrdenesDeAnadir)
{
    Modelo.PermitirSubcriterios = true;
    DatosModelo m = ModeloConSubcriterios({2});
    Cargar(m);
    // Con un indicador de un subcriterio seleccionado, el criterio va con los criterios.
    Sel("I2S1C1R1");
    editor.AñadirCriterio("Nuevo criterio");
    EXPECT_EQ(editor.tvwArbol.Padre(editor.tvwArbol.Seleccionado()), N("R1"));
    EXPECT_EQ(NombresHijos(editor.tvwArbol, N("R1")), QStringList({"R1C1", "Nuevo criterio"}));

    // Subcriterio desde un indicador de subcriterio: detrás del último subcriterio.
    Sel("I1S1C1R1");
    editor.AñadirSubcriterio("S nuevo");
    EXPECT_EQ(NombresHijos(editor.tvwArbol, N("C1R1")), QStringList({"S1", "S nuevo"}));
    // Indicador desde un indicador: detrás del último de su padre.
    Sel("I1S1C1R1");
    editor.AñadirIndicador("I nuevo");
    EXPECT_EQ(NombresHijos(editor.tvwArbol, N("S1C1R1")), QStringList({"S1I1", "S1I2", "I nuevo"}));

    // Lo que ningún menú ofrece no hace nada: nunca mezcla niveles.
    const int antes = editor.tvwArbol.Cantidad();
    Sel("C1R1");
    editor.AñadirIndicador("no");          // el criterio tiene subcriterios
    Sel("R1");
    editor.AñadirIndicador("no");
    editor.AñadirSubcriterio("no");
    editor.tvwArbol.Seleccionar(editor.tvwArbol.Primero());
    editor.AñadirCriterio("no");
    EXPECT_EQ(editor.tvwArbol.Cantidad(), antes);

    // Añadir un requerimiento va siempre bajo la raíz, al final, sea cual sea la selección.
    Sel("I1S1C1R1");
    editor.AñadirRequerimiento("Requerimiento");
    EXPECT_EQ(editor.tvwArbol.Padre(editor.tvwArbol.Seleccionado()), editor.tvwArbol.Primero());
    EXPECT_EQ(editor.tvwArbol.Clave(editor.tvwArbol.UltimoHijo(editor.tvwArbol.Primero())),
              QStringLiteral("R %1").arg(editor.MaxKey));

    // Sin permiso de subcriterios, un criterio no los recibe.
    Modelo.PermitirSubcriterios = false;
    Cargar(ModeloRegular(1, 1, 0));
    Sel("C1R1");
    editor.AñadirSubcriterio("no");
    EXPECT_EQ(editor.tvwArbol.NumHijos(N("C1R1")), 0);
}

TEST_F(EditorPrueba, InsertarAntesYDespues)
{
    Cargar(ModeloRegular(1, 2, 0));
    Sel("C2R1");
    const Nodo sel = N("C2R1");
    editor.tvwArbol.CambiarTexto(sel, "Otro nombre");
    editor.InsertarAntes();
    editor.InsertarDespues();
    EXPECT_EQ(NombresHijos(editor.tvwArbol, N("R1")),
              QStringList({"R1C1", "Criterio", "Otro nombre", "Criterio"}));
    EXPECT_EQ(editor.tvwArbol.Seleccionado(), sel);
    EXPECT_EQ(editor.MaxKey, 6);
    EXPECT_EQ(editor.tvwArbol.Clave(editor.tvwArbol.EnPosicion(6)), QStringLiteral("C 6"));

    // Sin selección se gasta un número de clave y no se crea nada; sobre la raíz tampoco.
    editor.tvwArbol.Seleccionar(SinNodo);
    editor.InsertarAntes();
    editor.tvwArbol.Seleccionar(editor.tvwArbol.Primero());
    editor.InsertarDespues();
    EXPECT_EQ(editor.MaxKey, 8);
    EXPECT_EQ(editor.tvwArbol.Cantidad(), 6);
    EXPECT_EQ(static_cast<int>(editor.tvwArbol.Hijos(SinNodo).size()), 1);
}

TEST_F(EditorPrueba, EliminarPreguntaYRenumera)
{
    Cargar(ModeloRegular(2, 2, 1));
    const DatosModelo antes = modelo;
    // La raíz o la falta de selección no hacen nada: ni pregunta, ni claves nuevas.
    for (Nodo n : {editor.tvwArbol.Primero(), SinNodo}) {
        editor.tvwArbol.Seleccionar(n);
        editor.Eliminar();
    }
    EXPECT_TRUE(servicios.mensajes.Pedidos().isEmpty());
    EXPECT_EQ(Claves(editor.tvwArbol).value(0), QStringLiteral("M"));
    EXPECT_EQ(editor.tvwArbol.Cantidad(), 11);
    EXPECT_TRUE(editor.SinCambios);

    Nodo refrescado = -1;
    editor.ActualizarCombos = [&](Nodo n) { refrescado = n; };

    // Con hijos y respuesta No: nada cambia, pero la selección pasa al vecino y se renumera.
    Sel("C2R1");
    servicios.mensajes.Responder(R::No);
    editor.Eliminar();
    ASSERT_EQ(servicios.mensajes.Pedidos().size(), 1);
    const auto &p = servicios.mensajes.Ultimo();
    EXPECT_EQ(p.texto, QStringLiteral("El elemento selecionado tiene uno o más subnodos. Está seguro que quiere eliminarlo?"));
    EXPECT_EQ(p.titulo, QStringLiteral("ORVEX TRAZALVO: eliminar nodo"));
    EXPECT_EQ(p.botones, Mensajes::Botones::SiNo);
    EXPECT_EQ(p.icono, Mensajes::Icono::Pregunta);
    EXPECT_EQ(editor.tvwArbol.Cantidad(), 11);
    EXPECT_EQ(editor.tvwArbol.Texto(editor.tvwArbol.Seleccionado()), QStringLiteral("R1C1"));
    EXPECT_EQ(refrescado, editor.tvwArbol.Seleccionado());
    EXPECT_TRUE(editor.SinCambios);
    editor.LlenarRequerimientos(modelo);
    EXPECT_TRUE(SinCodigos(modelo) == SinCodigos(antes));

    // Con Sí se va con su subárbol; las claves pasan a letra, blanco y posición.
    Sel("C 3");
    editor.tvwArbol.Seleccionar(editor.tvwArbol.SiguienteHermano(editor.tvwArbol.Seleccionado()));
    servicios.mensajes.Responder(R::Si);
    editor.Eliminar();
    EXPECT_EQ(Claves(editor.tvwArbol),
              QStringList({"M 1", "R 2", "C 3", "I 4", "R 5", "C 6", "I 7", "C 8", "I 9"}));
    EXPECT_EQ(editor.MaxKey, 9);
    EXPECT_TRUE(DatosNodos[editor.tvwArbol.Etiqueta(N("R 2"))].HijosModificados);

    // El único hijo: después no queda vecino y se refresca para ningún nodo.
    Sel("I 4");
    editor.Eliminar();
    EXPECT_EQ(refrescado, SinNodo);
    EXPECT_EQ(editor.tvwArbol.Seleccionado(), SinNodo);
}

TEST_F(EditorPrueba, CopiarYPegar)
{
    Modelo.PermitirSubcriterios = true;
    Cargar(ModeloConSubcriterios({2}));
    EXPECT_FALSE(editor.PuedePegarEn(editor.tvwArbol.Primero()));   // nada copiado

    // Un hijo insertado delante de su hermano mayor se copia en el orden en que se ve.
    Sel("I1S1C1R1");
    editor.InsertarAntes();
    Sel("S1C1R1");
    ASSERT_TRUE(editor.Copiar());
    EXPECT_EQ(NombresHijos(editor.tvwCopia, editor.tvwCopia.Primero()),
              QStringList({"Indicador", "S1I1", "S1I2"}));

    // Pegar dos veces da dos subárboles independientes, sin etiquetas.
    const Nodo criterio = N("C1R1");
    editor.tvwArbol.Seleccionar(criterio);
    editor.Pegar();
    editor.Pegar();
    EXPECT_EQ(NombresHijos(editor.tvwArbol, criterio), QStringList({"S1", "S1", "S1"}));
    const auto hijos = editor.tvwArbol.Hijos(criterio);
    EXPECT_EQ(editor.tvwArbol.Etiqueta(hijos[1]), 0);
    EXPECT_EQ(editor.tvwArbol.Etiqueta(editor.tvwArbol.PrimerHijo(hijos[2])), 0);
    EXPECT_NE(editor.tvwArbol.Clave(hijos[1]), editor.tvwArbol.Clave(hijos[2]));
    EXPECT_EQ(editor.MaxKey, editor.tvwArbol.Cantidad());

    // Un indicador pegado en un subcriterio es su último indicador.
    editor.tvwArbol.Seleccionar(editor.tvwArbol.PrimerHijo(hijos[0]));
    ASSERT_TRUE(editor.Copiar());
    editor.tvwArbol.Seleccionar(hijos[2]);
    editor.Pegar();
    EXPECT_EQ(NombresHijos(editor.tvwArbol, hijos[2]), QStringList({"Indicador", "S1I1", "S1I2", "Indicador"}));

    // Un requerimiento pegado sobre el espacio vacío va bajo la raíz, el último.
    editor.tvwArbol.Seleccionar(editor.tvwArbol.PrimerHijo(editor.tvwArbol.Primero()));
    ASSERT_TRUE(editor.Copiar());
    editor.tvwArbol.Seleccionar(SinNodo);
    EXPECT_TRUE(editor.PuedePegarEn(SinNodo));
    editor.Pegar();
    EXPECT_EQ(static_cast<int>(editor.tvwArbol.Hijos(SinNodo).size()), 1);
    EXPECT_EQ(editor.tvwArbol.NumHijos(editor.tvwArbol.Primero()), 2);

    // Un criterio no se pega sobre un criterio; sin selección no se copia nada.
    editor.tvwArbol.Seleccionar(criterio);
    ASSERT_TRUE(editor.Copiar());
    const int antes = editor.tvwArbol.Cantidad();
    editor.Pegar();
    EXPECT_EQ(editor.tvwArbol.Cantidad(), antes);
    editor.tvwArbol.Seleccionar(SinNodo);
    EXPECT_FALSE(editor.Copiar());
}

TEST_F(EditorPrueba, ClavesConNumerosMayoresQue16Bits)
{
    Cargar(ModeloRegular(1, 1, 0));
    editor.MaxKey = 40000;
    editor.AñadirRequerimiento("Requerimiento");
    EXPECT_EQ(editor.tvwArbol.Clave(editor.tvwArbol.Seleccionado()), QStringLiteral("R 40001"));
    EXPECT_EQ(editor.MaxKey, 40001);
}

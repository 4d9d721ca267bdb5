#include "EtapasCiclo.h"

#include "ArbolNodos.h"

bool EtapaRepetida(const QStringList &etapas, const QString &nombre)
{
    const QString buscado = nombre.toUpper().trimmed();
    for (const QString &etapa : etapas) {
        if (etapa.toUpper().trimmed() == buscado)
            return true;
    }
    return false;
}

BotonesEtapas EstadoBotonesEtapas(int seleccion, int cantidad)
{
    BotonesEtapas b;
    if (seleccion < 0 || seleccion >= cantidad)
        return b;
    b.Eliminar = true;
    b.Subir = seleccion > 0;
    b.Bajar = seleccion < cantidad - 1;
    return b;
}

int MoverEtapa(QStringList &etapas, int desde, int sentido)
{
    const int hasta = desde + sentido;
    if ((sentido != -1 && sentido != 1) || desde < 0 || desde >= etapas.size() || hasta < 0
        || hasta >= etapas.size())
        return -1;
    etapas.move(desde, hasta);
    return hasta;
}

void LlenarEtapas(DatosModelo &modelo, const QStringList &etapas)
{
    if (etapas.isEmpty()) {
        modelo.NumEtapas = ValorOpcional::DeNumero(-1);
        modelo.Etapas.Dimensionar(1);
        return;
    }
    const int cantidad = static_cast<int>(etapas.size());
    modelo.NumEtapas = ValorOpcional::DeNumero(cantidad);
    modelo.Etapas.Dimensionar(cantidad);
    // El archivo no guarda los blancos de los extremos (al abrirlo se recortan): el modelo se
    // queda con el nombre como lo dará el archivo, aunque la lista lo muestre como se tecleó.
    for (int i = 1; i <= cantidad; ++i)
        modelo.Etapas[i] = RecortarNombre(etapas.at(i - 1));
}

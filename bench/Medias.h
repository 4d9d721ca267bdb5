#pragma once

// Lo que comparten las mediciones que imprimen razones al final: la media de cada medición,
// abrir el modelo de medida (la referencia de casi todas) y guardarlo antes de medir.

#include "model/ArchivoModelo.h"
#include "shell/ComandosModelo.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Escribe en la consola como siempre y recoge la media de tiempo real de cada medición, por su
// nombre sin lo que sigue a "/".
class RecogidaMedias : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (!run.aggregate_name.empty() && run.aggregate_name != "mean")
                continue;
            std::string nombre = run.benchmark_name();
            nombre = nombre.substr(0, nombre.find('/'));
            m_medias[nombre] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Media de una medición; 0 si no se hizo.
    double Media(const std::string &nombre) const
    {
        const auto i = m_medias.find(nombre);
        return i == m_medias.end() ? 0.0 : i->second;
    }

    // Media de a entre la de b; 0 si b no se hizo.
    double Razon(const std::string &a, const std::string &b) const
    {
        const double divisor = Media(b);
        return divisor > 0 ? Media(a) / divisor : 0.0;
    }

private:
    std::map<std::string, double> m_medias;
};

// Cuerpo de una medición que abre el modelo de la ruta una y otra vez como lo abre "Abrir",
// huella del archivo incluida.
// Un archivo al que le faltan claves se lee entero y se da por incompleto: espera Parcial.
inline void MedirAbrir(benchmark::State &estado, const QString &ruta,
                       ResultadoCarga esperado = ResultadoCarga::Correcto)
{
    for (auto _ : estado) {
        DatosModelo m = ComandosModelo::ModeloParaLeer();
        if (ComandosModelo::LeerModeloDeArchivo(m, ruta) != esperado)
            estado.SkipWithError("no se pudo abrir");
        benchmark::DoNotOptimize(m);
    }
}

// Guarda el modelo de medida antes de medir, fuera de la medida; si no puede, lo dice.
inline bool GuardarModeloMedida(const DatosModelo &modelo, const QString &ruta)
{
    DatosModelo copia = modelo;
    if (GuardarModelo(copia, ruta))
        return true;
    std::fprintf(stderr, "No se pudo guardar el modelo de medida\n");
    return false;
}

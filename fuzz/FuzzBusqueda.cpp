// The client search's query from whatever the user types: no criterion changes the SQL text
// (it depends only on which boxes hold something), every typed text reaches the engine only
// as a bound parameter, exactly as typed, and the query runs on the supplied file.

#include "CarpetaTrabajo.h"
#include "Exigir.h"
#include "clients/ConsultaBusqueda.h"
#include "dao/Dao.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using clients::CriteriosBusqueda;

// How many fields of the file each box is compared with.
constexpr int kCamposPorCaja[CriteriosBusqueda::Cajas] = {1, 3, 1, 0, 1, 3, 1};

// The input: one byte of which boxes hold something (bit 7: the registration date), two
// bytes of the date's day number, then the boxes' texts in UTF-8, one after another, each
// ended by a zero byte.
CriteriosBusqueda Leer(const std::uint8_t* data, std::size_t size) {
    CriteriosBusqueda c;
    if (size < 3) return c;
    const unsigned cajas = data[0];
    // A day between the years 1930 and 2109: what the date box can give.
    const int dia = (data[1] << 8) | data[2];
    std::size_t i = 3;
    for (int caja = 0; caja < CriteriosBusqueda::Cajas; ++caja) {
        const std::size_t fin = std::find(data + i, data + size, 0) - data;
        const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data + i),
                                                static_cast<qsizetype>(fin - i));
        i = std::min(size, fin + 1);
        if (caja != CriteriosBusqueda::FechaAlta && (cajas & (1u << caja))) c.textos[caja] = texto;
    }
    if (cajas & 0x80) c.fechaAlta = QDate(1930, 1, 1).addDays(dia);
    return c;
}

// The same boxes filled with plain texts and a plain date.
CriteriosBusqueda Llanos(const CriteriosBusqueda& c) {
    CriteriosBusqueda llanos;
    for (int caja = 0; caja < CriteriosBusqueda::Cajas; ++caja) {
        if (!c.textos[caja].isEmpty()) llanos.textos[caja] = QStringLiteral("x");
    }
    if (c.fechaAlta) llanos.fechaAlta = QDate(2000, 1, 1);
    return llanos;
}

dao::Database& Base() {
    static std::unique_ptr<dao::Database> base = [] {
        const QString ruta = QDir(fuzz::CarpetaTrabajo()).filePath(QStringLiteral("Quelvar.mdb"));
        fuzz::Exigir(QFile::copy(fuzz::ArchivoSuministrado(QStringLiteral("Quelvar.mdb")), ruta),
                     QStringLiteral("no se pudo copiar Quelvar.mdb"));
        return dao::Workspace::Default().OpenDatabase(ruta, true);
    }();
    return *base;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CriteriosBusqueda criterios = Leer(data, size);
    const clients::ConsultaBusqueda consulta = clients::ConstruirConsultaBusqueda(criterios);
    const clients::ConsultaBusqueda llana = clients::ConstruirConsultaBusqueda(Llanos(criterios));
    fuzz::Exigir(consulta.sql == llana.sql,
                 QStringLiteral("un criterio cambió el SQL:\n%1\n%2").arg(consulta.sql, llana.sql));
    fuzz::Exigir(consulta.parametros.size() == llana.parametros.size() &&
                     consulta.sql.count(QLatin1Char('?')) ==
                         static_cast<qsizetype>(consulta.parametros.size()),
                 QStringLiteral("parámetros que no casan con el SQL: %1").arg(consulta.sql));

    // Every typed text is bound as typed, once for each field its box is compared with.
    std::size_t esperados = criterios.fechaAlta ? 1 : 0;
    for (int caja = 0; caja < CriteriosBusqueda::Cajas; ++caja) {
        const QString& texto = criterios.textos[caja];
        if (texto.isEmpty()) continue;
        esperados += kCamposPorCaja[caja];
        const auto veces = std::count_if(
            consulta.parametros.begin(), consulta.parametros.end(), [&](const QVariant& p) {
                return p.typeId() == QMetaType::QString && p.toString() == texto;
            });
        fuzz::Exigir(veces >= kCamposPorCaja[caja],
                     QStringLiteral("el texto «%1» no llega como parámetro").arg(texto));
    }
    fuzz::Exigir(consulta.parametros.size() == esperados,
                 QStringLiteral("%1 parámetros, se esperaban %2")
                     .arg(consulta.parametros.size())
                     .arg(esperados));
    if (consulta.sql.isEmpty()) return 0;

    try {
        auto filas = Base().OpenRecordset(consulta.sql, consulta.parametros,
                                          dao::RecordsetType::ForwardOnly);
        while (!filas->Eof()) filas->MoveNext();
        filas->Close();
    } catch (const dao::DaoError& e) {
        fuzz::Exigir(
            false,
            QStringLiteral("la consulta no corre: %1\n%2").arg(e.Description(), consulta.sql));
    }
    return 0;
}

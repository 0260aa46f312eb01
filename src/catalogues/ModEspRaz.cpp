#include "catalogues/ModEspRaz.h"

#include "catalogues/AvisosCatalogos.h"
#include "catalogues/Enlaces.h"
#include "catalogues/PantallaRazas.h"
#include "catalogues/ParesRazas.h"
#include "catalogues/VacunasG.h"
#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/Colores.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"

#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace catalogues {

namespace {

// A catalogue name is no key: every row that names the species or the breed takes the
// new name, in the caller's transaction, each table matched exactly as the screens list
// it. Vaccinations keep the vaccine names they were given, which a species rename leaves
// alone anyway.
constexpr auto kBinario = " COLLATE BINARY";

ModEspRaz::Resultado CambiarNombreEspecie(dao::Database& base, const QString& vieja,
                                          const QString& nueva) {
    // Another species of that name, as the engine's key compares names (letter case aside);
    // the species itself does not count, so that its letter case can change.
    auto otra = base.OpenRecordset(
        QStringLiteral("SELECT especie FROM Especies WHERE especie = ? AND especie <> ?%1")
            .arg(QLatin1String(kBinario)),
        {nueva, vieja}, dao::RecordsetType::ForwardOnly);
    const bool ocupado = !otra->Eof();
    otra->Close();
    if (ocupado) return ModEspRaz::Resultado::Ocupado;
    const std::vector<QVariant> nombres{nueva, vieja};
    if (base.Execute(QStringLiteral("UPDATE Especies SET especie = ? WHERE especie = ?%1")
                         .arg(QLatin1String(kBinario)),
                     nombres) == 0) {
        return ModEspRaz::Resultado::Falta;
    }
    for (const char* tabla : {"Razas", "Vacunas", "ANIMALES", "Defectos"}) {
        base.Execute(QStringLiteral("UPDATE %1 SET especie = ? WHERE especie = ?%2")
                         .arg(QLatin1String(tabla), QLatin1String(kBinario)),
                     nombres);
    }
    return ModEspRaz::Resultado::Hecho;
}

ModEspRaz::Resultado CambiarNombreRaza(dao::Database& base, const QString& especie,
                                       const QString& vieja, const QString& nueva) {
    auto otra = base.OpenRecordset(
        QStringLiteral("SELECT Raza FROM Razas WHERE especie = ? AND Raza = ? AND NOT "
                       "(especie = ?%1 AND Raza = ?%1)")
            .arg(QLatin1String(kBinario)),
        {especie, nueva, especie, vieja}, dao::RecordsetType::ForwardOnly);
    const bool ocupado = !otra->Eof();
    otra->Close();
    if (ocupado) return ModEspRaz::Resultado::Ocupado;
    const std::vector<QVariant> nombres{nueva, especie, vieja};
    const QString donde =
        QStringLiteral(" WHERE especie = ?%1 AND Raza = ?%1").arg(QLatin1String(kBinario));
    if (base.Execute(QStringLiteral("UPDATE Razas SET Raza = ?") + donde, nombres) == 0) {
        return ModEspRaz::Resultado::Falta;
    }
    // The default breed goes with it only while the default species is this one.
    for (const char* tabla : {"ANIMALES", "Defectos"}) {
        base.Execute(QStringLiteral("UPDATE %1 SET Raza = ?").arg(QLatin1String(tabla)) + donde,
                     nombres);
    }
    return ModEspRaz::Resultado::Hecho;
}

// The rename itself, inside the caller's protected write: the new name checked against its
// field, then `cambiar` in one transaction, committed only when it did all it had to.
ModEspRaz::Resultado RenombrarEnTransaccion(
    const QString& tabla, const QString& campo, const QString& nueva,
    const std::function<ModEspRaz::Resultado(dao::Database&)>& cambiar) {
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
    {
        auto filas = base->OpenTable(tabla);
        const bool cabe = Cabe(filas->Fields(campo), nueva);
        filas->Close();
        if (!cabe) return ModEspRaz::Resultado::Largo;
    }
    auto& ws = dao::Workspace::Default();
    ws.BeginTrans();
    const ModEspRaz::Resultado resultado = cambiar(*base);
    if (resultado != ModEspRaz::Resultado::Hecho) {
        ws.Rollback();
        return resultado;
    }
    ws.CommitTrans();
    base->Close();
    return resultado;
}

// A rename that was not done: says why, and gives what the rename returns (false keeps the
// dialog open for another name). Nothing for a rename that was done.
std::optional<bool> NoHecho(ModEspRaz::Resultado resultado, const std::function<QString()>& ocupado,
                            int noEncontrada, const QString& vieja) {
    switch (resultado) {
        case ModEspRaz::Resultado::Largo:
            return false;
        case ModEspRaz::Resultado::Ocupado:
            frame::AvisoError(ocupado());
            return false;
        case ModEspRaz::Resultado::Falta:
            frame::AvisoError(TextoNoEncontrado(noEncontrada, vieja));
            if (auto* pantalla = forms::IfLoaded<Especief>()) pantalla->ReleerListas();
            return true;
        case ModEspRaz::Resultado::Hecho:
            break;
    }
    return std::nullopt;
}

}  // namespace

ModEspRaz::ModEspRaz() : forms::Form(forms::Form::Style::Dialog) {
    SetBorderStyle(forms::FormBorder::FixedSingle);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 3750, 2430);
    SetFont(QStringLiteral("MS Sans Serif"), 8.25);

    Label1.Create(this, 120, 240, 3492, 252, QStringLiteral("Nombre antiguo de la especie:"));
    Label2.Create(this, 120, 480, 3492, 252);
    Label2.SetBackStyle(forms::BackStyle::Opaque);
    Label2.SetBackColor(frame::kBlanco);
    Label2.SetBorderStyle(1);
    Label3.Create(this, 120, 960, 3492, 252, QStringLiteral("Nombre nuevo de la Especie:"));
    Text1.Create(this, 120, 1200, 3492, 288);
    Text1.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Command1.Create(this, 1080, 1800, 1452, 492, QStringLiteral("Aceptar"));
    Command1.SetFont(QStringLiteral("Times New Roman"), 10.5, true, true);
    Command1.SetDefault(true);

    Command1.Click = [this] { Command1_Click(); };
    Text1.KeyPress = [](int& keyAscii) { keyAscii = forms::UpperChar(keyAscii); };
}

void ModEspRaz::Form_Load() { frame::ColocarCentrado(*this); }

void ModEspRaz::Form_Paint() {
    // Only the first paint: a later one (the dialog uncovered) keeps what the user selected.
    if (pintada_) return;
    pintada_ = true;
    Text1.SelectAll();
}

void ModEspRaz::Command1_Click() {
    const QString vieja = Label2.Caption();
    const QString nueva = Text1.Text();
    if (nueva != vieja) {
        if (nueva.isEmpty()) {
            frame::AvisoError(frame::LeerMensaje(msg::NombreVacio));
            Text1.SetFocus();
            return;
        }
        const auto& selecciones = frame::Modulo1().Selecciones;
        const bool hecho = selecciones.RazaElegida.isEmpty()
                               ? RenombrarEspecie(vieja, nueva)
                               : RenombrarRaza(selecciones.EspecieElegida, vieja, nueva);
        if (!hecho) {
            Text1.SetFocus();
            Text1.SelectAll();
            return;
        }
    }
    Unload();
}

bool ModEspRaz::RenombrarRaza(const QString& especie, const QString& vieja, const QString& nueva) {
    Resultado resultado = Resultado::Hecho;
    const bool sinError = EscrituraProtegida([&] {
        resultado = RenombrarEnTransaccion(
            QStringLiteral("Razas"), QStringLiteral("Raza"), nueva,
            [&](dao::Database& base) { return CambiarNombreRaza(base, especie, vieja, nueva); });
    });
    if (!sinError) return true;
    const auto ocupado = [&] {
        frame::LectorMensajes m;
        return m(msg::RazaOcupada) + frame::Aislado(especie) + m(msg::RazaOcupadaDe) +
               frame::Aislado(nueva) + m(msg::FinOcupada);
    };
    if (const auto fin = NoHecho(resultado, ocupado, msg::RazaNoEncontrada, vieja)) return *fin;
    if (auto* pantalla = forms::IfLoaded<Especief>()) pantalla->RazaRenombrada(vieja, nueva);
    ReemplazarParRaza(especie, vieja, nueva);
    auto& defecto = frame::Modulo1().ValoresDefecto;
    if (defecto.EspecieDefecto == especie && defecto.RazaDefecto == vieja) {
        defecto.RazaDefecto = nueva;
    }
    if (const auto& enlace = Enlaces().Renombres.RazaRenombrada) enlace(especie, vieja, nueva);
    return true;
}

bool ModEspRaz::RenombrarEspecie(const QString& vieja, const QString& nueva) {
    Resultado resultado = Resultado::Hecho;
    const bool sinError = EscrituraProtegida(
        [&] {
            resultado = RenombrarEnTransaccion(
                QStringLiteral("Especies"), QStringLiteral("especie"), nueva,
                [&](dao::Database& base) { return CambiarNombreEspecie(base, vieja, nueva); });
        },
        [&](const dao::DaoError& e) {
            if (e.Number() != dao::err::RelatedRecords) return TextoNoGrabado(e);
            frame::LectorMensajes m;
            return m(msg::EspecieRelacionada) + frame::Aislado(vieja) + m(msg::FinRelacionada);
        });
    if (!sinError) return true;
    const auto ocupado = [&] {
        frame::LectorMensajes m;
        return m(msg::EspecieOcupada) + frame::Aislado(nueva) + m(msg::FinOcupada);
    };
    if (const auto fin = NoHecho(resultado, ocupado, msg::EspecieNoEncontrada, vieja)) return *fin;
    if (auto* pantalla = forms::IfLoaded<Especief>()) pantalla->EspecieRenombrada(vieja, nueva);
    CambiarEspecieParesRazas(vieja, nueva);
    // The vaccines screen, loaded and hidden, lists the species under its new name too.
    if (auto* vacunas = forms::IfLoaded<VacunasG>()) vacunas->EspecieRenombrada(vieja, nueva);
    auto& defecto = frame::Modulo1().ValoresDefecto;
    if (defecto.EspecieDefecto == vieja) defecto.EspecieDefecto = nueva;
    if (const auto& enlace = Enlaces().Renombres.EspecieRenombrada) enlace(vieja, nueva);
    return true;
}

}  // namespace catalogues

/*
 * Edits the name and description of one vaccine in a modal dialog. Form_Load fills the fields from
 * the shared Selecciones and takes the row's id from the vaccines screen; Command1_Click then
 * compares the fields with those starting values and picks Renombrar, Describir or a plain close.
 * A rename replaces the row, which gets a new IdVacuna, while a change of description alone
 * updates it in place. Both ask through Confirmar, write inside EscrituraProtegida, and afterwards
 * pass the result to Selecciones and to the vaccines screen if it is loaded.
 */
#include "catalogues/ModVac.h"

#include "catalogues/AvisosCatalogos.h"
#include "catalogues/VacunasG.h"
#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/Colores.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"

namespace catalogues {

namespace {

frame::RegistroSelecciones& Selecciones() { return frame::Modulo1().Selecciones; }

}  // namespace

ModVac::ModVac() : forms::Form(forms::Form::Style::Dialog) {
    SetBorderStyle(forms::FormBorder::FixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 5505, 2535);
    SetFont(QStringLiteral("MS Sans Serif"), 8.25);

    Label1.Create(this, 120, 240, 2412, 252, QStringLiteral("Nombre antiguo de la Vacuna"));
    Label2.Create(this, 120, 480, 2532, 252);
    Label2.SetBackStyle(forms::BackStyle::Opaque);
    Label2.SetBackColor(frame::kBlanco);
    Label2.SetBorderStyle(1);
    Label3.Create(this, 2880, 240, 2415, 255, QStringLiteral("Nombre nuevo de la vacuna"));
    Text1.Create(this, 2880, 480, 2532, 288);
    Label4.Create(this, 120, 840, 5295, 255, QStringLiteral("Descripción"));
    Label4.SetAlignment(forms::Alignment::Center);
    Text2.Create(this, 120, 1080, 5295, 735, /*multiLine=*/true, forms::ScrollBars::Vertical);
    Command1.Create(this, 120, 1920, 1212, 492, QStringLiteral("Aceptar"));
    Command1.SetFont(QStringLiteral("Times New Roman"), 12, true, true);
    Command2.Create(this, 4200, 1920, 1212, 492, QStringLiteral("Cancel·lar"));
    Command2.SetFont(QStringLiteral("Times New Roman"), 12, true, true);
    Text1.SetTabIndex(0);
    Command1.SetTabIndex(1);
    Command2.SetTabIndex(2);
    Text2.SetTabIndex(3);

    Text1.KeyPress = [](int& keyAscii) { keyAscii = forms::UpperChar(keyAscii); };
    Command1.KeyPress = [](int& keyAscii) { keyAscii = forms::UpperChar(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Unload(); };
}

// Label2 holds the name as it was on opening, and Command1_Click reads it back as the old name, so
// its caption must stay exactly the stored one.
void ModVac::Form_Load() {
    frame::ColocarCentrado(*this);
    const auto& selecciones = Selecciones();
    Label2.SetCaption(selecciones.NombreVacunaElegida);
    Text1.SetText(selecciones.NombreVacunaElegida);
    Text1.SelectAll();
    Text2.SetText(selecciones.DescripcionVacunaElegida);
    if (auto* pantalla = forms::IfLoaded<VacunasG>()) {
        // The writes find the row by this id as well as by its name; a 0 from the screen leaves
        // idVacuna_ as it was.
        if (const int id = pantalla->IdVacunaElegida(); id != 0) idVacuna_ = id;
    }
}

void ModVac::Command1_Click() {
    const QString vieja = Label2.Caption();
    const QString nueva = Text1.Text();
    const QString descripcion = Text2.Text();
    bool cerrar = true;
    // The comparison counts letter case, so Rabia to RABIA is a rename. Renombrar also stores the
    // description, so a change of both goes through it alone; with neither changed, the dialog
    // closes without a question or a write.
    if (nueva != vieja) {
        cerrar = Renombrar(vieja, nueva, descripcion);
    } else if (descripcion != Selecciones().DescripcionVacunaElegida) {
        cerrar = Describir(vieja, descripcion);
    }
    if (cerrar) {
        Unload();
    } else {
        Text1.SetFocus();
    }
}

// Describir passes the same name twice, as only the description changes there.
bool ModVac::Confirmar(const QString& vieja, const QString& nueva) {
    return frame::Pregunta(QStringLiteral("Desea modificar los datos de la vacuna '") +
                               frame::Aislado(vieja) + QStringLiteral("' por los de la vacuna '") +
                               frame::Aislado(nueva) + QStringLiteral("'."),
                           frame::LeerMensaje(frame::msg::TituloConfirmacion));
}

// Returns false when the dialog should stay open for another name, and true when it may close,
// whether the rename was done, declined or given up after a warning.
bool ModVac::Renombrar(const QString& vieja, const QString& nueva, const QString& descripcion) {
    if (nueva.isEmpty()) {
        frame::AvisoError(frame::LeerMensaje(msg::NombreVacio));
        return false;
    }
    const QString especie = Selecciones().EspecieVacunaElegida;
    // NoHecho is both the starting value and the result of a "no" to the question; inside the
    // transaction it also means that no obstacle has been found so far.
    enum class Fin { Hecho, NoHecho, Ocupado, Larga, Falta, SinEspecie } fin = Fin::NoHecho;
    int idNuevo = 0;
    const bool sinError = EscrituraProtegida([&] {
        auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
        // Checked before the question, so that the user is not asked to confirm a name that is
        // already taken.
        if (NombreOcupado(*base, nueva)) {
            fin = Fin::Ocupado;
            return;
        }
        auto vacunas = base->OpenTable(QStringLiteral("Vacunas"));
        if (!Cabe(vacunas->Fields(QStringLiteral("Vacuna")), nueva)) {
            fin = Fin::Larga;
            return;
        }
        // Asked before BeginTrans, so no transaction stays open while the user decides. A "no"
        // leaves fin at NoHecho and nothing written.
        if (!Confirmar(vieja, nueva)) return;
        auto& ws = dao::Workspace::Default();
        ws.BeginTrans();
        // Looked at again inside the transaction: another workstation may have taken the
        // name, or renamed, moved or deleted the vaccine or its species, since.
        if (NombreOcupado(*base, nueva)) {
            fin = Fin::Ocupado;
        } else if (!HayEspecie(*base, especie)) {
            fin = Fin::SinEspecie;
        } else if (base->Execute(QStringLiteral("DELETE FROM Vacunas WHERE IdVacuna = ? AND "
                                                "Vacuna = ? COLLATE BINARY AND especie = ? "
                                                "COLLATE BINARY"),
                                 {idVacuna_, vieja, especie}) == 0) {
            // No row deleted means that the id, the exact name and the species no longer match
            // together, so the vaccine was changed or removed after the dialog read it.
            fin = Fin::Falta;
        }
        // These endings throw nothing, so EscrituraProtegida would not roll back for them; the
        // transaction has to be ended here.
        if (fin != Fin::NoHecho) {
            ws.Rollback();
            return;
        }
        // The old row is already deleted in this same transaction. If adding the new one or the
        // commit fails, the rollback in EscrituraProtegida brings the old row back.
        vacunas->AddNew();
        vacunas->Fields(QStringLiteral("Vacuna")).SetValue(nueva);
        vacunas->Fields(QStringLiteral("descripcion")).SetValue(descripcion);
        vacunas->Fields(QStringLiteral("especie")).SetValue(especie);
        // Taken while the new row is still the one being edited, before Update ends the edit; the
        // screen needs it because the old id is gone.
        idNuevo = vacunas->Fields(QStringLiteral("IdVacuna")).Value().toInt();
        vacunas->Update();
        ws.CommitTrans();
        vacunas->Close();
        base->Close();
        // Set only after the commit, so Hecho is never reported for a rename that was not kept.
        fin = Fin::Hecho;
    });
    // EscrituraProtegida has already shown its warning, so the dialog just closes.
    if (!sinError) return true;
    switch (fin) {
        case Fin::Ocupado:
            // The dialog stays for another name.
            frame::AvisoError(QStringLiteral("La vacuna '") + frame::Aislado(nueva) +
                              QStringLiteral("' ya existe. Actualización no posible."));
            return false;
        case Fin::Larga:
            // Cabe has already shown the warning about the length.
            return false;
        case Fin::NoHecho:
            return true;
        case Fin::Falta:
            frame::AvisoError(TextoNoEncontrado(msg::VacunaNoEncontrada, vieja));
            // The screen still lists a vaccine that the table no longer holds in that form, so its
            // lists are read again.
            if (auto* pantalla = forms::IfLoaded<VacunasG>()) pantalla->ReleerListas();
            return true;
        case Fin::SinEspecie:
            frame::AvisoError(TextoEspecieDesaparecida(especie));
            if (auto* pantalla = forms::IfLoaded<VacunasG>()) pantalla->ReleerListas();
            return true;
        case Fin::Hecho:
            break;
    }

    // Updated only once the write is committed, since Command1_Click compares against this value
    // to tell whether the description changed.
    Selecciones().DescripcionVacunaElegida = descripcion;
    if (auto* pantalla = forms::IfLoaded<VacunasG>())
        pantalla->VacunaRenombrada(nueva, descripcion, idNuevo);
    return true;
}

bool ModVac::NombreOcupado(dao::Database& base, const QString& nueva) const {
    // Any other vaccine of that name, of any species and letter case; the vaccine itself
    // does not count, so that its letter case can change.
    auto otra = base.OpenRecordset(
        QStringLiteral("SELECT IdVacuna FROM Vacunas WHERE Vacuna = ? AND IdVacuna <> ?"),
        {nueva, idVacuna_}, dao::RecordsetType::ForwardOnly);
    // With idVacuna_ 7 and the new name RABIA, a match in row 7 alone gives false, while Rabia in
    // row 9 gives true.
    const bool existe = !otra->Eof();
    otra->Close();
    return existe;
}

// Every path returns true, so the dialog closes after a description change, a "no" or a warning.
// The row keeps its IdVacuna.
bool ModVac::Describir(const QString& nombre, const QString& descripcion) {
    if (!Confirmar(nombre, nombre)) return true;
    bool hallada = false;
    const bool sinError = EscrituraProtegida([&] {
        auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
        // One statement does the whole write, so no transaction is begun here. A count of 0 means
        // that the row is gone or has another name, and hallada stays false.
        hallada = base->Execute(QStringLiteral("UPDATE Vacunas SET descripcion = ? WHERE "
                                               "IdVacuna = ? AND Vacuna = ? COLLATE BINARY"),
                                {descripcion, idVacuna_, nombre}) > 0;
        base->Close();
    });
    if (!sinError) return true;
    if (!hallada) {
        frame::AvisoError(TextoNoEncontrado(msg::VacunaNoEncontrada, nombre));
        if (auto* pantalla = forms::IfLoaded<VacunasG>()) pantalla->ReleerListas();
        return true;
    }
    Selecciones().DescripcionVacunaElegida = descripcion;
    if (auto* pantalla = forms::IfLoaded<VacunasG>()) pantalla->MostrarDescripcion(descripcion);
    return true;
}

}  // namespace catalogues

#include "catalogues/ModEspRaz.h"

#include "catalogues/AvisosCatalogos.h"
#include "catalogues/Listas.h"
#include "catalogues/PantallaEspecies.h"
#include "catalogues/ParesRazas.h"
#include "catalogues/VacunasG.h"
#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/Colores.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"

namespace catalogues {

namespace {

// The first row of the list whose text is exactly `vieja` takes the text `nueva`, in the
// same place.
void CambiarFila(forms::ListBox& lista, const QString& vieja, const QString& nueva) {
    const int fila = FilaExacta(lista, vieja);
    if (fila >= 0) lista.SetList(fila, nueva);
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
            return;
        }
    }
    Unload();
}

bool ModEspRaz::RenombrarRaza(const QString& especie, const QString& vieja, const QString& nueva) {
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
    auto razas = base->OpenTable(QStringLiteral("Razas"));
    razas->SetIndex(QStringLiteral("PrimaryKey"));
    // A breed of that name in this species already: nothing to do.
    razas->Seek(QStringLiteral("="), especie, nueva);
    if (!razas->NoMatch()) return true;
    razas->Seek(QStringLiteral("="), especie, vieja);
    if (razas->NoMatch()) {
        frame::AvisoError(TextoNoEncontrado(msg::RazaNoEncontrada, vieja));
        return true;
    }
    dao::Field raza = razas->Fields(QStringLiteral("Raza"));
    if (!Cabe(raza, nueva)) return false;
    try {
        razas->Edit();
        raza.SetValue(nueva);
        razas->Update();
    } catch (const dao::DaoError& e) {
        if (razas->GetEditMode() != dao::EditMode::None) razas->CancelUpdate();
        frame::AvisoError(TextoNoGrabado(e));
        return true;
    }
    razas->Close();
    base->Close();
    if (auto* pantalla = forms::IfLoaded<Especief>()) {
        pantalla->Text2.SetText(nueva);
        CambiarFila(pantalla->List2, vieja, nueva);
    }
    ReemplazarParRaza(especie, vieja, nueva);
    return true;
}

bool ModEspRaz::RenombrarEspecie(const QString& vieja, const QString& nueva) {
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
    auto especies = base->OpenTable(QStringLiteral("Especies"));
    especies->SetIndex(QStringLiteral("PrimaryKey"));
    // Already a species of that name (letter case aside): nothing to do.
    especies->Seek(QStringLiteral("="), nueva);
    if (!especies->NoMatch()) return true;
    especies->Seek(QStringLiteral("="), vieja);
    if (especies->NoMatch()) {
        frame::AvisoError(TextoNoEncontrado(msg::EspecieNoEncontrada, vieja));
        return true;
    }
    dao::Field especie = especies->Fields(QStringLiteral("especie"));
    if (!Cabe(especie, nueva)) return false;
    // The species' breeds and vaccines go with it, so that both screens still show them:
    // the breeds spelled exactly as the breed list shows them, the vaccines as the engine
    // finds them for the vaccines screen. Animals, vaccinations and the default values keep
    // the name they were saved with.
    const bool hecho = EscribirEnTransaccion(
        [&] {
            especies->Edit();
            especie.SetValue(nueva);
            especies->Update();
            base->Execute(
                QStringLiteral("UPDATE Razas SET especie = ? WHERE especie = ? COLLATE BINARY"),
                {nueva, vieja});
            base->Execute(QStringLiteral("UPDATE Vacunas SET especie = ? WHERE especie = ?"),
                          {nueva, vieja});
        },
        [&](const dao::DaoError& e) {
            if (especies->GetEditMode() != dao::EditMode::None) especies->CancelUpdate();
            if (e.Number() != dao::err::RelatedRecords) return TextoNoGrabado(e);
            frame::LectorMensajes m;
            return m(msg::EspecieRelacionada) + frame::Aislado(vieja) + m(msg::FinRelacionada);
        });
    if (!hecho) return true;
    dao::Workspace::Default().CommitTrans();
    especies->Close();
    base->Close();
    if (auto* pantalla = forms::IfLoaded<Especief>()) {
        pantalla->Text1.SetText(nueva);
        CambiarFila(pantalla->List1, vieja, nueva);
    }
    CambiarEspecieParesRazas(vieja, nueva);
    // The vaccines screen, loaded and hidden, lists the species under its new name too, so
    // that its vaccines are found there and none is added under the old one.
    if (auto* vacunas = forms::IfLoaded<VacunasG>()) {
        const int fila = FilaExacta(vacunas->List1, vieja);
        if (fila >= 0) vacunas->List1.SetListSorted(fila, nueva);
        auto& selecciones = frame::Modulo1().Selecciones;
        if (selecciones.EspecieVacunaElegida == vieja) selecciones.EspecieVacunaElegida = nueva;
    }
    return true;
}

}  // namespace catalogues

/*
 * Choosing a species is the event that drives the screen: List1_Click fills the species box and
 * has MostrarRazas read that species' breeds into List2, and code that sets List1's row counts on
 * the same handler running. Enter in either box compares the text with its list and branches to
 * AbrirRenombrar for a listed name or to an Alta method for a new one. Both additions pass through
 * AgregarFila, while each delete button carries its own transaction. Lists and breed cache are
 * changed after the commit, so they follow the file, and ReleerListas brings them back in line
 * when a row has vanished from it.
 */
#include "catalogues/PantallaRazas.h"

#include "catalogues/AvisosCatalogos.h"
#include "catalogues/Listas.h"
#include "catalogues/ModEspRaz.h"
#include "catalogues/ParesRazas.h"
#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/Cabecera.h"
#include "frame/CausaError.h"
#include "frame/Colores.h"
#include "frame/Inicial.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/RotuloCatalogo.h"

#include <utility>
#include <vector>

namespace catalogues {

namespace {

constexpr int kEnter = 13;
constexpr double kPuntosCompania = 24;

// The choices kept in Modulo1, outside this form. The species and breed are written here before a
// dialog or a write starts, so they hold the latest action's names even after that action is
// refused.
frame::RegistroSelecciones& Selecciones() { return frame::Modulo1().Selecciones; }

// Why the engine refused a new species or breed, in the user's words.
QString TextoAltaRechazada(const dao::DaoError& error, const QString& especie,
                           const QString& raza) {
    // Only a duplicate gets a text of its own. It can arise although the name is not in the list,
    // because the list is searched by exact spelling and the engine's keys ignore case: with
    // "Gato" on file, typing "GATO" finds no row, goes on as an addition and is refused here.
    if (error.Number() != dao::err::Duplicate) return TextoNoGrabado(error);
    frame::LectorMensajes m;
    // Null, not merely empty, marks the addition of a species: AltaEspecie passes QString() as the
    // breed. AgregarFila uses the same mark to decide whether the parent species must be looked
    // for.
    if (raza.isNull())
        return m(msg::EspecieDuplicada) + frame::Aislado(especie) + m(msg::SinMayusculas);
    return m(msg::RazaDuplicada) + frame::Aislado(raza) + m(115) + frame::Aislado(especie) +
           m(msg::SinMayusculas);
}

}  // namespace

Especief::Especief() {
    SetBorderStyle(forms::FormBorder::FixedSingle);
    // Without a control box the form is left through Command3, whose handler also takes the title
    // segment off and returns to the previous form.
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 5280, 7530);
    SetFont(QStringLiteral("MS Sans Serif"), 8.25);

    Label1.Add(2).Create(this, 0, 120, 5205, 600, QStringLiteral("Label1"));
    Label1(2).SetAlignment(forms::Alignment::Center);
    Label1(2).SetFont(QStringLiteral("Times New Roman"), kPuntosCompania, true, true);
    Label1(2).SetForeColor(frame::kAzulOscuro);
    Label2.Create(this, 0, 720, 3255, 285, QStringLiteral("Label2"));
    Label2.SetFont(QStringLiteral("Times New Roman"), 14.25, true, true);
    Label2.SetForeColor(frame::kAzulOscuro);
    Label4.Create(this, 4000, 720, 1215, 285, QStringLiteral("Label4"));
    Label4.SetAlignment(forms::Alignment::Right);
    Label4.SetFont(QStringLiteral("Times New Roman"), 14.25, true, true);
    Label4.SetForeColor(frame::kAzulOscuro);
    Line1.Create(this, 0, 1095, 5280, 1095);
    Line1.SetBorderColor(frame::kAzulOscuro);
    Line1.SetBorderWidth(3);

    // The two headings differ only in index, left edge and text. Their left edges, 360 and 2640,
    // are those of List1 and List2 below, so a list that is moved needs its heading, box and
    // button moved with it.
    for (const auto& [indice, izquierda, texto] :
         {std::tuple{0, 360, "Especies:"}, std::tuple{1, 2640, "Razas:"}}) {
        forms::Label& titulo = Label1.Add(indice);
        titulo.Create(this, izquierda, 1320, 2052, 252, QString::fromUtf8(texto));
        titulo.SetAlignment(forms::Alignment::Center);
        titulo.SetFont(QStringLiteral("Times New Roman"), 9.75, true, true);
        titulo.SetFontUnderline(true);
    }
    Label3.Create(this, 360, 1680, 4332, 612,
                  QStringLiteral("Para modificar el nombre de una Especie o Raza, situese en la "
                                 "caja de texto correspondiente y cuando contenga el nombre a "
                                 "modificar, pulse INTRO."));
    Label3.SetWordWrap(true);
    Text1.Create(this, 360, 2400, 2055, 375);
    Text1.SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Text2.Create(this, 2640, 2400, 2055, 375);
    Text2.SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Label1.Add(3).Create(
        this, 360, 2880, 2052, 732,
        QStringLiteral("Para dar de alta una nueva especie, escriba su nombre y pulse INTRO."));
    Label1(3).SetWordWrap(true);
    Label1.Add(4).Create(this, 2640, 2880, 2415, 855,
                         QStringLiteral("Para dar de alta una nueva raza, escriba su nombre y, "
                                        "cuando su especie esté resaltada,  pulse INTRO."));
    Label1(4).SetWordWrap(true);
    List1.Create(this, 360, 3720, 2055, 2595, /*sorted=*/true);
    List2.Create(this, 2640, 3720, 2055, 2595, /*sorted=*/true);
    Command1.Create(this, 480, 6600, 1845, 372, QStringLiteral("Baja de la Especie"));
    Command1.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Command2.Create(this, 2760, 6600, 1845, 372, QStringLiteral("Baja de la Raza"));
    Command2.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Command3.Create(this, 480, 7080, 4095, 372, QStringLiteral("C A N C E L A R "));
    Command3.SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);

    // The handlers capture this; the controls are members of the form, so they do not outlive it.
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    List1.Click = [this] { List1_Click(); };
    List2.Click = [this] { List2_Click(); };
    // Selecting the whole text on focus lets typing replace the name shown. The list handlers end
    // by moving the focus to a box, so a click on a row leaves its name ready to be overwritten or
    // confirmed with Enter.
    Text1.GotFocus = [this] { Text1.SelectAll(); };
    Text2.GotFocus = [this] { Text2.SelectAll(); };
    Text1.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    Text2.KeyPress = [this](int& keyAscii) { Text2_KeyPress(keyAscii); };
}

void Especief::Form_Load() {
    frame::ColocarCentrado(*this);
    frame::MostrarCabecera(Label1(2), Label2, Label4);
    // With no catalogue loaded, the captions given in the constructor stay as they are.
    if (frame::IdiomaCargado()) {
        frame::LectorMensajes m;
        frame::PonerRotulos(m, {{Label1(0), 49},
                                {Label3, 173},
                                {Label1(1), 50},
                                {Command1, 75},
                                {Command2, 76},
                                {Label1(3), 77},
                                {Label1(4), 78},
                                {Command3, 21}});
        // CargaTerminada is still false on a first load, so the segment is added once; a further
        // run of this method without an unload between does not add it again.
        if (!CargaTerminada)
            frame::AgregarTituloVentana(m(msg::SegmentoEspecies, TituloIncorporado()));
    }

    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
    LlenarEspecies(*base, List1);
    base->Close();
    // Setting the row runs List1_Click, which fills List2 and both boxes, so List2 has its rows by
    // the time it is tested below. With no species on file the handler does not run and the tests
    // leave the boxes untouched.
    if (List1.ListCount() > 0) List1.SetListIndex(0);
    if (List1.ListCount() > 0) Text1.SetText(List1.Text());
    if (List2.ListCount() > 0) Text2.SetText(List2.Text());
    // Set last on purpose: while it is false the list handlers do not call SetFocus, which would
    // otherwise happen during the load.
    CargaTerminada = true;
}

void Especief::Form_Paint() {
    // IfLoaded yields null when Inicial is not loaded, and then there is nothing to hide.
    if (auto* picker = forms::IfLoaded<frame::Inicial>()) picker->Hide();
}

void Especief::Form_Unload(int& cancel) {
    (void)cancel;
    // The next load then counts as a first one: it adds the title segment again and moves no focus
    // while the lists fill.
    CargaTerminada = false;
}

void Especief::List1_Click() {
    Text1.SetText(List1.Text());
    // MostrarRazas selects the first breed, which runs List2_Click and puts the focus in Text2.
    // The SetFocus at the end of this method must therefore come after it, or a click on a species
    // would leave the user in the breed box.
    MostrarRazas();
    Text2.SetText(List2.ListCount() > 0 ? List2.Text() : QString());
    if (CargaTerminada) Text1.SetFocus();
}

void Especief::List2_Click() {
    Text2.SetText(List2.Text());
    if (CargaTerminada) Text2.SetFocus();
}

void Especief::MostrarRazas() {
    // Emptied before the read, so that a failure cannot leave the previous species' breeds under
    // the new one.
    List2.Clear();
    Selecciones().EspecieElegida = List1.Text();
    QStringList razas;
    try {
        // This goes to the file at each selection and refreshes the cache on the way; the list is
        // not filled from what the cache held before.
        razas = LeerRazasDeEspecie(Selecciones().EspecieElegida);
    } catch (const dao::DaoError& e) {
        // The list stays empty: nothing of it was read.
        frame::AvisoError(TextoRazasNoLeidas(Selecciones().EspecieElegida, e));
        return;
    }
    std::vector<std::pair<QString, int>> filas;
    for (QString& raza : razas) filas.emplace_back(std::move(raza), 0);
    List2.AddItems(std::move(filas));
    if (List2.ListCount() > 0) List2.SetListIndex(0);
}

void Especief::Text1_KeyPress(int& keyAscii) {
    // Letters become capitals as they are typed, and the new code goes back to the box through the
    // reference. Setting it to 0 for Enter, below, swallows the key.
    keyAscii = forms::UpperChar(keyAscii);
    if (keyAscii != kEnter) return;
    keyAscii = 0;
    const QString nombre = Text1.Text();
    if (nombre.isEmpty()) {
        Text1.SetText(List1.Text());
    } else if (FilaExacta(List1, nombre) >= 0) {
        AbrirRenombrar(nombre, QString(), nombre);
    } else {
        AltaEspecie(nombre);
    }
}

void Especief::Text2_KeyPress(int& keyAscii) {
    keyAscii = forms::UpperChar(keyAscii);
    if (keyAscii != kEnter) return;
    keyAscii = 0;
    const QString nombre = Text2.Text();
    if (nombre.isEmpty()) {
        Text2.SetText(List2.List(0));
    } else if (FilaExacta(List2, nombre) >= 0) {
        AbrirRenombrar(List1.Text(), nombre, nombre);
    } else if (List1.ListIndex() >= 0) {
        AltaRaza(List1.Text(), nombre);
    }
}

void Especief::AbrirRenombrar(const QString& especie, const QString& raza, const QString& nombre) {
    // The selections and the dialog's two controls are filled before ShowModal, since the dialog
    // takes over from that call on.
    Selecciones().EspecieElegida = especie;
    Selecciones().RazaElegida = raza;
    ModEspRaz& dialogo = forms::Get<ModEspRaz>();
    dialogo.Label2.SetCaption(nombre);
    dialogo.Text1.SetText(nombre);
    dialogo.ShowModal();
}

void Especief::AltaEspecie(const QString& nombre) {
    QString pregunta, titulo;
    {
        frame::LectorMensajes m;
        if (frame::IdiomaCargado()) {
            pregunta = m(99) + frame::Aislado(nombre) + QStringLiteral("'?");
            titulo = m(frame::msg::TituloConfirmacion);
        } else {
            pregunta = QStringLiteral("¿Desea dar de alta la especie '") + frame::Aislado(nombre) +
                       QStringLiteral("' ?");
            titulo = QStringLiteral("Quelvar - Confirmación de Datos");
        }
    }
    if (AgregarFila(QStringLiteral("Especies"), {{QStringLiteral("especie"), nombre}}, Text1,
                    pregunta, titulo, nombre, QString())) {
        // AddItem returns the row that the sorted list gave the name. Selecting it runs
        // List1_Click, which reads the new species' breeds and so records it in the cache as read.
        List1.SetListIndex(List1.AddItem(nombre));
    }
}

void Especief::AltaRaza(const QString& especie, const QString& raza) {
    QString pregunta, titulo;
    {
        frame::LectorMensajes m;
        pregunta =
            m(114) + frame::Aislado(raza) + m(115) + frame::Aislado(especie) + QStringLiteral("'?");
        titulo = m(frame::msg::TituloConfirmacion);
    }
    Selecciones().EspecieElegida = especie;
    if (AgregarFila(QStringLiteral("Razas"),
                    {{QStringLiteral("especie"), especie}, {QStringLiteral("Raza"), raza}}, Text2,
                    pregunta, titulo, especie, raza)) {
        List2.SetListIndex(List2.AddItem(raza));
        // The cache entry is added here because List2 alone was changed above. AgregarFila has
        // returned true by this point, so the Razas row is committed.
        AgregarParRaza(especie, raza);
    }
}

bool Especief::AgregarFila(const QString& tabla,
                           const std::vector<std::pair<QString, QString>>& campos,
                           forms::TextBox& caja, const QString& pregunta, const QString& titulo,
                           const QString& especie, const QString& raza) {
    // It starts as NoGrabada and changes just at the two places that know better, so an early
    // return, a No or an engine error needs no assignment of its own.
    enum class Fin { Grabada, NoGrabada, SinEspecie } fin = Fin::NoGrabada;
    EscrituraProtegida(
        [&] {
            auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
            auto filas = base->OpenTable(tabla);
            for (const auto& [campo, valor] : campos) {
                // Tested before BeginTrans, so this return leaves no transaction open.
                if (!Cabe(filas->Fields(campo), valor)) return;
            }
            auto& ws = dao::Workspace::Default();
            ws.BeginTrans();
            // A breed belongs to a species still there, not to one another workstation has
            // renamed or deleted since this screen listed it.
            if (!raza.isNull() && !HayEspecie(*base, especie)) {
                ws.Rollback();
                fin = Fin::SinEspecie;
                return;
            }
            filas->AddNew();
            for (const auto& [campo, valor] : campos) filas->Fields(campo).SetValue(valor);
            // The row is written before the question is asked. A refusal by the engine, such as a
            // duplicate, thus comes first, and the user confirms a row already accepted; a No
            // takes it back with Rollback.
            filas->Update();
            if (!frame::Pregunta(pregunta, titulo)) {
                ws.Rollback();
                return;
            }
            ws.CommitTrans();
            filas->Close();
            base->Close();
            fin = Fin::Grabada;
        },
        [&](const dao::DaoError& e) { return TextoAltaRechazada(e, especie, raza); });
    if (fin == Fin::SinEspecie) {
        frame::AvisoError(TextoEspecieDesaparecida(especie));
        // ReleerListas opens the data file itself and runs once the transaction has been rolled
        // back.
        ReleerListas();
    }
    if (fin != Fin::Grabada) caja.SelectAll();
    return fin == Fin::Grabada;
}

void Especief::VaciarPantalla() {
    List2.Clear();
    Text1.SetText(QString());
    Text2.SetText(QString());
}

void Especief::ReleerListas() {
    // Both names are taken before the lists are cleared, because they are what the selection is
    // restored from.
    const QString especie = List1.Text();
    const QString raza = List2.Text();
    List1.Clear();
    List2.Clear();
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
    LlenarEspecies(*base, List1);
    base->Close();
    // Whatever else the other copy changed: each species is read again as it is listed.
    VaciarParesRazas();
    if (List1.ListCount() == 0) {
        VaciarPantalla();
        return;
    }
    // A negative row means the species is no longer listed, and the first one is selected instead.
    // The breed can be looked for only after this selection, which is what fills List2.
    const int fila = FilaExacta(List1, especie);
    List1.SetListIndex(fila >= 0 ? fila : 0);
    const int filaRaza = FilaExacta(List2, raza);
    if (filaRaza >= 0) List2.SetListIndex(filaRaza);
}

void Especief::Command1_Click() {
    const QString especie = List1.Text();
    // The texts below are built before the transaction, including the one for related records,
    // which the error handler merely returns.
    Selecciones().EspecieElegida = especie;
    QString tituloAviso, noEncontrada, pregunta, tituloPregunta, relacionada;
    {
        frame::LectorMensajes m;
        tituloAviso = m(frame::msg::TituloErrores);
        noEncontrada = m(139);
        pregunta = m(140) + frame::Aislado(especie) + m(141);
        tituloPregunta = m(frame::msg::TituloConfirmacion);
        relacionada = m(144) + frame::Aislado(especie) + m(145);
    }
    enum class Fin { Borrada, No, NoEncontrada, Desaparecida } fin = Fin::No;
    QStringList borradas;
    const bool sinError = EscrituraProtegida(
        [&] {
            auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
            auto& ws = dao::Workspace::Default();
            ws.BeginTrans();
            if (especie.isEmpty() || !HayEspecie(*base, especie)) {
                ws.Rollback();
                // With a row selected, the name came from the list, so the species has gone from
                // the file since and the lists must be read again. Without one there was nothing
                // to delete, and a notice is enough.
                fin = List1.ListIndex() >= 0 ? Fin::Desaparecida : Fin::NoEncontrada;
                return;
            }
            auto BoRaza = base->OpenTable(QStringLiteral("Razas"));
            // The breeds are compared one by one in code, letter case included, and a row with a
            // null species is passed over. Their names are collected for the cache, which is not
            // touched until the commit has succeeded.
            for (BoRaza->MoveFirst(); !BoRaza->Eof(); BoRaza->MoveNext()) {
                const dao::Field campo = BoRaza->Fields(QStringLiteral("especie"));
                if (!campo.IsNull() && campo.Text() == especie) {
                    borradas.append(BoRaza->Fields(QStringLiteral("Raza")).Text());
                    BoRaza->Delete();
                }
            }
            base->Execute(QStringLiteral("DELETE FROM Especies WHERE especie = ? COLLATE BINARY"),
                          {especie});
            // Asked with the deletes already made inside the transaction, so a refusal for related
            // records appears before the question, and a No restores breeds and species together.
            if (!frame::Pregunta(pregunta, tituloPregunta)) {
                ws.Rollback();
                return;
            }
            ws.CommitTrans();
            BoRaza->Close();
            base->Close();
            fin = Fin::Borrada;
        },
        [&](const dao::DaoError& e) {
            // This method makes no search for animals of its own, unlike Command2_Click; it relies
            // on the engine refusing to delete a species that other records still refer to.
            if (e.Number() == dao::err::RelatedRecords) return relacionada;
            const QString causa = CausaCatalogo(e);
            frame::LectorMensajes m;
            return m(msg::EspecieNoBorrada) + frame::Aislado(especie) +
                   m(msg::EspecieNoBorradaCausa) + causa;
        });
    // Undone: the same species stays selected.
    if (!sinError) return;
    switch (fin) {
        case Fin::NoEncontrada:
            frame::Aviso(noEncontrada, tituloAviso);
            return;
        case Fin::Desaparecida:
            frame::AvisoError(TextoNoEncontrado(msg::EspecieNoEncontrada, especie));
            ReleerListas();
            return;
        case Fin::Borrada:
            if (List1.ListIndex() >= 0) List1.RemoveItem(List1.ListIndex());
            // QuitarParRaza removes one entry a call, hence one call for each deleted row: three
            // breeds deleted make three calls.
            for (const QString& raza : borradas) QuitarParRaza(especie, raza);
            break;
        case Fin::No:
            break;
    }
    if (List1.ListCount() > 0) {
        List1.SetListIndex(0);
    } else {
        VaciarPantalla();
    }
}

void Especief::Command2_Click() {
    const QString especie = List1.Text();
    const QString raza = List2.Text();
    Selecciones().EspecieElegida = especie;
    Selecciones().RazaElegida = raza;
    QString tituloAviso, noEncontrada, enUso, pregunta, tituloPregunta;
    {
        frame::LectorMensajes m;
        tituloAviso = m(frame::msg::TituloErrores);
        noEncontrada = m(142);
        enUso = m(146) + frame::Aislado(raza) + m(115) + frame::Aislado(especie) + m(147);
        pregunta = m(143) + frame::Aislado(raza) + m(115) + frame::Aislado(especie) +
                   QStringLiteral("' ?");
        tituloPregunta = m(frame::msg::TituloConfirmacion);
    }
    enum class Fin { Borrada, No, NoEncontrada, Desaparecida, EnUso } fin = Fin::No;
    // The result is not needed: an error leaves fin at No, and that case returns below with the
    // list and cache unchanged.
    EscrituraProtegida([&] {
        auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
        auto& ws = dao::Workspace::Default();
        // The row and the animals are looked at inside the transaction, so that neither
        // changes between the look and the delete.
        ws.BeginTrans();
        // The number of rows deleted doubles as the test of existence. COLLATE BINARY keeps a
        // breed that differs only in letter case out of the delete, and an empty name counts as 0
        // without running the statement.
        const int borradas =
            raza.isEmpty() ? 0
                           : base->Execute(QStringLiteral("DELETE FROM Razas WHERE especie = ? "
                                                          "COLLATE BINARY AND Raza = ? COLLATE "
                                                          "BINARY"),
                                           {especie, raza});
        if (borradas == 0) {
            ws.Rollback();
            fin = List2.ListIndex() >= 0 ? Fin::Desaparecida : Fin::NoEncontrada;
            return;
        }
        // One row is enough to refuse, so just Eof is looked at. The breed is already deleted at
        // this point, which is why finding an animal must roll back before returning.
        auto animales = base->OpenRecordset(
            QStringLiteral("SELECT Codigo FROM ANIMALES WHERE especie = ? AND Raza = ?"),
            {especie, raza}, dao::RecordsetType::ForwardOnly);
        const bool enUsoPorAnimal = !animales->Eof();
        animales->Close();
        if (enUsoPorAnimal) {
            ws.Rollback();
            fin = Fin::EnUso;
            return;
        }
        if (!frame::Pregunta(pregunta, tituloPregunta)) {
            ws.Rollback();
            return;
        }
        ws.CommitTrans();
        base->Close();
        fin = Fin::Borrada;
    });
    switch (fin) {
        case Fin::NoEncontrada:
            frame::Aviso(noEncontrada, tituloAviso);
            return;
        case Fin::Desaparecida:
            frame::AvisoError(TextoNoEncontrado(msg::RazaNoEncontrada, raza));
            ReleerListas();
            return;
        case Fin::EnUso:
            frame::Aviso(enUso, tituloAviso);
            return;
        case Fin::No:
            return;
        case Fin::Borrada:
            break;
    }
    if (List2.ListIndex() >= 0) List2.RemoveItem(List2.ListIndex());
    QuitarParRaza(especie, raza);
    if (List2.ListCount() > 0) {
        List2.SetListIndex(0);
    } else {
        // An emptied list has no row to select and so no List2_Click to refresh the box, which
        // would go on showing the deleted breed.
        Text2.SetText(QString());
    }
}

void Especief::Command3_Click() {
    // What follows Unload uses static and free functions, not the form's controls. The segment is
    // read with the same message and fallback as in Form_Load, so that the text taken off is the
    // text that was added.
    Unload();
    frame::QuitarTituloVentana(frame::IdiomaCargado()
                                   ? frame::LeerMensaje(msg::SegmentoEspecies, TituloIncorporado())
                                   : TituloIncorporado());
    frame::VolverAFormularioAnterior();
}

void Especief::EspecieRenombrada(const QString& vieja, const QString& nueva) {
    // The box takes the new name even when the old one is not in the list. The breed cache is not
    // changed here; CambiarEspecieParesRazas does that separately.
    Text1.SetText(nueva);
    const int fila = FilaExacta(List1, vieja);
    if (fila >= 0) List1.SetList(fila, nueva);
}

void Especief::RazaRenombrada(const QString& vieja, const QString& nueva) {
    Text2.SetText(nueva);
    // List2 holds the breeds of the selected species alone, so the old name is looked for among
    // those. The cache has its own counterpart, ReemplazarParRaza.
    const int fila = FilaExacta(List2, vieja);
    if (fila >= 0) List2.SetList(fila, nueva);
}

}  // namespace catalogues

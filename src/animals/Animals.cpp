/*
 * Runs the animal screen: the constructor lays out the controls and wires their events, Form_Load
 * fills them from the shared record in frame::Modulo1(), and O.K. checks the boxes and writes them
 * to a row of ANIMALES. The record's field table drives loading, checking, comparing and saving,
 * and its box numbers also index tamanos_ (column sizes) and cargado_ (texts as loaded). Species
 * and breed are matched with the catalogues when their boxes lose focus, and an unknown name can
 * be added there. The breed list follows AnimalActual.EspecieAnimal, so that member has to be set
 * before LlenarRazas runs.
 */
#include "animals/Animals.h"

#include "animals/Enlaces.h"
#include "animals/Historia.h"
#include "animals/MensajesAnimales.h"
#include "animals/VacunasA.h"
#include "catalogues/AvisosCatalogos.h"
#include "catalogues/ParesRazas.h"
#include "clients/Cliente.h"
#include "dao/Dao.h"
#include "frame/Avisos.h"
#include "frame/BuscarPorCodigo.h"
#include "frame/Cabecera.h"
#include "frame/CambiosAjenos.h"
#include "frame/CamposRegistros.h"
#include "frame/Colores.h"
#include "frame/Fechas.h"
#include "frame/GuardarRegistro.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/RotuloCatalogo.h"
#include "frame/TextosAvisos.h"

#include <QDate>
#include <QFileInfo>

#include <stdexcept>
#include <vector>

namespace animals {

namespace {

using frame::kBlanco;

// The area that a picture may fill. The constructor places Image1 here, and AjustarAlMarco shrinks
// one side and centres the result inside it.
constexpr int kAnchoMarco = 4215;
constexpr int kAltoMarco = 2775;
constexpr int kIzquierdaMarco = 3960;
constexpr int kArribaMarco = 1680;

QString U(const char* texto) { return QString::fromUtf8(texto); }

// Stands in a box whose field may not stay empty. ComprobarDatosAnimal writes it, and Form_Load
// looks for no picture when the image name is this dash.
const QString kGuion = QStringLiteral("-");

struct Rotulo {
    int indice;  // Label1 index; -1 Label8, -2 Label9
    int mensaje;
    const char* diseno;
    const char* sufijo;  // joined after the message
};
// The built-in text serves twice: as the caption at construction and as the fallback handed to the
// message reader. Message 128 is shared by three captions, so only the suffix tells them apart, as
// in "Identificación-1" and "Identificación-2".
constexpr Rotulo kRotulos[] = {
    {-2, 172, "Cliente:", ""},
    {0, 171, "Nombre:", ""},
    {1, 49, "Especie:", ""},
    {2, 50, "Raza:", ""},
    {3, 124, "Sexo: ", ""},
    {4, 125, "Piel:", ""},
    {5, 126, "Pelo:", ""},
    {6, 51, "Fecha Nacimiento:", ""},
    {7, 119, "¿Castrado?", ""},
    {8, 127, "Próxima Visita:", ""},
    {9, 128, "Identificación-1", "-1"},
    {10, 128, "Identificación-2", "-2"},
    {11, 128, "Identificación-3", "-3"},
    {-1, 129, "Nombre de la Imagen:", ""},
};

// A text row of a list equal to `texto` letter for letter, else one that differs only in
// letter case (the engine's keys do not tell those apart); -1 when none.
int BuscarEnLista(const forms::ListControl& lista, const QString& texto) {
    // Remembers the first row that differs only in case while the search goes on, because an exact
    // match further down must win. With rows "Boxer" and "BOXER", the text "BOXER" gives row 1 and
    // "boxer" gives row 0.
    int otraCaja = -1;
    for (int i = 0; i < lista.ListCount(); ++i) {
        const QString fila = lista.List(i);
        if (fila == texto) return i;
        if (otraCaja < 0 && fila.compare(texto, Qt::CaseInsensitive) == 0) otraCaja = i;
    }
    return otraCaja;
}

}  // namespace

// Returns the largest centred rectangle with the picture's proportions that fits the frame. An 800
// x 400 picture has aspect 2, above the frame's 1.52 or so: the width stays 4215, the height
// becomes 2108 and the top 1680 + 667 / 2 = 2013. A square one takes the other branch: height
// 2775, width 2775, left 3960 + 1440 / 2 = 4680. A zero or negative side gives the whole frame,
// which also keeps the division below from meeting zero.
RectanguloImagen AjustarAlMarco(double anchoImagen, double altoImagen) {
    RectanguloImagen r{kIzquierdaMarco, kArribaMarco, kAnchoMarco, kAltoMarco};
    if (anchoImagen <= 0 || altoImagen <= 0) return r;
    const double aspecto = anchoImagen / altoImagen;
    const double marco = static_cast<double>(kAnchoMarco) / kAltoMarco;
    if (aspecto > marco) {
        r.alto = static_cast<int>(kAnchoMarco / aspecto + 0.5);
        r.arriba = kArribaMarco + (kAltoMarco - r.alto) / 2;
    } else {
        r.ancho = static_cast<int>(kAltoMarco * aspecto + 0.5);
        r.izquierda = kIzquierdaMarco + (kAnchoMarco - r.ancho) / 2;
    }
    return r;
}

// Builds only what does not depend on the animal. Texts in the chosen language, the record's
// values and the column sizes wait for Form_Load, which runs with the shared record already
// filled.
Animals::Animals() {
    SetBorderStyle(forms::FormBorder::FixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 8445, 7155);
    SetFont(U("MS Sans Serif"), 8.25, true);

    // Index 12 of Label1 belongs to the heading. The captions of the fields use 0 to 11, and
    // Form_Load passes this same label to MostrarCabecera.
    frame::CrearCabecera(*this, Label1.Add(12), Label6, Label4, Line1,
                         {.compania = {0, 0, 8328, 600},
                          .titular = {0, 720, 3252, 288},
                          .colegiado = {6840, 720, 1575, 285},
                          .arribaLinea = 1080,
                          .anchoLinea = 8400,
                          .puntosCompania = 24});

    auto valor = [](forms::Label& l, bool derecha) {
        l.SetBorderStyle(1);
        l.SetBackStyle(forms::BackStyle::Opaque);
        l.SetBackColor(kBlanco);
        if (derecha) l.SetAlignment(forms::Alignment::Right);
    };
    Label9.Create(this, 240, 1250, 1215, 360, U("Cliente:"));
    Label10.Create(this, 1440, 1320, 3255, 255);
    valor(Label10, false);
    Label11.Create(this, 4800, 1320, 735, 255);
    valor(Label11, true);

    struct SitioRotulo {
        int indice, x, y, ancho, alto;
    };
    constexpr SitioRotulo kSitios[] = {
        {0, 240, 1680, 975, 375},  {1, 240, 2160, 975, 255},   {2, 240, 2520, 975, 255},
        {3, 240, 3840, 975, 255},  {4, 240, 4200, 975, 255},   {5, 240, 4560, 975, 255},
        {6, 240, 4920, 1455, 255}, {7, 240, 5280, 975, 255},   {8, 240, 5640, 1335, 255},
        {9, 240, 6000, 1215, 255}, {10, 240, 6360, 1215, 255}, {11, 240, 6720, 1215, 255},
    };
    // Each index from 0 to 11 must be created here, since the font loop below, Form_Load and
    // Cajas::Nombre reach these labels by index without checking that they exist.
    for (const SitioRotulo& s : kSitios) {
        const char* diseno = "";
        for (const Rotulo& r : kRotulos)
            if (r.indice == s.indice) diseno = r.diseno;
        Label1.Add(s.indice).Create(this, s.x, s.y, s.ancho, s.alto, U(diseno));
    }
    Label8.Create(this, 3960, 4560, 1575, 495, U("Nombre de la Imagen:"));
    Label8.SetWordWrap(true);
    for (int i = 0; i <= 11; ++i) Label1(i).SetFont(U("Times New Roman"), 8.25, true);
    Label8.SetFont(U("Times New Roman"), 8.25, true);
    Label9.SetFont(U("Times New Roman"), 8.25, true);

    Text1.Create(this, 1440, 1680, 1695, 285);
    Text1.SetMaxLength(25);
    Label7.Create(this, 3240, 1680, 615, 255);
    valor(Label7, true);
    Combo1.Create(this, 1440, 2040, 2415, 315, forms::ComboStyle::DropDownCombo, true);
    Text2.Create(this, 1440, 2400, 2415, 285);
    List1.Create(this, 1680, 2760, 2175, 645, true);
    Text4.Create(this, 1680, 3720, 375, 285);
    Text4.SetMaxLength(1);
    Label2.Create(this, 2400, 3720, 1092, 252);
    valor(Label2, false);
    Text5.Create(this, 1680, 4080, 2172, 285);
    Text5.SetMaxLength(25);
    Text6.Create(this, 1680, 4440, 2172, 285);
    Text6.SetMaxLength(25);
    Text3.Create(this, 1680, 4800, 1212, 288);
    Text8.Create(this, 1680, 5160, 375, 285);
    Text8.SetMaxLength(1);
    Text7.Create(this, 1680, 5520, 1212, 288);
    Text10.Create(this, 1680, 5880, 2175, 285);
    Text10.SetMaxLength(25);
    Text11.Create(this, 1680, 6240, 2175, 285);
    Text11.SetMaxLength(25);
    Text12.Create(this, 1680, 6600, 2175, 285);
    Text12.SetMaxLength(25);

    Image1.Create(this, kIzquierdaMarco, kArribaMarco, kAnchoMarco, kAltoMarco);
    // The picture takes the shape of the control, so MostrarImagen first gives the control a
    // rectangle with the picture's own proportions.
    Image1.SetStretch(true);
    Text13.Create(this, 5640, 4560, 2532, 285);
    // Hidden: MostrarImagen loads the file into this box and measures it before anything visible
    // changes. Picture2, hidden too, receives the same picture at the fitted size.
    Picture1.Create(this, 6240, 3720, 1215, 615);
    Picture1.SetAutoSize(true);
    Picture1.SetVisible(false);
    Picture2.Create(this, 4200, 1800, 975, 735);
    Picture2.SetVisible(false);

    Command1.Create(this, 4080, 5400, 1335, 615, U("O.K."));
    Command2.Create(this, 5520, 5400, 1335, 615, U(" Cancelar"));
    Command3.Create(this, 5520, 6240, 1335, 615, U("HISTORIA"));
    Command4.Create(this, 4080, 6240, 1335, 615, U("VACUNAS"));
    Command5.Create(this, 6960, 5400, 1335, 615, U("Imprimir"));
    for (forms::CommandButton* b : {&Command1, &Command2, &Command3, &Command4, &Command5})
        b->SetFont(U("Times New Roman"), 12, true, true);
    Command4.SetDefault(true);

    // The position in this array is the tab position, so a control moved here also changes which
    // LostFocus check runs next. The breed list comes after the first buttons because the breed
    // can be typed in Text2.
    forms::Control* const kOrden[] = {
        &Text1,    &Combo1,   &Text2,  &Text4,    &Text5,    &Text6,  &Text3,
        &Text8,    &Text7,    &Text10, &Text11,   &Text12,   &Text13, &Command1,
        &Command2, &Command3, &List1,  &Command4, &Command5,
    };
    int orden = 0;
    for (forms::Control* c : kOrden) c->SetTabIndex(orden++);

    // Once the name box has had the focus, the flag stops Form_Paint from pulling the focus back
    // to it at later repaints.
    Text1.GotFocus = [this] {
        nombreEnfocado_ = true;
        Text1.SelectAll();
    };
    for (forms::TextBox* caja : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text10,
                                 &Text11, &Text12, &Text13})
        caja->GotFocus = [this, caja] { caja->SelectAll(); };
    // The key code arrives by reference and is changed before the box takes it. The date boxes
    // Text3 and Text7 are left out, and Text4 and Text8 have filters of their own.
    auto mayusculas = [](int& k) { k = forms::UpperChar(k); };
    for (forms::TextBox* caja :
         {&Text1, &Text2, &Text5, &Text6, &Text10, &Text11, &Text12, &Text13})
        caja->KeyPress = mayusculas;
    Combo1.KeyPress = mayusculas;
    Text4.KeyPress = [this](int& k) { Text4_KeyPress(k); };
    Text8.KeyPress = [this](int& k) { Text8_KeyPress(k); };

    Combo1.Click = [this] { Combo1_Click(); };
    Combo1.Change = [this] { LlenarRazas(); };
    Combo1.LostFocus = [this] { Combo1_LostFocus(); };
    List1.Click = [this] { List1_Click(); };
    Text2.LostFocus = [this] { Text2_LostFocus(); };

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
}

namespace {

// The boxes of the animal's fields, numbered as the record's table numbers them; the
// species is the combo. Each with the caption that names it in a length warning (-1:
// Label8). A new field of the record is a row of its table and its control here.
struct Cajas {
    // A short-lived view over the form: it holds a reference and no state, so each method makes
    // one where it needs it.
    Animals& a;
    struct Caja {
        forms::Control& control;
        int rotulo;
    };
    // The position in the array is the box number of the field table, so the order of the rows
    // must follow that numbering. A number outside it throws at once instead of reading or writing
    // another field's box.
    Caja En(int i) const {
        const Caja cajas[] = {{a.Text1, 0},  {a.Combo1, 1}, {a.Text2, 2},   {a.Text4, 3},
                              {a.Text5, 4},  {a.Text6, 5},  {a.Text3, 6},   {a.Text8, 7},
                              {a.Text7, 8},  {a.Text10, 9}, {a.Text11, 10}, {a.Text12, 11},
                              {a.Text13, -1}};
        if (i < 0 || i >= static_cast<int>(std::size(cajas)))
            throw std::logic_error("the animal's field table names a box the screen lacks");
        return cajas[i];
    }
    forms::Control& Control(int i) const { return En(i).control; }
    // The combo is no TextBox, so it is picked out by address first. The cast is valid because the
    // other rows of En are text boxes; a new kind of control needs a branch here and in Poner.
    QString Texto(int i) const {
        forms::Control& c = Control(i);
        if (&c == &a.Combo1) return a.Combo1.Text();
        return static_cast<forms::TextBox&>(c).Text();
    }
    void Poner(int i, const QString& texto) const {
        forms::Control& c = Control(i);
        if (&c == &a.Combo1) {
            a.Combo1.SetText(texto);
        } else {
            static_cast<forms::TextBox&>(c).SetText(texto);
        }
    }
    // Takes the caption as shown, hence in the current language, and removes outer blanks and one
    // closing colon: "Sexo: " becomes "Sexo", while "¿Castrado?" stays whole.
    QString Nombre(int i) const {
        const int r = En(i).rotulo;
        QString n = (r < 0 ? a.Label8.Caption() : a.Label1(r).Caption()).trimmed();
        if (n.endsWith(QLatin1Char(':'))) n.chop(1);
        return n;
    }
};

// The field of the animal whose box has that number.
const frame::Campo<frame::RegistroAnimalActual>& CampoDeCaja(int caja) {
    for (const auto& c : frame::CamposAnimal())
        if (c.caja == caja) return c;
    throw std::logic_error("the animal's field table has no such box");
}

// The animal's fields that have a box on this screen, in the table's order.
std::vector<const frame::Campo<frame::RegistroAnimalActual>*> ConCaja() {
    // Holds pointers to the rows that CamposAnimal() hands out, not copies, so those rows have to
    // outlive the vector.
    std::vector<const frame::Campo<frame::RegistroAnimalActual>*> campos;
    for (const auto& c : frame::CamposAnimal())
        if (c.caja != frame::kSinCaja) campos.push_back(&c);
    return campos;
}

}  // namespace

// The order matters: the date format comes before any date is shown, the species list before the
// species is set, and the loaded texts are noted last, when the boxes have their final content.
void Animals::Form_Load() {
    auto& m1 = frame::Modulo1();
    auto& animal = m1.AnimalActual;
    const auto& cliente = m1.ClienteActual;
    frame::ColocarArriba(*this);
    m1.EstadoNavegacion.AnimalAbierto = 1;
    tipoFecha_ = m1.ValoresDefecto.TipoFecha;

    Label10.SetCaption(cliente.NombreCliente + QLatin1Char(' ') + cliente.ApellidosCliente);
    Label11.SetCaption(QString::number(cliente.CodigoCliente));

    {
        frame::LectorMensajes m;
        // With no language loaded the captions given by the constructor stay as they are.
        if (frame::IdiomaCargado()) {
            for (const Rotulo& r : kRotulos) {
                forms::Label& l = r.indice == -2   ? Label9
                                  : r.indice == -1 ? Label8
                                                   : Label1(r.indice);
                l.SetCaption(m(r.mensaje, U(r.diseno)) + U(r.sufijo));
            }
            frame::PonerRotulos(
                m,
                {{Command1, 3}, {Command2, 53}, {Command3, 116}, {Command4, 41}, {Command5, 174}});
        }
        // The sex box accepts only these two letters, so they are set with the catalogue
        // off too, from the built-in text.
        const QString letras = m(131);
        // The first character of message 131 is the male letter and the second the female one: a
        // text "MH" gives "M" and "H". Text4_KeyPress compares each key with these two.
        animal.LetraMacho = letras.left(1);
        animal.LetraHembra = letras.mid(1, 1);
    }

    frame::MostrarCabecera(Label1(12), Label6, Label4);
    // Cleared at each load, so that the first paint puts the focus on the name again.
    nombreEnfocado_ = false;
    // Emptied before any picture is tried. MostrarImagen sets it only after a successful load, so
    // the name of the previous animal's picture cannot remain.
    animal.ArchivoImagen.clear();

    {
        auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
        auto tabla = base->OpenTable(QStringLiteral("ANIMALES"));
        tamanos_.clear();
        for (const auto* c : ConCaja()) {
            const dao::Field f = tabla->Fields(U(c->columna));
            // Zero means that no length is checked, as for a date column. Sizes come from the
            // table itself, so the check in ComprobarDatosAnimal follows the data file in use.
            tamanos_[c->caja] = f.Type() == dao::FieldType::Text ? f.Size() : 0;
        }
        tabla->Close();
        base->Close();
    }

    LlenarEspecies();
    // Setting the species here refills the breeds once, below, not at every change.
    auto change = std::move(Combo1.Change);
    // A handler that was moved from may still hold something callable, so it is emptied
    // explicitly. It goes back at the end of the method.
    Combo1.Change = nullptr;
    if (m1.EstadoNavegacion.AnimalNuevo != 0) {
        const auto& d = m1.ValoresDefecto;
        Combo1.SetText(d.EspecieDefecto);
        Text2.SetText(d.RazaDefecto);
        Command4.SetEnabled(false);
        const QDate hoy = QDate::currentDate();
        Text3.SetText(frame::FormatearFecha(hoy, tipoFecha_));
        // The next visit is proposed 30 days ahead, counted in days and not as a calendar month:
        // from 10 March it gives 9 April.
        Text7.SetText(frame::FormatearFecha(hoy.addDays(30), tipoFecha_));
        // LlenarRazas reads the species from the record and not from the combo, so the default
        // must be copied there before the call.
        animal.EspecieAnimal = d.EspecieDefecto;
        LlenarRazas();
    } else {
        Label7.SetCaption(QString::number(animal.CodigoAnimal));
        const Cajas cajas{*this};
        // A field with a date member is formatted in the user's date format; the others are shown
        // as the record holds them.
        for (const auto* c : ConCaja())
            cajas.Poner(c->caja, c->dia ? frame::FormatearFecha(animal.*c->dia, tipoFecha_)
                                        : animal.*c->miembro);
        LlenarRazas();
        // Setting the text of the sex box is no key press, so the caption beside it has to be
        // worked out here.
        MostrarSexo();
        if (Text13.Text() != kGuion) MostrarImagen();
        cargado_.clear();
        // Taken back from the boxes, not from the record, so that it went through the same
        // TextoCaja as the text compared at save time. A new animal has no stored row to compare
        // with and skips this.
        for (const auto* c : ConCaja()) cargado_[c->caja] = TextoCaja(c->caja);
    }
    Combo1.Change = std::move(change);
}

// Gives the word for the letter in the box. Both "H" and "F" show the female text, and any other
// content, empty included, clears the caption.
void Animals::MostrarSexo() {
    const QString sexo = Text4.Text();
    if (sexo == QLatin1String("M")) {
        Label2.SetCaption(frame::LeerMensaje(117));
    } else if (sexo == QLatin1String("H") || sexo == QLatin1String("F")) {
        Label2.SetCaption(frame::LeerMensaje(118));
    } else {
        Label2.SetCaption(QString());
    }
}

// Looks for the picture, loads it into the hidden Picture1 and only then touches Image1 and
// Picture2. Each early return leaves both of them and ArchivoImagen as they were.
void Animals::MostrarImagen() {
    // The name is a file name, never a pattern; a folder of its own is where it says.
    QString nombre = Text13.Text() + QStringLiteral(".BMP");
    nombre.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString encontrado = forms::Dir(nombre);
    if (encontrado.isEmpty()) return;
    const QFileInfo info(nombre);
    // Dir gives the name without its folder, so the folder is put back. "FOTOS\PERRO" is looked
    // for as "FOTOS/PERRO.BMP"; if Dir answers "perro.bmp", the file loaded is "FOTOS/perro.bmp",
    // with the spelling found on disk.
    const QString ruta = nombre.contains(QLatin1Char('/'))
                             ? info.path() + QLatin1Char('/') + encontrado
                             : encontrado;
    // A file that is no readable picture, or one without width or height, shows nothing.
    if (!Picture1.LoadPicture(ruta) || Picture1.PictureWidth() <= 0 ||
        Picture1.PictureHeight() <= 0) {
        Picture1.ClearPicture();
        return;
    }
    // Keeps the name found, without its folder, and only once the picture is known to load and to
    // have a size.
    frame::Modulo1().AnimalActual.ArchivoImagen = encontrado;
    const RectanguloImagen r = AjustarAlMarco(Picture1.PictureWidth(), Picture1.PictureHeight());
    Image1.Move(r.izquierda, r.arriba, r.ancho, r.alto);
    Image1.SetPicture(Picture1.Picture());
    // Takes the fitted size but keeps its own place, unlike Image1, which also moves to the centre
    // of the frame.
    Picture2.Move(Picture2.Left(), Picture2.Top(), r.ancho, r.alto);
    Picture2.SetPicture(Picture1.Picture());
}

// Reads the rows into memory and closes the data file before filling the combo in one step. The
// combo is cleared first, so a caller that wants to keep its text must save it, as
// AgregarAlCatalogo does.
void Animals::LlenarEspecies() {
    Combo1.Clear();
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
    auto rs = base->OpenRecordset(QStringLiteral("SELECT especie FROM Especies"), {},
                                  dao::RecordsetType::ForwardOnly);
    std::vector<std::pair<QString, int>> filas;
    for (; !rs->Eof(); rs->MoveNext()) filas.emplace_back(rs->Fields(0).Text(), 0);
    rs->Close();
    base->Close();
    Combo1.AddItems(std::move(filas));
}

// Carries a rename in the catalogue through every copy this screen holds. Each copy changes only
// if it equals the old name, so a species the user has picked meanwhile is kept.
void Animals::EspecieRenombrada(const QString& vieja, const QString& nueva) {
    for (int i = 0; i < Combo1.ListCount(); ++i) {
        if (Combo1.List(i) == vieja) {
            Combo1.SetListSorted(i, nueva);
            break;
        }
    }
    auto& animal = frame::Modulo1().AnimalActual;
    // Done before the combo's text changes, because that change fires LlenarRazas, which would
    // otherwise ask for the breeds of the old name.
    if (animal.EspecieAnimal == vieja) animal.EspecieAnimal = nueva;
    constexpr int kEspecie = 1;  // in kCampos
    // Without this, the next save would find a stored species different from the loaded one and
    // take the rename for another copy's edit.
    if (cargado_[kEspecie] == vieja) cargado_[kEspecie] = nueva;
    if (Combo1.Text() == vieja) Combo1.SetText(nueva);
    LlenarRazas();
}

// Breeds belong to a species, and two species may share a breed name, so nothing changes unless
// the screen is showing the species concerned.
void Animals::RazaRenombrada(const QString& especie, const QString& vieja, const QString& nueva) {
    if (Combo1.Text() != especie) return;
    constexpr int kRaza = 2;  // in kCampos
    if (cargado_[kRaza] == vieja) cargado_[kRaza] = nueva;
    if (Text2.Text() == vieja) Text2.SetText(nueva);
    LlenarRazas();
}

// Lists the breeds of the species in the shared record, whatever the combo shows at that moment.
// While a name is being typed, the list therefore stays with the last species accepted.
void Animals::LlenarRazas() {
    const QStringList razas =
        catalogues::LeerRazasDeEspecie(frame::Modulo1().AnimalActual.EspecieAnimal);
    std::vector<std::pair<QString, int>> filas;
    filas.reserve(razas.size());
    for (const QString& r : razas) filas.emplace_back(r, 0);
    List1.Clear();
    List1.AddItems(std::move(filas));
}

void Animals::Form_Paint() {
    // Repeats at each paint until the name box has really received the focus and its GotFocus has
    // set the flag.
    if (!nombreEnfocado_) Text1.SetFocus();
}

void Animals::Form_Unload(int& cancel) {
    (void)cancel;
    // Pairs with the 1 set in Form_Load.
    frame::Modulo1().EstadoNavegacion.AnimalAbierto = 0;
}

// ---------------------------------------------------------------------------------------
// Species, breed, sex and neutering

void Animals::Combo1_Click() {
    // The record gets the species first, since LlenarRazas reads it there. The first breed is then
    // proposed; for a species without breeds Text2 keeps its text.
    frame::Modulo1().AnimalActual.EspecieAnimal = Combo1.Text();
    LlenarRazas();
    if (List1.ListCount() > 0) Text2.SetText(List1.List(0));
}

void Animals::List1_Click() {
    // The index is negative while no row is selected.
    if (List1.ListIndex() >= 0) Text2.SetText(List1.List(List1.ListIndex()));
}

// Adds a species when raza is a null text, else a breed of that species. The test is isNull, not
// isEmpty, so a caller adding a species must pass QString() and not "". Returns true only when the
// row was written.
bool Animals::AgregarAlCatalogo(const QString& tabla, const QString& especie, const QString& raza) {
    // A transaction of its own, in which a breed finds its species still in the catalogue
    // (another workstation may have renamed or deleted it since this screen listed it).
    bool sinEspecie = false;
    const bool grabado = catalogues::EscrituraProtegida(
        [&] {
            auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos());
            auto& ws = dao::Workspace::Default();
            ws.BeginTrans();
            if (!raza.isNull() && !catalogues::HayEspecie(*base, especie)) {
                ws.Rollback();
                sinEspecie = true;
                return;
            }
            auto rs = base->OpenTable(tabla);
            rs->AddNew();
            rs->Fields(QStringLiteral("especie")).SetValue(especie);
            if (!raza.isNull()) rs->Fields(QStringLiteral("Raza")).SetValue(raza);
            rs->Update();
            ws.CommitTrans();
            rs->Close();
            base->Close();
        },
        [](const dao::DaoError& e) {
            const QString causa = catalogues::CausaCatalogo(e);
            frame::LectorMensajes m;
            return m(msg::CatalogoNoGrabado) + causa + m(catalogues::msg::NadaModificado);
        });
    // After the rollback the write function returns normally, so the result in grabado alone would
    // not tell that the species was gone. The flag is therefore tested first.
    if (!sinEspecie) return grabado;
    frame::AvisoError(catalogues::TextoEspecieDesaparecida(especie));
    // The species list as the catalogue holds it now; the box keeps what it showed.
    const QString texto = Combo1.Text();
    LlenarEspecies();
    Combo1.SetText(texto);
    LlenarRazas();
    return false;
}

namespace {

// The spelling under which the catalogue already holds that name (the engine's keys do
// not tell letter case apart), or a null text when it does not hold it.
QString EnCatalogo(const QString& tabla, const QVariant& clave1, const QVariant& clave2 = {}) {
    // With one key it looks up a species, with two a breed within its species, and returns the
    // matching field. Searching Razas for "PERRO" and "boxer" returns "BOXER" if the row is
    // spelled that way.
    auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
    auto rs = base->OpenTable(tabla);
    rs->SetIndex(QStringLiteral("PrimaryKey"));
    rs->Seek(QStringLiteral("="), clave1, clave2);
    QString guardado;
    if (!rs->NoMatch())
        guardado = rs->Fields(clave2.isValid() ? QStringLiteral("Raza") : QStringLiteral("especie"))
                       .Text();
    rs->Close();
    base->Close();
    return guardado;
}

}  // namespace

// Settles the typed species in three steps, each tried only if the one before fails: the combo's
// list, the catalogue on disk, and a question to the user. Answering no leaves the text in the box
// and the record's species unchanged.
void Animals::Combo1_LostFocus() {
    auto& animal = frame::Modulo1().AnimalActual;
    LlenarRazas();
    const QString texto = Combo1.Text();
    if (texto.isEmpty()) {
        frame::AvisoError(frame::LeerMensaje(56));
        Combo1.SetFocus();
        LlenarRazas();
        return;
    }
    int fila = BuscarEnLista(Combo1, texto);
    if (fila < 0) {
        // Held by the catalogue but not listed (added by another workstation): listed now.
        const QString guardado = EnCatalogo(QStringLiteral("Especies"), texto);
        if (!guardado.isEmpty()) fila = Combo1.AddItem(guardado);
    }
    if (fila >= 0) {
        // The catalogue's spelling, and the breeds of the species the box now names.
        if (Combo1.List(fila) != texto) Combo1.SetText(Combo1.List(fila));
        // From here the record names the accepted species, so the refill below lists its breeds
        // and not those of the previous one.
        animal.EspecieAnimal = Combo1.Text();
        LlenarRazas();
        return;
    }
    QString titulo, pregunta;
    {
        frame::LectorMensajes m;
        titulo = m(frame::msg::TituloConfirmacion);
        pregunta = m(99) + frame::Aislado(texto) + QStringLiteral("'  ?");
    }
    if (frame::Pregunta(pregunta, titulo)) {
        if (AgregarAlCatalogo(QStringLiteral("Especies"), texto, QString())) {
            Combo1.AddItem(texto);
            // The breed shown belonged to the previous species and cannot stand under the new one.
            Text2.SetText(QString());
            // The new species has no breeds yet; those added next are listed under it.
            animal.EspecieAnimal = texto;
        } else {
            Combo1.SetFocus();
        }
    }
    LlenarRazas();
}

// Same search as for the species, but within one species: first the list on screen, then the
// catalogue under the combo's species, then the question. A match takes the catalogue's spelling,
// so "boxer" becomes "BOXER" if it is stored so.
void Animals::Text2_LostFocus() {
    const QString texto = Text2.Text();
    if (texto.isEmpty()) {
        frame::AvisoError(frame::LeerMensaje(57));
        Text2.SetFocus();
        return;
    }
    int fila = BuscarEnLista(List1, texto);
    if (fila >= 0) {
        if (List1.List(fila) != texto) Text2.SetText(List1.List(fila));
        return;
    }
    const QString especie = Combo1.Text();
    // A breed is found by species and name together, so without a species there is no key to
    // search with.
    if (!especie.isEmpty()) {
        const QString guardado = EnCatalogo(QStringLiteral("Razas"), especie, texto);
        if (!guardado.isEmpty()) {
            if (guardado != texto) Text2.SetText(guardado);
            return;
        }
    }
    QString titulo, pregunta;
    {
        frame::LectorMensajes m;
        titulo = m(frame::msg::TituloConfirmacion);
        // The question names both breed and species, because the row is stored under that pair.
        // The message reader is released before the question waits for an answer.
        pregunta = m(114) + frame::Aislado(texto) + m(115) + frame::Aislado(especie) +
                   QStringLiteral("' ?");
    }
    if (!frame::Pregunta(pregunta, titulo)) return;
    if (AgregarAlCatalogo(QStringLiteral("Razas"), especie, texto)) {
        LlenarRazas();
    } else {
        Text2.SetFocus();
    }
}

void Animals::Text4_KeyPress(int& keyAscii) {
    const auto& a = frame::Modulo1().AnimalActual;
    const QString letra = QString(QChar(forms::UpperChar(keyAscii)));
    if (letra != a.LetraMacho && letra != a.LetraHembra) {
        // A key code of 0 discards the key, so the box keeps what it had.
        keyAscii = 0;
        forms::Beep();
        return;
    }
    // Hands back the capital, so a typed "h" enters as "H" when that is the female letter. The
    // caption follows at once, without waiting for the focus to leave.
    keyAscii = letra.at(0).unicode();
    Label2.SetCaption(frame::LeerMensaje(letra == a.LetraMacho ? 117 : 118));
}

// Lets only S and N through, in either case, and stores the capital: "s" enters as "S".
void Animals::Text8_KeyPress(int& keyAscii) {
    const int k = forms::UpperChar(keyAscii);
    if (k != 'S' && k != 'N') {
        keyAscii = 0;
        forms::Beep();
        return;
    }
    keyAscii = k;
}

// ---------------------------------------------------------------------------------------
// Check and save

bool Animals::ComprobarDatosAnimal() {
    const Cajas cajas{*this};
    frame::LectorMensajes m;
    // Returns false so that a caller can warn, move the focus to the faulty box and leave in a
    // single statement.
    auto falla = [&](int i, const QString& texto) {
        frame::AvisoError(texto);
        cajas.Control(i).SetFocus();
        return false;
    };
    // Checking stops at the first fault. Dates must be readable in the user's format; an empty
    // text is refused, replaced by a dash or left empty, as its row of the field table says.
    for (const auto* c : ConCaja()) {
        const QString texto = cajas.Texto(c->caja);
        if (c->fecha) {
            if (!frame::EsFecha(texto, tipoFecha_)) return falla(c->caja, m(c->mensaje));
        } else if (texto.isEmpty()) {
            if (c->siVacio == frame::SiVacio::Avisa) return falla(c->caja, m(c->mensaje));
            if (c->siVacio == frame::SiVacio::Guion) cajas.Poner(c->caja, kGuion);
        }
    }
    // A text longer than its field is refused here, before anything is written.
    for (const auto* c : ConCaja()) {
        // Runs as a second pass, when the dashes are already in place, so it measures the texts
        // that will be saved. With a column of 25, a text of 25 characters passes and one of 26 is
        // refused.
        const int tamano = tamanos_[c->caja];
        if (tamano > 0 && cajas.Texto(c->caja).size() > tamano)
            return falla(c->caja, frame::TextoCampoLargo(cajas.Nombre(c->caja), tamano));
    }
    return true;
}

// Gives the row's value spelled as this screen would show it, so that it can be compared with
// cargado_ and with the box as plain text. A field that has a substitute for Null needs its entry
// in cargado_, hence a previous load.
QString Animals::TextoGuardado(int i, const dao::Recordset& fila) const {
    const auto& c = CampoDeCaja(i);
    if (c.siNuloDe && fila.Fields(U(c.columna)).IsNull()) {
        // A Null sex reads as the male letter of the moment it was read, empty before the
        // first load of the run: either is what the box loaded.
        const QString& cargado = cargado_.at(i);
        // Giving back the empty text that was loaded keeps a Null from looking like a change made
        // elsewhere.
        return cargado.isEmpty() ? cargado : frame::Modulo1().AnimalActual.*c.siNuloDe;
    }
    return frame::TextoDeLaFila(c, fila, tipoFecha_);
}

// Dates are read and written again in one format, so two spellings of the same day compare as
// equal. A text that is no date is returned as typed.
QString Animals::TextoCaja(int i) {
    const QString texto = Cajas{*this}.Texto(i);
    if (!CampoDeCaja(i).fecha) return texto;
    const auto fecha = frame::LeerFecha(texto, tipoFecha_);
    return fecha ? frame::FormatearFecha(*fecha, tipoFecha_) : texto;
}

// Compares three texts for each field: as loaded, as stored now and as in the box. It must run
// before AsignarDatosAnimal, which would otherwise write old box texts over newer stored ones.
void Animals::ConciliarConLaFila(const dao::Recordset& fila) {
    const Cajas cajas{*this};
    QStringList conflictos;
    for (const auto* c : ConCaja()) {
        const int i = c->caja;
        const QString guardado = TextoGuardado(i, fila);
        switch (frame::DecidirCampo(cargado_[i], guardado, TextoCaja(i))) {
            case frame::DecisionCampo::ComoSiempre:
                break;
            case frame::DecisionCampo::ConservarAjeno:
                // The stored value goes into the box as well as into cargado_, since
                // AsignarDatosAnimal reads the boxes and would write the old text back.
                cajas.Poner(i, guardado);
                cargado_[i] = guardado;
                break;
            case frame::DecisionCampo::Conflicto:
                conflictos << frame::NombreColumna(c->columna);
                // The box keeps the user's text, but the stored value becomes the new point of
                // comparison. A second O.K. is thus measured against the value the user has been
                // told about.
                cargado_[i] = guardado;
                break;
        }
    }
    // Thrown after the loop, so that one warning names all the fields in conflict and the others
    // are already brought up to date. No field of the row has been written yet.
    if (!conflictos.isEmpty()) throw frame::CambioAjeno(conflictos);
}

// Writes only the fields that differ and tells whether there were any, while the shared record
// takes the box values in every case.
bool Animals::AsignarDatosAnimal(dao::Recordset& fila) {
    const Cajas cajas{*this};
    auto& animal = frame::Modulo1().AnimalActual;
    bool cambiado = false;
    for (const auto* c : ConCaja()) {
        dao::Field campo = fila.Fields(U(c->columna));
        const QString texto = cajas.Texto(c->caja);
        if (c->dia) {
            const QDate guardada = frame::FechaDeLaFila(*c, fila);
            // An unreadable date becomes a null date, and two null dates are equal, so a row
            // without a date is not marked as changed by a box without one.
            const QDate escrita = frame::LeerFecha(texto, tipoFecha_).value_or(QDate());
            if (escrita != guardada) {
                campo.SetValue(escrita);
                cambiado = true;
            }
            animal.*c->dia = escrita;
        } else {
            if (campo.Text() != texto) {
                campo.SetValue(texto);
                cambiado = true;
            }
            animal.*c->miembro = texto;
        }
    }
    return cambiado;
}

void Animals::Command1_Click() {
    if (!ComprobarDatosAnimal()) return;
    auto& m1 = frame::Modulo1();
    // Noted now because Salir resets AnimalNuevo, and the callback and the steps after the save
    // still need it.
    const bool nuevo = m1.EstadoNavegacion.AnimalNuevo != 0;
    // Counts only for a stored animal. A caption that is no number gives 0, and a new animal is
    // saved as a new row whatever this holds.
    const int codigo = Label7.Caption().trimmed().toInt();
    // Put back when the engine refuses the save, so that the screen stays as it was.
    const frame::RegistroAnimalActual animalAntes = m1.AnimalActual;
    const QString codigoAntes = Label7.Caption();

    const frame::Guardado g = frame::GuardarRegistro(
        {.tabla = QStringLiteral("ANIMALES"),
         .fila = nuevo ? frame::FilaGuardada::Nueva : frame::FilaGuardada::DeCodigo,
         .codigo = codigo,
         .noGrabado = frame::LeerMensaje(msg::AnimalNoGrabado),
         .deshacer =
             [&] {
                 m1.AnimalActual = animalAntes;
                 Label7.SetCaption(codigoAntes);
             }},
        [&](dao::Recordset& fila) {
            // Another copy's changes since the load are not written over.
            if (!nuevo) ConciliarConLaFila(fila);
            // Also copies the boxes into AnimalActual, which is why the record was saved above for
            // deshacer to restore.
            const bool cambiado = AsignarDatosAnimal(fila);
            if (!nuevo) return cambiado;
            // Ties the new row to the client on screen; an existing animal keeps the owner it has.
            fila.Fields(QStringLiteral("propietario")).SetValue(m1.ClienteActual.CodigoCliente);
            const int codigoNuevo = fila.Fields(QStringLiteral("Codigo")).Value().toInt();
            Label7.SetCaption(QString::number(codigoNuevo));
            m1.AnimalActual.CodigoAnimal = codigoNuevo;
            return true;  // a new animal always counts as changed
        });
    // In these two cases the screen stays open with the user's texts, ready for another try. A row
    // that was not found gives a warning and then closes the screen like a finished save.
    if (g.fin == frame::Guardado::Fin::Ajeno || g.fin == frame::Guardado::Fin::Rechazado) return;
    if (g.fin == frame::Guardado::Fin::NoEncontrado)
        frame::AvisoError(frame::LeerMensaje(msg::AnimalNoEncontrado));

    // The client's list changes only after a confirmed save and only if that form is loaded; it is
    // not loaded just for this.
    if (g.confirmado()) {
        if (auto* cliente = forms::IfLoaded<clients::Cliente>()) {
            if (nuevo)
                cliente->AgregarAnimal(g.codigo, m1.AnimalActual.NombreAnimal);
            else
                cliente->RenombrarAnimal(g.codigo, m1.AnimalActual.NombreAnimal);
        }
    }
    m1.EstadoNavegacion.ClienteNuevo = 0;
    Salir();
}

void Animals::Command2_Click() { Salir(); }

void Animals::Salir() {
    // Reset so that the next animal opened is not taken for a new one.
    frame::Modulo1().EstadoNavegacion.AnimalNuevo = 0;
    Unload();
    // From Unload() on, nothing here uses a member of this form, so these last steps do not depend
    // on its state. Control goes back to the client's screen at the end.
    frame::QuitarTituloVentana(frame::LeerMensaje(msg::SegmentoAnimal));
    clients::Cliente::VolverDelAnimal();
}

// ---------------------------------------------------------------------------------------
// The screens opened from here, and printing

void Animals::Command3_Click() {
    if (frame::Modulo1().EstadoNavegacion.AnimalNuevo != 0) {
        // The history belongs to a stored row.
        frame::AvisoError(frame::LeerMensaje(110));
        return;
    }
    frame::AgregarTituloVentana(frame::LeerMensaje(msg::SegmentoHistoria));
    // Hidden and not unloaded, so the boxes and the loaded texts are still there on return.
    Hide();
    forms::Get<Historia>().Show();
}

void Animals::Command4_Click() {
    // Read once and kept, so that the failure path removes exactly the segment that was added.
    const QString titulo = frame::LeerMensaje(msg::SegmentoVacunas);
    frame::AgregarTituloVentana(titulo);
    frame::OcultarFormularios();
    try {
        forms::Get<VacunasA>().Show();
    } catch (...) {
        // It could not load (the data file refused it): this screen stays in front.
        if (auto* vacunas = forms::IfLoaded<VacunasA>()) vacunas->Unload();
        frame::QuitarTituloVentana(titulo);
        SetVisible(true);
        Show();
        // Passed on once the screen is visible again, so the failure still reaches the caller and
        // is not swallowed here.
        throw;
    }
}

void Animals::Command5_Click() {
    const auto& enlaces = Enlaces().Impresion;
    // Both routines must be set, or nothing is printed; a letterhead never comes out without its
    // animal sheet. The letterhead goes first.
    if (!enlaces.ImprimirMembrete || !enlaces.ImprimirFichaAnimal) return;
    enlaces.ImprimirMembrete();
    enlaces.ImprimirFichaAnimal();
}

}  // namespace animals

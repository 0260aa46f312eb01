// Every text of every screen and dialog fits its control at the designed size, in each
// language of the supplied catalogue: captions measured in the control's own font (the font
// asked for is the font got), a word-wrapped label within its height, the text a box shows
// within its box, every row of a list or of a combo's list within the list. The practice
// header shows a long practice name whole, and the supplied catalogues' rows fit the lists
// and boxes that show them.
#include "animals/Animals.h"
#include "animals/EnlacesAnimales.h"
#include "animals/Historia.h"
#include "animals/VacunasA.h"
#include "catalogues/EnlacesCatalogos.h"
#include "catalogues/ModEspRaz.h"
#include "catalogues/ModVac.h"
#include "catalogues/PantallaRazas.h"
#include "catalogues/VacunasG.h"
#include "clients/BuscarCli.h"
#include "clients/Cliente.h"
#include "clients/Notascli.h"
#include "forms/Forms.h"
#include "frame/Defectos.h"
#include "frame/General.h"
#include "frame/IdiomaF.h"
#include "frame/Inicial.h"
#include "support/ProgramaClientes.h"
#include "support/Utf8.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using testsupport::U;

// The longest practice name the practice data screen takes in the supplied file's field.
const char* const kCompaniaLarga = "CLÍNICA VETERINARIA SAN ANTÓN";

// The room a control leaves its caption, in pixels, beside what it draws itself.
constexpr int kMargenBoton = 8;   // the button's frame
constexpr int kMargenMarca = 22;  // an option button's or a check box's mark
constexpr int kMargenMarco = 16;  // a frame's border on both sides of its caption

QString Nombre(const forms::Window& pantalla) { return QString::fromUtf8(typeid(pantalla).name()); }

class Medida {
  public:
    explicit Medida(const forms::Window& pantalla) : pantalla_(Nombre(pantalla)) {}

    // One line of text in the widget's font within `sitio` pixels.
    void Linea(const QWidget* w, const QString& texto, int sitio) {
        if (texto.trimmed().isEmpty()) return;
        const QFont fuente = w->font();
        EXPECT_EQ(QFontInfo(fuente).family(), fuente.family()) << texto.toStdString();
        // The ink of an italic text's last letter reaches past its advance.
        const QFontMetrics fm(fuente);
        const int avance = fm.horizontalAdvance(texto.trimmed());
        const int ancho = fuente.italic()
                              ? std::max(avance, fm.boundingRect(texto.trimmed()).right() + 1)
                              : avance;
        if (ancho > sitio) {
            fallos << QStringLiteral("%1: \"%2\" (%3 px wide, %4 px of room)")
                          .arg(pantalla_, texto)
                          .arg(ancho)
                          .arg(sitio);
        }
    }
    // A one-line label's caption where its alignment puts it: its letters' ink, the lean of
    // italics too, within the label and within the part of the label its container shows.
    void Etiqueta(const forms::Label& etiqueta, const QWidget* w) {
        const QString texto = etiqueta.Caption();
        if (texto.trimmed().isEmpty()) return;
        const QFont fuente = w->font();
        EXPECT_EQ(QFontInfo(fuente).family(), fuente.family()) << texto.toStdString();
        const QFontMetrics fm(fuente);
        const QRect dentro = w->contentsRect().translated(w->pos());
        QRect sitio = dentro;
        if (w->parentWidget()) sitio &= w->parentWidget()->rect();
        const int avance = fm.horizontalAdvance(texto);
        int x = dentro.left();
        if (etiqueta.GetAlignment() == forms::Alignment::Center) {
            x += (dentro.width() - avance) / 2;
        } else if (etiqueta.GetAlignment() == forms::Alignment::Right) {
            x += dentro.width() - avance;
        }
        const QRect tinta = fm.boundingRect(texto);
        const int izquierda = std::min(x, x + tinta.left());
        const int derecha = std::max(x + avance - 1, x + tinta.right());
        // A pixel beyond is the faint edge of a leaning letter.
        constexpr int kBorde = 1;
        if (izquierda < sitio.left() - kBorde || derecha > sitio.right() + kBorde) {
            fallos << QStringLiteral("%1: \"%2\" (from %3 to %4 px, %5 to %6 shown)")
                          .arg(pantalla_, texto)
                          .arg(izquierda)
                          .arg(derecha)
                          .arg(sitio.left())
                          .arg(sitio.right());
        }
    }
    // Word-wrapped text in the widget's font within its contents.
    void Parrafo(const QWidget* w, const QString& texto) {
        if (texto.trimmed().isEmpty()) return;
        const QFont fuente = w->font();
        EXPECT_EQ(QFontInfo(fuente).family(), fuente.family()) << texto.toStdString();
        const QRect sitio = w->contentsRect();
        const QRect r = QFontMetrics(fuente).boundingRect(QRect(0, 0, sitio.width(), 100000),
                                                          Qt::TextWordWrap, texto);
        if (r.height() > sitio.height()) {
            fallos << QStringLiteral("%1: \"%2\" (%3 px high, %4 px of room)")
                          .arg(pantalla_, texto)
                          .arg(r.height())
                          .arg(sitio.height());
        }
    }

    // A list's row: its text within `sitio` pixels across, and its letters, the accents of
    // its capitals too, within the row's height, the text centred in the row. The parts of a
    // row with tabs stand in columns at the list's stops (`paradas`, pixels from the row's
    // text): each part ends a gap before the next column, the last within the row.
    void Fila(const QWidget* w, const QString& texto, int sitio, int alto,
              const QList<int>& paradas = {}) {
        if (texto.contains(QLatin1Char('\t'))) {
            Columnas(w, texto, sitio, paradas);
        } else {
            Linea(w, texto, sitio);
        }
        if (texto.trimmed().isEmpty()) return;
        const QFontMetrics fm(w->font());
        const QRect tinta = fm.boundingRect(texto);
        const int base = (alto - fm.height()) / 2 + fm.ascent();
        if (base + tinta.top() < 0 || base + tinta.bottom() >= alto) {
            fallos << QStringLiteral("%1: \"%2\" (%3 px of ink in rows of %4 px)")
                          .arg(pantalla_, texto)
                          .arg(tinta.height())
                          .arg(alto);
        }
    }

    // Where the row's part `parte` starts: at the list's stop, past the last stop (or with
    // none) at the next 80 pixels, as the list draws it.
    static int Columna(const QList<int>& paradas, int parte) {
        if (parte == 0) return 0;
        if (parte <= paradas.size()) return paradas[parte - 1];
        const int anterior = Columna(paradas, parte - 1);
        return (anterior / 80 + 1) * 80;
    }

    QStringList fallos;

  private:
    void Columnas(const QWidget* w, const QString& texto, int sitio, const QList<int>& paradas) {
        // Less than this between two parts and they read as one.
        constexpr int kHueco = 6;
        const QStringList partes = texto.split(QLatin1Char('\t'));
        const QFontMetrics fm(w->font());
        for (int i = 0; i < partes.size(); ++i) {
            const int desde = Columna(paradas, i);
            const int hasta = i + 1 < partes.size() ? Columna(paradas, i + 1) - kHueco : sitio;
            const int fin = desde + fm.horizontalAdvance(partes[i]);
            if (fin > hasta) {
                fallos << QStringLiteral(
                              "%1: \"%2\" of row \"%3\" (from %4 to %5 px, %6 px of room)")
                              .arg(pantalla_, partes[i],
                                   QString(texto).replace(QLatin1Char('\t'), QLatin1Char('|')))
                              .arg(desde)
                              .arg(fin)
                              .arg(hasta);
            }
        }
    }

    QString pantalla_;
};

// The pixels a one-line box leaves its text.
int SitioCaja(const QLineEdit* caja) {
    // The box's own style option, as it paints itself.
    QStyleOptionFrame opcion;
    opcion.initFrom(caja);
    opcion.rect = caja->contentsRect();
    opcion.lineWidth = caja->hasFrame()
                           ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, caja)
                           : 0;
    opcion.state |= QStyle::State_Sunken;
    const QRect r = caja->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, caja);
    const QMargins m = caja->textMargins();
    // The text starts after the box's own margin and, while the box shows its start, is
    // drawn up to the box's inner edge.
    constexpr int kMargenLinea = 2;
    return r.width() - m.left() - m.right() - kMargenLinea;
}

// The pixels a combo box leaves the text of the row it shows.
int SitioCombo(const QComboBox* combo) {
    if (combo->lineEdit()) return SitioCaja(combo->lineEdit());
    QStyleOptionComboBox opcion;
    opcion.initFrom(combo);
    opcion.editable = false;
    opcion.frame = combo->hasFrame();
    const QRect r = combo->style()->subControlRect(QStyle::CC_ComboBox, &opcion,
                                                   QStyle::SC_ComboBoxEditField, combo);
    return r.width();
}

// The pixels a list leaves the text of its rows: the view less the row's margin before the
// text; a row's text is not shortened and runs to the view's edge.
int SitioFila(const QAbstractItemView* vista) {
    const int margen = vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista);
    return vista->viewport()->width() - (margen + 1);
}

// The list's tab stops in pixels.
QList<int> Paradas(const forms::ListBox& lista) {
    QList<int> paradas;
    for (int twips : lista.TabStops()) paradas << forms::TwipsToPixels(twips);
    return paradas;
}

// What does not fit on the screen as it shows now, one line per text.
QStringList NoCaben(forms::Window& pantalla) {
    Medida m(pantalla);
    for (forms::Control* control : pantalla.Controls()) {
        QWidget* w = control->Widget();
        if (!w || !w->isVisibleTo(pantalla.Widget())) continue;
        if (auto* l = dynamic_cast<forms::Label*>(control)) {
            if (l->AutoSize()) continue;
            if (l->WordWrap()) {
                m.Parrafo(w, l->Caption());
            } else {
                m.Etiqueta(*l, w);
            }
        } else if (auto* b = dynamic_cast<forms::CommandButton*>(control)) {
            m.Linea(w, b->Caption(), w->width() - kMargenBoton);
        } else if (auto* o = dynamic_cast<forms::OptionButton*>(control)) {
            m.Linea(w, o->Caption(), w->width() - kMargenMarca);
        } else if (auto* c = dynamic_cast<forms::CheckBox*>(control)) {
            m.Linea(w, c->Caption(), w->width() - kMargenMarca);
        } else if (auto* f = dynamic_cast<forms::Frame*>(control)) {
            m.Linea(w, f->Caption(), w->width() - kMargenMarco);
        } else if (auto* caja = qobject_cast<QLineEdit*>(w)) {
            m.Linea(w, caja->text(), SitioCaja(caja));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            m.Linea(w, combo->currentText(), SitioCombo(combo));
            for (int i = 0; i < combo->count(); ++i)
                m.Linea(w, combo->itemText(i), SitioCombo(combo));
        } else if (auto* lista = dynamic_cast<forms::ListBox*>(control)) {
            auto* vista = w->findChild<QAbstractItemView*>();
            if (!vista) vista = qobject_cast<QAbstractItemView*>(w);
            if (!vista) {
                m.fallos << Nombre(pantalla) + U(": a list without an item view");
                continue;
            }
            const int alto = vista->visualRect(vista->model()->index(0, 0)).height();
            for (int i = 0; i < lista->ListCount(); ++i)
                m.Fila(vista, lista->List(i), SitioFila(vista), alto, Paradas(*lista));
        }
    }
    return m.fallos;
}

// Where the heading over a list puts its words, against the list's columns: one word over
// each column, from a few pixels before the column's start (the same stops serve each
// language's heading, whose words its blanks place) to the next column's start, the last
// word within the list.
QStringList CabeceraDesalineada(forms::Label& cabecera, forms::ListBox& lista) {
    constexpr int kDesalineado = 6;
    QWidget* rotulo = cabecera.Widget();
    auto* vista = qobject_cast<QAbstractItemView*>(lista.Widget());
    if (!rotulo || !vista || lista.ListCount() == 0) return {U("no list rows under the heading")};
    QWidget* ventana = rotulo->window();
    const QString texto = cabecera.Caption();
    const QFontMetrics fm(rotulo->font());
    const int desdeRotulo = rotulo->mapTo(ventana, rotulo->contentsRect().topLeft()).x();
    const int margen = vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista);
    const int desdeFila = vista->viewport()->mapTo(ventana, QPoint(margen + 1, 0)).x();
    const QList<int> paradas = Paradas(lista);
    const int columnas = static_cast<int>(lista.List(0).count(QLatin1Char('\t'))) + 1;
    QStringList fallos;
    int parte = 0;
    static const QRegularExpression kPalabra(QStringLiteral("\\S+"));
    for (auto it = kPalabra.globalMatch(texto); it.hasNext(); ++parte) {
        const QRegularExpressionMatch palabra = it.next();
        const int x = desdeRotulo + fm.horizontalAdvance(texto.left(palabra.capturedStart()));
        const int fin = x + fm.horizontalAdvance(palabra.captured());
        const int columna = desdeFila + Medida::Columna(paradas, parte);
        const int siguiente =
            parte + 1 < columnas
                ? desdeFila + Medida::Columna(paradas, parte + 1)
                : vista->viewport()->mapTo(ventana, QPoint(0, 0)).x() + vista->viewport()->width();
        if (parte < columnas && (x < columna - kDesalineado || fin > siguiente)) {
            fallos << U("\"%1\" from %2 to %3 px, its column from %4 to %5")
                          .arg(palabra.captured())
                          .arg(x)
                          .arg(fin)
                          .arg(columna)
                          .arg(siguiente);
        }
    }
    if (parte != columnas) fallos << U("%1 heading words over %2 columns").arg(parte).arg(columnas);
    return fallos;
}

class RotulosTest : public testsupport::ProgramaClientes,
                    public ::testing::WithParamInterface<const char*> {
  protected:
    void Sembrar() override {
        animals::EnlazarAnimales();
        catalogues::EnlazarCatalogos();
        Ejecutar(U("Quelvar.mdb"), U("UPDATE REGISTRO SET Idioma = '%1'").arg(U(GetParam())));
        Ejecutar(U("Quelvar.mdb"), U("UPDATE GENERAL SET \"Nombre-compañia\" = ?"),
                 {U(kCompaniaLarga)});
        // Accented capitals reach higher than any other letter of a row.
        testsupport::SembrarCliente(
            {.Codigo = 1, .Nombre = U("ÁNGEL"), .Apellidos = U("ÍÑIGUEZ ÓRDOÑEZ")});
        // One animal of each supplied species, so that each species' vaccines are offered.
        int codigo = 0;
        for (const char* especie : {"PERRO", "GATO", "CONEJO", "HURÓN"}) {
            ++codigo;
            testsupport::SembrarAnimal({.Codigo = codigo,
                                        .propietario = 1,
                                        .Nombre = U("TOBY %1").arg(codigo),
                                        .especie = U(especie)});
            // Every supplied vaccine given to it, noted and not.
            Ejecutar(U("Quelvar.mdb"),
                     U("INSERT INTO Vacunaciones (IdAnimal, Vacuna, FechaVacunacion, Notificar) "
                       "SELECT ?, Vacuna, '2026-12-28', IdVacuna % 2 FROM Vacunas"),
                     {codigo});
        }
    }

    void Medir(forms::Window* pantalla) {
        ASSERT_NE(pantalla, nullptr);
        Procesar();
        const QStringList fallos = NoCaben(*pantalla);
        EXPECT_TRUE(fallos.isEmpty()) << fallos.join(U("\n")).toStdString();
    }

    // The vaccinations screen, with its list's columns under their heading.
    void MedirVacunaciones(animals::VacunasA* vacunas) {
        Medir(vacunas);
        ASSERT_NE(vacunas, nullptr);
        ASSERT_GT(vacunas->List1.ListCount(), 0);
        const QStringList fallos = CabeceraDesalineada(vacunas->Label7, vacunas->List1);
        EXPECT_TRUE(fallos.isEmpty()) << fallos.join(U("\n")).toStdString();
    }

    // Measures the modal dialog that the key `tecla` in `caja` opens, once it is on screen,
    // then closes it with its button `cerrar`.
    template <class Dialogo>
    void MedirDialogo(forms::Control& caja, int tecla,
                      std::function<forms::CommandButton&(Dialogo&)> cerrar) {
        bool medido = false;
        QTimer::singleShot(0, [&] {
            Dialogo* d = forms::IfLoaded<Dialogo>();
            if (!d || !d->Visible()) return;
            Medir(d);
            medido = true;
            Pulsar(cerrar(*d));
        });
        Tecla(caja, tecla);
        EXPECT_TRUE(medido) << typeid(Dialogo).name() << " did not open";
        EXPECT_FALSE(forms::IsLoaded<Dialogo>());
    }

    // Each row of the list clicked in turn, the screen measured after each click.
    void MedirCadaFila(forms::Window& pantalla, forms::ListBox& lista,
                       const std::function<void()>& trasClic = {}) {
        for (int i = 0; i < lista.ListCount(); ++i) {
            SCOPED_TRACE(lista.List(i).toStdString());
            ClicFila(lista, i);
            Medir(&pantalla);
            if (trasClic) trasClic();
        }
    }
};

TEST_P(RotulosTest, EveryCaptionFitsItsControl) {
    Medir(&Picker());
    PulsarBarra(U("G"));
    Medir(forms::IfLoaded<frame::General>());
    PulsarBarra(U("D"));
    Medir(forms::IfLoaded<frame::Defectos>());
    PulsarBarra(U("L"));
    Medir(forms::IfLoaded<frame::IdiomaF>());
    PulsarBarra(U("B"));
    Medir(forms::IfLoaded<clients::BuscarCli>());

    clients::Cliente& cliente = AbrirCliente(1);
    Medir(&cliente);
    Pulsar(cliente.Command2);  // the notes
    auto* notas = forms::IfLoaded<clients::Notascli>();
    Medir(notas);
    ASSERT_NE(notas, nullptr);
    Pulsar(notas->Command2);  // back to the client

    DobleClicFila(cliente.List1, 0);
    auto* animal = forms::IfLoaded<animals::Animals>();
    Medir(animal);
    ASSERT_NE(animal, nullptr);
    Pulsar(animal->Command3);  // the history
    auto* historia = forms::IfLoaded<animals::Historia>();
    Medir(historia);
    ASSERT_NE(historia, nullptr);
    Pulsar(historia->Command2);
    Pulsar(animal->Command4);  // the vaccinations
    MedirVacunaciones(forms::IfLoaded<animals::VacunasA>());
}

TEST_P(RotulosTest, TheCataloguesScreensAndDialogsShowEverySuppliedRowWhole) {
    PulsarBarra(U("E"));
    auto* especies = forms::IfLoaded<catalogues::Especief>();
    Medir(especies);
    ASSERT_NE(especies, nullptr);
    MedirCadaFila(*especies, especies->List1, [&] { MedirCadaFila(*especies, especies->List2); });
    ClicFila(especies->List1, 0);
    MedirDialogo<catalogues::ModEspRaz>(
        especies->Text1, Qt::Key_Return,
        [](catalogues::ModEspRaz& d) -> forms::CommandButton& { return d.Command1; });
    ClicFila(especies->List2, 0);
    MedirDialogo<catalogues::ModEspRaz>(
        especies->Text2, Qt::Key_Return,
        [](catalogues::ModEspRaz& d) -> forms::CommandButton& { return d.Command1; });

    PulsarBarra(U("V"));
    auto* vacunas = forms::IfLoaded<catalogues::VacunasG>();
    Medir(vacunas);
    ASSERT_NE(vacunas, nullptr);
    MedirCadaFila(*vacunas, vacunas->List1, [&] {
        MedirCadaFila(*vacunas, vacunas->List2, [&] {
            MedirDialogo<catalogues::ModVac>(
                vacunas->Text1, Qt::Key_Return,
                [](catalogues::ModVac& d) -> forms::CommandButton& { return d.Command2; });
        });
    });
}

TEST_P(RotulosTest, TheAnimalScreensShowEverySuppliedSpeciesBreedAndVaccineWhole) {
    clients::Cliente& cliente = AbrirCliente(1);
    for (int fila = 0; fila < cliente.List1.ListCount(); ++fila) {
        SCOPED_TRACE(cliente.List1.List(fila).toStdString());
        DobleClicFila(cliente.List1, fila);
        auto* animal = forms::IfLoaded<animals::Animals>();
        ASSERT_NE(animal, nullptr);
        Medir(animal);
        Pulsar(animal->Command4);  // the vaccinations of the animal's species
        auto* vacunas = forms::IfLoaded<animals::VacunasA>();
        MedirVacunaciones(vacunas);
        ASSERT_NE(vacunas, nullptr);
        Pulsar(vacunas->Command2);
        Pulsar(animal->Command2);  // back to the client, nothing changed
        ASSERT_FALSE(forms::IsLoaded<animals::Animals>());
    }
    // The breeds of each species, picked from the breed list.
    DobleClicFila(cliente.List1, 0);
    auto* animal = forms::IfLoaded<animals::Animals>();
    ASSERT_NE(animal, nullptr);
    for (int i = 0; i < animal->Combo1.ListCount(); ++i) {
        SCOPED_TRACE(animal->Combo1.List(i).toStdString());
        animal->Combo1.SetText(animal->Combo1.List(i));
        Procesar();
        MedirCadaFila(*animal, animal->List1);
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, RotulosTest, ::testing::Values("Español", "English"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "Espanol" : "English");
                         });

}  // namespace

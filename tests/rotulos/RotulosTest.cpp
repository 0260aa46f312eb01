// Every caption of the frame's and the client records' screens fits its control at the
// designed size, in each language of the supplied catalogue: measured in the control's own
// font (the font asked for is the font got), a word-wrapped label within its height. The
// practice header shows the supplied practice data whole.
#include "clients/BuscarCli.h"
#include "clients/Cliente.h"
#include "clients/Notascli.h"
#include "forms/Forms.h"
#include "frame/Defectos.h"
#include "frame/General.h"
#include "frame/IdiomaF.h"
#include "frame/Inicial.h"
#include "support/ProgramaClientes.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QString U(const char* texto) { return QString::fromUtf8(texto); }

// The room a control leaves its caption, in pixels, beside what it draws itself.
constexpr int kMargenBoton = 8;   // the button's frame
constexpr int kMargenMarca = 22;  // an option button's or a check box's mark
constexpr int kMargenMarco = 16;  // a frame's border on both sides of its caption

// What does not fit, one line per caption.
QStringList NoCaben(forms::Window& pantalla) {
    QStringList fallos;
    for (forms::Control* control : pantalla.Controls()) {
        QWidget* w = control->Widget();
        if (!w || !w->isVisibleTo(pantalla.Widget())) continue;
        QString texto;
        int margen = 0;
        bool ajuste = false;
        if (auto* l = dynamic_cast<forms::Label*>(control)) {
            if (l->AutoSize()) continue;
            texto = l->Caption();
            ajuste = l->WordWrap();
        } else if (auto* b = dynamic_cast<forms::CommandButton*>(control)) {
            texto = b->Caption();
            margen = kMargenBoton;
        } else if (auto* o = dynamic_cast<forms::OptionButton*>(control)) {
            texto = o->Caption();
            margen = kMargenMarca;
        } else if (auto* c = dynamic_cast<forms::CheckBox*>(control)) {
            texto = c->Caption();
            margen = kMargenMarca;
        } else if (auto* f = dynamic_cast<forms::Frame*>(control)) {
            texto = f->Caption();
            margen = kMargenMarco;
        } else {
            continue;
        }
        if (texto.trimmed().isEmpty()) continue;
        const QFont fuente = w->font();
        EXPECT_EQ(QFontInfo(fuente).family(), fuente.family()) << texto.toStdString();
        const QFontMetrics fm(fuente);
        bool cabe = false;
        if (ajuste) {
            const QRect r =
                fm.boundingRect(QRect(0, 0, w->width(), 100000), Qt::TextWordWrap, texto);
            cabe = r.height() <= w->height();
        } else {
            cabe = fm.horizontalAdvance(texto.trimmed()) + margen <= w->width();
        }
        if (!cabe) {
            fallos << QStringLiteral("%1: \"%2\" (%3 px wide, %4 px of room)")
                          .arg(QString::fromUtf8(typeid(pantalla).name()), texto)
                          .arg(fm.horizontalAdvance(texto.trimmed()))
                          .arg(w->width() - margen);
        }
    }
    return fallos;
}

class RotulosTest : public testsupport::ProgramaClientes,
                    public ::testing::WithParamInterface<const char*> {
  protected:
    void Sembrar() override {
        Ejecutar(U("Quelvar.mdb"), U("UPDATE REGISTRO SET Idioma = '%1'").arg(U(GetParam())));
        testsupport::SembrarCliente({.Codigo = 1, .Nombre = U("ANA"), .Apellidos = U("PEÑA")});
        testsupport::SembrarAnimal({.Codigo = 1, .propietario = 1, .Nombre = U("TOBY")});
    }

    void Medir(forms::Window* pantalla) {
        ASSERT_NE(pantalla, nullptr);
        const QStringList fallos = NoCaben(*pantalla);
        EXPECT_TRUE(fallos.isEmpty()) << fallos.join(U("\n")).toStdString();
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
    Medir(forms::IfLoaded<clients::Notascli>());
}

INSTANTIATE_TEST_SUITE_P(Idiomas, RotulosTest, ::testing::Values("Español", "English"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "Espanol" : "English");
                         });

}  // namespace

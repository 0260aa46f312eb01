#include "frame/Navegacion.h"

#include "forms/Forms.h"
#include "frame/Modulo1.h"

namespace frame {

namespace {
const QString kSeparador = QStringLiteral(" - ");
}

void AgregarTituloVentana(const QString& titulo) {
    if (auto* principal = forms::MainWindow())
        principal->SetCaption(principal->Caption() + kSeparador + titulo);
}

void FijarTituloPrincipal(const QString& titulo) {
    Modulo1().EstadoPrograma.TituloPrincipal = titulo;
    if (auto* principal = forms::MainWindow()) principal->SetCaption(titulo);
}

void QuitarTituloVentana(const QString& titulo) {
    auto* principal = forms::MainWindow();
    if (!principal || titulo.isEmpty()) return;
    QString caption = principal->Caption();
    // Segments follow the main title: the search starts after it, so a title that also
    // occurs in the main title never cuts into it.
    const QString& principalTitulo = Modulo1().EstadoPrograma.TituloPrincipal;
    const int desde = caption.startsWith(principalTitulo) ? principalTitulo.size() : 0;
    // Only a whole segment: the title must end the caption or be followed by the next one.
    const QString segmento = kSeparador + titulo;
    int p = caption.indexOf(segmento, desde);
    while (p >= 0) {
        const int fin = p + segmento.size();
        if (fin == caption.size() || QStringView(caption).mid(fin).startsWith(kSeparador)) break;
        p = caption.indexOf(segmento, p + 1);
    }
    if (p < 0) return;
    caption.remove(p, kSeparador.size() + titulo.size());
    principal->SetCaption(caption);
}

void OcultarFormularios() {
    const auto cargados = forms::LoadedForms();
    for (std::size_t i = 0; i < cargados.size(); ++i) {
        Modulo1().EstadoNavegacion.FormularioAnterior = dynamic_cast<forms::Form*>(cargados[i]);
        if (i > 0) cargados[i]->Hide();
    }
}

void MostrarFormularioAnterior() {
    forms::Form* anterior = Modulo1().EstadoNavegacion.FormularioAnterior;
    if (!anterior) return;
    // A screen unloaded since it was remembered is not brought back from the dead.
    for (forms::Window* w : forms::LoadedForms()) {
        if (w == anterior) {
            anterior->SetVisible(true);
            anterior->Show();
            return;
        }
    }
}

namespace {
// The measured screen; measured now when the picker has not done it yet.
const RegistroMedidasPantalla& Medidas() {
    auto& m = Modulo1().MedidasPantalla;
    if (m.AnchoPantalla <= 0 || m.AltoPantalla <= 0) MedirPantalla();
    return m;
}
}  // namespace

void ColocarCentrado(forms::Window& pantalla) {
    const auto& m = Medidas();
    pantalla.Move(static_cast<int>((m.AnchoPantalla - pantalla.Width()) / 2),
                  static_cast<int>((m.AltoPantalla - pantalla.Height()) / 2 - 750));
}

void ColocarArriba(forms::Window& pantalla) {
    pantalla.Move(static_cast<int>((Medidas().AnchoPantalla - pantalla.Width()) / 2), 0);
}

void ColocarCentradoVertical(forms::Window& pantalla) {
    const auto& m = Medidas();
    pantalla.Move(static_cast<int>((m.AnchoPantalla - pantalla.Width()) / 2),
                  static_cast<int>((m.AltoPantalla - pantalla.Height()) / 2));
}

}  // namespace frame

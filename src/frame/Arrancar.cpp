#include "frame/Arrancar.h"
#include "frame/Colores.h"

#include "dao/Dao.h"
#include "forms/Application.h"
#include "forms/BusyPointer.h"
#include "frame/Arranque.h"
#include "frame/Avisos.h"
#include "frame/Enlaces.h"
#include "frame/IconoPrograma.h"
#include "frame/Inicial.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/PrecargaClientes.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace frame {

namespace {

// Kept outside the window because Ejecutar and the other static functions read it without an
// instance; zero means that start-up reported no failure.
int codigoSalida = 0;

// The tag ties a button to its screen in PantallasBarra and to its tooltip's message number, so a
// changed tag must also change where the screen is linked.
struct BotonBarra {
    const char* tag;
    const char* tooltip;  // built in
    int mensaje;
    forms::StockIcon icono;
};

// In their order on the bar.
constexpr BotonBarra kBotones[] = {
    {"S", "Salir", 21, forms::StockIcon::Exit},
    {"G", "Datos Entidad", 36, forms::StockIcon::Properties},
    {"E", "Especies y Razas", 37, forms::StockIcon::Folder},
    {"D", "Valores por Defecto", 38, forms::StockIcon::Settings},
    {"V", "Vacunas", 41, forms::StockIcon::Document},
    {"B", "Buscar un Cliente", 39, forms::StockIcon::Search},
    {"L", "Lengua", 62, forms::StockIcon::Help},
};

// QUELVAR_PRIMER_REPOSO=FD, for the start-up benchmark (bench/bench_picker.cpp): at the
// event loop's first idle after start-up has shown the picker, the program writes "reposo ROWS
// PEAK_KB" and a newline on the open descriptor FD (the rows of the picker's list, its peak
// resident memory) and ends. Without the variable nothing of it runs.
void VigilarPrimerReposo() {
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("QUELVAR_PRIMER_REPOSO", &ok);
    if (!ok || fd < 0) return;
    forms::AtFirstIdle([fd] {
        long long kb = 0;
        if (std::FILE* estado = std::fopen("/proc/self/status", "r")) {
            char linea[256];
            while (std::fgets(linea, sizeof linea, estado))
                if (std::sscanf(linea, "VmHWM: %lld kB", &kb) == 1) break;
            std::fclose(estado);
        }
        auto* inicial = forms::IfLoaded<Inicial>();
        const int filas = inicial && inicial->Visible() ? inicial->List1.ListCount() : -1;
        const std::string linea =
            "reposo " + std::to_string(filas) + ' ' + std::to_string(kb) + '\n';
        if (write(fd, linea.data(), linea.size()) < 0) codigoSalida = 1;
        forms::End();
    });
}

}  // namespace

Arrancar::Arrancar() {
    SetCaption(TituloAplicacion());
    SetBackColor(kFondoAplicacion);
    for (const auto& b : kBotones) {
        const QString tag = QString::fromUtf8(b.tag);
        Toolbar1.AddButton(tag, tag, QString::fromUtf8(b.tooltip), b.icono);
    }
    Toolbar1.ButtonClick = [this](forms::ToolbarButton& boton) { Toolbar1_ButtonClick(boton); };
}

int Arrancar::CodigoSalida() { return codigoSalida; }

void Arrancar::ReiniciarCodigoSalida() { codigoSalida = 0; }

int Arrancar::Ejecutar() {
    EnlazarMarco();
    forms::SetProgramIcon(kIconoPrograma);
    // The message boxes' buttons in the desktop's language; a system without the toolkit's
    // translations of it shows them in English.
    forms::UseToolkitTranslations(QLocale::system());
    forms::SetErrorRollback([] { dao::Workspace::Default().RollbackAll(); });
    forms::SetErrorTitle(TituloAplicacion());
    dao::Workspace::Default().SetWaitIndicator(forms::ShowBusyPointer);
    forms::Get<Arrancar>();
    forms::Get<Arrancar>().Show();
    const int rc = forms::Run();
    DescartarPrecargaClientes();
    dao::StopFileCheck();
    return codigoSalida != 0 ? codigoSalida : rc;
}

void Arrancar::TerminarPorArchivoDatos() {
    codigoSalida = 1;
    forms::End();
}

void Arrancar::MDIForm_Activate() {
    // The forms layer raises this once per run, when the main window first shows.
    Modulo1().EstadoPrograma.IdiomaCargado = kActivado;
    Modulo1().EstadoPrograma.TituloPrincipal = Caption();
    const auto alDanado = [this](const dao::DaoError& e) {
        if (codigoSalida != 0) return;  // already ending, and told why
        // Every write waited for this verdict and was refused: the file is as it was.
        dao::Workspace::Default().RollbackAll();
        AvisarArchivoDatos(e);
        TerminarPorArchivoDatos();
    };
    if (AbrirBasesDatos(alDanado) == EstadoArranque::SinArchivoDatos) {
        TerminarPorArchivoDatos();
        return;
    }
    if (IdiomaCargado()) CargarTitulosPrincipal();
    try {
        forms::Get<Inicial>().Show();
        VigilarPrimerReposo();
    } catch (const dao::DaoError& e) {
        // The picker reads the practice data, the defaults and the clients: without them
        // the program cannot run. The file is left as it was. Damage found by the check
        // of the pages is what made the reading fail.
        if (const auto dano = DanoEncontrado())
            AvisarArchivoDatos(*dano);
        else
            AvisarArchivoInutilizable(e);
        TerminarPorArchivoDatos();
    }
}

void Arrancar::Toolbar1_ButtonClick(forms::ToolbarButton& boton) {
    const QString tag = boton.Tag();
    if (tag == QLatin1String("S")) {
        forms::End();
        return;
    }
    const auto& barra = Enlaces().PantallasBarra;
    const auto it = barra.find(tag);
    // Leaves before anything is hidden, so a button with no link, or an empty one, keeps the
    // current screen in view.
    if (it == barra.end() || !it->second) return;
    OcultarFormularios();
    it->second();
}

void CargarTitulosPrincipal() {
    auto* principal = forms::MainWindow();
    if (!principal) return;
    LectorMensajes m;
    FijarTituloPrincipal(m(8, TituloAplicacion()));
    for (forms::ToolbarButton* boton : principal->Toolbar1.Buttons()) {
        for (const auto& b : kBotones) {
            if (boton->Tag() == QString::fromUtf8(b.tag)) {
                boton->SetToolTipText(m(b.mensaje, boton->ToolTipText()));
                break;
            }
        }
    }
}

}  // namespace frame

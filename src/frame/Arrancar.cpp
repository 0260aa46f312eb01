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

namespace frame {

namespace {

int codigoSalida = 0;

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
    forms::Get<Arrancar>().Show();
    const int rc = forms::Run();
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
    if (AbrirBasesDatos() == EstadoArranque::SinArchivoDatos) {
        TerminarPorArchivoDatos();
        return;
    }
    if (IdiomaCargado()) CargarTitulosPrincipal();
    try {
        forms::Get<Inicial>().Show();
    } catch (const dao::DaoError& e) {
        // The picker reads the practice data, the defaults and the clients: without them
        // the program cannot run. The file is left as it was.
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

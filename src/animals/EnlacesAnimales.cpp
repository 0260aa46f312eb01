/*
 * Fills the links through which the client and catalogue screens reach the animal screens, and
 * closes those screens on request. EnlazarAnimales has to run before any of these links is called.
 * A showing puts its caption segment up first and a closing takes it down again, so that the main
 * window's trail keeps step with the screens that are loaded.
 */
#include "animals/EnlacesAnimales.h"

#include "animals/Animals.h"
#include "animals/Historia.h"
#include "animals/VacunasA.h"
#include "catalogues/Enlaces.h"
#include "clients/Enlaces.h"
#include "forms/Forms.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"

namespace animals {

void EnlazarAnimales() {
    auto& enlaces = clients::Enlaces().Animales;
    enlaces.MostrarAnimal = [] {
        const QString segmento = frame::LeerMensaje(msg::SegmentoAnimal);
        frame::AgregarTituloVentana(segmento);
        try {
            forms::Get<Animals>().Show();
        } catch (...) {
            // A screen that could not load does not stay loaded half filled.
            if (auto* animal = forms::IfLoaded<Animals>()) animal->Unload();
            // The segment went up before Show, so a failed load must take it down here before the
            // error goes on to the caller.
            frame::QuitarTituloVentana(segmento);
            throw;
        }
    };
    enlaces.CerrarPantallasAnimales = [] { CerrarPantallasAnimales(); };
    auto& renombres = catalogues::Enlaces().Renombres;
    // A rename reaches only an animal screen already loaded; with none loaded it does nothing
    // here.
    renombres.EspecieRenombrada = [](const QString& vieja, const QString& nueva) {
        if (auto* animal = forms::IfLoaded<Animals>()) animal->EspecieRenombrada(vieja, nueva);
    };
    renombres.RazaRenombrada = [](const QString& especie, const QString& vieja,
                                  const QString& nueva) {
        if (auto* animal = forms::IfLoaded<Animals>())
            animal->RazaRenombrada(especie, vieja, nueva);
    };
}

void CerrarPantallasAnimales() {
    const auto& nav = frame::Modulo1().EstadoNavegacion;
    frame::LectorMensajes m;
    // nav refers to the live state and is no copy: unloading the history clears HistoriaAbierta
    // through its Form_Unload.
    if (nav.AnimalAbierto == 1) {
        frame::QuitarTituloVentana(m(msg::SegmentoAnimal));
        if (auto* animal = forms::IfLoaded<Animals>()) animal->Unload();
    }
    if (nav.HistoriaAbierta == 1) {
        frame::QuitarTituloVentana(m(msg::SegmentoHistoria));
        if (auto* historia = forms::IfLoaded<Historia>()) historia->Unload();
    }
    // Left loaded, its next showing would skip its loading and list the vaccinations of the
    // animal it was opened for.
    if (auto* vacunas = forms::IfLoaded<VacunasA>()) {
        frame::QuitarTituloVentana(m(msg::SegmentoVacunas));
        vacunas->Unload();
    }
}

}  // namespace animals

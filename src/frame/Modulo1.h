#pragma once
// The program-wide state: the records that the screens hand to each other.
// Every member starts the run empty (empty text, 0, no screen); Reset() puts it back
// there, which the tests use between cases.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace forms {
class Form;
}

namespace frame {

struct RegistroDatosGenerales {
    QString NombreCompania;
    QString NombreTitular;
    QString NumeroColegiado;
    QString CifEntidad;
    QString DireccionEntidad;
    QString TelefonoA;
    QString TelefonoB;
    QString TelefonoC;
    QString PoblacionEntidad;
    QString DistritoPostal;
    QString ProvinciaEntidad;
};

struct RegistroValoresDefecto {
    QString PrefijoDefecto;
    QString ViaDefecto;
    QString PoblacionDefecto;
    QString ProvinciaDefecto;
    QString CPDefecto;
    QString EspecieDefecto;
    QString RazaDefecto;
    QString NacimientoDefecto;  // the default birth date as shown, in the TipoFecha order
    short TipoFecha = 0;        // 0 day first, anything else month first
};

struct RegistroClienteActual {
    int CodigoCliente = 0;
    QString NombreCliente;
    QString ApellidosCliente;
    QString PrefijoCliente;
    QString TelefonoACliente;
    QString TelefonoBCliente;
    QString FaxCliente;
    QString NifCliente;
    QString ViaCliente;
    QString NombreViaCliente;
    QString NumeroViaCliente;
    QString PisoViaCliente;
    QString PoblacionCliente;
    QString ProvinciaCliente;
    QString CPCliente;
    QString NotasCliente;
    QString FechaAltaCliente;  // shown in the TipoFecha order
};

struct RegistroAnimalActual {
    int CodigoAnimal = 0;  // 0 until an animal is opened
    QString NombreAnimal;
    QString EspecieAnimal;  // also the species whose breeds the animal screen lists
    QString RazaAnimal;
    QString SexoAnimal;
    QString PielAnimal;
    QString PeloAnimal;
    QDate NacidoAnimal;
    QString CastradoAnimal;
    QDate ProxVisitaAnimal;
    QString ChipAnimal;
    QString IdentificacionAnimal;
    QString ChapaAnimal;
    QString HistoriaAnimal;
    QString ImagenAnimal;
    QString ArchivoImagen;  // the picture file the animal screen shows; empty for none
    QString LetraMacho;
    QString LetraHembra;
};

struct RegistroSelecciones {
    int ClienteSeleccionado = 0;
    QString EspecieElegida;
    QString RazaElegida;
    QString NombreVacunaElegida;
    QString EspecieVacunaElegida;
    QString DescripcionVacunaElegida;
};

struct RegistroEstadoNavegacion {
    forms::Form* FormularioAnterior = nullptr;
    short ClienteNuevo = 0;
    short AnimalNuevo = 0;
    short ClienteAbierto = 0;
    short NotasAbiertas = 0;
    short AnimalAbierto = 0;
    short HistoriaAbierta = 0;
};

struct RegistroEstadoPrograma {
    QString IdiomaActual;
    short IdiomaCargado = 0;  // -1 while the catalogue may be read
    QString ArchivoDatos;
    // The main window's own title, which the caption trail follows.
    QString TituloPrincipal;
};

struct RegistroMedidasPantalla {
    double AnchoPantalla = 0;
    double AltoPantalla = 0;
};

struct RegistroMarcoImagen {
    QVariant AnchoMarcoImagen;
    QVariant AltoMarcoImagen;
    QVariant ArribaMarcoImagen;
    short IzquierdaMarcoImagen = 0;
};

// One entry of the breed cache: a breed and its species, kept apart so that a ";" in
// either name is just a letter. Both names are spelled as in Razas.
struct ParRaza {
    QString Especie;
    QString Raza;
    bool operator==(const ParRaza&) const = default;
};

struct EstadoModulo1 {
    RegistroDatosGenerales DatosGenerales;
    RegistroValoresDefecto ValoresDefecto;
    RegistroClienteActual ClienteActual;
    RegistroAnimalActual AnimalActual;
    RegistroSelecciones Selecciones;
    // The breed cache: one entry per row of Razas of each species read in this run (see
    // catalogues/ParesRazas.h, the only code that changes it).
    std::vector<ParRaza> ParesRazas;
    // Whether it has been made from the whole of Razas in this run.
    bool ParesRazasHechos = false;
    // The species whose breeds it holds, when not made whole.
    std::vector<QString> EspeciesEnParesRazas;
    RegistroEstadoNavegacion EstadoNavegacion;
    RegistroEstadoPrograma EstadoPrograma;
    RegistroMedidasPantalla MedidasPantalla;
    RegistroMarcoImagen MarcoImagen;
};

// The one instance of the program-wide state.
EstadoModulo1& Modulo1();
// Back to the state of the start of a run (used between test cases).
void ReiniciarModulo1();

inline bool IdiomaCargado() { return Modulo1().EstadoPrograma.IdiomaCargado != 0; }

constexpr short kActivado = -1;

// The main data file's name as most operations open it.
inline const QString kArchivoDatos = QStringLiteral("QUELVAR.MDB");
// The name the main data file is opened under: ArchivoDatos once the picker has set it.
inline QString NombreArchivoDatos() {
    const QString& nombre = Modulo1().EstadoPrograma.ArchivoDatos;
    return nombre.isEmpty() ? kArchivoDatos : nombre;
}
inline const QString kArchivoIdioma = QStringLiteral("Idioma.mdb");

void MedirPantalla();
void FijarMarcoImagen();

}  // namespace frame

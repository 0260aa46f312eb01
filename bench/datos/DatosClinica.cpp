/*
 * Builds made-up clinic databases in SQLite, keeps them on disk for reuse, and gives callers
 * copies of them and connections to read or extend them. ArchivoClinica returns the kept file for
 * a size and seed if it is still current; if not, Generar fills a copy of the supplied database
 * under a temporary name, which is then renamed into place. PrepararCarpeta puts a writable copy
 * in a working folder. All random choices come from one Azar object in sequence, so moving a draw
 * changes the data after it. A failed insert leaves through std::exit, and the exit hook set by
 * TemporalVigilado then removes the unfinished file.
 */
#include "bench/datos/DatosClinica.h"

#include "dao/detail/Engine.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace bench {

namespace {

// Raise when the shape of the generated data changes, so that kept files are made again.
constexpr int kVersion = 1;

// Roughly in the order of how common they are: the first ones are drawn most.
const char* const kApellidos[] = {
    "GARCÍA",   "RODRÍGUEZ",  "GONZÁLEZ", "FERNÁNDEZ",  "LÓPEZ",        "MARTÍNEZ",  "SÁNCHEZ",
    "PÉREZ",    "GÓMEZ",      "MARTÍN",   "JIMÉNEZ",    "RUIZ",         "HERNÁNDEZ", "DÍAZ",
    "MORENO",   "MUÑOZ",      "ÁLVAREZ",  "ROMERO",     "ALONSO",       "GUTIÉRREZ", "NAVARRO",
    "TORRES",   "DOMÍNGUEZ",  "VÁZQUEZ",  "RAMOS",      "GIL",          "RAMÍREZ",   "SERRANO",
    "BLANCO",   "MOLINA",     "MORALES",  "SUÁREZ",     "ORTEGA",       "DELGADO",   "CASTRO",
    "ORTIZ",    "RUBIO",      "MARÍN",    "SANZ",       "NÚÑEZ",        "IGLESIAS",  "MEDINA",
    "GARRIDO",  "CORTÉS",     "CASTILLO", "SANTOS",     "LOZANO",       "GUERRERO",  "CANO",
    "PRIETO",   "MÉNDEZ",     "CRUZ",     "CALVO",      "GALLEGO",      "VIDAL",     "LEÓN",
    "MÁRQUEZ",  "HERRERA",    "PEÑA",     "FLORES",     "CABRERA",      "CAMPOS",    "VEGA",
    "FUENTES",  "CARRASCO",   "DIEZ",     "CABALLERO",  "REYES",        "NIETO",     "AGUILAR",
    "PASCUAL",  "SANTANA",    "HERRERO",  "MONTERO",    "LORENZO",      "HIDALGO",   "GIMÉNEZ",
    "IBÁÑEZ",   "FERRER",     "DURÁN",    "SANTIAGO",   "BENÍTEZ",      "MORA",      "VICENTE",
    "ARIAS",    "VARGAS",     "CARMONA",  "CRESPO",     "ROMÁN",        "PASTOR",    "SOTO",
    "SÁEZ",     "VELASCO",    "MOYA",     "SOLER",      "PARRA",        "ESTEBAN",   "BRAVO",
    "GALLARDO", "ROJAS",      "CASTAÑO",  "ORDÓÑEZ",    "OCAÑA",        "ÑÍGUEZ",    "AGÜERO",
    "ZÚÑIGA",   "MUNOZ",      "PEÑALVER", "BRIONES",    "DE LA FUENTE", "DEL RÍO",   "DE LA CRUZ",
    "OLMO",     "ECHEVARRÍA", "URIBE",    "GOIKOETXEA", "PUJOL",        "FONT",      "ÇANALS"};

// Drawn with Azar::Sesgado, like the surnames, so the position in the list sets the frequency. A
// new name added at the front becomes one of the commonest; one added at the end is rare.
const char* const kNombres[] = {
    "MARÍA",         "JOSÉ",       "ANTONIO",    "CARMEN",      "MANUEL",  "FRANCISCO",
    "ANA",           "DAVID",      "JUAN",       "LAURA",       "JAVIER",  "ISABEL",
    "MARÍA JOSÉ",    "JOSÉ LUIS",  "CRISTINA",   "DANIEL",      "MARTA",   "CARLOS",
    "MARÍA PILAR",   "JESÚS",      "LUCÍA",      "ALEJANDRO",   "ELENA",   "MIGUEL",
    "RAFAEL",        "PEDRO",      "ÁNGEL",      "SARA",        "PABLO",   "PAULA",
    "MARÍA ÁNGELES", "FERNANDO",   "RAQUEL",     "SERGIO",      "ROSA",    "JORGE",
    "LUIS",          "ALBERTO",    "DOLORES",    "ÁLVARO",      "INÉS",    "RAMÓN",
    "ÍÑIGO",         "BEGOÑA",     "MONTSERRAT", "NURIA",       "ÓSCAR",   "EVA",
    "JOAQUÍN",       "SOFÍA",      "MARTÍN",     "TOMÁS",       "RAÚL",    "NOELIA",
    "JUAN CARLOS",   "CONCEPCIÓN", "ROCÍO",      "ENCARNACIÓN", "AGUSTÍN", "ASUNCIÓN",
    "NÚRIA",         "JORDI",      "XAVIER",     "IÑAKI",       "ARANTXA", "ÚRSULA"};

// One row gives a client matching town, province, postcode start and telephone prefix, so these
// columns agree with each other.
struct Poblacion {
    const char* poblacion;
    const char* provincia;
    // Generar appends two random digits to make the five of CP: "280" and "07" give "28007".
    const char* cp;  // the first three digits
    // Two or three digits. Fijo uses its length to decide how many digits the rest of the number
    // gets.
    const char* prefijo;
};

// Also drawn with Sesgado: the towns at the top get far more clients than those at the bottom.
const Poblacion kPoblaciones[] = {
    {"MADRID", "MADRID", "280", "91"},
    {"ALCALÁ DE HENARES", "MADRID", "288", "91"},
    {"MÓSTOLES", "MADRID", "289", "91"},
    {"LEGANÉS", "MADRID", "289", "91"},
    {"GETAFE", "MADRID", "289", "91"},
    {"ALCOBENDAS", "MADRID", "281", "91"},
    {"BARCELONA", "BARCELONA", "080", "93"},
    {"L'HOSPITALET DE LLOBREGAT", "BARCELONA", "089", "93"},
    {"SABADELL", "BARCELONA", "082", "93"},
    {"VALENCIA", "VALENCIA", "460", "96"},
    {"TORRENT", "VALENCIA", "469", "96"},
    {"SEVILLA", "SEVILLA", "410", "95"},
    {"DOS HERMANAS", "SEVILLA", "417", "95"},
    {"ZARAGOZA", "ZARAGOZA", "500", "976"},
    {"MÁLAGA", "MÁLAGA", "290", "95"},
    {"MARBELLA", "MÁLAGA", "296", "95"},
    {"MURCIA", "MURCIA", "300", "968"},
    {"CARTAGENA", "MURCIA", "302", "968"},
    {"PALMA", "ILLES BALEARS", "070", "971"},
    {"LAS PALMAS DE GRAN CANARIA", "LAS PALMAS", "350", "928"},
    {"BILBAO", "BIZKAIA", "480", "94"},
    {"GETXO", "BIZKAIA", "489", "94"},
    {"ALICANTE", "ALICANTE", "030", "96"},
    {"ELCHE", "ALICANTE", "032", "96"},
    {"CÓRDOBA", "CÓRDOBA", "140", "957"},
    {"VALLADOLID", "VALLADOLID", "470", "983"},
    {"VIGO", "PONTEVEDRA", "362", "986"},
    {"GIJÓN", "ASTURIAS", "332", "985"},
    {"A CORUÑA", "A CORUÑA", "150", "981"},
    {"VITORIA-GASTEIZ", "ÁLAVA", "010", "945"},
    {"GRANADA", "GRANADA", "180", "958"},
    {"LOGROÑO", "LA RIOJA", "260", "941"},
    {"PAMPLONA", "NAVARRA", "310", "948"},
    {"SANTANDER", "CANTABRIA", "390", "942"},
    {"CÁCERES", "CÁCERES", "100", "927"},
    {"JAÉN", "JAÉN", "230", "953"},
    {"ÁVILA", "ÁVILA", "050", "920"},
    {"SEGOVIA", "SEGOVIA", "400", "921"},
    {"TOLEDO", "TOLEDO", "450", "925"},
    {"CIUDAD REAL", "CIUDAD REAL", "130", "926"},
};

// Drawn evenly with De, so repeating an entry is what gives it weight: "C/" fills 4 of the 11
// places and comes up in about 36 % of the addresses.
const char* const kVias[] = {"C/",   "C/",  "C/",    "C/",   "AVDA.", "AVDA.",
                             "PZA.", "PS.", "CTRA.", "RDA.", "TRV."};

const char* const kCalles[] = {"MAYOR",
                               "REAL",
                               "DE LA IGLESIA",
                               "DEL SOL",
                               "SAN ANTONIO",
                               "DE ESPAÑA",
                               "DE LA CONSTITUCIÓN",
                               "DE ANDALUCÍA",
                               "NUEVA",
                               "DEL CARMEN",
                               "DE CERVANTES",
                               "DE GOYA",
                               "DE VELÁZQUEZ",
                               "ALCALÁ",
                               "DE LA PAZ",
                               "DE LOS OLIVOS",
                               "DEL PINAR",
                               "DE LA ESTACIÓN",
                               "SAN JOSÉ",
                               "SANTA MARÍA",
                               "DE CASTILLA",
                               "DE GALICIA",
                               "DE ARAGÓN",
                               "DE LA LIBERTAD",
                               "DEL MAR",
                               "DE LA MONTAÑA",
                               "DE COLÓN",
                               "DE BLAS INFANTE",
                               "DE LA ALHAMBRA",
                               "DEL ROSARIO",
                               "DE LA RIBERA",
                               "DE LA CIGÜEÑA",
                               "DEL CASTAÑAR",
                               "DE PEÑALARA",
                               "DEL GENERAL RICARDOS",
                               "DE LOS REYES CATÓLICOS",
                               "DE MIGUEL DE UNAMUNO",
                               "DE RAMÓN Y CAJAL",
                               "DEL DOCTOR FLEMING",
                               "DE JUAN DE LA CIERVA"};

const char* const kPisos[] = {"1º A",      "1º B",  "2º A",        "2º B", "2º C",   "3º IZDA.",
                              "3º DCHA.",  "4º",    "5º D",        "BAJO", "BAJO B", "ÁTICO",
                              "ENTLO. 1ª", "6º 2ª", "ESC. B 3º A", "LOCAL"};

const char* const kNotas[] = {"Prefiere que se le llame por la tarde.",
                              "Paga con tarjeta. Pedir factura a nombre de la empresa.",
                              "Tiene otro perro en casa de su madre, no registrado aquí.",
                              "Avisar por SMS de las vacunas, no contesta al fijo.",
                              "Cliente desde la apertura de la clínica.",
                              "Debe la consulta del último mes; recordar al pasar.",
                              "Vive en el campo: revisar garrapatas en cada visita.",
                              "Habla poco español; viene acompañado de su hija, que traduce.",
                              "Descuento del 10 % por asociación protectora.",
                              "No dar cita los lunes por la mañana.",
                              "Correo: pide la factura por correo electrónico.",
                              "Alérgico a los gatos: atender en la sala pequeña."};

const char* const kNombresAnimales[] = {
    "TOBY",   "LUNA",   "NALA",    "KIRA",   "ROCKY",  "COCO",    "LOLA",   "MAX",    "BOBBY",
    "DUQUE",  "CANELA", "NEGRITO", "MISI",   "PELUSA", "SIMBA",   "TIMÓN",  "CHISPA", "NIÑA",
    "PIRATA", "BRUNO",  "LEÓN",    "MOLLY",  "ZEUS",   "TRUFA",   "GORDO",  "CAFÉ",   "PANCHO",
    "LUCAS",  "ROSITA", "ÑORA",    "TAMBOR", "PIPO",   "BLANCA",  "OSO",    "CHULO",  "MORA",
    "FLOR",   "TITO",   "GUAPO",   "LÚA",    "CANIJO", "MANCHAS", "CHIQUI", "BOLA",   "SULTÁN",
    "RAYO",   "GRETA",  "ARENA",   "ÍCARO",  "PEQUE"};

// One species with what may be drawn for its animals. Generar writes the name and the breeds into
// the catalogue tables, but only picks from the vaccine list.
struct Especie {
    const char* nombre;
    // The draw runs over the sum of all the weights, so changing one needs no change in the
    // others; each species gets its weight divided by that sum.
    int peso;  // of 100 animals
    // Drawn with Sesgado, so the first breed is the commonest. It must not be empty, because an
    // element is read for each animal.
    std::vector<const char*> razas;
    // Drawn evenly. An empty list is allowed and means that animals of the species get neither a
    // chip nor vaccinations.
    std::vector<const char*> vacunas;
};

// The supplied catalogue and more. The vaccines of each species in the supplied file are
// listed here too (they are not added again).
const std::vector<Especie>& Especies() {
    // Built on the first call and kept until the program ends, so the references and pointers into
    // it that Generar holds stay valid.
    static const std::vector<Especie> especies = {
        {"PERRO",
         55,
         {"MESTIZO",
          "PASTOR ALEMÁN",
          "LABRADOR RETRIEVER",
          "YORKSHIRE TERRIER",
          "CANICHE",
          "GALGO ESPAÑOL",
          "PODENCO",
          "BÓXER",
          "BEAGLE",
          "CHIHUAHUA",
          "BULLDOG FRANCÉS",
          "GOLDEN RETRIEVER",
          "PASTOR BELGA",
          "PINSCHER",
          "SCHNAUZER",
          "TECKEL",
          "COCKER SPANIEL",
          "SETTER INGLÉS",
          "MASTÍN ESPAÑOL",
          "PERRO DE AGUAS ESPAÑOL",
          "BICHÓN MALTÉS",
          "POMERANIA",
          "HUSKY SIBERIANO",
          "ROTTWEILER",
          "DÓBERMAN",
          "BRETÓN",
          "SHIH TZU",
          "CARLINO",
          "WEST HIGHLAND",
          "BORDER COLLIE"},
         {"POLIVALENTE", "PARVOVIRUS", "RABIA", "TOS DE LAS PERRERAS", "LEISHMANIOSIS"}},
        {"GATO",
         34,
         {"MESTIZO", "COMÚN EUROPEO", "SIAMÉS", "PERSA", "MAINE COON", "BRITÁNICO DE PELO CORTO",
          "SAGRADO DE BIRMANIA", "ESFINGE", "BENGALÍ", "AZUL RUSO", "ANGORA TURCO"},
         {"TRIVALENTE FELINA", "LEUCEMIA FELINA", "RABIA"}},
        {"CONEJO",
         5,
         {"MESTIZO", "ENANO HOLANDÉS", "BELIER", "CABEZA DE LEÓN", "REX", "ANGORA"},
         {"MIXOMATOSIS", "HEMORRÁGICA VÍRICA"}},
        {"HURÓN", 2, {"COMÚN", "ALBINO", "ANGORA"}, {"MOQUILLO", "RABIA"}},
        {"AVE", 2, {"CANARIO", "PERIQUITO", "AGAPORNIS", "NINFA", "LORO GRIS"}, {}},
        {"HÁMSTER", 1, {"SIRIO", "RUSO", "ROBOROVSKI"}, {}},
        {"COBAYA", 1, {"PERUANA", "ABISINIA", "AMERICANA"}, {}},
        {"TORTUGA", 1, {"MEDITERRÁNEA", "DE FLORIDA", "RUSA"}, {}},
    };
    return especies;
}

// Catalogue rows the supplied file does not hold yet (INSERT OR IGNORE keeps what it has).
struct VacunaNueva {
    const char* vacuna;
    const char* especie;
    const char* descripcion;
};
// These rows only enlarge the catalogue. The vaccinations are drawn from Especie::vacunas, where
// none of these pairs appears, so no generated animal receives them.
const VacunaNueva kVacunasNuevas[] = {
    {"POLIVALENTE", "HURÓN", "Uso fuera de ficha técnica; consultar antes de aplicar."},
    {"LEPTOSPIROSIS", "PERRO", "Cuatro serovares. Recuerdo anual o semestral en zonas húmedas."},
    {"CLAMIDIOSIS", "GATO", "Chlamydophila felis. En colectividades y criaderos."},
};

const char* const kColores[] = {"NEGRO",    "BLANCO",   "CANELA",         "MARRÓN", "GRIS",
                                "ATIGRADO", "TRICOLOR", "BLANCO Y NEGRO", "FUEGO",  "ARLEQUÍN",
                                "CREMA",    "CAREY",    "LEONADO",        "MERLE"};
const char* const kPelos[] = {"CORTO", "LARGO", "DURO", "RIZADO", "SEMILARGO", "SIN PELO"};

const char* const kHistoria[] = {
    "Consulta por vómitos desde hace dos días. Se pauta dieta blanda y metoclopramida.",
    "Revisión anual. Peso estable, auscultación normal. Se recomienda limpieza dental.",
    "Otitis externa en oído derecho. Limpieza y gotas óticas 7 días.",
    "Cojera de la extremidad posterior izquierda. Radiografía sin hallazgos; antiinflamatorio.",
    "Desparasitación interna y externa.",
    "Herida por mordedura en el cuello; se sutura y se pauta antibiótico 10 días.",
    "Análisis de sangre: función renal en el límite alto. Control en 3 meses.",
    "Castración sin complicaciones. Retirar puntos en 10 días.",
    "Dermatitis alérgica. Champú medicado y cambio de pienso.",
    "Control de peso: ha bajado 1,2 kg desde la última visita. Seguir con la dieta.",
    "Extracción de dos piezas dentales con anestesia general.",
    "Conjuntivitis bilateral. Colirio 3 veces al día, 5 días."};

// A small fast generator: the same seed gives the same file on every machine.
class Azar {
  public:
    // The sequence std::mt19937 gives for a seed is fixed by the C++ standard. The methods below
    // reduce it by hand instead of using the standard distributions, whose results may differ
    // between libraries.
    explicit Azar(unsigned semilla) : motor_(semilla) {}
    // Gives 0 to n - 1. n must not be zero, as it is the divisor; callers with a list that may be
    // empty check it first.
    unsigned Menor(unsigned n) { return static_cast<unsigned>(motor_() % n); }
    // Works in millionths: 0.004 is true for the 4000 values below 4000 out of 1000000. Each call
    // uses up one number of the sequence, whatever the result.
    bool Probabilidad(double p) { return (motor_() % 1000000) < p * 1000000; }
    // Skewed to the front of a list ordered by how common its items are.
    unsigned Sesgado(unsigned n) {
        // u is at least 0 and below 1, so u * u * n stays below n and is a valid index. Squaring
        // pulls it to the front: with n = 40, u = 0.5 gives 10, so half of the draws fall in the
        // first quarter of the list.
        const double u = static_cast<double>(motor_() % 1000000) / 1000000.0;
        return static_cast<unsigned>(u * u * n);
    }
    // Taking the array by reference lets the compiler supply its length, so the index cannot pass
    // the end and no list can be empty.
    template <std::size_t N>
    const char* De(const char* const (&lista)[N]) {
        return lista[Menor(N)];
    }

  private:
    std::mt19937 motor_;
};

// Prints the message of the connection and ends the process. db may be null, in which case only
// the text is printed. The exit runs the atexit hook of TemporalVigilado but no destructors of
// local objects.
[[noreturn]] void Fallo(const char* que, sqlite3* db) {
    std::fprintf(stderr, "datos de prueba: %s: %s\n", que, db ? sqlite3_errmsg(db) : "");
    std::exit(1);
}

// A prepared statement that is bound and run once per row, so the SQL is parsed only once for
// thousands of inserts. It owns the statement and finalizes it on destruction, hence no copies.
// Parameters are numbered from 1.
class Sentencia {
  public:
    Sentencia(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fallo(sql, db);
    }
    ~Sentencia() { sqlite3_finalize(stmt_); }
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;

    // SQLITE_TRANSIENT makes SQLite take its own copy at once. This is needed because most strings
    // passed here are temporaries that are gone before Ejecutar runs.
    void Texto(int i, const std::string& s) {
        sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    // SQLITE_STATIC makes no copy: the text must stay unchanged until Ejecutar has run. The
    // callers pass string literals and entries of the constant tables, which live as long as the
    // program.
    void Texto(int i, const char* s) { sqlite3_bind_text(stmt_, i, s, -1, SQLITE_STATIC); }
    void Entero(int i, long long v) { sqlite3_bind_int64(stmt_, i, v); }
    void Nulo(int i) { sqlite3_bind_null(stmt_, i); }
    // Text, or Null when `nulo`.
    void TextoONulo(int i, bool nulo, const std::string& s) {
        if (nulo)
            Nulo(i);
        else
            Texto(i, s);
    }
    // Runs the insert and leaves the statement ready for the next row. Clearing the bindings means
    // that a parameter not bound for the next row goes in as Null, instead of repeating the value
    // of this one.
    void Ejecutar() {
        if (sqlite3_step(stmt_) != SQLITE_DONE) Fallo("insert", db_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// For SQL without parameters or results; the string may hold several statements separated by
// semicolons. Any error ends the process.
void Ejecutar(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "datos de prueba: %s: %s\n", sql, error ? error : "");
        std::exit(1);
    }
}

// Digits as text, so leading zeros are kept: four digits can be "0042".
std::string Digitos(Azar& azar, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + azar.Menor(10));
    return s;
}

// A number with the check letter of the Spanish identity document: the remainder of dividing by 23
// picks the letter. The lowest number, 1000000, leaves 6 and gives "01000000Y"; the format pads it
// to eight digits.
std::string Nif(Azar& azar) {
    static const char kLetras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    const unsigned numero = 1000000 + azar.Menor(98999999);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%08u%c", numero, kLetras[numero % 23]);
    return texto;
}

// A landline without its prefix (Prefijo holds that): nine digits in all, none starting with 0.
std::string Fijo(Azar& azar, const Poblacion& p) {
    // The first digit is 2 to 9 and the rest fill up to nine with the prefix: "91" leaves 1 + 6
    // digits, "976" leaves 1 + 5.
    return std::to_string(2 + azar.Menor(8)) +
           Digitos(azar, 8 - static_cast<int>(std::strlen(p.prefijo)));
}

// As a receptionist types it when caps lock is off: "García López".
std::string Minusculas(const std::string& mayusculas) {
    // Decoded from UTF-8 before changing case, so that Í or Ñ is one character and has its lower
    // case; working on bytes would miss them.
    const QString texto = QString::fromUtf8(mayusculas).toLower();
    QString salida;
    salida.reserve(texto.size());
    bool inicio = true;
    for (const QChar c : texto) {
        salida.append(inicio ? c.toUpper() : c);
        // A space or hyphen makes the next letter a capital, so particles get one too: "DE LA
        // FUENTE" becomes "De La Fuente".
        inicio = c == u' ' || c == u'-';
    }
    return salida.toStdString();
}

// Dates are stored as text in the form yyyy-MM-dd, where the order of the text is also the order
// of the dates.
std::string Fecha(const QDate& d) { return d.toString(Qt::ISODate).toStdString(); }

QString CarpetaDatos() { return QStringLiteral(QUELVAR_BENCH_DATA_DIR); }

// Creates the database at ruta, which must not exist yet, and fills it in one transaction. It adds
// to the animal and vaccination counts of resumen instead of setting them, so they must come in as
// zero. Only clients that really get a row count towards clientes.
void Generar(const QString& ruta, int clientes, unsigned semilla, Clinica& resumen) {
    if (!QFile::copy(ArchivoSuministrado(QStringLiteral("Quelvar.mdb")), ruta)) {
        std::fprintf(stderr, "datos de prueba: no se puede crear %s\n", qPrintable(ruta));
        std::exit(1);
    }
    // The copy takes over the permissions of the supplied file, which may be read-only; the
    // inserts need to write.
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    if (sqlite3_open(ruta.toUtf8().constData(), &db) != SQLITE_OK) Fallo("open", db);
    dao::RegisterEngineFunctions(db);
    Ejecutar(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN");

    {
        // OR IGNORE, because the supplied file may already hold some of these species and breeds.
        // Each species goes in before its breeds, which refer to it by name.
        Sentencia especie(db, "INSERT OR IGNORE INTO Especies (especie) VALUES (?)");
        Sentencia raza(db, "INSERT OR IGNORE INTO Razas (especie, Raza) VALUES (?, ?)");
        for (const Especie& e : Especies()) {
            especie.Texto(1, e.nombre);
            especie.Ejecutar();
            for (const char* r : e.razas) {
                raza.Texto(1, e.nombre);
                raza.Texto(2, r);
                raza.Ejecutar();
            }
        }
        // A plain INSERT, unlike the two above: a row that the table rejects ends the run.
        Sentencia vacuna(db, "INSERT INTO Vacunas (Vacuna, especie, descripcion) VALUES (?, ?, ?)");
        for (const VacunaNueva& v : kVacunasNuevas) {
            vacuna.Texto(1, v.vacuna);
            vacuna.Texto(2, v.especie);
            vacuna.Texto(3, v.descripcion);
            vacuna.Ejecutar();
        }
    }

    Azar azar(semilla);
    Sentencia cliente(db,
                      "INSERT INTO CLIENTES (Codigo, Nombre, Apellidos, Prefijo, Telefono_A, "
                      "Telefono_B, FAX, NIF, Via, NombreVia, NumeroVia, PisoVia, poblacion, CP, "
                      "provincia, FechaAlta, Notas) VALUES "
                      "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Sentencia animal(db,
                     "INSERT INTO ANIMALES (Codigo, propietario, Nombre, especie, Raza, Sexo, "
                     "Piel, Pelo, Nacido, Castrado, ProxVisita, Chip, Identificacion, Chapa, "
                     "Historia, imagen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Sentencia vacunacion(db,
                         "INSERT INTO Vacunaciones (IdAnimal, Vacuna, FechaVacunacion, "
                         "Notificar) VALUES (?, ?, ?, ?)");

    const QDate primerAlta(1992, 3, 2);
    // A fixed date and not the current one, so that the day of the run has no effect on the data.
    const QDate hoy(2026, 11, 30);
    const qint64 diasAlta = primerAlta.daysTo(hoy);
    const auto& especies = Especies();
    int pesoTotal = 0;
    for (const Especie& e : especies) pesoTotal += e.peso;

    int codigo = 0;
    int codigoAnimal = 0;
    // i counts the clients written and codigo the codes used. A deleted client advances only
    // codigo, so the codes have gaps and the last one exceeds clientes by about 2 %. The loop
    // leaves only after a written client, so ultimoCodigo is always a code in use.
    for (int i = 0; i < clientes;) {
        ++codigo;
        // About one client in fifty was deleted; its animals and vaccinations stay.
        const bool borrado = i > 0 && azar.Probabilidad(0.02);
        // Registration dates rise with the code and spread evenly over the whole period, which is
        // 12691 days: of 1000 clients, number 500 is registered 6345 days after the first. The
        // product is taken in 64 bits because diasAlta is a qint64.
        const QDate alta = primerAlta.addDays(diasAlta * i / std::max(clientes, 1));
        if (!borrado) {
            std::string apellidos = kApellidos[azar.Sesgado(std::size(kApellidos))];
            // About 4 % have a single surname; the two are drawn independently, so they can be
            // equal.
            if (!azar.Probabilidad(0.04)) {
                apellidos += ' ';
                apellidos += kApellidos[azar.Sesgado(std::size(kApellidos))];
            }
            std::string nombre = kNombres[azar.Sesgado(std::size(kNombres))];
            if (azar.Probabilidad(0.12)) {
                apellidos = Minusculas(apellidos);
                nombre = Minusculas(nombre);
            }
            const Poblacion& p = kPoblaciones[azar.Sesgado(std::size(kPoblaciones))];
            cliente.Entero(1, codigo);
            cliente.TextoONulo(2, azar.Probabilidad(0.01), nombre);
            // Null and the empty string are different values in SQLite, and the surname column
            // gets a few of each.
            if (azar.Probabilidad(0.004))
                cliente.Nulo(3);
            else if (azar.Probabilidad(0.002))
                cliente.Texto(3, "");
            else
                cliente.Texto(3, apellidos);
            cliente.Texto(4, p.prefijo);
            cliente.TextoONulo(5, azar.Probabilidad(0.03), Fijo(azar, p));
            // A mobile number: 6 and eight digits, nine in all, with no prefix column involved.
            cliente.TextoONulo(6, azar.Probabilidad(0.45), "6" + Digitos(azar, 8));
            cliente.TextoONulo(7, azar.Probabilidad(0.92), Fijo(azar, p));
            cliente.TextoONulo(8, azar.Probabilidad(0.18), Nif(azar));
            cliente.Texto(9, azar.De(kVias));
            cliente.Texto(10, azar.De(kCalles));
            cliente.TextoONulo(11, azar.Probabilidad(0.05), std::to_string(1 + azar.Menor(180)));
            cliente.TextoONulo(12, azar.Probabilidad(0.35), azar.De(kPisos));
            cliente.Texto(13, p.poblacion);
            cliente.Texto(14, std::string(p.cp) + Digitos(azar, 2));
            cliente.Texto(15, p.provincia);
            cliente.TextoONulo(16, azar.Probabilidad(0.02), Fecha(alta));
            if (azar.Probabilidad(0.25)) {
                std::string notas = azar.De(kNotas);
                // A second note goes on its own line of the same field, separated by CR LF; it may
                // repeat the first.
                if (azar.Probabilidad(0.3)) notas += std::string("\r\n") + azar.De(kNotas);
                cliente.Texto(17, notas);
            } else {
                cliente.Nulo(17);
            }
            cliente.Ejecutar();
            if (i == 0) resumen.primerCodigo = codigo;
            resumen.ultimoCodigo = codigo;
            ++i;
        }

        // 0 to 4 animals, about 1.45 a client.
        const unsigned tirada = azar.Menor(100);
        const int animales = tirada < 15   ? 0
                             : tirada < 60 ? 1
                             : tirada < 85 ? 2
                             : tirada < 95 ? 3
                                           : 4;
        for (int a = 0; a < animales; ++a) {
            ++codigoAnimal;
            int tiradaEspecie = static_cast<int>(azar.Menor(pesoTotal));
            const Especie* e = &especies.front();
            // Walks the species, taking each weight off the draw until it fits. A draw of 60
            // passes PERRO (60 - 55 = 5) and stops at GATO, as 5 is below 34. The draw is below
            // the sum of the weights, so a species is always found.
            for (const Especie& candidata : especies) {
                if (tiradaEspecie < candidata.peso) {
                    e = &candidata;
                    break;
                }
                tiradaEspecie -= candidata.peso;
            }
            // Born up to 2999 days before the owner registered, never after. The cast comes before
            // the minus sign because negating an unsigned value would wrap round to a huge number.
            const QDate nacido = alta.addDays(-static_cast<int>(azar.Menor(3000)));
            animal.Entero(1, codigoAnimal);
            animal.Entero(2, codigo);
            animal.TextoONulo(3, azar.Probabilidad(0.01), azar.De(kNombresAnimales));
            animal.Texto(4, e->nombre);
            animal.TextoONulo(5, azar.Probabilidad(0.03), e->razas[azar.Sesgado(e->razas.size())]);
            animal.TextoONulo(6, azar.Probabilidad(0.02), azar.Probabilidad(0.5) ? "M" : "H");
            animal.TextoONulo(7, azar.Probabilidad(0.2), azar.De(kColores));
            animal.TextoONulo(8, azar.Probabilidad(0.2), azar.De(kPelos));
            animal.TextoONulo(9, azar.Probabilidad(0.1), Fecha(nacido));
            animal.TextoONulo(10, azar.Probabilidad(0.15), azar.Probabilidad(0.4) ? "S" : "N");
            animal.TextoONulo(11, azar.Probabilidad(0.6),
                              Fecha(alta.addDays(static_cast<int>(azar.Menor(400)))));
            // A species without vaccines never has a chip, and in that case the second draw is not
            // made at all.
            const bool conChip = e->vacunas.size() > 0 && azar.Probabilidad(0.55);
            // Fifteen digits. CompletarAnimales relies on the first three when it makes a
            // different chip for each copied animal.
            animal.TextoONulo(12, !conChip, "941000" + Digitos(azar, 9));
            animal.TextoONulo(13, azar.Probabilidad(0.88), "T-" + Digitos(azar, 5));
            animal.TextoONulo(14, azar.Probabilidad(0.9),
                              std::to_string(2000 + azar.Menor(27)) + "/" + Digitos(azar, 4));
            if (azar.Probabilidad(0.7)) {
                std::string historia;
                const unsigned lineas = 1 + azar.Menor(8);
                QDate visita = alta;
                for (unsigned l = 0; l < lineas; ++l) {
                    // At least 20 days after the previous visit, so the lines of the history are
                    // in date order, starting after the registration.
                    visita = visita.addDays(20 + static_cast<int>(azar.Menor(300)));
                    if (l > 0) historia += "\r\n";
                    historia += visita.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
                    historia += ": ";
                    historia += azar.De(kHistoria);
                }
                animal.Texto(15, historia);
            } else {
                animal.Nulo(15);
            }
            // The condition is negated: about 4 % have a path and the rest Null. Only the text is
            // stored; no picture is created here.
            animal.TextoONulo(16, !azar.Probabilidad(0.04),
                              "fotos/" + std::to_string(codigoAnimal) + ".jpg");
            animal.Ejecutar();
            ++resumen.animales;

            // Needed before the draws below: with an empty list Menor would divide by zero.
            if (e->vacunas.empty()) continue;
            const unsigned dosis = azar.Menor(7);
            // The doses are counted from birth and lie at least 60 days apart, so they are
            // inserted in date order for each animal.
            QDate fecha = nacido;
            for (unsigned v = 0; v < dosis; ++v) {
                fecha = fecha.addDays(60 + static_cast<int>(azar.Menor(330)));
                vacunacion.Entero(1, codigoAnimal);
                vacunacion.Texto(2, e->vacunas[azar.Menor(e->vacunas.size())]);
                vacunacion.TextoONulo(3, azar.Probabilidad(0.01), Fecha(fecha));
                vacunacion.Entero(4, azar.Probabilidad(0.6) ? 1 : 0);
                vacunacion.Ejecutar();
                ++resumen.vacunaciones;
            }
        }
    }
    resumen.clientes = clientes;
    Ejecutar(db, "COMMIT");
    sqlite3_close(db);
}

// Kept beside the file: the counts, so that a kept file needs no counting.
void EscribirResumen(const QString& ruta, const Clinica& c) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(QStringLiteral("%1 %2 %3 %4 %5\n")
                .arg(c.clientes)
                .arg(c.animales)
                .arg(c.vacunaciones)
                .arg(c.primerCodigo)
                .arg(c.ultimoCodigo)
                .toUtf8());
}

// Reads the five numbers in the order in which EscribirResumen wrote them. On failure c is left
// untouched, which matters because ArchivoClinica then passes the same object to Generar, whose
// counts start from it.
bool LeerResumen(const QString& ruta, Clinica& c) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QList<QByteArray> partes = f.readAll().trimmed().split(' ');
    if (partes.size() != 5) return false;
    c.clientes = partes[0].toInt();
    c.animales = partes[1].toInt();
    c.vacunaciones = partes[2].toInt();
    c.primerCodigo = partes[3].toInt();
    c.ultimoCodigo = partes[4].toInt();
    return true;
}

// The file being generated, and its journal, removed when the run is interrupted (Ctrl+C,
// a terminal closed, kill): an interrupted run leaves no half-written file behind.
char g_temporal[4096] = {};
// Plain character arrays, so that the signal handler can read them without allocating memory or
// calling Qt. An empty string means that there is nothing to remove.
char g_diario[4096] = {};

// Uses only unlink, signal and raise, which may be called from a signal handler. Raising the
// signal again with its default action makes the process end by that signal, so the shell or
// script that started it sees an interruption and not a normal exit.
void BorrarTemporal(int senal) {
    if (g_temporal[0]) unlink(g_temporal);
    if (g_diario[0]) unlink(g_diario);
    signal(senal, SIG_DFL);
    raise(senal);
}

// Guards the temporary for as long as the object lives. The names and the handlers are global to
// the process, so only one may exist at a time.
class TemporalVigilado {
  public:
    explicit TemporalVigilado(const QString& ruta) {
        const QByteArray r = QFile::encodeName(ruta);
        const QByteArray d = r + "-journal";
        // The longer of the two names is checked, with room for its final zero, so both fit. A
        // path that is too long is not guarded: the names stay empty.
        if (static_cast<std::size_t>(d.size()) >= sizeof g_diario) return;
        std::memcpy(g_temporal, r.constData(), static_cast<std::size_t>(r.size()) + 1);
        std::memcpy(g_diario, d.constData(), static_cast<std::size_t>(d.size()) + 1);
        // Installed after both names are complete, so the handler never reads one half copied. The
        // earlier handlers are kept to be put back.
        for (int senal : kSenales) anteriores_[Indice(senal)] = signal(senal, BorrarTemporal);
        // A generation that fails ends the process with a message (exit): the same removal.
        static const bool alSalir = std::atexit([] {
                                        if (g_temporal[0]) unlink(g_temporal);
                                        if (g_diario[0]) unlink(g_diario);
                                    }) == 0;
        (void)alSalir;
    }
    ~TemporalVigilado() {
        for (int senal : kSenales) signal(senal, anteriores_[Indice(senal)]);
        // With the names empty, the exit hook no longer touches the file, which is now finished
        // and about to be renamed.
        g_temporal[0] = g_diario[0] = '\0';
    }
    TemporalVigilado(const TemporalVigilado&) = delete;
    TemporalVigilado& operator=(const TemporalVigilado&) = delete;

  private:
    static constexpr int kSenales[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    static int Indice(int senal) {
        for (int i = 0; i < 4; ++i)
            if (kSenales[i] == senal) return i;
        return 0;
    }
    sighandler_t anteriores_[4] = {SIG_DFL, SIG_DFL, SIG_DFL, SIG_DFL};
};

// Temporaries that a run killed outright (no handler runs for SIGKILL, or a power cut) left
// beside the kept files: those of processes no longer running.
void BorrarTemporalesHuerfanos(const QString& base) {
    const QFileInfo info(base);
    // The final dot keeps apart names that begin alike: "clinica-500-1-v1." does not match files
    // of "clinica-500-1-v10".
    const QString prefijo = info.fileName() + QLatin1Char('.');
    for (const QString& nombre : QDir(info.path()).entryList(QDir::Files)) {
        if (!nombre.startsWith(prefijo)) continue;
        // What is left is the process number and its endings: "4242.tmp-journal" loses 8
        // characters, then 4, and leaves "4242". The kept .mdb and .txt files drop out at the test
        // for ".tmp".
        QString resto = nombre.mid(prefijo.size());
        if (resto.endsWith(QLatin1String("-journal"))) resto.chop(8);
        if (!resto.endsWith(QLatin1String(".tmp"))) continue;
        resto.chop(4);
        bool ok = false;
        const qint64 pid = resto.toLongLong(&ok);
        // Signal 0 sends nothing and only tells whether the process can be signalled, so a file
        // that another run is still writing stays. The test pid > 0 matters because kill takes
        // zero and negative numbers as groups of processes.
        if (!ok || (pid > 0 && kill(static_cast<pid_t>(pid), 0) == 0)) continue;
        QFile::remove(info.path() + QLatin1Char('/') + nombre);
    }
}

}  // namespace

QString ArchivoSuministrado(const QString& nombre) {
    return QStringLiteral(QUELVAR_SUPPLIED_DATA_DIR "/") + nombre;
}

// Clients, seed and kVersion are all part of the file name, so each combination is kept
// separately. The path returned is that of the kept file itself: a caller that wants to write
// should use PrepararCarpeta, or its changes will be there for later runs.
Clinica ArchivoClinica(int clientes, unsigned semilla) {
    QDir().mkpath(CarpetaDatos());
    const QString base =
        CarpetaDatos() +
        QStringLiteral("/clinica-%1-%2-v%3").arg(clientes).arg(semilla).arg(kVersion);
    Clinica c;
    c.ruta = base + QStringLiteral(".mdb");
    const QString resumen = base + QStringLiteral(".txt");
    const QFileInfo kept(c.ruta);
    const QFileInfo supplied(ArchivoSuministrado(QStringLiteral("Quelvar.mdb")));
    // Reused only if it is not older than the supplied file it was copied from and its counts can
    // be read. The counts come last, so c is filled only for a file that will be used.
    if (kept.exists() && kept.lastModified() >= supplied.lastModified() &&
        LeerResumen(resumen, c)) {
        return c;
    }
    // Made under another name and renamed, so that an interrupted run leaves no half file.
    BorrarTemporalesHuerfanos(base);
    const QString temporal =
        base + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    // One may remain from an earlier process with the same number as this one. The cleaning above
    // skips it, as that number is running, and QFile::copy refuses to write over an existing file.
    QFile::remove(temporal);
    std::fprintf(stderr, "generating %d clients into %s ...\n", clientes, qPrintable(c.ruta));
    {
        const TemporalVigilado vigilado(temporal);
        Generar(temporal, clientes, semilla, c);
    }
    // QFile::rename does not replace an existing file, so an outdated one has to go first.
    QFile::remove(c.ruta);
    if (!QFile::rename(temporal, c.ruta)) {
        std::fprintf(stderr, "datos de prueba: no se puede crear %s\n", qPrintable(c.ruta));
        std::exit(1);
    }
    EscribirResumen(resumen, c);
    return c;
}

// Leaves the two databases in carpeta, which must exist, replacing any from an earlier run. The
// counts returned are those of the kept file and describe the fresh copy equally.
Clinica PrepararCarpeta(const QString& carpeta, int clientes, unsigned semilla) {
    Clinica c = ArchivoClinica(clientes, semilla);
    const QString destino = carpeta + QStringLiteral("/Quelvar.mdb");
    const QString idioma = carpeta + QStringLiteral("/Idioma.mdb");
    // QFile::copy fails if the destination exists.
    QFile::remove(destino);
    QFile::remove(idioma);
    if (!QFile::copy(c.ruta, destino) ||
        !QFile::copy(ArchivoSuministrado(QStringLiteral("Idioma.mdb")), idioma)) {
        std::fprintf(stderr, "datos de prueba: no se puede preparar %s\n", qPrintable(carpeta));
        std::exit(1);
    }
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(idioma, QFile::ReadOwner | QFile::WriteOwner);
    // From here on the caller sees only the copy, so what it writes does not reach the kept file.
    c.ruta = destino;
    return c;
}

std::span<const char* const> Apellidos() { return kApellidos; }
std::span<const char* const> Nombres() { return kNombres; }
// The towns sit inside a table of structures, so a list of the names alone is built on the first
// call. It is static because a span does not own its elements: they have to outlive the call.
std::span<const char* const> Poblaciones() {
    static const std::vector<const char*> nombres = [] {
        std::vector<const char*> v;
        for (const Poblacion& p : kPoblaciones) v.push_back(p.poblacion);
        return v;
    }();
    return nombres;
}
std::span<const char* const> NombresAnimales() { return kNombresAnimales; }

// Without SQLITE_OPEN_CREATE a wrong path is an error instead of a new empty database. The caller
// closes the connection.
sqlite3* AbrirEscritura(const QString& ruta) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        Fallo("open", db);
    dao::RegisterEngineFunctions(db);
    return db;
}

// Raises the number of animals towards total by inserting altered copies of the existing ones, in
// order of Codigo. The source is the table itself, so one call can at most double it. The
// vaccinations are not copied, and the counts in clinica stay as they were.
void CompletarAnimales(const Clinica& clinica, int total) {
    sqlite3* db = AbrirEscritura(clinica.ruta);
    sqlite3_stmt* contar = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM ANIMALES", -1, &contar, nullptr);
    sqlite3_step(contar);
    const int hay = sqlite3_column_int(contar, 0);
    sqlite3_finalize(contar);
    // Negative when there are already enough animals. It is turned into 0 for the LIMIT below,
    // because SQLite takes a negative LIMIT as no limit and would copy the whole table.
    const int faltan = total - hay;
    // Copies get another owner, always between 1 and ultimoCodigo: with 1000 as the last code,
    // owner 3 becomes 23757 % 1000 + 1 = 758. This can land on the code of a deleted client. The
    // identifiers change as well, so that they differ from the original: chip 941... becomes
    // 942..., "T-12345" becomes "CT-12345", and Null stays Null.
    const std::string sql =
        "BEGIN;"
        "CREATE INDEX IF NOT EXISTS \"ANIMALES.propietario\" ON ANIMALES(propietario);"
        "INSERT INTO ANIMALES (propietario, Nombre, especie, Raza, Sexo, Piel, Pelo, Nacido, "
        "Castrado, ProxVisita, Chip, Identificacion, Chapa, Historia, imagen) "
        "SELECT (propietario * 7919) % " +
        std::to_string(clinica.ultimoCodigo) +
        " + 1, Nombre, especie, Raza, Sexo, Piel, Pelo, Nacido, Castrado, ProxVisita, "
        "CASE WHEN Chip IS NULL THEN NULL ELSE '942' || substr(Chip, 4) END, "
        "CASE WHEN Identificacion IS NULL THEN NULL ELSE 'C' || Identificacion END, "
        "CASE WHEN Chapa IS NULL THEN NULL ELSE 'C' || Chapa END, Historia, imagen "
        "FROM ANIMALES ORDER BY Codigo LIMIT " +
        std::to_string(faltan > 0 ? faltan : 0) + ";COMMIT;";
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) Fallo(error, db);
    sqlite3_close(db);
}

// A read-only connection for queries straight through SQLite. With NOMUTEX, two threads must not
// use it at the same time. The caller closes it.
sqlite3* AbrirDesnudo(const QString& ruta) {
    sqlite3* db = nullptr;
    // One thread, as the program's own connections: no lock around each call.
    if (sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        Fallo("open", db);
    dao::RegisterEngineFunctions(db);
    return db;
}

// Runs a query and reads every column of every row, folding it all into one number. The result
// makes sure that the values are really fetched, and it can be compared with that of another way
// of reading the same rows.
long long LeerDesnudo(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) Fallo(sql, db);
    long long suma = 0;
    const int columnas = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0; i < columnas; ++i) {
            switch (sqlite3_column_type(stmt, i)) {
                case SQLITE_INTEGER:
                    suma += sqlite3_column_int64(stmt, i);
                    break;
                case SQLITE_NULL:
                    break;
                // Text, and also real numbers and blobs, which SQLite converts to text here. "GIL"
                // adds 3 + 71 = 74, its length and its first byte.
                default: {
                    const unsigned char* texto = sqlite3_column_text(stmt, i);
                    // Asked for after the text, so that it is the length of the converted UTF-8
                    // form. When it is 0 the first byte is not read.
                    const int bytes = sqlite3_column_bytes(stmt, i);
                    suma += bytes + (bytes > 0 ? texto[0] : 0);
                }
            }
        }
    }
    sqlite3_finalize(stmt);
    return suma;
}

}  // namespace bench

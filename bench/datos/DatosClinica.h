#pragma once
// Data files shaped like a clinic's after years of use, for the benchmarks. Every column of
// every table is filled the way the screens fill it: two Spanish surnames (many clients
// share them, some typed in capitals, some not, accents and Ñ throughout), names, phones,
// NIF, street, town, postal code and province, dates, notes; animals of the catalogue's
// species and breeds with colours, chips and histories of several lines; vaccinations of the
// species' vaccines. Some fields are Null as they are in a real file (a client without a
// first name or a second phone, an animal without a chip), a few client codes are missing
// (deleted clients, whose animals stay), and the catalogues hold more species, breeds and
// vaccines than the supplied file.
//
// The same client count and seed always give the same file. A file is generated once per
// build folder and kept (build/bench/datos/); later runs copy it.
//
// Use:
//     QTemporaryDir carpeta;
//     const bench::Clinica clinica = bench::PrepararCarpeta(carpeta.path(), 100000);
//     QDir::setCurrent(carpeta.path());      // the program finds Quelvar.mdb and Idioma.mdb
//     sqlite3* db = bench::AbrirDesnudo(clinica.ruta);   // the bare baseline's connection
//     bench::LeerDesnudo(db, "SELECT Codigo, Apellidos, Nombre FROM CLIENTES");
//     sqlite3_close(db);

#include <QString>

#include <span>

struct sqlite3;

namespace bench {

constexpr unsigned kSemilla = 20240229;

// What a generated file holds.
struct Clinica {
    QString ruta;  // the Quelvar.mdb
    int clientes = 0;
    int animales = 0;
    int vacunaciones = 0;
    int primerCodigo = 0;  // the lowest and the highest client code
    int ultimoCodigo = 0;
};

// A generated Quelvar.mdb with `clientes` clients (the kept copy: do not write to it).
Clinica ArchivoClinica(int clientes, unsigned semilla = kSemilla);

// Makes `carpeta` a working folder of the program: a copy of the generated Quelvar.mdb and
// of the supplied Idioma.mdb. Exits the process with a message when it cannot.
Clinica PrepararCarpeta(const QString& carpeta, int clientes, unsigned semilla = kSemilla);

// The supplied data file `nombre` ("Quelvar.mdb", "Idioma.mdb") of this build.
QString ArchivoSuministrado(const QString& nombre);

// The lists the generator draws from (UTF-8, in capitals), for probes of searches: a
// surname of Apellidos() is in many clients' Apellidos.
std::span<const char* const> Apellidos();
std::span<const char* const> Nombres();
std::span<const char* const> Poblaciones();
std::span<const char* const> NombresAnimales();

// The generated file holds about 1.45 animals a client: copies of its animals, each given to
// another client and a chip of its own, bring the file's copy `clinica.ruta` to `total`
// animals. The owner index of the supplied file is made when an older generated copy lacks
// it.
void CompletarAnimales(const Clinica& clinica, int total);

// A connection that writes to a copy of a generated file, with the program's text order
// registered (the catalogues' keys need it).
sqlite3* AbrirEscritura(const QString& ruta);

// The bare baseline: a read-only connection through the C API, one thread without locks as
// the program's own connections, with the program's text
// order ES and like() registered (so that "ORDER BY Apellidos" is the engine's own ordered
// query in the program's order), nothing else between the engine and the caller.
sqlite3* AbrirDesnudo(const QString& ruta);
// Steps through every row of sql and reads every column as a program reads it (text:
// its UTF-8 bytes; integer: its value; Null: nothing). Returns a checksum to keep.
long long LeerDesnudo(sqlite3* db, const char* sql);

}  // namespace bench

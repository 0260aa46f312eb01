-- The main data file, Quelvar.mdb, as supplied: every table of the program, the one row
-- of REGISTRO, GENERAL and Defectos, and a small starter catalogue of species, breeds and
-- vaccines. It holds no clients and no animals.
--
-- No table is related to another with enforced integrity: species and breed names are
-- copied into other tables by value, a renamed species keeps its breeds under the old
-- name, and deleting a client, an animal or a vaccine leaves the rows that name it.

-- The current language; its name is also the name of its table in Idioma.mdb.
CREATE TABLE "REGISTRO" (
    "Idioma" VARCHAR(255) COLLATE ES
);

-- The practice's own data. Its screen puts no limit on any box and stores each text exactly
-- as typed, so every field takes the longest text a field can hold. (An older file with
-- narrower fields still works: its screen refuses a text longer than the field.)
CREATE TABLE "GENERAL" (
    "Nombre-compañia" VARCHAR(255) COLLATE ES,
    "Nombre-titular" VARCHAR(255) COLLATE ES,
    "Numero-colegiado" VARCHAR(255) COLLATE ES,
    "cif" VARCHAR(255) COLLATE ES,
    "direccion" VARCHAR(255) COLLATE ES,
    "Telefono-A" VARCHAR(255) COLLATE ES,
    "telefono-B" VARCHAR(255) COLLATE ES,
    "telefono-C" VARCHAR(255) COLLATE ES,
    "poblacion" VARCHAR(255) COLLATE ES,
    "Distrito-Postal" VARCHAR(255) COLLATE ES,
    "provincia" VARCHAR(255) COLLATE ES
);

-- The values a new client or animal starts with. The client defaults are as wide as the
-- client fields they fill, so that every default can be saved with a new client; the
-- species and breed as wide as the catalogue names.
CREATE TABLE "Defectos" (
    "Prefijo" VARCHAR(7) COLLATE ES,
    "Via" VARCHAR(5) COLLATE ES,
    "poblacion" VARCHAR(50) COLLATE ES,
    "provincia" VARCHAR(50) COLLATE ES,
    "CP" VARCHAR(10) COLLATE ES,
    "especie" VARCHAR(50) COLLATE ES,
    "Raza" VARCHAR(50) COLLATE ES,
    "tipofecha" SMALLINT,
    "Nacimiento" DATETIME
);

-- The clients. The phones, fax and postal code have no box limit on the client screen;
-- their widths hold any phone number and postal code.
CREATE TABLE "CLIENTES" (
    "Codigo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Nombre" VARCHAR(50) COLLATE ES,
    "Apellidos" VARCHAR(50) COLLATE ES,
    "Prefijo" VARCHAR(7) COLLATE ES,
    "Telefono_A" VARCHAR(25) COLLATE ES,
    "Telefono_B" VARCHAR(25) COLLATE ES,
    "FAX" VARCHAR(25) COLLATE ES,
    "NIF" VARCHAR(25) COLLATE ES,
    "Via" VARCHAR(5) COLLATE ES,
    "NombreVia" VARCHAR(50) COLLATE ES,
    "NumeroVia" VARCHAR(10) COLLATE ES,
    "PisoVia" VARCHAR(15) COLLATE ES,
    "poblacion" VARCHAR(50) COLLATE ES,
    "CP" VARCHAR(10) COLLATE ES,
    "provincia" VARCHAR(50) COLLATE ES,
    "FechaAlta" DATETIME,
    "Notas" TEXT COLLATE ES
);
CREATE UNIQUE INDEX "CLIENTES.PrimaryKey" ON "CLIENTES"("Codigo");

-- The animals. imagen may hold a path to the picture, so it takes a full path's length.
CREATE TABLE "ANIMALES" (
    "Codigo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "propietario" INTEGER,
    "Nombre" VARCHAR(25) COLLATE ES,
    "especie" VARCHAR(50) COLLATE ES,
    "Raza" VARCHAR(50) COLLATE ES,
    "Sexo" VARCHAR(1) COLLATE ES,
    "Piel" VARCHAR(25) COLLATE ES,
    "Pelo" VARCHAR(25) COLLATE ES,
    "Nacido" DATETIME,
    "Castrado" VARCHAR(1) COLLATE ES,
    "ProxVisita" DATETIME,
    "Chip" VARCHAR(25) COLLATE ES,
    "Identificacion" VARCHAR(25) COLLATE ES,
    "Chapa" VARCHAR(25) COLLATE ES,
    "Historia" TEXT COLLATE ES,
    "imagen" VARCHAR(255) COLLATE ES
);
CREATE UNIQUE INDEX "ANIMALES.PrimaryKey" ON "ANIMALES"("Codigo");
-- A client's animals, and the owners the client search finds, are found by their owner;
-- the animals the search asks for by name, breed or identification, by those fields (in
-- the program's text order, as the search compares them). A file made before these
-- indexes reads the same rows, only slower.
CREATE INDEX "ANIMALES.propietario" ON "ANIMALES"("propietario");
CREATE INDEX "ANIMALES.Nombre" ON "ANIMALES"("Nombre");
CREATE INDEX "ANIMALES.Raza" ON "ANIMALES"("Raza");
CREATE INDEX "ANIMALES.Chip" ON "ANIMALES"("Chip");
CREATE INDEX "ANIMALES.Identificacion" ON "ANIMALES"("Identificacion");
CREATE INDEX "ANIMALES.Chapa" ON "ANIMALES"("Chapa");

-- The vaccinations given. Vacuna holds any name of Vacunas.Vacuna.
CREATE TABLE "Vacunaciones" (
    "IdVacunacion" INTEGER PRIMARY KEY AUTOINCREMENT,
    "IdAnimal" INTEGER,
    "Vacuna" VARCHAR(50) COLLATE ES,
    "FechaVacunacion" DATETIME,
    "Notificar" BIT
);
CREATE UNIQUE INDEX "Vacunaciones.PrimaryKey" ON "Vacunaciones"("IdVacunacion");
-- The vaccinations screen lists one animal's rows; a file without this index lists them too.
CREATE INDEX "Vacunaciones.IdAnimal" ON "Vacunaciones"("IdAnimal");

-- The catalogues. The unique keys compare names without regard to case, so a second
-- species, or a second breed of one species, that differs only in case is refused.
CREATE TABLE "Especies" (
    "especie" VARCHAR(50) COLLATE ES
);
CREATE UNIQUE INDEX "Especies.PrimaryKey" ON "Especies"("especie");

CREATE TABLE "Razas" (
    "especie" VARCHAR(50) COLLATE ES,
    "Raza" VARCHAR(50) COLLATE ES
);
CREATE UNIQUE INDEX "Razas.PrimaryKey" ON "Razas"("especie", "Raza");

-- The same vaccine name may stand under several species.
CREATE TABLE "Vacunas" (
    "IdVacuna" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Vacuna" VARCHAR(50) COLLATE ES,
    "especie" VARCHAR(50) COLLATE ES,
    "descripcion" TEXT COLLATE ES
);
CREATE UNIQUE INDEX "Vacunas.PrimaryKey" ON "Vacunas"("IdVacuna");
CREATE INDEX "Vacunas.Vacuna" ON "Vacunas"("Vacuna");

INSERT INTO "REGISTRO" ("Idioma") VALUES ('Español');

INSERT INTO "GENERAL" ("Nombre-compañia", "Nombre-titular", "Numero-colegiado", "cif",
                       "direccion", "Telefono-A", "telefono-B", "telefono-C", "poblacion",
                       "Distrito-Postal", "provincia")
VALUES ('CLÍNICA EL PRADO', 'DRA. ANA GIL RUIZ', 'Col. 2815', 'B28123456',
        'C/ MAYOR, 12', '91 555 12 34', '91 555 12 35', '', 'MADRID', '28013', 'MADRID');

INSERT INTO "Defectos" ("Prefijo", "Via", "poblacion", "provincia", "CP", "especie", "Raza",
                        "tipofecha", "Nacimiento")
VALUES ('91', 'C/', 'MADRID', 'MADRID', '28013', 'PERRO', 'MESTIZO', 0, '2000-01-01');

-- Names in capitals, as the catalogue screens store what is typed.
INSERT INTO "Especies" ("especie") VALUES
    ('PERRO'),
    ('GATO'),
    ('CONEJO'),
    ('HURÓN');

INSERT INTO "Razas" ("especie", "Raza") VALUES
    ('PERRO', 'MESTIZO'),
    ('PERRO', 'PASTOR ALEMÁN'),
    ('PERRO', 'LABRADOR RETRIEVER'),
    ('PERRO', 'YORKSHIRE TERRIER'),
    ('PERRO', 'CANICHE'),
    ('PERRO', 'GALGO ESPAÑOL'),
    ('PERRO', 'PODENCO'),
    ('GATO', 'MESTIZO'),
    ('GATO', 'COMÚN EUROPEO'),
    ('GATO', 'SIAMÉS'),
    ('GATO', 'PERSA'),
    ('CONEJO', 'MESTIZO'),
    ('CONEJO', 'ENANO HOLANDÉS'),
    ('CONEJO', 'BELIER'),
    ('HURÓN', 'COMÚN');

INSERT INTO "Vacunas" ("Vacuna", "especie", "descripcion") VALUES
    ('POLIVALENTE', 'PERRO', 'Moquillo, hepatitis, parvovirosis, parainfluenza y leptospirosis. Primovacunación a las 8 semanas, recuerdo anual.'),
    ('PARVOVIRUS', 'PERRO', 'Parvovirosis canina. Primera dosis a las 6 semanas en cachorros.'),
    ('RABIA', 'PERRO', 'Obligatoria. Primera dosis a partir de los 3 meses, recuerdo anual.'),
    ('TOS DE LAS PERRERAS', 'PERRO', 'Bordetella bronchiseptica y parainfluenza. Recomendada en residencias y exposiciones.'),
    ('LEISHMANIOSIS', 'PERRO', 'A partir de los 6 meses, en perros con análisis negativo. Recuerdo anual.'),
    ('TRIVALENTE FELINA', 'GATO', 'Rinotraqueítis, calicivirus y panleucopenia. Primovacunación a las 8 semanas, recuerdo anual.'),
    ('LEUCEMIA FELINA', 'GATO', 'Gatos con acceso al exterior y análisis negativo. Dos dosis y recuerdo anual.'),
    ('RABIA', 'GATO', 'Primera dosis a partir de los 3 meses, recuerdo anual.'),
    ('MIXOMATOSIS', 'CONEJO', 'A partir de las 6 semanas. Recuerdo semestral en zonas de riesgo.'),
    ('HEMORRÁGICA VÍRICA', 'CONEJO', 'Enfermedad hemorrágica vírica. A partir de las 10 semanas, recuerdo anual.'),
    ('MOQUILLO', 'HURÓN', 'Moquillo del hurón. Primovacunación a las 8 semanas, recuerdo anual.'),
    ('RABIA', 'HURÓN', 'Primera dosis a partir de los 3 meses, recuerdo anual.');

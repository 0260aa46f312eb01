-- Texts that need escaping in a C++ literal, for the generator's round-trip test.
CREATE TABLE "Prueba" ("Numero" SMALLINT NOT NULL, "mensaje" TEXT COLLATE ES NOT NULL);
CREATE UNIQUE INDEX "Prueba.PrimaryKey" ON "Prueba"("Numero");
INSERT INTO "Prueba" VALUES
    (40, 'comillas "dobles" y ''simples'''),
    (3, 'barra \ invertida \n sin escape'),
    (12, 'línea uno' || char(10) || 'línea dos' || char(13) || char(9) || 'fin'),
    (7, 'Ñandú, €, 😀 y ¿??=?'),
    (25, char(1) || '5' || char(127)),
    (1, ''),
    (100, '  espacios  ');

/* The start-up benchmark's baseline process (bench_picker BM_Arranque): a plain C program
 * linked to libsqlite3 only, which opens the data file given, reads the client rows the
 * picker lists (code, surnames, name) and, as the program does at its first idle with
 * QUELVAR_PRIMER_REPOSO=FD, writes "reposo ROWS PEAK_KB" on descriptor FD.
 *
 * Use: QUELVAR_PRIMER_REPOSO=1 lectura_desnuda Quelvar.mdb */
#include <sqlite3.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static long long PicoKB(void) {
    FILE* estado = fopen("/proc/self/status", "r");
    char linea[256];
    long long kb = 0;
    if (!estado) return 0;
    while (fgets(linea, sizeof linea, estado))
        if (sscanf(linea, "VmHWM: %lld kB", &kb) == 1) break;
    fclose(estado);
    return kb;
}

int main(int argc, char** argv) {
    sqlite3* db = NULL;
    sqlite3_stmt* stmt = NULL;
    const char* fd = getenv("QUELVAR_PRIMER_REPOSO");
    long long suma = 0;
    int filas = 0;
    char linea[64];
    if (argc != 2 || !fd) {
        fprintf(stderr, "use: QUELVAR_PRIMER_REPOSO=FD %s FILE\n", argv[0]);
        return 2;
    }
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, NULL) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT Codigo, Apellidos, Nombre FROM CLIENTES", -1, &stmt,
                           NULL) != SQLITE_OK) {
        fprintf(stderr, "%s: %s: the rows were not read\n", argv[1], sqlite3_errmsg(db));
        return 1;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        /* Every column read as the program reads it: the code, the texts' UTF-8 bytes. */
        suma += sqlite3_column_int(stmt, 0);
        for (int i = 1; i <= 2; ++i) {
            const unsigned char* texto = sqlite3_column_text(stmt, i);
            const int bytes = sqlite3_column_bytes(stmt, i);
            suma += bytes + (bytes > 0 ? texto[0] : 0);
        }
        ++filas;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    snprintf(linea, sizeof linea, "reposo %d %lld\n", filas, PicoKB());
    if (write(atoi(fd), linea, strlen(linea)) < 0) return 1;
    return suma == -1; /* keeps the reads */
}

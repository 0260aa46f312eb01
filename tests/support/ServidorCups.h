#pragma once
// A print server of the test's own: a private cupsd with its configuration, socket,
// spool and logs in a temporary folder, never the machine's. CUPS_SERVER points at its
// socket from the start of the test program, so that nothing in it ever reaches another
// server. The server starts at the first use and is stopped when the test program ends,
// whatever the tests' results (and with the program, should it die).
//
//     QString pdf = testsupport::ServidorCups::Compartido().NuevaCola();
//     ... press the print button ...
//     ASSERT_TRUE(servidor.EsperarTrabajos(1));
//     auto doc = testsupport::LeerPdf(pdf);

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class QProcess;

namespace testsupport {

class ServidorCups {
  public:
    // The test program's server, started when first asked for. Fails the test (throws)
    // when cupsd does not start.
    static ServidorCups& Compartido();
    // The same server, without starting it.
    static ServidorCups& Instancia();
    ~ServidorCups();

    // A new queue with the generic PDF driver writing to a file of its own, made the
    // default printer; returns the file's path. Earlier queues stay but are no longer
    // the default.
    QString NuevaCola();
    // Removes every queue: the server then has no default printer.
    void QuitarColas();
    // Removes the current queue only (its jobs go with it).
    void QuitarCola();
    // The current queue refuses new jobs, giving that reason (cupsreject -r).
    void Rechazar(const QString& motivo);
    // The current queue's printer stops, holding the jobs it takes (cupsdisable), and
    // starts again (cupsenable).
    void PararImpresora();
    void ReanudarImpresora();
    // The jobs of the current queue, in every state; 0 once the queue is gone.
    int Trabajos() const;
    // The jobs of the current queue not yet printed (held, pending or printing).
    int Pendientes() const;
    // Waits until the current queue has that many jobs, all of them done, and their file
    // is written; false after the timeout (the server's error log is printed then).
    bool EsperarTrabajos(int cuantos, int milisegundos = 60000) const;
    // The corner of the printable area of the current queue's paper of that size (twips),
    // in twips from the paper's top left corner, as the queue's driver describes it: the
    // margins a printed page must keep. Fails the test (and gives (0, 0)) when the driver
    // has no such paper.
    std::pair<double, double> EsquinaImprimible(double anchoPapel, double altoPapel) const;
    // The server's error log.
    QString Registro() const;

    void Detener();

  private:
    ServidorCups();
    void Arrancar();
    QString Ejecutar(const QString& programa, const QStringList& argumentos) const;
    // The jobs of the current queue listed by lpstat for that -W choice.
    int ListarTrabajos(const QString& cuales) const;

    std::unique_ptr<QProcess> cupsd_;
    QString cola_;
    QString salida_;
    int colas_ = 0;
};

}  // namespace testsupport

/*
 * Runs a private cupsd for the test program, in a folder named after its process, and manages it
 * with the CUPS command-line tools. Compartido starts the server on first use; NuevaCola then adds
 * a default queue that prints to a PDF file, and the job and printer calls act on the queue made
 * last. The tools and the client library find the server through an environment variable set
 * before main. The server stops, and its folder goes, when the tests end.
 */
#include "support/ServidorCups.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace testsupport {

namespace {

// NuevaCola gives this driver to lpadmin, so it must be installed on the machine that runs the
// tests.
const char* const kPpd = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

// The folder of the test program's server. A socket path must stay short (108 bytes).
QString& CarpetaProceso() {
    // A local static exists from its first use, so the initializer below can fill it before main.
    // Being built before the server object, it also outlives it, and the destructor can still read
    // the path.
    static QString carpeta;
    return carpeta;
}

// Before anything in the test program may talk to a print server, the client library is
// pointed at this program's own socket, and the machine's default printer settings are
// kept out.
const bool kEntornoListo = [] {
    // The process number keeps test programs that run at the same time apart: with /tmp and
    // process 4242 the socket is /tmp/qcups-4242/cups.sock.
    QString& carpeta = CarpetaProceso();
    carpeta =
        QDir::tempPath() + QStringLiteral("/qcups-%1").arg(QCoreApplication::applicationPid());
    // A value that starts with a slash is taken as a local socket. Child processes inherit it, so
    // lpadmin, lpstat and the others reach the same server.
    qputenv("CUPS_SERVER", (carpeta + QStringLiteral("/cups.sock")).toLocal8Bit());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    return true;
}();

// The file closes on return, so its text is written out before cupsd is started to read it.
void Escribir(const QString& ruta, const QString& texto) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + ruta.toStdString());
    f.write(texto.toUtf8());
}

// Stops the server when the test program ends, whatever the tests' results.
class ParadaServidor : public ::testing::Environment {
  public:
    // Goes through Instancia, not Compartido, which would start a server just to stop it when no
    // test had printed.
    void TearDown() override { ServidorCups::Instancia().Detener(); }
};
// GoogleTest owns the registered environment and deletes it, so this pointer must not be deleted.
const auto* const kParada = ::testing::AddGlobalTestEnvironment(new ParadaServidor);

}  // namespace

ServidorCups& ServidorCups::Instancia() {
    static ServidorCups servidor;
    return servidor;
}

ServidorCups& ServidorCups::Compartido() {
    ServidorCups& servidor = Instancia();
    // A failed start and a stop both leave cupsd_ empty, so the next call tries to start the
    // server again.
    if (!servidor.cupsd_) servidor.Arrancar();
    return servidor;
}

ServidorCups::ServidorCups() = default;

ServidorCups::~ServidorCups() { Detener(); }

void ServidorCups::Arrancar() {
    (void)kEntornoListo;
    const QString raiz = CarpetaProceso();
    QDir().mkpath(raiz);
    for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log", "out"})
        QDir().mkpath(raiz + '/' + QLatin1String(sub));
    // The filters run as an unprivileged user when the server runs as root: they must
    // reach the spool through the folder.
    for (const char* sub : {"", "/out", "/log"})
        QFile::setPermissions(raiz + QLatin1String(sub), QFile::ReadOwner | QFile::WriteOwner |
                                                             QFile::ExeOwner | QFile::ReadGroup |
                                                             QFile::ExeGroup | QFile::ReadOther |
                                                             QFile::ExeOther);
    // With authentication off and every operation allowed, the administration commands run without
    // asking for a password.
    Escribir(raiz + QStringLiteral("/etc/cupsd.conf"),
             QStringLiteral("Listen %1/cups.sock\n"
                            "LogLevel warn\n"
                            "Browsing No\n"
                            "BrowseLocalProtocols none\n"
                            "DefaultAuthType None\n"
                            "WebInterface No\n"
                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                            "    Allow all\n  </Limit>\n</Policy>\n")
                 .arg(raiz));
    // FileDevice is needed by the queues of NuevaCola, whose device is a file: address; CUPS
    // refuses those by default. The single arg call replaces every %1.
    Escribir(raiz + QStringLiteral("/etc/cups-files.conf"),
             QStringLiteral("ServerRoot %1/etc\n"
                            "RequestRoot %1/spool\n"
                            "TempDir %1/spool/tmp\n"
                            "CacheDir %1/cache\n"
                            "StateDir %1/state\n"
                            "ErrorLog %1/log/error_log\n"
                            "AccessLog %1/log/access_log\n"
                            "PageLog %1/log/page_log\n"
                            "FileDevice Yes\n")
                 .arg(raiz));

    cupsd_ = std::make_unique<QProcess>();
    cupsd_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server goes with the test program, even when the program dies.
    cupsd_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The -f option keeps cupsd in the foreground, so the process held here is the server itself,
    // and its state, the stop and the death signal all apply to it.
    cupsd_->start(QStringLiteral("/usr/sbin/cupsd"),
                  {QStringLiteral("-f"), QStringLiteral("-c"), raiz + "/etc/cupsd.conf",
                   QStringLiteral("-s"), raiz + "/etc/cups-files.conf"});
    if (!cupsd_->waitForStarted(10000)) {
        cupsd_.reset();
        throw std::runtime_error("cupsd does not start (is cups-daemon installed?)");
    }
    const QDeadlineTimer plazo(20000);
    while (!plazo.hasExpired()) {
        // The socket file can appear before the server answers, so lpstat has to confirm it;
        // testing the file first saves running lpstat for nothing.
        if (QFileInfo::exists(raiz + "/cups.sock") &&
            Ejecutar(QStringLiteral("lpstat"), {QStringLiteral("-r")})
                .contains(QLatin1String("is running")))
            return;
        // A server that has already ended will not answer, so the rest of the wait is skipped.
        if (cupsd_->state() == QProcess::NotRunning) break;
        QThread::msleep(50);
    }
    // The log has to be read first, because Detener deletes the folder that holds it.
    const QString registro = Registro();
    Detener();
    throw std::runtime_error("the private cupsd did not start: " + registro.toStdString());
}

void ServidorCups::Detener() {
    if (!cupsd_) return;
    // cupsd gets ten seconds to end by itself before it is killed. The folder is removed only
    // afterwards, when the server no longer writes in it.
    if (cupsd_->state() != QProcess::NotRunning) {
        cupsd_->terminate();
        if (!cupsd_->waitForFinished(10000)) {
            cupsd_->kill();
            cupsd_->waitForFinished(5000);
        }
    }
    cupsd_.reset();
    QDir(CarpetaProceso()).removeRecursively();
    // With no queue name the job counts give 0 without running a tool. colas_ is kept, so a
    // restarted server gets new queue names.
    cola_.clear();
}

// Errors are part of the returned text and the exit code is not looked at, so callers judge by the
// words. A program that cannot start also ends in the exception, since waitForFinished returns
// false for it.
QString ServidorCups::Ejecutar(const QString& programa, const QStringList& argumentos) const {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        throw std::runtime_error(programa.toStdString() + " does not finish");
    }
    return QString::fromLocal8Bit(p.readAll());
}

QString ServidorCups::NuevaCola() {
    // Numbers are not reused within a run: the third queue is Quelvar-PDF-3 and prints to
    // out/Quelvar-PDF-3.pdf.
    ++colas_;
    cola_ = QStringLiteral("Quelvar-PDF-%1").arg(colas_);
    salida_ = CarpetaProceso() + QStringLiteral("/out/%1.pdf").arg(cola_);
    // A leftover file would pass for finished output in EsperarTrabajos, which looks at its size.
    QFile::remove(salida_);
    // After -p, the -E option enables the queue and makes it accept jobs.
    QString resultado =
        Ejecutar(QStringLiteral("lpadmin"),
                 {QStringLiteral("-p"), cola_, QStringLiteral("-E"), QStringLiteral("-v"),
                  QStringLiteral("file://") + salida_, QStringLiteral("-P"), QLatin1String(kPpd)});
    // Only once the queue exists can it become the default.
    resultado += Ejecutar(QStringLiteral("lpadmin"), {QStringLiteral("-d"), cola_});
    const QString defecto = Ejecutar(QStringLiteral("lpstat"), {QStringLiteral("-d")});
    if (!defecto.contains(cola_))
        throw std::runtime_error("the test queue is not the default: " +
                                 (resultado + defecto).toStdString());
    return salida_;
}

// Goes through every number given so far; for a queue already gone lpadmin just reports an error,
// which is ignored here.
void ServidorCups::QuitarColas() {
    for (int i = 1; i <= colas_; ++i)
        Ejecutar(QStringLiteral("lpadmin"),
                 {QStringLiteral("-x"), QStringLiteral("Quelvar-PDF-%1").arg(i)});
    cola_.clear();
}

void ServidorCups::QuitarCola() {
    // lpadmin is silent when it succeeds, so any text is an error. cola_ keeps the name, and the
    // job counts go on looking for the removed queue.
    const QString salida = Ejecutar(QStringLiteral("lpadmin"), {QStringLiteral("-x"), cola_});
    if (!salida.trimmed().isEmpty())
        throw std::runtime_error("the queue was not removed: " + salida.toStdString());
}

void ServidorCups::Rechazar(const QString& motivo) {
    const QString salida =
        Ejecutar(QStringLiteral("cupsreject"), {QStringLiteral("-r"), motivo, cola_});
    if (!Ejecutar(QStringLiteral("lpstat"), {QStringLiteral("-a"), cola_})
             .contains(QLatin1String("not accepting")))
        throw std::runtime_error("the queue still accepts jobs: " + salida.toStdString());
}

// A stopped printer still accepts jobs: they wait in the queue, where Pendientes counts them,
// until ReanudarImpresora.
void ServidorCups::PararImpresora() {
    const QString salida = Ejecutar(QStringLiteral("cupsdisable"), {cola_});
    if (!Ejecutar(QStringLiteral("lpstat"), {QStringLiteral("-p"), cola_})
             .contains(QLatin1String("disabled")))
        throw std::runtime_error("the printer did not stop: " + salida.toStdString());
}

void ServidorCups::ReanudarImpresora() { Ejecutar(QStringLiteral("cupsenable"), {cola_}); }

int ServidorCups::ListarTrabajos(const QString& cuales) const {
    if (cola_.isEmpty()) return 0;
    // Every queue's jobs, so that a queue that is gone lists none rather than an error;
    // a job's id is its queue's name, a hyphen and its number.
    const QString lista =
        Ejecutar(QStringLiteral("lpstat"), {QStringLiteral("-W"), cuales, QStringLiteral("-o")});
    int trabajos = 0;
    for (const QString& linea : lista.split('\n', Qt::SkipEmptyParts)) {
        const QString id = linea.section(' ', 0, 0);
        // For the queue Quelvar-PDF-1, the id Quelvar-PDF-1-7 leaves "7" and counts.
        // Quelvar-PDF-10-7 fails the prefix with its hyphen, and an id that leaves "2-7" belongs
        // to a queue with a longer name.
        if (id.startsWith(cola_ + '-') && !id.mid(cola_.size() + 1).contains('-')) ++trabajos;
    }
    return trabajos;
}

int ServidorCups::Trabajos() const { return ListarTrabajos(QStringLiteral("all")); }

int ServidorCups::Pendientes() const { return ListarTrabajos(QStringLiteral("not-completed")); }

bool ServidorCups::EsperarTrabajos(int cuantos, int milisegundos) const {
    const QDeadlineTimer plazo(milisegundos);
    while (!plazo.hasExpired()) {
        // The count must match exactly, so extra jobs also run into the time limit. When jobs are
        // expected, the output file must have content too; its size is read afresh on each turn.
        if (Pendientes() == 0 && Trabajos() == cuantos &&
            (cuantos == 0 || QFileInfo(salida_).size() > 0))
            return true;
        QThread::msleep(50);
    }
    // Marks the test as failed without ending it; the caller decides from the false result whether
    // to go on.
    ADD_FAILURE() << "the print jobs did not finish; the server's log:\n"
                  << Registro().toStdString();
    return false;
}

// Gives the left and top margins in twips, 20 to a point, measured from the top left corner. For
// the A4 lines below, with paper of 11900 x 16840, the result is 18 * 20 = 360 and 16840 - 806 *
// 20 = 720.
std::pair<double, double> ServidorCups::EsquinaImprimible(double anchoPapel,
                                                          double altoPapel) const {
    // The server keeps each queue's driver under the queue's name; its lines for a paper
    // read, in points from the paper's bottom left corner:
    //   *PaperDimension A4/A4: "595 842"
    //   *ImageableArea A4/A4: "18 36 577 806"
    QFile f(CarpetaProceso() + QStringLiteral("/etc/ppd/%1.ppd").arg(cola_));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no driver for the queue " << cola_.toStdString();
        return {0, 0};
    }
    const QStringList lineas = QString::fromLatin1(f.readAll()).split('\n');
    const auto numeros = [](const QString& linea) {
        std::vector<double> v;
        // Takes the text between the first pair of quotes, so "595 842" gives 595 and 842.
        for (const QString& x : linea.section('"', 1, 1).split(' ', Qt::SkipEmptyParts))
            v.push_back(x.toDouble());
        return v;
    };
    // The paper's name, then its printable area.
    QString papel;
    for (const QString& l : lineas) {
        if (!l.startsWith(QLatin1String("*PaperDimension "))) continue;
        const std::vector<double> hoja = numeros(l);
        // Driver sizes are rounded to points, so a difference of less than one point, 20 twips,
        // still matches.
        if (hoja.size() == 2 && std::abs(hoja[0] * 20 - anchoPapel) < 20 &&
            std::abs(hoja[1] * 20 - altoPapel) < 20) {
            // Drops the keyword, then cuts at the first slash or colon: A4/A4: "595 842" leaves
            // A4.
            papel = l.section(' ', 1).section(QRegularExpression(QStringLiteral("[/:]")), 0, 0);
            break;
        }
    }
    for (const QString& l : lineas) {
        if (papel.isEmpty() || !l.startsWith(QStringLiteral("*ImageableArea %1").arg(papel)))
            continue;
        // The character after the name tells A4 from a longer name that begins the same, such as
        // A4Small.
        const QChar fin = l.at(QStringLiteral("*ImageableArea %1").arg(papel).size());
        const std::vector<double> area = numeros(l);
        if ((fin == '/' || fin == ':') && area.size() == 4)
            return {area[0] * 20, altoPapel - area[3] * 20};
    }
    ADD_FAILURE() << "the driver has no paper of " << anchoPapel << " x " << altoPapel << " twips";
    return {0, 0};
}

// Gives an empty text when there is no log to read, so failure messages can include it at any
// moment.
QString ServidorCups::Registro() const {
    QFile f(CarpetaProceso() + QStringLiteral("/log/error_log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

}  // namespace testsupport

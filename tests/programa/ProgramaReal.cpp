/*
 * Runs the built program on a private X server and drives it from outside through xdotool.
 * Arrancar must succeed first: it stores the display in pantalla_, which the later commands use,
 * and the main window's id in principal_, which Titulo and ResponderCaja rely on. Input goes to
 * the X server as keys and clicks, and results are seen through window captions, pictures and
 * standard error. Waiting is done by polling with time limits, plus short pauses that let the
 * program handle its events.
 */
#include "programa/ProgramaReal.h"

#include "bench/datos/DatosClinica.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

namespace programa {

namespace {

// At 96 dots per inch, 1440 twips to the inch make 15 per pixel.
constexpr int kTwipsPorPixel = 15;
// This size is used for the X screen, to recognise the main window in Arrancar, and to place
// screens in Arriba and Centrada, so the three stay in step.
constexpr int kAnchoPixeles = 1280;
constexpr int kAltoPixeles = 1024;
// The main window's toolbar above the work area, in pixels, with the set-up's style and
// icons; the toolbar's buttons are square, side by side from the left.
constexpr int kAltoBarra = 38;
constexpr int kLadoBoton = 33;
// EsperarTitulo pauses this long once it stops waiting, and Clic half as long after each click.
constexpr int kAsiento = 400;  // milliseconds

// QUELVAR_PROGRAM is a string literal that must be defined when this is compiled.
QString Programa() { return QStringLiteral(QUELVAR_PROGRAM); }

void Esperar(int milisegundos) { QThread::msleep(static_cast<unsigned long>(milisegundos)); }

}  // namespace

ProgramaReal::ProgramaReal(int clientes)
    : carpeta_(std::make_unique<QTemporaryDir>()), hogar_(std::make_unique<QTemporaryDir>()) {
    bench::PrepararCarpeta(carpeta_->path(), clientes);
}

// The program goes before the X server it draws on. Both are stopped here in the body, before the
// members are destroyed, so the temporary folders are removed only after the processes using them.
// The server is first asked to end, which lets it tidy up after itself, and is killed only if it
// hasn't done so in five seconds.
ProgramaReal::~ProgramaReal() {
    if (programa_.state() != QProcess::NotRunning) {
        programa_.kill();
        programa_.waitForFinished(5000);
    }
    if (xvfb_.state() != QProcess::NotRunning) {
        xvfb_.terminate();
        if (!xvfb_.waitForFinished(5000)) {
            xvfb_.kill();
            xvfb_.waitForFinished(5000);
        }
    }
}

QString ProgramaReal::Carpeta() const { return carpeta_->path(); }

QString ProgramaReal::Archivo(const QString& nombre) const { return carpeta_->filePath(nombre); }

bool ProgramaReal::Arrancar() {
    // The server picks a free display itself and says which on its standard output, so
    // that runs side by side never take the same one.
    xvfb_.setProgram(QStringLiteral("Xvfb"));
    // With -displayfd 1 the server writes its display number and a newline to standard output once
    // it is ready.
    xvfb_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(kAnchoPixeles).arg(kAltoPixeles),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    xvfb_.setProcessChannelMode(QProcess::SeparateChannels);
    xvfb_.start();
    if (!xvfb_.waitForStarted(10000)) return false;
    QByteArray salida;
    QElapsedTimer reloj;
    reloj.start();
    // The number may arrive in pieces, so reading goes on until the newline; otherwise "12" could
    // be taken for 1. A server that ends early stops the wait at once.
    while (!salida.contains('\n') && reloj.elapsed() < 20000) {
        xvfb_.waitForReadyRead(500);
        salida += xvfb_.readAllStandardOutput();
        if (xvfb_.state() == QProcess::NotRunning) return false;
    }
    bool bien = false;
    // An output of "99" and a newline becomes the display ":99".
    const int numero = salida.trimmed().toInt(&bien);
    if (!bien) return false;
    pantalla_ = QStringLiteral(":%1").arg(numero);

    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the tests' offscreen platform
    entorno.remove(QStringLiteral("WAYLAND_DISPLAY"));
    entorno.insert(QStringLiteral("DISPLAY"), pantalla_);
    // No printer settings or desktop configuration of the machine's user.
    entorno.insert(QStringLiteral("HOME"), hogar_->path());
    entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), hogar_->filePath(QStringLiteral("config")));
    entorno.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    programa_.setProcessEnvironment(entorno);
    programa_.setWorkingDirectory(carpeta_->path());
    programa_.setProgram(Programa());
    programa_.setProcessChannelMode(QProcess::SeparateChannels);
    programa_.start();
    if (!programa_.waitForStarted(10000)) return false;

    reloj.restart();
    // The main window is known by its size, which must equal the whole screen; visible windows of
    // another size are passed over. The list is asked for again on each turn, as windows come and
    // go during the start.
    while (reloj.elapsed() < 30000) {
        for (const QString& id : Ventanas()) {
            const QString geometria = Xdotool({QStringLiteral("getwindowgeometry"), id});
            if (geometria.contains(QStringLiteral("%1x%2").arg(kAnchoPixeles).arg(kAltoPixeles))) {
                principal_ = id;
                return true;
            }
        }
        if (programa_.state() == QProcess::NotRunning) return false;
        Esperar(100);
    }
    return false;
}

// A crash, a non-zero exit code and running out of time all give false.
bool ProgramaReal::EsperarFin(int milisegundos) {
    if (!programa_.waitForFinished(milisegundos)) return false;
    return programa_.exitStatus() == QProcess::NormalExit && programa_.exitCode() == 0;
}

QString ProgramaReal::Titulo() const {
    // The last character dropped is the newline xdotool puts after the name.
    return Xdotool({QStringLiteral("getwindowname"), principal_}).chopped(1);
}

QString ProgramaReal::EsperarTitulo(const QString& titulo, int milisegundos) const {
    QElapsedTimer reloj;
    reloj.start();
    QString visto = Titulo();
    while (visto != titulo && reloj.elapsed() < milisegundos) {
        Esperar(50);
        visto = Titulo();
    }
    // The caption changes as a screen loads; the screen takes the keys once the events of
    // its showing have run.
    Esperar(kAsiento);
    // On a timeout this is the caption actually found, so a caller comparing it with the expected
    // one can show the difference.
    return visto;
}

void ProgramaReal::Teclear(const QString& texto) const {
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), texto});
}

void ProgramaReal::Tecla(const QString& tecla) const {
    Xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), tecla});
}

void ProgramaReal::Clic(const Pantalla& p, Punto punto) const {
    // Twips are added before dividing. A screen 9600 wide from Arriba starts at 4800, so a point
    // at x 1500, y 3000 is clicked at pixel 6300 / 15 = 420 across and 38 + 200 = 238 down.
    const int px = (p.izquierda + punto.x) / kTwipsPorPixel;
    const int py = kAltoBarra + (p.arriba + punto.y) / kTwipsPorPixel;
    // No --sync: it waits for the pointer to move, forever when it is there already. The
    // server takes the move and the click in order.
    Xdotool({QStringLiteral("mousemove"), QString::number(px), QString::number(py),
             QStringLiteral("click"), QStringLiteral("1")});
    Esperar(kAsiento / 2);
}

void ProgramaReal::ClicBarra(int boton) const {
    // Aims at the button's middle after a 3-pixel margin: button 2 gives 3 + 66 + 16 = 85.
    const int px = 3 + boton * kLadoBoton + kLadoBoton / 2;
    Xdotool({QStringLiteral("mousemove"), QString::number(px), QString::number(kAltoBarra / 2),
             QStringLiteral("click"), QStringLiteral("1")});
}

bool ProgramaReal::ResponderCaja(const QString& titulo, const QString& tecla, int milisegundos) {
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < milisegundos) {
        for (const QString& id : Ventanas()) {
            // The main window is never taken for a box, even if its caption equals the title
            // sought.
            if (id == principal_) continue;
            const QString nombre = Xdotool({QStringLiteral("getwindowname"), id}).chopped(1);
            if (nombre != titulo) continue;
            // Keys go to the focused window, so the box gets the focus, and a moment to settle,
            // before its key is sent. True means the key was sent, not that the box has closed.
            Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
            Esperar(150);
            Tecla(tecla);
            return true;
        }
        Esperar(100);
    }
    return false;
}

void ProgramaReal::Foto(const QString& ruta) const {
    QProcess import;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // The display must be set here too, or the picture would be of the desktop running the tests.
    entorno.insert(QStringLiteral("DISPLAY"), pantalla_);
    import.setProcessEnvironment(entorno);
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), ruta});
    import.waitForFinished(20000);
}

QString ProgramaReal::Errores() const {
    // Reading empties the buffer, so each call returns only what was written since the one before.
    // The cast is needed because reading changes the QProcess.
    return QString::fromLocal8Bit(const_cast<QProcess&>(programa_).readAllStandardError());
}

Pantalla ProgramaReal::Arriba(int ancho) {
    return {(kAnchoPixeles * kTwipsPorPixel - ancho) / 2, 0};
}

Pantalla ProgramaReal::Centrada(int ancho, int alto, int subida) {
    // For a screen of 9600 by 7200 raised 500, the place is x 4800 and y (15360 - 7200) / 2 - 500
    // = 3580.
    return {(kAnchoPixeles * kTwipsPorPixel - ancho) / 2,
            (kAltoPixeles * kTwipsPorPixel - alto) / 2 - subida};
}

// Waits for the command to end, up to 20 seconds, so successive calls act in order. Failure isn't
// reported apart: a command that can't start gives an empty text.
QString ProgramaReal::Xdotool(const QStringList& args) const {
    QProcess x;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("DISPLAY"), pantalla_);
    x.setProcessEnvironment(entorno);
    x.start(QStringLiteral("xdotool"), args);
    x.waitForFinished(20000);
    return QString::fromUtf8(x.readAllStandardOutput());
}

// The program's visible top-level windows.
QStringList ProgramaReal::Ventanas() const {
    // Searching by process id leaves out windows of other programs, and skipping empty parts drops
    // the piece after the last newline.
    return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--pid"), QString::number(programa_.processId())})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace programa

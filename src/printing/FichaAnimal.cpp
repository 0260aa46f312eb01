/*
 * Lays out the animal card on the document that is already open, working down the page through the
 * printer's CurrentX and CurrentY, so the order of the statements is the layout. Labels and values
 * come from the controls of the loaded screen, while the picture's name, the animal's code and the
 * history come from the record held in Modulo1. Vaccinations are read from the data file inside
 * the same run, and EndDoc closes the document once the history is printed.
 */
#include "printing/FichaAnimal.h"

#include "animals/Animals.h"
#include "dao/Dao.h"
#include "forms/Forms.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "printer/Printer.h"
#include "printing/Colocacion.h"

#include <QDate>

#include <cmath>

namespace printing {

namespace {

namespace msg {
constexpr int Titulo = 176;
}  // namespace msg

// A vaccination's date with hyphens, in the date order of the settings.
QString FechaVacunacion(const QVariant& valor, int tipoFecha) {
    // A value that is no date falls back to its own text, so a Null prints as nothing. With 3
    // April 2025, tipoFecha 0 gives 03-04-2025 and any other number gives 04-03-2025.
    const QDate fecha = valor.toDate();
    if (!fecha.isValid()) return valor.toString();
    return fecha.toString(tipoFecha == 0 ? QStringLiteral("dd-MM-yyyy")
                                         : QStringLiteral("MM-dd-yyyy"));
}

}  // namespace

void ImprimirFichaAnimal() {
    auto* a = forms::IfLoaded<animals::Animals>();
    if (!a || !printer::SystemPrinter().DocumentOpen()) return;
    const auto& m1 = frame::Modulo1();
    const bool nuevo = m1.EstadoNavegacion.AnimalNuevo != 0;
    ProtegerDocumento([&](printer::Printer& p) {
        frame::LectorMensajes m;
        const QString titulo = m(msg::Titulo);

        p.CurrentY = 3000;
        ImprimirTituloCentrado(p, titulo);
        p.FontUnderline = false;

        // The picture at 1.5 times its shown size, 400 twips from the right edge, its top
        // level with the first row.
        const double anchoImagen = 1.5 * a->Picture2.Width();
        // Picture2 has the size fitted to the screen's frame, so a picture shown 4215 wide prints
        // 6322.5 twips wide.
        const double altoImagen = 1.5 * a->Picture2.Height();
        p.CurrentX = std::trunc(p.Width()) - anchoImagen - 400;
        p.CurrentY += 500;
        // Kept before the picture is painted and restored after it, so the first row starts level
        // with the picture's top whatever the painting does to the position.
        const double fila = std::round(p.CurrentY);
        if (!m1.AnimalActual.ArchivoImagen.isEmpty())
            p.PaintPicture(a->Picture1.Picture(), p.CurrentX, fila, anchoImagen, altoImagen);
        p.CurrentX = 0;
        p.CurrentY = fila;

        // Each value starts 200 twips after the end of its own label, measured at 12 points, so
        // the values do not form one straight column.
        const auto filaDatos = [&](const QString& etiqueta, const QString& valor) {
            FilaDosColumnas(p, etiqueta, Estilo::Etiqueta, AnchoMedido(p, etiqueta, 12) + 200,
                            valor, Estilo::Valor);
        };
        filaDatos(a->Label9.Caption(), a->Label10.Caption());
        filaDatos(a->Label1(0).Caption(), a->Text1.Text());
        filaDatos(a->Label1(1).Caption(), a->Combo1.Text());
        filaDatos(a->Label1(2).Caption(), a->Text2.Text());
        filaDatos(a->Label1(3).Caption(), a->Label2.Caption());
        filaDatos(a->Label1(4).Caption(), a->Text5.Text());
        filaDatos(a->Label1(5).Caption(), a->Text6.Text());
        filaDatos(a->Label1(6).Caption(), a->Text3.Text());
        filaDatos(a->Label1(7).Caption(), a->Text8.Text());
        const QString identificacion = a->Label1(9).Caption();
        filaDatos(identificacion, a->Text10.Text());
        // The same sum filaDatos uses, so the two further identifications, printed without a
        // label, stand right under the first one's value.
        const double xIdentificacion = AnchoMedido(p, identificacion, 12) + 200;
        AplicarEstilo(p, Estilo::Valor);
        for (const QString& otra : {a->Text11.Text(), a->Text12.Text()}) {
            p.CurrentX = xIdentificacion;
            p.Print(otra);
        }

        p.CurrentX = 0;
        p.CurrentY += 500;
        AplicarEstilo(p, Estilo::Encabezado);
        p.Print(a->Command4.Caption());

        p.CurrentY += 300;
        AplicarEstilo(p, Estilo::Valor);
        // A new animal has no row to look up, so the data file is not opened for it; the heading
        // above is printed all the same.
        if (!nuevo) {
            auto base = dao::Workspace::Default().OpenDatabase(frame::NombreArchivoDatos(), true);
            auto vacunas = base->OpenRecordset(
                QStringLiteral("SELECT * FROM Vacunaciones WHERE IdAnimal = ?"),
                {m1.AnimalActual.CodigoAnimal}, dao::RecordsetType::ForwardOnly);
            const int tipoFecha = m1.ValoresDefecto.TipoFecha;
            for (; !vacunas->Eof(); vacunas->MoveNext()) {
                const QString vacuna =
                    QStringLiteral("-  ") + vacunas->Fields(QStringLiteral("Vacuna")).Text();
                FilaDosColumnas(
                    p, vacuna, Estilo::Valor, AnchoMedido(p, vacuna, 12) + 200,
                    FechaVacunacion(vacunas->Fields(QStringLiteral("FechaVacunacion")).Value(),
                                    tipoFecha),
                    Estilo::Valor);
            }
        }

        p.CurrentY += 500;
        ImprimirTituloCentrado(p, a->Command3.Caption());

        p.CurrentY += 300;
        AplicarEstilo(p, Estilo::TextoLibre);
        // The centred heading is already on the page, so a new animal's card ends with that
        // heading over an empty text.
        ImprimirTextoLibre(p, nuevo ? QString() : m1.AnimalActual.HistoriaAnimal, 500);

        p.EndDoc();
    });
}

}  // namespace printing

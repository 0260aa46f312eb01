#include "frame/IdiomaF.h"

#include "dao/Dao.h"
#include "frame/Arrancar.h"
#include "frame/Arranque.h"
#include "frame/Avisos.h"
#include "frame/CausaError.h"
#include "frame/LectorMensajes.h"
#include "frame/Modulo1.h"
#include "frame/Navegacion.h"
#include "frame/TextosAvisos.h"

#include <map>
#include <memory>
#include <vector>

namespace frame {

namespace {

const QString kLocaleCatalogo = QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0");

bool ExisteArchivo(const QString& nombre) { return !dao::Workspace::FindFile(nombre).isEmpty(); }

// The texts of those numbers in one language table of the open catalogue; a number the
// table cannot give (missing, Null, not a message table) is left out.
std::map<int, QString> LeerMensajesDe(dao::Database& catalogo, const QString& idioma,
                                      const std::vector<int>& numeros) {
    std::map<int, QString> textos;
    try {
        auto tabla = catalogo.OpenTable(idioma);
        tabla->SetIndex(QStringLiteral("PrimaryKey"));
        for (int n : numeros) {
            tabla->Seek(QStringLiteral("="), n);
            if (tabla->NoMatch()) continue;
            const QVariant v = tabla->Fields(QStringLiteral("mensaje")).Value();
            if (!v.isNull()) textos[n] = v.toString();
        }
        tabla->Close();
    } catch (const dao::DaoError&) {
        // What could not be read keeps its built-in text.
    }
    return textos;
}

QString TextoDe(const std::map<int, QString>& textos, int n, const QString& incorporado) {
    const auto it = textos.find(n);
    return it == textos.end() ? incorporado : it->second;
}

// The stored language, or "" when REGISTRO cannot give one.
QString IdiomaGuardado() {
    try {
        auto base = dao::Workspace::Default().OpenDatabase(NombreArchivoDatos(), true);
        auto registro = base->OpenTable(QStringLiteral("REGISTRO"));
        QString idioma;
        if (!registro->Eof()) idioma = registro->Fields(QStringLiteral("Idioma")).Text();
        registro->Close();
        base->Close();
        return idioma;
    } catch (const dao::DaoError&) {
        return {};
    }
}

}  // namespace

IdiomaF::IdiomaF() {
    SetCaption(QStringLiteral("Idioma de Quelvar"));
    SetBorderStyle(forms::FormBorder::FixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    Move(0, 0, 3870, 2900);

    Combo1.Create(this, 120, 480, 3132, 288, forms::ComboStyle::DropDownCombo, /*sorted=*/false);
    Command1.Create(this, 120, 1200, 1440, 372, QStringLiteral("Aceptar"));
    Command1.SetFont(QStringLiteral("MS Sans Serif"), 9.75);
    Command2.Create(this, 1800, 1200, 1440, 372, QStringLiteral("Salir"));
    Command2.SetFont(QStringLiteral("MS Sans Serif"), 9.75);

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void IdiomaF::Form_Load() {
    Move(Left(), Top(), 3870, 2900);
    MedirPantalla();
    ColocarCentrado(*this);

    auto& programa = Modulo1().EstadoPrograma;
    if (!ExisteArchivo(kArchivoIdioma)) {
        dao::Workspace::Default().CreateDatabase(kArchivoIdioma, kLocaleCatalogo)->Close();
        programa.IdiomaCargado = 0;
        return;
    }

    auto catalogo = dao::Workspace::Default().OpenDatabase(kArchivoIdioma, true);
    if (ExisteArchivo(kArchivoDatos)) {
        const QString guardado = IdiomaGuardado();
        if (!guardado.isEmpty()) {
            const auto textos = LeerMensajesDe(*catalogo, guardado, {2, 3});
            SetCaption(TextoDe(textos, 2, Caption()));
            Command1.SetCaption(TextoDe(textos, 3, Command1.Caption()));
        }
        Command2.SetVisible(false);
    }
    // The catalogue is read again only while the current language's table is there, so no
    // screen looks for texts in a table that is gone.
    programa.IdiomaCargado =
        !programa.IdiomaActual.isEmpty() && catalogo->HasTable(programa.IdiomaActual) ? kActivado
                                                                                      : 0;
    for (const dao::TableInfo& tabla : catalogo->TableDefs()) {
        if (tabla.attributes == 0) Combo1.AddItem(tabla.name);
    }
    catalogo->Close();

    if (Combo1.ListCount() > 0) Combo1.SetText(Combo1.List(0));
}

void IdiomaF::Command1_Click() {
    const QString texto = Combo1.Text();
    QString elegido;
    for (int i = 0; i < Combo1.ListCount(); ++i) {
        if (Combo1.List(i) == texto) {
            elegido = Combo1.List(i);
            break;
        }
    }
    std::map<int, QString> textos;
    if (!elegido.isEmpty()) {
        // Listed at load; the catalogue is turned on only for a table that is still there.
        auto catalogo = dao::Workspace::Default().OpenDatabase(kArchivoIdioma, true);
        if (catalogo->HasTable(elegido)) {
            textos = LeerMensajesDe(*catalogo, elegido, {1, 2});
        } else {
            elegido.clear();
        }
        catalogo->Close();
    }
    if (elegido.isEmpty()) {
        // Built in: shown whatever the language.
        MostrarMensaje(QStringLiteral("El idioma seleccionado no existe"), kEstiloSimple,
                       QStringLiteral("Quelvar Language"));
        VolverAFormularioAnterior();
        return;
    }

    if (!GuardarIdioma(elegido)) return;

    auto& programa = Modulo1().EstadoPrograma;
    programa.IdiomaActual = elegido;
    programa.IdiomaCargado = kActivado;
    MostrarMensaje(
        TextoDe(textos, 1, QStringLiteral("El idioma ha sido cambiado a %1.").arg(elegido)),
        kEstiloSimple, TextoDe(textos, 2, QStringLiteral("Quelvar Language")));
    CargarTitulosPrincipal();
    Unload();
    VolverAFormularioAnterior();
}

bool IdiomaF::GuardarIdioma(const QString& idioma) {
    try {
        auto base = dao::Workspace::Default().OpenDatabase(NombreArchivoDatos());
        auto registro = base->OpenTable(QStringLiteral("REGISTRO"));
        // A REGISTRO left without its row gets one, so that the choice is kept.
        if (registro->Eof()) {
            registro->AddNew();
        } else {
            registro->Edit();
        }
        registro->Fields(QStringLiteral("Idioma")).SetValue(idioma);
        registro->Update();
        registro->Close();
        base->Close();
        return true;
    } catch (const dao::DaoError& e) {
        // The language stays as it was, and so does the screen.
        LectorMensajes m;
        Aviso(m(msg::IdiomaNoGuardado) + CausaError(e) + m(msg::IdiomaNoCambiado),
              m(msg::TituloErrores));
        return false;
    }
}

void IdiomaF::Command2_Click() {
    // The answer changes nothing.
    Pregunta(QStringLiteral("¿Desea abandonar la instalación?"),
             QStringLiteral("Instalar Quelvar"));
}

}  // namespace frame

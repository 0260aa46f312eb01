#pragma once
// Texts of the language catalogue. While the catalogue is on, a text comes from the
// table of the current language in Idioma.mdb; while it is off, or when the catalogue
// cannot give it (number missing, Null text, table gone), the screen's built-in text is
// used, and where a screen has none, the compiled-in Spanish text of that number.

#include <QString>

#include <map>
#include <memory>

namespace dao {
class Database;
class Recordset;
}  // namespace dao

namespace frame {

// The compiled-in Spanish text of message n; "" for a number the catalogue does not use.
QString TextoIncorporado(int n);

// Reads several messages in one opening of the catalogue: the file is opened at the first
// read while the catalogue is on, and closed when the reader goes.
class LectorMensajes {
  public:
    LectorMensajes();
    ~LectorMensajes();
    LectorMensajes(const LectorMensajes&) = delete;
    LectorMensajes& operator=(const LectorMensajes&) = delete;

    // Message n, or `incorporado` (when not empty) / the compiled-in text otherwise.
    QString operator()(int n, const QString& incorporado = {});
    // True when the text came from the catalogue the last time.
    bool DelCatalogo() const { return delCatalogo_; }

  private:
    bool Abrir();
    std::unique_ptr<dao::Database> base_;
    std::unique_ptr<dao::Recordset> tabla_;
    bool intentado_ = false;
    bool delCatalogo_ = false;
};

// One message, in an opening of its own.
QString LeerMensaje(int n, const QString& incorporado = {});

}  // namespace frame

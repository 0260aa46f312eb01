#pragma once
// What the catalogues tell the screens they do not own. The record screens fill these links
// when the program starts; an empty link does nothing.

#include <QString>

#include <functional>

namespace catalogues {

struct RegistroEnlacesRenombres {
    // A species has its new name in every row of the file (the rename is committed): a
    // loaded record screen that lists or shows the old name takes the new one, and counts it
    // as what it loaded. Runs from the rename dialog, with the record screen hidden, and
    // touches neither the file nor the breed cache.
    std::function<void(const QString& vieja, const QString& nueva)> EspecieRenombrada;
    // The same for a breed of `especie`.
    std::function<void(const QString& especie, const QString& vieja, const QString& nueva)>
        RazaRenombrada;
};

struct RegistroEnlaces {
    RegistroEnlacesRenombres Renombres;
};

// The one registry of the catalogues' links.
RegistroEnlaces& Enlaces();

}  // namespace catalogues

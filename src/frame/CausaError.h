#pragma once
// What the screens say about an error of the data engine.

#include <QString>

namespace dao {
class DaoError;
}

namespace frame {

// The cause of the error in the current language, to follow "...no se han grabado: ": a
// full disk, a read-only folder or file, a lock, a save another copy left half done and a
// disk or network failure each have their own text; any other error gives its own
// description.
QString CausaError(const dao::DaoError& e);

}  // namespace frame

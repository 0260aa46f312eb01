#pragma once
// Finding a file by name as the original file system did: without regard to case.

#include <QString>

namespace forms {

// The name (without directory) of the file that path names, matched without regard to
// case in its directory (the working directory when path has none); empty when none.
QString Dir(const QString& path);

// The full path of that file, or empty.
QString ResolveFile(const QString& path);

}  // namespace forms

#pragma once
// Two copies of the program changed one free text (a clinical history, a client's notes)
// since both loaded it: the text both started from, the text the other copy stored and the
// text typed here give one text that holds every line either copy added or kept. A line
// one side deleted and the other left alone goes; a stretch both changed keeps both
// versions, the other copy's first, so that a colleague's entry is never dropped. Line ends
// (CR LF, LF, CR) count as one; the result ends its lines with `fin`.

#include <QString>

namespace frame {

QString FusionarLineas(const QString& cargado, const QString& ajeno, const QString& propio,
                       const QString& fin = QStringLiteral("\r\n"));

}  // namespace frame

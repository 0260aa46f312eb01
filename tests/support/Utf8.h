#pragma once
// A text written in a test's source, accented letters and all, as the screens show it.
//
//     using testsupport::U;
//     EXPECT_EQ(caption, U("Quelvar - Confirmación de Datos"));

#include <QString>

namespace testsupport {

inline QString U(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace testsupport

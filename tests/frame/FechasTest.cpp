#include "frame/Fechas.h"

#include <gtest/gtest.h>

namespace {

using frame::FormatearFecha;
using frame::LeerFecha;

TEST(FormatearFecha, FollowsTheDateOrder) {
    const QDate navidad(1998, 12, 25);
    EXPECT_EQ(FormatearFecha(navidad, 0), "25/12/1998");
    EXPECT_EQ(FormatearFecha(navidad, 1), "12/25/1998");
    // Any order setting but 0 is month first.
    EXPECT_EQ(FormatearFecha(navidad, 7), "12/25/1998");
    EXPECT_EQ(FormatearFecha(QDate(1998, 3, 5), 0), "05/03/1998");
    EXPECT_EQ(FormatearFecha(QDate(), 0), "");
}

struct CasoLectura {
    const char* texto;
    int tipoFecha;
    QDate esperada;  // invalid: the text is not a date in that order
};

class LeerFechaTest : public ::testing::TestWithParam<CasoLectura> {};

TEST_P(LeerFechaTest, ReadsOnlyInTheShownOrder) {
    const auto& c = GetParam();
    const auto leida = LeerFecha(QString::fromUtf8(c.texto), c.tipoFecha);
    if (c.esperada.isValid()) {
        ASSERT_TRUE(leida.has_value()) << c.texto;
        EXPECT_EQ(*leida, c.esperada) << c.texto;
    } else {
        EXPECT_FALSE(leida.has_value()) << c.texto;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LeerFechaTest,
    ::testing::Values(
        // Day first and month first give different dates for the same text.
        CasoLectura{"05/03/1998", 0, QDate(1998, 3, 5)},
        CasoLectura{"05/03/1998", 1, QDate(1998, 5, 3)},
        CasoLectura{"12/11/2020", 0, QDate(2020, 11, 12)},
        CasoLectura{"12/11/2020", 1, QDate(2020, 12, 11)},
        // One-digit day and month; other separators; blanks around.
        CasoLectura{"1/2/2001", 0, QDate(2001, 2, 1)},
        CasoLectura{"1-2-2001", 1, QDate(2001, 1, 2)},
        CasoLectura{"  25.12.1998 ", 0, QDate(1998, 12, 25)},
        CasoLectura{"25/12/98", 0, QDate(1998, 12, 25)},
        CasoLectura{"25/12/05", 0, QDate(2005, 12, 25)},
        CasoLectura{"29/02/2024", 0, QDate(2024, 2, 29)},
        // Not real dates, or not in the shown order.
        CasoLectura{"25/12/1998", 1, QDate()}, CasoLectura{"29/02/2023", 0, QDate()},
        CasoLectura{"31/04/2020", 0, QDate()}, CasoLectura{"00/01/2020", 0, QDate()},
        // Mixed separators, a time part, missing parts, letters, empty text.
        CasoLectura{"25/12-1998", 0, QDate()}, CasoLectura{"25/12/1998 10:30", 0, QDate()},
        CasoLectura{"25/12", 0, QDate()}, CasoLectura{"2a/12/1998", 0, QDate()},
        CasoLectura{"123/12/1998", 0, QDate()}, CasoLectura{"25/12/19981", 0, QDate()},
        CasoLectura{"", 0, QDate()}, CasoLectura{"-", 0, QDate()}));

TEST(LeerFecha, ReadsBackWhatItShows) {
    for (int tipo : {0, 1}) {
        for (QDate d(2023, 1, 1); d.year() == 2023; d = d.addDays(1)) {
            const auto leida = LeerFecha(FormatearFecha(d, tipo), tipo);
            ASSERT_TRUE(leida.has_value());
            ASSERT_EQ(*leida, d);
        }
    }
}

}  // namespace

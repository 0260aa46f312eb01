// The program's own icon: a whole picture of its design, on every window of the program.
#include "ProgramaMarco.h"
#include "forms/Forms.h"
#include "frame/IconoPrograma.h"
#include "frame/Inicial.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace frametest {
namespace {

class IconoProgramaTest : public ProgramaMarco {
  protected:
    void TearDown() override {
        QApplication::setWindowIcon(QIcon());
        ProgramaMarco::TearDown();
    }
};

TEST_F(IconoProgramaTest, TheWindowsShowThePaw) {
    forms::SetProgramIcon(frame::kIconoPrograma);
    Arrancar();
    const QIcon icono = Picker().Widget()->window()->windowIcon();
    ASSERT_FALSE(icono.isNull()) << "the picture did not load";
    const QImage dibujo = icono.pixmap(32, 32).toImage();
    ASSERT_EQ(dibujo.size(), QSize(32, 32));
    // Points of the picture: a corner outside the disc, the disc, a toe, the cross.
    const struct {
        QPoint punto;
        QColor color;
    } puntos[] = {{{0, 0}, QColor(0, 0, 0, 0)},
                  {{16, 4}, QColor(255, 255, 255)},
                  {{13, 9}, QColor(0, 0, 192)},
                  {{16, 21}, QColor(224, 0, 0)}};
    for (const auto& p : puntos) {
        EXPECT_EQ(dibujo.pixelColor(p.punto).rgba(), p.color.rgba())
            << p.punto.x() << "," << p.punto.y();
    }
}

}  // namespace
}  // namespace frametest

// The busy pointer shown while the program's thread waits: on at once, off again once the
// event loop runs, and shown once however often the wait asks for it.
#include "forms/BusyPointer.h"

#include <QApplication>
#include <QCursor>

#include <gtest/gtest.h>

namespace {

TEST(BusyPointer, ShowsUntilTheEventLoopRunsAgain) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    forms::ShowBusyPointer();
    forms::ShowBusyPointer();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace

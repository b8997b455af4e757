#include "app/DesignFonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests never need a display: the offscreen platform gives real widgets,
    // fonts and painting without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The fonts the program adds at start-up, so what is drawn here is what it draws.
    RegisterDesignFonts();
    return RUN_ALL_TESTS();
}

#include "app/DesignFonts.h"
#include "app/GlimmersetApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    GlimmersetApplication app(argc, argv);
    // The fonts the program adds at start-up, so what is drawn here is what it draws.
    RegisterDesignFonts();
    return RUN_ALL_TESTS();
}

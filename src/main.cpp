#include "app/GlimmersetApp.h"

int main(int argc, char** argv)
{
    return runGlimmerset(argc, argv);
}

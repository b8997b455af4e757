/*
 * One WindowPlaces for the whole program, made at the first call, with all three places at -1.
 */
#include "app/uData.h"

WindowPlaces& StoredWindowPlaces()
{
    static WindowPlaces places;
    return places;
}

/*
 * Joins the program name and the build's version macro into one string at compile time.
 */
#include "commandline/ProgramVersion.h"

const char ProgramVersionLine[] = "glimmerset " GLIMMERSET_VERSION;

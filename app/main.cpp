/*
 * Opens the window straight away, with no side paths given.
 */
#include "ui/KolvetApp.h"

int main(int argc, char** argv) { return RunKolvetWindow(argc, argv, {}); }

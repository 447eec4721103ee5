#include "ui/KolvetApp.h"

#include <cstdio>

int RunKolvetWindow(int&, char**, const std::vector<std::string>&) {
    std::fputs("The window is not built yet; use kolvet --list SOURCE TARGET.\n", stderr);
    return 2;
}

#pragma once

#include <QString>

class TMainForm;
class TDir;
class TAboutBox;

// The program's three forms for one test: created as at start-up, the main
// window shown (so its first showing has run), destroyed at the end. Only one
// fixture may live at a time.
class FormsFixture {
public:
    FormsFixture();
    ~FormsFixture();
    FormsFixture(const FormsFixture&) = delete;
    FormsFixture& operator=(const FormsFixture&) = delete;

    TMainForm& main() const;
    TDir& dir() const;
    TAboutBox& about() const;

    // Resizes the main window so that the grid's viewport is width pixels
    // wide, and returns the width it got.
    int setGridWidth(int width) const;
};

/*
 * Keeps the form pointers in one function-local static, built empty on first use, so create(),
 * destroy() and the accessors share the same state and an accessor called early finds nullptr.
 */
#include "ui/AppForms.h"

#include "ui/TAboutBox.h"
#include "ui/TDir.h"
#include "ui/TMainForm.h"

namespace {

struct Forms {
    TMainForm* mainForm = nullptr;
    TDir* dir = nullptr;
    TAboutBox* aboutBox = nullptr;
};

Forms& forms() {
    static Forms instance;
    return instance;
}

} // namespace

void AppForms::create() {
    Forms& f = forms();
    f.mainForm = new TMainForm;
    f.dir = new TDir;
    f.aboutBox = new TAboutBox;
}

void AppForms::destroy() {
    Forms& f = forms();
    // Clearing each pointer after its delete lets destroy() run twice: deleting nullptr does
    // nothing.
    delete f.aboutBox;
    f.aboutBox = nullptr;
    delete f.dir;
    f.dir = nullptr;
    delete f.mainForm;
    f.mainForm = nullptr;
}

TMainForm* AppForms::MainForm() {
    return forms().mainForm;
}
TDir* AppForms::Dir() {
    return forms().dir;
}
TAboutBox* AppForms::AboutBox() {
    return forms().aboutBox;
}

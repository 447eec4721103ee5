/*
 * Creates the forms, shows and activates the main window and waits for it to appear, so tests can
 * send keys and read widgets at once. The accessors dereference pointers held by AppForms and are
 * valid only while the fixture lives.
 */
#include "ui/support/FormsFixture.h"

#include "ui/AppForms.h"
#include "ui/ComparisonView.h"
#include "ui/TMainForm.h"

#include <QApplication>
#include <QTest>

FormsFixture::FormsFixture() {
    AppForms::create();
    AppForms::MainForm()->show();
    QApplication::setActiveWindow(AppForms::MainForm());
    (void)QTest::qWaitForWindowExposed(AppForms::MainForm());
}

FormsFixture::~FormsFixture() {
    AppForms::destroy();
}

TMainForm& FormsFixture::main() const {
    return *AppForms::MainForm();
}
TDir& FormsFixture::dir() const {
    return *AppForms::Dir();
}
TAboutBox& FormsFixture::about() const {
    return *AppForms::AboutBox();
}

int FormsFixture::setGridWidth(int width) const {
    TMainForm& form = main();
    // Frame, scroll bars and neighbours: a 640 wide window with a 600 viewport gives 40, so 500
    // asks for 540.
    const int outside = form.width() - form.StringGrid1->viewport()->width();
    form.resize(width + outside, form.height());
    QCoreApplication::processEvents();
    return form.StringGrid1->viewport()->width();
}

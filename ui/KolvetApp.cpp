#include "ui/KolvetApp.h"

#include "ui/AppForms.h"
#include "ui/CommandGuard.h"
#include "ui/KolvetResources.h"
#include "ui/NameBytes.h"
#include "ui/TMainForm.h"

#include <QApplication>

namespace {

void ChooseSides(TMainForm& form, const std::vector<std::string>& sidePaths) {
    if (sidePaths.size() > 0)
        RunGuarded([&] { form.ChooseSourcePath(NameText(sidePaths[0])); });
    if (sidePaths.size() > 1)
        RunGuarded([&] { form.ChooseTargetPath(NameText(sidePaths[1])); });
}

} // namespace

int RunKolvetForms(const std::vector<std::string>& sidePaths) {
    AppForms::create();
    TMainForm* form = AppForms::MainForm();
    form->show();
    ChooseSides(*form, sidePaths);
    QApplication::exec();
    AppForms::destroy();
    return 0;
}

int RunKolvetWindow(int& argc, char** argv, const std::vector<std::string>& sidePaths) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kolvet"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kolvet"));
    // No display name: the platform would add it to every window title, and
    // each window's title is to read exactly as the window sets it.
    QApplication::setWindowIcon(ProgramIcon());
    return RunKolvetForms(sidePaths);
}

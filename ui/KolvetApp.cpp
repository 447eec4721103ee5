#include "ui/KolvetApp.h"

#include "ui/AppForms.h"
#include "ui/CommandGuard.h"
#include "ui/KolvetResources.h"
#include "ui/TMainForm.h"

#include <QApplication>
#include <QFile>

namespace {

void ChooseSides(TMainForm& form, const std::vector<std::string>& sidePaths) {
    if (sidePaths.size() > 0)
        RunGuarded([&] {
            form.ChooseSourcePath(QFile::decodeName(QByteArray::fromStdString(sidePaths[0])));
        });
    if (sidePaths.size() > 1)
        RunGuarded([&] {
            form.ChooseTargetPath(QFile::decodeName(QByteArray::fromStdString(sidePaths[1])));
        });
}

} // namespace

int RunKolvetWindow(int& argc, char** argv, const std::vector<std::string>& sidePaths) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kolvet"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kolvet"));
    InitKolvetResources();
    QApplication::setWindowIcon(ProgramIcon());
    AppForms::create();
    TMainForm* form = AppForms::MainForm();
    form->show();
    ChooseSides(*form, sidePaths);
    QApplication::exec();
    AppForms::destroy();
    return 0;
}

#include "ui/PrintDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The system dialogs. Qt's print dialog has no check box for the plain text
// listing, so one is added on a tab of its own.
class SystemPrintDialogs : public PrintDialogs {
public:
    bool print(QPrinter& printer, bool& printToFile, QWidget* parent) override {
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("PrintDialog1"));
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        auto* tab = new QWidget;
        tab->setWindowTitle(QStringLiteral("Listing"));
        auto* box = new QCheckBox(QStringLiteral("Print to file"), tab);
        box->setObjectName(QStringLiteral("PrintToFile"));
        box->setChecked(printToFile);
        (new QVBoxLayout(tab))->addWidget(box);
        dialog.setOptionTabs({tab});
        if (dialog.exec() != QDialog::Accepted)
            return false;
        printToFile = box->isChecked();
        return true;
    }

    std::optional<QString> save(const QString& title, const QString& lastPath,
                                QWidget* parent) override {
        QFileDialog dialog(parent, title);
        dialog.setObjectName(QStringLiteral("SaveDialog1"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (!lastPath.isEmpty())
            dialog.selectFile(lastPath);
        // The chosen file's directory must exist; until it does the dialog
        // stays open, as the user may have typed a path by hand.
        while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            const QString chosen = dialog.selectedFiles().constFirst();
            if (QFileInfo(chosen).dir().exists())
                return chosen;
        }
        return std::nullopt;
    }

    // Qt's page set-up dialog offers no printer here, so the set-up is the
    // print dialog on the same printer: it only records the choice, and its
    // OK button does not say "Print".
    void setUp(QPrinter& printer, QWidget* parent) override {
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
        dialog.setWindowTitle(QStringLiteral("Printer Setup"));
        dialog.setOptions(QAbstractPrintDialog::PrintToFile |
                          QAbstractPrintDialog::PrintShowPageSize);
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
                ok->setText(QStringLiteral("OK"));
        }
        dialog.exec();
    }
};

PrintDialogs* replacement = nullptr;

} // namespace

PrintDialogs& CurrentPrintDialogs() {
    static SystemPrintDialogs system;
    return replacement ? *replacement : system;
}

void SetPrintDialogs(PrintDialogs* dialogs) {
    replacement = dialogs;
}

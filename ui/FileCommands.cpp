/*
 * Runs each command in the same steps: build a plan from the captions and marks, stop with a
 * message if there is nothing to do, ask, then hand the plan to a runner. The runner reports back
 * through the callbacks made by hooks(), which show messages, move the gauge and let the window
 * paint. Everything happens within the one call, so events are processed by hand in
 * keepPainting(). After a completed run both listings are read again, since the files on disk have
 * changed.
 */
#include "ui/FileCommands.h"

#include "fileops/CommandTexts.h"
#include "fileops/CopyMovePlan.h"
#include "fileops/CopyMoveRunner.h"
#include "fileops/DeletePlan.h"
#include "fileops/DeleteRunner.h"
#include "fileops/EFCantMove.h"
#include "ui/CaptionPanel.h"
#include "ui/MessageDialog.h"
#include "ui/NameBytes.h"
#include "ui/TMainForm.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {

// Paints at most this often during a run, so thousands of small files do not
// pay for a repaint each.
constexpr qint64 PaintIntervalMs = 40;

void Inform(const std::string& text) {
    MessageDialog(NameText(text), MsgKind::Information, MsgButtons::Ok);
}

// copyMove() asks only about plans that are not Ready, so the text returned for Ready is not
// shown.
const std::string& RefusalText(CopyMoveCheck check) {
    switch (check) {
    case CopyMoveCheck::NotOpen:
        return CommandTexts::NotOpen;
    case CopyMoveCheck::SameDirectory:
        return CommandTexts::SameDirectory;
    case CopyMoveCheck::NothingMarked:
    case CopyMoveCheck::Ready:
        break;
    }
    return CommandTexts::NothingMarked;
}

} // namespace

FileCommands::FileCommands(TMainForm& form) : form_(form) {}

void FileCommands::copyMove(const QString& word) {
    // The plan uses caption(), the whole path; shownCaption() may have been shortened to fit the
    // panel and would name no real directory.
    const CopyMovePlan plan =
        CopyMovePlan::make(NameBytes(form_.SourcePanel->caption()),
                           NameBytes(form_.TargetPanel->caption()), form_.grid());
    if (plan.check != CopyMoveCheck::Ready) {
        Inform(RefusalText(plan.check));
        return;
    }
    // The same word goes into the question and to the runner, so what the user confirms is what is
    // run.
    const std::string operation = word.toStdString();
    if (!confirmed(CommandTexts::CopyMoveConfirmation(operation, plan.count(), plan.sourceDir,
                                                      plan.targetDir)))
        return;
    startGauge(plan.count());
    const CopyMoveRunResult result = CopyMoveRunner().run(plan, operation, hooks());
    if (result.end == RunEnd::CantMove)
        throw EFCantMove(result.cantMoveSource);
    stopGauge();
    readBothSidesAgain();
}

void FileCommands::deleteMarked() {
    const DeletePlan plan = DeletePlan::make(NameBytes(form_.SourcePanel->caption()), form_.grid());
    if (plan.items.empty()) {
        Inform(CommandTexts::NothingMarked);
        return;
    }
    if (!confirmed(CommandTexts::DeleteConfirmation(plan.count(), plan.sourceDir)))
        return;
    startGauge(plan.count());
    DeleteRunner().run(plan, hooks());
    stopGauge();
    readBothSidesAgain();
}

RunHooks FileCommands::hooks() {
    RunHooks hooks;
    hooks.inform = Inform;
    hooks.showError = [](const std::string& text) {
        MessageDialog(NameText(text), MsgKind::Error, MsgButtons::Ok);
    };
    // The callbacks hold this object's pointer, so the hooks must not be kept longer than the
    // object; here they serve a single run() call.
    hooks.advance = [this] { advanceGauge(); };
    hooks.pulse = [this] { keepPainting(); };
    return hooks;
}

bool FileCommands::confirmed(const std::string& text) const {
    return MessageDialog(NameText(text), MsgKind::Confirmation, MsgButtons::OkCancel) ==
           MsgResult::Ok;
}

void FileCommands::startGauge(int count) {
    // A command ended by an error may have left progress behind.
    form_.Gauge1->setValue(0);
    // Commands with nothing marked end before this point. That matters because a maximum of 0
    // would turn the bar into a busy indicator.
    form_.Gauge1->setMaximum(count);
    form_.Gauge1->show();
    // An invalid timer makes the next keepPainting() paint at once, so the empty gauge appears
    // before the first file is handled.
    sincePaint_.invalidate();
    keepPainting();
}

void FileCommands::advanceGauge() {
    form_.Gauge1->setValue(form_.Gauge1->value() + 1);
    keepPainting();
}

void FileCommands::stopGauge() {
    form_.Gauge1->setValue(0);
    form_.Gauge1->hide();
}

// Lets pending paint events through, and nothing the user does.
void FileCommands::keepPainting() {
    if (sincePaint_.isValid() && sincePaint_.elapsed() < PaintIntervalMs)
        return;
    // Leaving out user input keeps a click or key from starting a second command while this one is
    // still working through its plan.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Restarted after the painting, so the interval counts from its end: calls 10 and 35 ms later
    // return at once, and one at 45 ms paints again.
    sincePaint_.start();
}

void FileCommands::readBothSidesAgain() {
    // LoadDir() is given only a directory, so CurrentList has to name the side's list before each
    // call, and that list is emptied first.
    form_.SourceList.clear();
    form_.CurrentList = &form_.SourceList;
    form_.LoadDir(form_.SourcePanel->caption());
    form_.TargetList.clear();
    form_.CurrentList = &form_.TargetList;
    form_.LoadDir(form_.TargetPanel->caption());
}

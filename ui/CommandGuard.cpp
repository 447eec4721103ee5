/*
 * Shows an exception's text as a sentence: "Disk full" appears as "Disk full.".
 */
#include "ui/CommandGuard.h"

#include "ui/MessageDialog.h"

#include <QString>

void ShowDefaultErrorBox(const std::string& message) {
    MessageDialog(QString::fromStdString(message) + QLatin1Char('.'), MsgKind::AppError,
                  MsgButtons::Ok);
}

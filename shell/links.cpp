/*
 * Hands a link to the desktop. When no program takes it, the message is worded by the link's
 * scheme.
 */
#include "links.h"

#include "common/plaintext.h"
#include "common/platform.h"

#include <QCoreApplication>
#include <QUrl>
#include <QWidget>

namespace {

QString noHandlerText(const QUrl &url)
{
    // For a mailto link only the path, the address itself, is shown. Any other link is shown
    // whole.
    if (url.scheme() == QLatin1String("mailto"))
        return QCoreApplication::translate("Links", "This computer has no e-mail program set up to write to %1.")
            .arg(url.path());
    return QCoreApplication::translate("Links", "This computer has no web browser set up to open %1.")
        .arg(url.toString());
}

} // namespace

void openAuthorLink(const QUrl &url, QWidget *frame)
{
    // The frame is minimised only when the desktop accepted the link.
    if (Platform::openExternal(url)) {
        if (frame)
            frame->showMinimized();
    } else {
        PlainText::showMessage(frame, QMessageBox::Information, noHandlerText(url));
    }
}

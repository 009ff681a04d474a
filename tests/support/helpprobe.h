#pragma once

#include "common/helpviewer.h"

#include <QApplication>

// The program's help viewer while it is shown, or null.
inline HelpViewer *shownHelpViewer()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *viewer = qobject_cast<HelpViewer *>(window); viewer && viewer->isVisible())
            return viewer;
    }
    return nullptr;
}

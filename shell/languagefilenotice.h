#pragma once

#include "common/dialogs.h"

class QLabel;

// The notice that the program cannot open a chosen language file; names the
// file without its folders.
class LanguageFileNotice : public SmallDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 309;
    static constexpr int ClientHeight = 134;
    // Each side of the fixed dialog frame; the labels are centred on the
    // outer width.
    static constexpr int FrameWidth = 3;

    explicit LanguageFileNotice(QWidget *owner);

protected:
    // FormMouseDown: a click on the notice's own background.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void fillTexts();

    QLabel *m_message = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_fileName = nullptr;
};

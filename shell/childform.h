#pragma once

#include "vgenerale.h"

#include <QWidget>

class ChildHost;

// The behaviour both child windows share with the frame: a child marks its
// kind as open while it exists, hides the frame's background picture when
// shown, and on closing marks its kind closed, is destroyed and lets the
// frame show the picture again if no child is left.
class ChildForm : public QWidget
{
    Q_OBJECT

public:
    ChildForm(ChildKind kind, ChildHost &host);

    ChildHost &host() const { return m_host; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    ChildKind m_kind;
    ChildHost &m_host;
};

#include "testhost.h"

#include <QPixmap>
#include <QWidget>

TestHost::TestHost(std::uint8_t language)
    : language(language)
    // The frame's pointing hand, whose hot spot is its top-left corner.
    , m_hand(QPixmap(QStringLiteral(":/pictures/destra.png")), 0, 0)
{
    sizes.ChildWidth = ClientWidth;
    sizes.ChildHeight = ClientHeight;
    sizes.setBarMetrics(TextHeight);
}

void TestHost::placeChild(QWidget *form, ChildFrame frame)
{
    placedFrame = frame;
    form->resize(sizes.ChildWidth, sizes.ChildHeight);
}

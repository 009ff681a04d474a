#include "vgenerale.h"

#include <QString>

SharedState &shared()
{
    static SharedState state;
    return state;
}

void setBarMetrics(SharedState &state, int textHeight)
{
    state.StatusBarHeight = 2 * textHeight;
    state.StatusPanelHeight = textHeight + 4;
    state.StatusPanelTop = (state.StatusBarHeight - state.StatusPanelHeight) / 2;
}

QString textRow(int row)
{
    return cellText(textTables().text[row][shared().CurrentLanguage]);
}

QString menuRow(int row)
{
    return cellText(textTables().menu[row][shared().CurrentLanguage]);
}

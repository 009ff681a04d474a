#pragma once

#include <QColor>

// The colours the windows share.
namespace Colours {

// The face of bars, panels and dialogs.
inline const QColor Silver(192, 192, 192);

} // namespace Colours

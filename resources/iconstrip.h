#pragma once

// The strip of built-in icons, pictures/icons.png (and icons@2x.png at
// twice the size): BuiltInCount square icons of IconSize pixels side by
// side, in the order of their indices.
namespace IconStrip {

constexpr int IconSize = 16;
constexpr int BuiltInCount = 27;

} // namespace IconStrip

#pragma once

// The largest side, in pixels, of a picture the decoders accept. The program
// shows a 270 × 190 background and 16 × 16 flags; the cap keeps a file that
// declares a huge size from taking the memory before a pixel is read.
namespace PictureLimits {

constexpr int MaxSide = 4096;

} // namespace PictureLimits

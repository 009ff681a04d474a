// Any bytes found as a language file's flag: either no picture, or a picture
// with no side above the 4096-pixel cap that scales to the 16 x 16 icon of
// the frame's icon list. A bitmap (bytes starting "BM") has the size its
// header declares, read here from the BMP layout.

#include "fuzzcheck.h"
#include "resources/flagpicture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

constexpr int MaxSide = 4096; // the cap the decoders promise
constexpr int IconSide = 16;

std::uint32_t littleEndian(const std::uint8_t *at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

std::uint32_t heightOf(std::int32_t height)
{
    return std::uint32_t(std::abs(std::int64_t(height)));
}

// The 14-byte file header, then the information header, which starts with
// its own size: 12 bytes for the OS/2 1.x layout with 16-bit width and
// height, 40, 64, 108 or 124 bytes for the later layouts with 32-bit ones.
// Both are read as signed, a negative height meaning rows stored top down.
// A header of any other size says nothing for certain.
std::optional<QSize> declaredBitmapSize(const std::uint8_t *data, std::size_t size)
{
    if (size < 26 || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    switch (littleEndian(data + 14, 4)) {
    case 12:
        return QSize(std::int16_t(littleEndian(data + 18, 2)),
                     int(heightOf(std::int16_t(littleEndian(data + 20, 2)))));
    case 40:
    case 64:
    case 108:
    case 124:
        return QSize(std::int32_t(littleEndian(data + 18, 4)),
                     int(heightOf(std::int32_t(littleEndian(data + 22, 4)))));
    default:
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QImage flag = decodeFlag(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (flag.isNull())
        return 0;
    require(flag.width() <= MaxSide && flag.height() <= MaxSide, "a decoded flag is within the cap");
    if (const std::optional<QSize> declared = declaredBitmapSize(data, size))
        require(flag.size() == *declared, "a decoded bitmap has the size its header declares");
    const QImage icon = flag.scaled(IconSide, IconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    require(icon.size() == QSize(IconSide, IconSide), "a decoded flag scales to the icon size");
    return 0;
}

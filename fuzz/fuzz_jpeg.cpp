// Any bytes given to the background picture's decoder: either no picture, or
// a picture of exactly the size that the frame header declares, no side
// above the 4096-pixel cap. The frame header is found by a walk over the
// markers written here from the JPEG layout, sharing nothing with libjpeg.

#include "fuzzcheck.h"
#include "resources/jpegdecoder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

constexpr int MaxSide = 4096; // the cap the decoders promise

struct Size
{
    int width;
    int height;
};

int bigEndian16(const std::uint8_t *at)
{
    return at[0] << 8 | at[1];
}

bool isStartOfFrame(std::uint8_t code)
{
    // C0 to CF, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
    // coding conditions).
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

bool standsAlone(std::uint8_t code)
{
    return code == 0x01 || (code >= 0xD0 && code <= 0xD7); // TEM, RST0 to RST7
}

// The width and height in the first start-of-frame segment: after the
// start-of-image marker FF D8, each marker is FF and a code (more FF bytes
// may pad before the code); a segment's two-byte length counts itself. The
// frame header holds the precision, then height and width.
std::optional<Size> declaredSize(const std::uint8_t *data, std::size_t size)
{
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at < size && data[at] == 0xFF) {
        while (at < size && data[at] == 0xFF)
            ++at;
        if (at >= size)
            return std::nullopt;
        const std::uint8_t code = data[at++];
        if (standsAlone(code))
            continue;
        if (at + 2 > size)
            return std::nullopt;
        if (isStartOfFrame(code))
            return at + 7 <= size ? std::optional(Size {bigEndian16(data + at + 5), bigEndian16(data + at + 3)})
                                  : std::nullopt;
        at += std::size_t(std::max(bigEndian16(data + at), 2));
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QImage picture = decodeJpeg(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (picture.isNull())
        return 0;
    const std::optional<Size> declared = declaredSize(data, size);
    require(declared.has_value(), "a decoded picture has a frame header");
    require(picture.width() == declared->width && picture.height() == declared->height,
            "a decoded picture has the size its frame header declares");
    require(picture.width() <= MaxSide && picture.height() <= MaxSide, "a decoded picture is within the cap");
    return 0;
}

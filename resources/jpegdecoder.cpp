#include "jpegdecoder.h"

#include "picturelimits.h"

#include <csetjmp>
#include <memory>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through a callback that must not return; it
// jumps back to the decoder, which gives up on the picture. Everything that
// changes after setjmp lives in this heap object, so its state is well
// defined after the jump.
struct Decoder
{
    jpeg_decompress_struct info {};
    jpeg_error_mgr errors {};
    std::jmp_buf escape;
    QImage image;
};

[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(static_cast<Decoder *>(info->client_data)->escape, 1);
}

// A warning (level -1) means damaged data, such as a file cut short: libjpeg
// would go on and paint the rest grey, the picture is refused instead.
// Trace messages (levels above 0) are dropped.
void onMessage(j_common_ptr info, int level)
{
    if (level < 0)
        onError(info);
}

bool withinCap(const jpeg_decompress_struct &info)
{
    return info.image_width <= unsigned(PictureLimits::MaxSide)
        && info.image_height <= unsigned(PictureLimits::MaxSide);
}

// Leaves the picture in decoder.image, or a null image. Any libjpeg failure
// leaves this function through onError, so it keeps no local that needs
// destroying.
void decode(Decoder &decoder, const QByteArray &data)
{
    jpeg_decompress_struct &info = decoder.info;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (!withinCap(info))
        return; // refused before anything of the declared size is allocated,
                // the whole-picture coefficients of a progressive one included
    info.out_color_space = JCS_RGB; // bytes R, G, B: QImage::Format_RGB888 on any byte order
    jpeg_start_decompress(&info);
    decoder.image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    if (decoder.image.isNull())
        return;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = decoder.image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
}

} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    if (data.isEmpty())
        return {};

    const auto decoder = std::make_unique<Decoder>();
    decoder->info.err = jpeg_std_error(&decoder->errors);
    decoder->errors.error_exit = onError;
    decoder->errors.emit_message = onMessage;
    decoder->info.client_data = decoder.get();

    if (setjmp(decoder->escape) == 0)
        decode(*decoder, data);
    else
        decoder->image = QImage();
    jpeg_destroy_decompress(&decoder->info);
    return decoder->image;
}

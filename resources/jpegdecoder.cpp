#include "jpegdecoder.h"

#include <csetjmp>
#include <cstdio>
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

void onMessage(j_common_ptr, int) {}

} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    if (data.isEmpty())
        return {};

    const auto decoder = std::make_unique<Decoder>();
    jpeg_decompress_struct &info = decoder->info;
    info.err = jpeg_std_error(&decoder->errors);
    decoder->errors.error_exit = onError;
    decoder->errors.emit_message = onMessage;

    if (setjmp(decoder->escape)) {
        jpeg_destroy_decompress(&info);
        return {};
    }

    info.client_data = decoder.get();
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
    jpeg_start_decompress(&info);

    decoder->image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (decoder->image.isNull()) { // too large to hold
        jpeg_destroy_decompress(&info);
        return {};
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = decoder->image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return decoder->image;
}

#include "runtime/render/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>
// After jpeglib.h, which it needs: the message codes, among them the warning we let pass.
#include <jerror.h>

#include "runtime/render/PixelMath.h"

namespace runtime {
namespace {

/// libjpeg reports errors through callbacks that must not return; we jump back to the call that started the work.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void failJpeg(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void onJpegMessage(j_common_ptr info, int level)
{
    // Warnings (level -1) include running out of data and corrupt entropy codes, after which libjpeg would fill
    // the rest with grey; stray bytes between markers are harmless and common.
    if (level < 0 && info->err->msg_code != JWRN_EXTRANEOUS_DATA) {
        failJpeg(info);
    }
}

void installErrors(JpegErrors& errors)
{
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = failJpeg;
    errors.manager.emit_message = onJpegMessage;
}

/// Holds no object with a destructor, so that a jump out of libjpeg skips nothing.
bool decodeInto(std::span<const std::uint8_t> bytes, Image& out, JpegErrors& errors)
{
    jpeg_decompress_struct info{};
    info.err = &errors.manager;
    jpeg_create_decompress(&info);
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!decodableSize(info.image_width, info.image_height)) {
        std::snprintf(errors.message, sizeof errors.message, "%ux%u is larger than pictures may be", info.image_width,
                      info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    out = Image(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&out.at(0, static_cast<int>(info.output_scanline)));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

/// As `decodeInto`, reading the headers only: libjpeg reads on past the frame header to the start of the first
/// scan, so the tables before it must be in `bytes` too.
bool readSize(std::span<const std::uint8_t> bytes, Size& out, JpegErrors& errors)
{
    jpeg_decompress_struct info{};
    info.err = &errors.manager;
    jpeg_create_decompress(&info);
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    out = Size{static_cast<double>(info.image_width), static_cast<double>(info.image_height)};
    jpeg_destroy_decompress(&info);
    return true;
}

/// As `decodeInto`: nothing here has a destructor. `rows` holds plain RGB.
bool encodeFrom(const std::uint8_t* rows, int width, int height, int quality, JpegErrors& errors,
                unsigned char*& buffer, unsigned long& size)
{
    jpeg_compress_struct info{};
    info.err = &errors.manager;
    jpeg_create_compress(&info);
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rows + static_cast<std::size_t>(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

bool looksLikeJpeg(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<Size> jpegSize(std::span<const std::uint8_t> bytes)
{
    JpegErrors errors;
    installErrors(errors);
    Size size;
    if (!looksLikeJpeg(bytes) || !readSize(bytes, size, errors)) {
        return std::nullopt;
    }
    return size;
}

std::optional<Image> decodeJpeg(std::span<const std::uint8_t> bytes, std::string* error)
{
    JpegErrors errors;
    installErrors(errors);
    Image image;
    if (!decodeInto(bytes, image, errors)) {
        if (error != nullptr) {
            *error = std::string("damaged JPEG picture: ") + errors.message;
        }
        return std::nullopt;
    }
    return image;
}

std::vector<std::uint8_t> encodeJpeg(const Image& image, int quality)
{
    if (image.empty()) {
        return {};
    }
    // JPEG keeps no alpha: what is written is the plain colour of each pixel.
    std::vector<std::uint8_t> rows;
    rows.reserve(image.pixels().size() * 3);
    for (const Rgba& pixel : image.pixels()) {
        const Rgba plain = straightened(pixel);
        rows.insert(rows.end(), {plain.r, plain.g, plain.b});
    }
    JpegErrors errors;
    installErrors(errors);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool written =
        encodeFrom(rows.data(), image.width(), image.height(), std::clamp(quality, 1, 100), errors, buffer, size);
    // libjpeg hands back memory from its own malloc.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, &std::free);
    std::vector<std::uint8_t> result;
    if (written) {
        result.assign(owned.get(), owned.get() + size);
    }
    return result;
}

}  // namespace runtime

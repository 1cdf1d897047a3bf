/*
 * Decodes a PNG held in memory to rows of four-byte RGBA through libpng. DecodePngPixels checks
 * the stated format and size, sets up libpng with callbacks for reading and errors, then runs the
 * header step and the row step, each under its own jump target. The outcome is either pixels with
 * their size or an error text without pixels. All state lives in the call, so it can run on the
 * picture decode thread.
 */
#include "engine/render/PngPixels.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <optional>

#include "engine/render/Texture.h"

namespace engine {

namespace {

struct MemoryReader {
    const uint8_t* data;
    std::size_t size;
    std::size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Compared with what is left instead of adding to the position, which could overflow. The
    // position stays at or below the size, so the subtraction cannot wrap.
    if (count > reader->size - reader->at) png_error(png, "the data ends early");
    std::memcpy(out, reader->data + reader->at, count);
    reader->at += count;
}

// The message of the last error, kept in the error pointer's buffer.
struct ErrorText {
    char text[200] = {};
};

void OnError(png_structp png, png_const_charp message) {
    auto* error = static_cast<ErrorText*>(png_get_error_ptr(png));
    // Copies at most 199 characters; the buffer starts zeroed, so the text stays terminated.
    std::strncpy(error->text, message ? message : "", sizeof error->text - 1);
    // libpng requires that an error handler does not return, so control goes to the setjmp of the
    // step that is running.
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// libpng reports errors by a jump back here: these two hold nothing that a jump would leak or leave
// stale, and the caller owns every buffer.
bool ReadHeaderAndTransform(png_structp png, png_infop info, png_uint_32& width, png_uint_32& height) {
    // Each step sets its own target, because a jump into a function that has already returned is
    // undefined.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    // From here on, each kind of PNG is brought to eight-bit RGBA: deeper samples are cut, packed
    // ones spread out, palette and grey turned into RGB, and a transparency chunk into alpha. A
    // 1-bit grey row of 8 pixels grows from one byte to 32.
    if (depth == 16) png_set_strip_16(png);
    if (depth < 8) png_set_packing(png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds opaque alpha only where the picture has none of its own.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Must follow the transforms: it makes png_get_rowbytes report the converted row, which the
    // caller compares with width * 4.
    png_read_update_info(png, info);
    return true;
}

// What follows the image data is not read: a picture whose last chunks are cut off still shows.
bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

}  // namespace

PicturePixels DecodePngPixels(std::span<const uint8_t> bytes) {
    PicturePixels result;
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    if (!header || header->format != PictureFormat::Png) {
        result.error = "not a PNG image";
        return result;
    }
    // Tested on the stated size, before the pixel buffer is allocated.
    if (!header->Fits()) {
        result.error = std::to_string(header->width) + " x " + std::to_string(header->height) + " pixels is past what a picture may have";
        return result;
    }
    ErrorText error;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both failures, since info is null when png is; the destroy call accepts a null png.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        result.error = "out of memory";
        return result;
    }
    png_set_user_limits(png, PictureHeader::MaxSide, PictureHeader::MaxSide);
    MemoryReader reader{bytes.data(), bytes.size(), 0};
    png_set_read_fn(png, &reader, ReadFromMemory);
    png_uint_32 width = 0, height = 0;
    bool read = ReadHeaderAndTransform(png, info, width, height);
    // The decoded size is the one the header stated, four bytes a pixel.
    if (read && (width != header->width || height != header->height || png_get_rowbytes(png, info) != std::size_t{width} * 4)) {
        std::strncpy(error.text, "the picture does not decode to four channels of its size", sizeof error.text - 1);
        read = false;
    }
    if (read) {
        result.rgba.resize(std::size_t{width} * height * 4);
        std::vector<png_bytep> rows(height);
        // All rows point into one block without gaps: at width 10, row 3 starts at byte 120. The
        // block must not be resized while libpng writes through these pointers.
        for (png_uint_32 y = 0; y < height; ++y) rows[y] = result.rgba.data() + std::size_t{y} * width * 4;
        read = ReadRows(png, rows.data());
    }
    // Reached after success and failure alike. The reader and the error text must outlive the read
    // struct, which points at them.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        // A failure among the rows leaves the buffer partly filled, so it is emptied; width and
        // height are set only on success.
        result.rgba = {};
        result.error = std::string("not a readable PNG image (") + error.text + ")";
        return result;
    }
    result.width = static_cast<int32_t>(width);
    result.height = static_cast<int32_t>(height);
    return result;
}

}  // namespace engine

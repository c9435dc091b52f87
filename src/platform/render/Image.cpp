/*
 * Reads and writes PNG files through libpng, with pixels held in memory as 8-bit RGBA rows.
 * LoadPng and SavePng own the file, the libpng structs and the row pointers, while the small
 * helpers make the libpng calls that can fail by longjmp and turn a jump into a PngStep. Loading
 * runs in two stages, because the header must give the size before the pixel buffer can be
 * allocated. Failures are reported as false with a reason in the error string.
 */
#include "platform/render/Image.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace Platform {
namespace {

// unique_ptr does not call its deleter for null, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports errors by a longjmp to the setjmp below; warnings are dropped.
void PngWarning(png_structp, png_const_charp) {}

// The libpng calls live in these small functions with only plain locals, so that a longjmp
// never skips a C++ object's bookkeeping (vectors, strings) changed after the setjmp.
enum class PngStep { Ok, Failed, BadSize };

// Reads the header and asks for 8-bit RGBA rows.
PngStep ReadPngHeader(png_structp png, png_infop info, std::FILE* file, png_uint_32* width,
                      png_uint_32* height) {
    // Each helper sets its own jump target, because jumping into a function that has already
    // returned is undefined.
    if (setjmp(png_jmpbuf(png))) return PngStep::Failed;
    png_init_io(png, file);
    png_read_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    // The limit keeps the pixel buffer at 16384 * 16384 * 4 bytes, or 1 GiB, at most, and lets the
    // sizes fit an int.
    if (*width == 0 || *height == 0 || *width > 16384 || *height > 16384) return PngStep::BadSize;
    // Normalise every colour type and depth to 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Images without alpha get 0xff, fully opaque, as a fourth byte.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Must follow the transformations, so that the rows are delivered in the four-byte layout that
    // Image stores.
    png_read_update_info(png, info);
    return PngStep::Ok;
}

PngStep ReadPngRows(png_structp png, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return PngStep::Failed;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return PngStep::Ok;
}

PngStep WritePng(png_structp png, png_infop info, std::FILE* file, int width, int height,
                 png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return PngStep::Failed;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return PngStep::Ok;
}

}  // namespace

// Negative sizes become 0, and the buffer is sized from the limited values: 3 x 2 gives 24 zero
// bytes, which is transparent black.
Image::Image(int width, int height)
    : mWidth(width > 0 ? width : 0),
      mHeight(height > 0 ? height : 0),
      mPixels(static_cast<size_t>(mWidth) * mHeight * 4, 0) {}

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return Color::Clear();
    const std::uint8_t* p = Row(y) + x * 4;
    return Color::Rgb(p[0], p[1], p[2], p[3]);
}

bool Image::LoadPng(const std::string& path, Image& out, std::string& error) {
    // Cleared first, so a failed load leaves an empty image and not the caller's old one.
    out = Image{};
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, PngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Covers both failures, since info is also null when png is; the destroy call accepts a null
    // png.
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory reading " + path;
        return false;
    }
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    const PngStep header = ReadPngHeader(png, info, file.get(), &width, &height);
    if (header != PngStep::Ok) {
        png_destroy_read_struct(&png, &info, nullptr);
        error =
            (header == PngStep::BadSize ? "unsupported PNG size in " : "not a valid PNG file: ") +
            path;
        return false;
    }
    Image image(static_cast<int>(width), static_cast<int>(height));
    std::vector<png_bytep> rows(height);
    // libpng writes straight into the image through these pointers, so its buffer must not be
    // reallocated before the rows are read.
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.Row(static_cast<int>(y));
    const PngStep body = ReadPngRows(png, rows.data());
    // Released before the result is checked, so success and failure share one cleanup.
    png_destroy_read_struct(&png, &info, nullptr);
    if (body != PngStep::Ok) {
        error = "not a valid PNG file: " + path;
        return false;
    }
    out = std::move(image);
    return true;
}

bool Image::SavePng(const std::string& path, const Image& image, std::string& error) {
    if (image.Empty()) {
        error = "empty image";
        return false;
    }
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, PngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory writing " + path;
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(image.Height()));
    // The cast only satisfies libpng's non-const signature; writing does not change the rows.
    for (int y = 0; y < image.Height(); ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.Row(y));
    const PngStep written =
        WritePng(png, info, file.get(), image.Width(), image.Height(), rows.data());
    png_destroy_write_struct(&png, &info);
    if (written != PngStep::Ok) {
        error = "failed writing " + path;
        return false;
    }
    // Pushes out what stdio still buffers, so that a full disk is reported here; FileCloser
    // ignores the result of fclose.
    if (std::fflush(file.get()) != 0) {
        error = "failed writing " + path;
        return false;
    }
    return true;
}

}  // namespace Platform

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Platform {

// An 8-bit RGBA picture, rows stored top row first (the order of PNG files).
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    bool Empty() const { return mWidth == 0 || mHeight == 0; }
    std::vector<std::uint8_t>& Pixels() { return mPixels; }
    const std::vector<std::uint8_t>& Pixels() const { return mPixels; }

    // Pixel (x, y) with y counted from the top row; out-of-range reads give a clear colour.
    Color At(int x, int y) const;
    const std::uint8_t* Row(int y) const {
        return mPixels.data() + static_cast<size_t>(y) * mWidth * 4;
    }
    std::uint8_t* Row(int y) { return mPixels.data() + static_cast<size_t>(y) * mWidth * 4; }

    // Reads a PNG of any colour type as RGBA; false (with a reason in `error`) on a missing,
    // truncated or invalid file, leaving `out` empty.
    static bool LoadPng(const std::string& path, Image& out, std::string& error);
    // Writes an RGBA PNG; false (with a reason) if the file cannot be written.
    static bool SavePng(const std::string& path, const Image& image, std::string& error);

private:
    int mWidth = 0;                     // pixels
    int mHeight = 0;                    // pixels
    std::vector<std::uint8_t> mPixels;  // mWidth * mHeight * 4 bytes, RGBA
};

}  // namespace Platform

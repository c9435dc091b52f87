#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A text asset as the loaders see it: the file's name without folder or extension, and its text
// (a leading UTF-8 byte-order mark removed).
struct TextAsset {
    std::string name;  // "Hero" for the path "Refdata/Hero"
    std::string text;  // the whole file, line ends untouched
};

// The resources packed with the game, under one assets root.
//
// A resource path is a relative path of '/'-separated names without extension ("refdata/spin").
// It is always resolved inside the root: absolute paths, "." and ".." segments, empty segments,
// backslashes and control characters are refused with an error. Text assets are the files
// `<root>/<path>.txt`. When the exact file is missing, the names are matched ignoring ASCII letter
// case, so "Refdata/Hero" and "refdata/hero" find the same file (authors mix both spellings); a
// path that matches several files that way is treated as missing.
//
// Main thread only.
class Resources {
public:
    static constexpr std::uintmax_t kMaxTextBytes = 64u << 20;  // larger files are refused

    // Sets the assets root (made absolute). A root that is not a folder is logged; every
    // lookup then finds nothing. An empty path unsets the root.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    static bool HasRoot();
    // "assets" next to the running binary.
    static std::filesystem::path DefaultRoot();

    // The file for `path` + `extension` under the root, or none if the path is refused (logged)
    // or no such file exists (not logged: the caller decides how bad that is).
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::string_view extension);

    // True if `path` is a well-formed resource path; otherwise false and the reason in `why`.
    static bool IsValidPath(std::string_view path, std::string* why = nullptr);

    // The text of the asset at `path`, or none if it is refused, missing or unreadable (the last
    // two beyond a plain missing file are logged).
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<TextAsset> LoadTextAsset(std::string_view path);

    // True if a text asset exists at `path` (a refused path is logged and reads as absent).
    static bool Exists(std::string_view path);
};

}  // namespace Platform

/*
 * Turns resource names into files under one process-wide root folder and reads the text ones. Each
 * lookup goes through Resolve, which checks the form of the name, tries the exact spelling, and
 * walks the folders for another letter case only when that fails. LoadText adds the size and read
 * checks on top of it, and LoadTextAsset wraps the result with a name. The root is shared state,
 * so SetRoot has to run first; until then a lookup logs an error and finds nothing.
 */
#include "platform/Resources.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/Log.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {

struct ResourceState {
    fs::path root;  // absolute; empty until SetRoot
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// Folds only A to Z by hand, so the result does not depend on the locale. Other bytes, such as
// those of accented UTF-8 letters, must be identical.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Splits a valid resource path into its names, the last one with `extension` appended.
std::vector<std::string> Segments(std::string_view path, std::string_view extension) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        names.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    // "refdata/spin" with ".txt" becomes {"refdata", "spin.txt"}, so the extension is later
    // matched ignoring case too. The loop adds at least one name even for an empty path, which
    // back() relies on.
    names.back() += extension;
    return names;
}

// Adds to `found` the files under `dir` whose names match `names` from `index` on, ignoring
// case; stops once two are found (that is already ambiguous).
void CollectMatches(const fs::path& dir, const std::vector<std::string>& names, size_t index,
                    std::vector<fs::path>& found) {
    std::error_code ec;
    const bool last = index + 1 == names.size();
    // The error_code forms keep this from throwing: a folder that cannot be read ends its own walk
    // and adds nothing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (found.size() >= 2) return;
        if (!EqualsIgnoreAsciiCase(it->path().filename().string(), names[index])) continue;
        std::error_code typeEc;
        if (last) {
            if (fs::is_regular_file(it->path(), typeEc)) found.push_back(it->path());
        } else if (fs::is_directory(it->path(), typeEc)) {
            // Sibling folders can differ only in case, so each one that matches is searched. A
            // file present in just one of them still gives a single match.
            CollectMatches(it->path(), names, index + 1, found);
        }
    }
}

std::string_view StripBom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // substr clamps the length, so a text shorter than the mark simply compares unequal.
    return text.substr(0, kBom.size()) == kBom ? text.substr(kBom.size()) : text;
}

}  // namespace

void Resources::SetRoot(const fs::path& root) {
    if (root.empty()) {
        State().root.clear();
        return;
    }
    std::error_code ec;
    fs::path absolute = fs::absolute(root, ec);
    // Normalizing is purely textual: "/game/x/../assets" becomes "/game/assets" without a look at
    // the disk. The root is stored before the folder check, so HasRoot is true even for a root
    // that fails it.
    State().root = ec ? root : absolute.lexically_normal();
    if (!fs::is_directory(State().root, ec)) {
        Log::Error("Assets root is not a folder: {0}", State().root.string());
    }
}

const fs::path& Resources::Root() {
    return State().root;
}

bool Resources::HasRoot() {
    return !State().root.empty();
}

fs::path Resources::DefaultRoot() {
    std::error_code ec;
    // On Linux this link names the running binary, which makes the result independent of the
    // working directory. The working directory is only the fallback when the link cannot be read.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec) / "assets";
    return exe.parent_path() / "assets";
}

bool Resources::IsValidPath(std::string_view path, std::string* why) {
    auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.empty()) return refuse("empty path");
    if (path.front() == '/') return refuse("absolute path");
    for (char c : path) {
        if (c == '\\') return refuse("backslash");
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return refuse("control character");
    }
    size_t start = 0;
    // The <= matters for a trailing slash: for "a/" the second turn starts at 2, equal to the
    // size, and sees the empty segment that must be refused.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view segment = path.substr(start, slash - start);
        if (segment.empty()) return refuse("empty segment");
        if (segment == "." || segment == "..") return refuse("dot segment");
        start = slash + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Resolve(std::string_view path, std::string_view extension) {
    if (!HasRoot()) {
        Log::Error("No assets root set; cannot resolve {0}", path);
        return std::nullopt;
    }
    std::string why;
    if (!IsValidPath(path, &why)) {
        Log::Error("Resource path refused: \"{0}\" ({1})", path, why);
        return std::nullopt;
    }
    const std::vector<std::string> names = Segments(path, extension);
    fs::path exact = Root();
    for (const std::string& name : names) exact /= name;
    std::error_code ec;
    // The exact spelling wins even if other spellings exist beside it, and it spares the folder
    // walk.
    if (fs::is_regular_file(exact, ec)) return exact;
    std::vector<fs::path> found;
    CollectMatches(Root(), names, 0, found);
    if (found.size() == 1) return found.front();
    return std::nullopt;  // missing, or several files differing only in case
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<fs::path> file = Resolve(path, ".txt");
    if (!file) return std::nullopt;
    std::error_code ec;
    std::uintmax_t size = fs::file_size(*file, ec);
    if (ec) {
        Log::Error("Failed to read resource {0}: {1}", path, ec.message());
        return std::nullopt;
    }
    // Checked before reading, so an oversized file is never pulled into memory.
    if (size > kMaxTextBytes) {
        Log::Error("Resource {0} is too large ({1} bytes)", path, size);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) {
        Log::Error("Failed to read resource {0}", path);
        return std::nullopt;
    }
    std::string_view body = StripBom(text);
    // The size difference is the length of the mark: 10 bytes with a 7-byte body erases the first
    // 3. body points into text, so it must not be used after this.
    if (body.size() != text.size()) text.erase(0, text.size() - body.size());
    return text;
}

std::optional<TextAsset> Resources::LoadTextAsset(std::string_view path) {
    std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The name keeps the caller's spelling, not that of the file on disk.
    return TextAsset{std::string(name), std::move(*text)};
}

bool Resources::Exists(std::string_view path) {
    // Nothing is opened here, so LoadText can still fail for a path that exists, for example on a
    // file over the size limit.
    return Resolve(path, ".txt").has_value();
}

}  // namespace Platform

/*
 * Turns a run's inputs into a line-based text file and reads that file back. Open writes the
 * start, BeginFrame adds an "f" line, and the Event and Line calls after it add the lines that
 * belong to that frame; Load goes through the file in the same order and hangs each "e" or "s"
 * line on the last frame read. Both sides rely on the same line formats, kMagic and numeric values
 * of InputEventType, so a change on one side needs its match on the other.
 */
#include "platform/replay/Recording.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace Platform {
namespace {

// Load compares the whole first line with this. It reads in binary mode, so a carriage return at
// the end of the line already counts as a mismatch.
constexpr const char* kMagic = "pylon-recording 1";

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, so that bytes from 0x80 up do not become negative indexes. The byte 0x53 gives the
    // digits 5 and 3, hence "53".
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

// Takes lower-case digits only, as Hex writes them. A bad digit leaves the bytes decoded so far in
// `out`; empty text succeeds and gives no bytes.
bool Unhex(const std::string& text, std::string& out) {
    auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    if (text.size() % 2 != 0) return false;
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

// The rest of the line after the stream's position, without the separating space.
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    // Only one space goes: it is the separator, and further spaces belong to the value, as in a
    // key name of two words.
    if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    return rest;
}

bool ReadEvent(std::istringstream& in, InputEvent& e) {
    int type = -1;
    // The range is checked before the cast. An event type numbered above Close would be refused
    // here.
    if (!(in >> type) || type < 0 || type > static_cast<int>(InputEventType::Close)) return false;
    e.mType = static_cast<InputEventType>(type);
    switch (e.mType) {
        case InputEventType::PointerDown:
        case InputEventType::PointerMove:
        case InputEventType::PointerUp:
            return static_cast<bool>(in >> e.mPosition.x >> e.mPosition.y >> e.mButton);
        case InputEventType::KeyDown:
        case InputEventType::KeyUp: {
            int repeat = 0;
            if (!(in >> repeat)) return false;
            e.mRepeat = repeat != 0;
            e.mKey = Rest(in);
            return !e.mKey.empty();
        }
        case InputEventType::Resize:
            return static_cast<bool>(in >> e.mWidth >> e.mHeight);
        default:
            return true;
    }
}

}  // namespace

std::optional<Recording> Recording::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    Recording r;
    std::string line;
    if (!std::getline(file, line) || line != kMagic) {
        error = "1: not a recording (expected \"" + std::string(kMagic) + "\")";
        return std::nullopt;
    }
    for (int lineNo = 2; std::getline(file, line); ++lineNo) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        bool ok = true;
        if (kind == "f") {
            Frame f;
            ok = static_cast<bool>(in >> f.dt) && f.dt > 0 && f.dt <= 10;
            // Stored before `ok` is looked at; a bad line makes Load return nothing, so the
            // half-read frame does not reach the caller.
            r.frames.push_back(f);
        } else if (kind == "e" || kind == "s") {
            if (r.frames.empty()) {
                error = std::to_string(lineNo) + ": an input before the first frame";
                return std::nullopt;
            }
            if (kind == "e") {
                InputEvent e;
                ok = ReadEvent(in, e);
                r.frames.back().events.push_back(e);
            } else {
                Script::Line s;
                ok = static_cast<bool>(in >> s.lineNo >> s.command);
                for (std::string word; in >> word;) s.args.push_back(word);
                r.frames.back().lines.push_back(s);
            }
        } else if (kind == "version") {
            r.version = Rest(in);
        } else if (kind == "clock") {
            ok = static_cast<bool>(in >> r.clockStart);
        } else if (kind == "screen") {
            ok = static_cast<bool>(in >> r.width >> r.height) && r.width > 0 && r.height > 0;
        } else if (kind == "arg") {
            r.args.push_back(Rest(in));
        } else if (kind == "save") {
            ok = Unhex(Rest(in), r.save);
        } else if (!kind.empty()) {
            error = std::to_string(lineNo) + ": unknown line \"" + kind + "\"";
            return std::nullopt;
        }
        // A blank line leaves `kind` empty, matches no branch and passes with `ok` still true.
        if (!ok) {
            error = std::to_string(lineNo) + ": bad \"" + kind + "\" line";
            return std::nullopt;
        }
    }
    return r;
}

RecordingWriter::~RecordingWriter() {
    Close();
}

// Writes only the start; any frames in `start` are ignored. mPath changes only on success and
// outlives Close, so Path() still names the last file opened.
bool RecordingWriter::Open(const std::string& path, const Recording& start) {
    Close();
    mFile = std::fopen(path.c_str(), "wb");
    if (!mFile) return false;
    mPath = path;
    std::string head = fmt::format("{}\nversion {}\nclock {:.0f}\nscreen {} {}\n", kMagic,
                                   start.version, start.clockStart, start.width, start.height);
    for (const std::string& a : start.args) head += "arg " + a + "\n";
    head += "save " + Hex(start.save) + "\n";
    std::fputs(head.c_str(), mFile);
    // Flushed at once, so a run that ends before its first frame still leaves a file Load accepts,
    // with no frames.
    Flush();
    return true;
}

// Has to come before the first Event or Line after Open, because Load refuses an input that has no
// frame to belong to.
void RecordingWriter::BeginFrame(float dt) {
    if (!mFile) return;
    Flush();
    // Nine significant digits bring a 32-bit float back exactly, so a replay steps by the same
    // times: 1/60 is written as 0.0166666675.
    std::fputs(fmt::format("f {:.9g}\n", dt).c_str(), mFile);
}

void RecordingWriter::Event(const InputEvent& e) {
    if (!mFile) return;
    const int type = static_cast<int>(e.mType);
    std::string line;
    switch (e.mType) {
        case InputEventType::PointerDown:
        case InputEventType::PointerMove:
        case InputEventType::PointerUp:
            line = fmt::format("e {} {:.9g} {:.9g} {}\n", type, e.mPosition.x, e.mPosition.y,
                               e.mButton);
            break;
        case InputEventType::KeyDown:
        case InputEventType::KeyUp:
            // ReadEvent rejects a key event without a name, and one such line would make Load
            // refuse the whole recording.
            if (e.mKey.empty()) return;
            line = fmt::format("e {} {} {}\n", type, e.mRepeat ? 1 : 0, e.mKey);
            break;
        case InputEventType::Resize:
            line = fmt::format("e {} {} {}\n", type, e.mWidth, e.mHeight);
            break;
        default:
            line = fmt::format("e {}\n", type);
    }
    std::fputs(line.c_str(), mFile);
}

void RecordingWriter::Line(const Script::Line& s) {
    if (!mFile) return;
    std::string line = fmt::format("s {} {}", s.lineNo, s.command);
    for (const std::string& a : s.args) line += " " + a;
    std::fputs((line + "\n").c_str(), mFile);
}

void RecordingWriter::Flush() {
    if (mFile) std::fflush(mFile);
}

// Clearing mFile makes a second call harmless; both Open and the destructor rely on that.
void RecordingWriter::Close() {
    if (mFile) std::fclose(mFile);
    mFile = nullptr;
}

}  // namespace Platform

/*
 * Reads text files of unknown encoding as UTF-8, and writes files by replacing them whole. Reading
 * goes from readBytes to decodeLines or decodeText. A byte-order mark selects UTF-8 or UTF-16 in
 * either byte order; without a mark, valid UTF-8 is kept and other bytes are read as Windows-1252.
 * Writing goes through AtomicFile, which writes a hidden temporary in the target's directory and
 * renames it over the target on commit. Before a directory's first temporary is made, leftovers of
 * writers that are no longer running are swept, once per directory per process, under a
 * mutex-guarded set.
 */
#include "core/text/text_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace torva::text {
namespace {

// Windows-1252 code points for bytes 0x80..0x9F; the five undefined bytes map to the C1
// controls of the same value, as Windows does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes one code point in one to four bytes chosen by its range. For example, U+00E9 is below
// 0x800 and becomes C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

// Bytes 0x80 to 0xC1 and 0xF5 to 0xFF cannot start a sequence and are rejected at once. For the
// other lead bytes, the n continuation bytes are checked and folded into cp, and a sequence cut
// off by the end of the text fails. E0 80 80, for example, decodes to 0, which is below 0x800 and
// is rejected as overlong.
bool isValidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int n;
        char32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (end - p < n + 1)
            return false;
        for (int i = 1; i <= n; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // overlong forms, surrogates and values above U+10FFFF are not UTF-8
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += n + 1;
    }
    return true;
}

namespace {

// Bytes below 0x80 are copied, bytes 0x80 to 0x9F go through the table, and bytes 0xA0 to 0xFF
// equal their own code point. Every byte therefore yields a character. The extra quarter reserved
// allows for non-ASCII bytes growing to two or three bytes.
std::string fromCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (unsigned char c : s) {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0xA0)
            appendUtf8(out, kCp1252High[c - 0x80]);
        else
            appendUtf8(out, c);
    }
    return out;
}

// An odd trailing byte is dropped, since n rounds down to even. A high surrogate followed by a low
// one is combined: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Any surrogate not
// paired this way becomes U+FFFD.
std::string fromUtf16(std::string_view s, bool bigEndian) {
    std::string out;
    out.reserve(s.size());
    auto unit = [&](std::size_t i) -> char16_t {
        auto b0 = static_cast<unsigned char>(s[i]);
        auto b1 = static_cast<unsigned char>(s[i + 1]);
        return bigEndian ? static_cast<char16_t>((b0 << 8) | b1)
                         : static_cast<char16_t>((b1 << 8) | b0);
    };
    std::size_t n = s.size() / 2 * 2;
    for (std::size_t i = 0; i < n; i += 2) {
        char16_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 2 < n) {
            char16_t v = unit(i + 2);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (v - 0xDC00));
                i += 2;
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF)
            appendUtf8(out, 0xFFFD); // a lone surrogate
        else
            appendUtf8(out, u);
    }
    return out;
}

// Each line from forEachLine is stored as raw bytes or decoded on its own with toUtf8. Per-line
// decoding lets a Windows-1252 line sit among UTF-8 lines without forcing its neighbours into
// Windows-1252.
Lines splitLines(std::string_view s, bool decodeEach) {
    Lines lines;
    forEachLine(s, [&](std::string_view line) {
        lines.push_back(decodeEach ? toUtf8(line) : std::string(line));
    });
    return lines;
}

// Gives the message in the form: what "path": followed by the system's text for err.
std::string systemError(std::string_view what, const std::filesystem::path& path, int err) {
    return std::string(what) + " \"" + path.string() + "\": " + std::strerror(err);
}

// Writes all bytes to `fd`; 0, or the errno of the failed write.
int writeAll(int fd, std::string_view bytes) {
    // A short write advances p and sends the rest. A write interrupted by a signal (EINTR) is
    // retried instead of counted as a failure.
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += w;
        left -= static_cast<std::size_t>(w);
    }
    return 0;
}

} // namespace

std::string toUtf8(std::string_view bytes) {
    if (isValidUtf8(bytes))
        return std::string(bytes);
    return fromCp1252(bytes);
}

Lines decodeLines(std::string_view bytes) {
    bool asTheyStand = false;
    return decodeLines(bytes, asTheyStand);
}

// The marks are checked in order: UTF-8 (EF BB BF), UTF-16 LE (FF FE), then UTF-16 BE (FE FF).
// UTF-16 is converted as a whole before splitting, because its line breaks are two-byte units.
// asTheyStand becomes true only on the unmarked, all-valid path, so a file that has a mark reports
// false.
Lines decodeLines(std::string_view bytes, bool& asTheyStand) {
    asTheyStand = false;
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return splitLines(bytes.substr(3), true);
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE")
        return splitLines(fromUtf16(bytes.substr(2), false), false);
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF")
        return splitLines(fromUtf16(bytes.substr(2), true), false);
    // Most files are valid UTF-8 as a whole: check once instead of line by line.
    if (isValidUtf8(bytes)) {
        asTheyStand = true;
        return splitLines(bytes, false);
    }
    return splitLines(bytes, true);
}

// A missing path, or a path that is not a regular file, gives nullopt. An existing file that
// cannot be opened throws instead. tellg sizes the buffer once, and gcount trims it if fewer bytes
// arrive than that size.
std::optional<std::string> readBytes(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError(cannotReadMessage(path, errno));
    std::string bytes;
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(bytes.data(), size);
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    return bytes;
}

// Checks marks in the same order as decodeLines. UTF-16 text is returned as converted, with its
// own line breaks. Unmarked valid UTF-8 hands back the moved buffer without a copy. In every other
// case each line is decoded separately and followed by "\n".
std::string decodeText(std::string bytes) {
    const std::string_view b = bytes;
    const bool utf8Mark = b.substr(0, 3) == "\xEF\xBB\xBF";
    if (!utf8Mark && (b.substr(0, 2) == "\xFF\xFE" || b.substr(0, 2) == "\xFE\xFF"))
        return fromUtf16(b.substr(2), b[0] == '\xFE');
    const std::string_view rest = utf8Mark ? b.substr(3) : b;
    if (isValidUtf8(rest))
        return utf8Mark ? std::string(rest) : std::move(bytes);
    // Some lines are no UTF-8: each line decoded on its own, then joined again.
    std::string text;
    text.reserve(rest.size() + rest.size() / 4);
    forEachLine(rest, [&](std::string_view line) { text.append(toUtf8(line)).append("\n"); });
    return text;
}

std::optional<Lines> readLines(const std::filesystem::path& path) {
    auto bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    return decodeLines(*bytes);
}

std::optional<std::string> readText(const std::filesystem::path& path) {
    auto bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    return decodeText(std::move(*bytes));
}

// A missing file gives an empty list, the same result as an empty file. An open failure still
// throws from readBytes.
Lines readLinesOrEmpty(const std::filesystem::path& path) {
    auto lines = readLines(path);
    return lines ? std::move(*lines) : Lines{};
}

// ---- AtomicFile -------------------------------------------------------------------------------

namespace {

constexpr std::string_view TmpMark = ".tmp";

// Our temporary files are "." + target name + ".tmp" + the writer's process id + "-" + a
// random number. Older builds wrote "." + target name + ".tmp" + a random number.
struct TmpName {
    bool ours = false;
    long long pid = 0; // 0 for the older form
};

// Example names: ".a.txt.tmp4711-123" is ours with pid 4711, and ".a.txt.tmp99" is the older form
// with pid 0. The last ".tmp" must come at index 2 or later, leaving at least one character of
// target name. A pid of more than nine digits is refused, so stoll cannot overflow and the value
// stays below 2^31.
TmpName parseTmpName(std::string_view name) {
    TmpName t;
    if (name.size() < 2 || name[0] != '.')
        return t;
    const auto mark = name.rfind(TmpMark);
    if (mark == std::string_view::npos || mark < 2)
        return t;
    const std::string_view tail = name.substr(mark + TmpMark.size());
    const auto dash = tail.find('-');
    const auto digits = [](std::string_view d) {
        return !d.empty() && d.size() <= 20 &&
               std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos) {
        t.ours = digits(tail);
        return t;
    }
    const std::string_view pid = tail.substr(0, dash);
    if (!digits(pid) || !digits(tail.substr(dash + 1)) || pid.size() > 9)
        return t;
    t.ours = true;
    t.pid = std::stoll(std::string(pid));
    return t;
}

// Signal 0 only tests for the process. EPERM means it exists under another user, so it counts as
// alive. pid values of 0 or less are refused, because kill would address process groups for them.
bool processAlive(long long pid) {
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// An older-form file is left alone for an hour: a writer of an older build may still be at it.
constexpr auto LegacyTmpAge = std::chrono::hours(1);

std::mutex cleanedMutex;
// Holds the directories already swept in this process, keyed by absolute normalized path so that
// "d" and "./d" count once. It is read and changed only while holding cleanedMutex.
std::set<std::string>& cleanedDirs() {
    static std::set<std::string> dirs;
    return dirs;
}

} // namespace

// A directory error ends the loop, and the count found so far is returned. The process's own files
// and non-regular entries are skipped. A new-form file goes only when its writer no longer runs.
// An older-form file goes only once it is an hour old, and is kept when its time cannot be read. A
// failed removal is not counted and does not stop the sweep.
std::size_t removeStaleTemporaries(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::size_t removed = 0;
    std::error_code ec;
    const long long self = ::getpid();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const TmpName t = parseTmpName(name);
        if (!t.ours || t.pid == self)
            continue;
        std::error_code fe;
        if (!it->is_regular_file(fe) || fe)
            continue;
        if (t.pid != 0 ? processAlive(t.pid) : [&] {
                const auto when = fs::last_write_time(it->path(), fe);
                return fe || fs::file_time_type::clock::now() - when < LegacyTmpAge;
            }())
            continue;
        if (fs::remove(it->path(), fe) && !fe)
            ++removed;
    }
    return removed;
}

// The key is inserted under the lock before the sweep, and the sweep runs outside the lock. A
// second caller for the same directory therefore returns at once, even while the first sweep is
// still running. When absolute fails, the path as given becomes the key.
void removeStaleTemporariesOnce(const std::filesystem::path& dir) {
    {
        std::error_code ec;
        const auto where = std::filesystem::absolute(dir, ec);
        std::lock_guard lock(cleanedMutex);
        if (!cleanedDirs().insert((ec ? dir : where).lexically_normal().string()).second)
            return;
    }
    removeStaleTemporaries(dir);
}

// A bare file name gets "." as its directory, so the temporary lands in the same directory as the
// target, which the later rename needs. The process id plus a random_device number make the name,
// and the O_EXCL open in the constructor refuses a name that already exists.
std::filesystem::path temporaryPathFor(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    fs::path dir = path.parent_path();
    if (dir.empty())
        dir = ".";
    removeStaleTemporariesOnce(dir);
    std::random_device rd;
    std::string tmpName(1, '.');
    tmpName.append(path.filename().string()).append(TmpMark);
    tmpName.append(std::to_string(::getpid())).append("-").append(std::to_string(rd()));
    return dir / tmpName;
}

AtomicFile::AtomicFile(std::filesystem::path path) : path_(std::move(path)) {
    tmp_ = temporaryPathFor(path_);
    // O_EXCL makes open fail rather than reuse an existing file. The mode 0644 is further reduced
    // by the umask.
    fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw FileError(cannotWriteMessage(path_, errno));
}

// An AtomicFile that is neither committed nor released leaves no temporary behind.
AtomicFile::~AtomicFile() {
    discard();
}

// Closes and unlinks the temporary before throwing, so a failed write leaves neither the temporary
// nor a changed target.
void AtomicFile::fail(int err) {
    discard();
    throw FileError(cannotWriteMessage(path_, err));
}

// Once release, discard or a failed write has run, fd_ is -1, and any further write throws with
// EBADF.
void AtomicFile::write(std::string_view bytes) {
    if (fd_ < 0)
        throw FileError(cannotWriteMessage(path_, EBADF));
    if (const int err = writeAll(fd_, bytes); err != 0)
        fail(err);
}

// fsync puts the bytes on disk before the file is renamed over the target. If stat finds an
// existing target, its permission bits are copied onto the temporary. fd_ becomes -1 before close,
// so the destructor neither closes again nor unlinks; the returned temporary belongs to the
// caller. A failed close unlinks it and throws.
std::filesystem::path AtomicFile::release() {
    if (fd_ < 0)
        throw FileError(cannotWriteMessage(path_, EBADF));
    if (::fsync(fd_) != 0)
        fail(errno);
    // keep the permissions of the file that is replaced
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0)
        ::fchmod(fd_, st.st_mode & 07777);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp_.c_str());
        throw FileError(cannotWriteMessage(path_, err));
    }
    return tmp_;
}

// rename replaces the target in one step. If the rename fails, the temporary is unlinked and the
// target stays as it was.
void AtomicFile::commit() {
    release();
    if (::rename(tmp_.c_str(), path_.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp_.c_str());
        throw FileError(cannotWriteMessage(path_, err));
    }
}

// Being noexcept, it ignores close and unlink failures. Repeated calls, or a call after release,
// do nothing because fd_ is already -1.
void AtomicFile::discard() noexcept {
    if (fd_ < 0)
        return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(tmp_.c_str());
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    AtomicFile f(path);
    f.write(bytes);
    f.commit();
}

// Changes the file in place and needs it to exist, since open has no O_CREAT and a missing file
// throws. A write that fails midway may leave part of the bytes appended.
void appendBytes(const std::filesystem::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        throw FileError(cannotWriteMessage(path, errno));
    if (const int err = writeAll(fd, bytes); err != 0) {
        ::close(fd);
        throw FileError(cannotWriteMessage(path, err));
    }
    if (::close(fd) != 0)
        throw FileError(cannotWriteMessage(path, errno));
}

// Every line, including the last, ends in CR LF, and the +2 per line reserves those two bytes. An
// empty list gives an empty file.
std::string linesAsWritten(const Lines& lines) {
    std::size_t total = 0;
    for (const auto& l : lines)
        total += l.size() + 2;
    std::string bytes;
    bytes.reserve(total);
    for (const auto& l : lines) {
        bytes += l;
        bytes += "\r\n";
    }
    return bytes;
}

void writeLines(const std::filesystem::path& path, const Lines& lines) {
    writeBytes(path, linesAsWritten(lines));
}

std::string cannotReadMessage(const std::filesystem::path& path, int err) {
    return systemError("Datei kann nicht gelesen werden", path, err);
}

std::string cannotWriteMessage(const std::filesystem::path& path, int err) {
    return systemError("Datei kann nicht geschrieben werden", path, err);
}

} // namespace torva::text

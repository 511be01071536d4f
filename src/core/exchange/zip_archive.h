#pragma once
// A small frame around libzip for the REFI-QDA archives: reading the entries of an archive
// with their declared sizes, reading or extracting one entry without ever taking more bytes
// than it declares, and writing a new archive (replaced atomically by libzip at the end).

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace torva::exchange {

// A failure of libzip or a damaged archive; what() holds the reason.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ZipEntry {
    std::uint64_t index = 0;
    std::string name;                 // as stored (UTF-8 as libzip gives it)
    std::uint64_t size = 0;           // declared uncompressed size
    std::uint64_t compressedSize = 0; // declared compressed size
    std::int32_t method = 0;          // ZIP_CM_*
    bool encrypted = false;
    bool readable = false;  // not encrypted, and compressed by a method libzip can undo
    bool directory = false; // name ends in "/"
};

class ZipReader {
public:
    // Opens the archive read-only with libzip's consistency checks; throws ZipError.
    explicit ZipReader(const std::filesystem::path& path);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    const std::vector<ZipEntry>& entries() const { return entries_; }
    // The entry of exactly this name, or nullptr.
    const ZipEntry* find(std::string_view name) const;
    // The whole content; throws ZipError when the entry yields more (or fewer) bytes than it
    // declares or fails its checksum.
    std::string read(const ZipEntry& entry) const;
    // Copies the content into a new file, with the same checks as read.
    void extract(const ZipEntry& entry, const std::filesystem::path& target) const;

private:
    template <typename Sink> void stream(const ZipEntry& entry, Sink&& sink) const;
    ::zip* archive_ = nullptr;
    std::vector<ZipEntry> entries_;
};

class ZipWriter {
public:
    // Starts a new archive at `path` (an existing file is replaced only by close()).
    explicit ZipWriter(const std::filesystem::path& path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Adds an entry from memory or from a file (read when the archive is closed). `deflate`
    // false stores it as it is (recordings are compressed already).
    void addBytes(const std::string& name, std::string bytes, bool deflate, std::time_t mtime);
    void addFile(const std::string& name, const std::filesystem::path& file, bool deflate,
                 std::time_t mtime);
    // Adds an entry from an open file, read from its start when the archive is closed; the
    // archive takes the file and closes it.
    void addStream(const std::string& name, std::FILE* file, bool deflate, std::time_t mtime);
    // Writes the archive; `progress` gets the share done (0 to 1). When `cancel` returns true
    // the writing stops, the file at the path stays as it was and close returns false. Throws
    // ZipError.
    bool close(const std::function<void(double)>& progress = {},
               const std::function<bool()>& cancel = {});

private:
    void finishEntry(long long index, const std::string& name, bool deflate, std::time_t mtime);
    ::zip* archive_ = nullptr;
    std::deque<std::string> buffers_; // kept alive until close
    std::function<void(double)> progress_;
    std::function<bool()> cancel_;
};

} // namespace torva::exchange

/*
 * Wraps libzip for reading and writing ZIP archives and turns every libzip failure into a ZipError
 * that carries a German reason from the exchange strings. ZipReader opens an archive read-only
 * with a consistency check and lists every entry once, with its declared size, method and
 * readability. It then streams an entry's bytes into a string or a file and holds the data to the
 * declared size. ZipWriter gathers entries from byte buffers, files or open streams, and libzip
 * writes them only at close, which can report progress and be cancelled. Both destructors discard
 * an archive that was not closed successfully.
 */
#include "core/exchange/zip_archive.h"

#include "core/app/strings_exchange.h"

#include <zip.h>

#include <fstream>

namespace torva::exchange {
namespace {

// libzip's reasons are English and name the system's error after them: the user gets a German
// reason instead.
std::string zipReason(int code) {
    // Groups the libzip codes into not an archive, damaged, checksum, unreadable, cannot write and
    // out of memory; any other code is appended as a number to the generic text, followed by ")".
    switch (code) {
    case ZIP_ER_NOZIP:
        return std::string(str::ZipNotAnArchive);
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ZLIB:
    case ZIP_ER_MULTIDISK:
        return std::string(str::ZipDamaged);
    case ZIP_ER_CRC:
        return std::string(str::ZipChecksum);
    case ZIP_ER_NOENT:
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
        return std::string(str::ZipUnreadable);
    case ZIP_ER_WRITE:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
    case ZIP_ER_CLOSE:
    case ZIP_ER_REMOVE:
    case ZIP_ER_EXISTS:
        return std::string(str::ZipCannotWrite);
    case ZIP_ER_MEMORY:
        return std::string(str::ZipNoMemory);
    default:
        return std::string(str::ZipOther) + std::to_string(code) + ")";
    }
}

std::string errorText(zip_error_t* error) {
    return zipReason(zip_error_code_zip(error));
}

std::string archiveError(::zip* archive) {
    return errorText(zip_get_error(archive));
}

} // namespace

ZipReader::ZipReader(const std::filesystem::path& path) {
    int code = 0;
    // ZIP_CHECKCONS has libzip check the archive's structure while opening, so an inconsistent
    // archive fails here with ZIP_ER_INCONS.
    archive_ = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive_) {
        // A failed open yields only an int code, so a zip_error_t is built from it to reuse
        // errorText.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        std::string text = errorText(&error);
        zip_error_fini(&error);
        throw ZipError(text);
    }
    // Every entry is listed up front, and a stat failure on any one of them refuses the whole
    // archive.
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &st) != 0)
            throw ZipError(archiveError(archive_));
        ZipEntry e;
        e.index = static_cast<std::uint64_t>(i);
        // Fields that libzip does not mark as valid fall back to an empty name, size 0 and the
        // stored method.
        e.name = (st.valid & ZIP_STAT_NAME) && st.name ? st.name : "";
        e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        e.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        e.method = (st.valid & ZIP_STAT_COMP_METHOD) ? st.comp_method : ZIP_CM_STORE;
        e.encrypted =
            (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        // An entry is readable only if it is unencrypted and this libzip build can decompress its
        // method; a directory is recognised only by a trailing '/'.
        e.readable = !e.encrypted && zip_compression_method_supported(e.method, 0);
        e.directory = !e.name.empty() && e.name.back() == '/';
        entries_.push_back(std::move(e));
    }
}

ZipReader::~ZipReader() {
    if (archive_)
        zip_discard(archive_);
}

// Linear search by exact name: if names repeat, the first listed entry is returned, and nullptr if
// none matches.
const ZipEntry* ZipReader::find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name)
            return &e;
    return nullptr;
}

// Hands the data to the sink in chunks and counts the bytes, so the entry's data must match its
// declared size exactly.
template <typename Sink> void ZipReader::stream(const ZipEntry& entry, Sink&& sink) const {
    zip_file_t* file = zip_fopen_index(archive_, entry.index, 0);
    if (!file)
        throw ZipError(entry.name + ": " + archiveError(archive_));
    // 1 << 16 gives a 65536-byte buffer on the stack.
    char buffer[1 << 16];
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            std::string text = entry.name + ": " + errorText(zip_file_get_error(file));
            zip_fclose(file);
            throw ZipError(text);
        }
        if (n == 0)
            break;
        total += static_cast<std::uint64_t>(n);
        // Never take more than the entry declares: its size was checked before.
        if (total > entry.size) {
            zip_fclose(file);
            throw ZipError(std::string(str::ZipMoreData) + entry.name);
        }
        sink(buffer, static_cast<std::size_t>(n));
    }
    zip_fclose(file);
    // Example: an entry that declares 100 bytes but yields 80 gets through the loop and fails
    // here.
    if (total != entry.size)
        throw ZipError(std::string(str::ZipLessData) + entry.name);
}

std::string ZipReader::read(const ZipEntry& entry) const {
    std::string out;
    // The declared size can be reserved because stream succeeds only when the data matches it
    // exactly.
    out.reserve(static_cast<std::size_t>(entry.size));
    stream(entry, [&](const char* data, std::size_t n) { out.append(data, n); });
    return out;
}

void ZipReader::extract(const ZipEntry& entry, const std::filesystem::path& target) const {
    // trunc replaces an existing target, so on failure a partly written file may be left behind.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out)
        throw ZipError(std::string(str::ZipCannotWrite) + ": " + target.string());
    stream(entry, [&](const char* data, std::size_t n) {
        out.write(data, static_cast<std::streamsize>(n));
        // Each chunk is checked so that a failed write stops the stream at that chunk.
        if (!out)
            throw ZipError(std::string(str::ZipCannotWrite) + ": " + target.string());
    });
    // close is checked too, because buffered data is flushed only then.
    out.close();
    if (!out)
        throw ZipError(std::string(str::ZipCannotWrite) + ": " + target.string());
}

ZipWriter::ZipWriter(const std::filesystem::path& path) {
    int code = 0;
    archive_ = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive_) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        std::string text = path.string() + ": " + errorText(&error);
        zip_error_fini(&error);
        throw ZipError(text);
    }
}

ZipWriter::~ZipWriter() {
    if (archive_)
        zip_discard(archive_);
}

// A negative index means zip_file_add failed; otherwise the new entry gets deflate or store
// compression and its modification time.
void ZipWriter::finishEntry(long long index, const std::string& name, bool deflate,
                            std::time_t mtime) {
    if (index < 0)
        throw ZipError(name + ": " + archiveError(archive_));
    const auto i = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive_, i, deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0 ||
        zip_file_set_mtime(archive_, i, mtime, 0) != 0)
        throw ZipError(name + ": " + archiveError(archive_));
}

void ZipWriter::addBytes(const std::string& name, std::string bytes, bool deflate,
                         std::time_t mtime) {
    // zip_source_buffer is called with freep 0, so libzip does not free the bytes; the writer
    // keeps them in buffers_ because libzip reads them during zip_close.
    buffers_.push_back(std::move(bytes));
    const std::string& data = buffers_.back();
    zip_source_t* source = zip_source_buffer(archive_, data.data(), data.size(), 0);
    if (!source)
        throw ZipError(name + ": " + archiveError(archive_));
    const zip_int64_t index = zip_file_add(archive_, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // If the add failed, the archive does not own the source, so it is freed here.
    if (index < 0)
        zip_source_free(source);
    finishEntry(index, name, deflate, mtime);
}

void ZipWriter::addFile(const std::string& name, const std::filesystem::path& file, bool deflate,
                        std::time_t mtime) {
    // libzip reads the file during zip_close, so it must still exist then; a length of -1 takes it
    // to its end.
    zip_source_t* source = zip_source_file(archive_, file.c_str(), 0, -1);
    if (!source)
        throw ZipError(file.string() + ": " + archiveError(archive_));
    const zip_int64_t index = zip_file_add(archive_, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0)
        zip_source_free(source);
    finishEntry(index, name, deflate, mtime);
}

void ZipWriter::addStream(const std::string& name, std::FILE* file, bool deflate,
                          std::time_t mtime) {
    zip_source_t* source = zip_source_filep(archive_, file, 0, -1);
    // The stream is closed here when no source could be made, so it is never left open for the
    // caller.
    if (!source) {
        std::fclose(file);
        throw ZipError(name + ": " + archiveError(archive_));
    }
    const zip_int64_t index = zip_file_add(archive_, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0)
        zip_source_free(source);
    finishEntry(index, name, deflate, mtime);
}

bool ZipWriter::close(const std::function<void(double)>& progress,
                      const std::function<bool()>& cancel) {
    // The callbacks are kept in members because libzip calls them during zip_close through the
    // capture-less lambdas, which receive this as their state; progress is reported in steps of
    // 0.01.
    progress_ = progress;
    cancel_ = cancel;
    if (progress_)
        zip_register_progress_callback_with_state(
            archive_, 0.01,
            [](zip_t*, double done, void* self) { static_cast<ZipWriter*>(self)->progress_(done); },
            nullptr, this);
    if (cancel_)
        zip_register_cancel_callback_with_state(
            archive_,
            [](zip_t*, void* self) { return static_cast<ZipWriter*>(self)->cancel_() ? 1 : 0; },
            nullptr, this);
    if (zip_close(archive_) != 0) {
        // Cancelling returns false without throwing, and archive_ stays set.
        if (zip_error_code_zip(zip_get_error(archive_)) == ZIP_ER_CANCELLED)
            return false; // the destructor discards what was written
        throw ZipError(archiveError(archive_));
    }
    // A successful zip_close has freed the archive, so it is cleared to keep the destructor from
    // discarding it again.
    archive_ = nullptr;
    return true;
}

} // namespace torva::exchange

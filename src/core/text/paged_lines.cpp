/*
 * Serves the lines of a large file by number without loading it. indexMore scans the file forward
 * in chunks, counting lines and recording in blockStarts_ the offset of every BlockLines-th line.
 * line reads the block that holds the line asked for from that offset through readBlock, and keeps
 * it in a least-recently-used cache of CachedBlocks blocks. find searches raw bytes from a line's
 * start and maps the offset of a hit back to a line number through walkLines and lineAtOffset. All
 * of them share one ifstream, so each seeks before reading and clears the stream state afterwards.
 */
#include "core/text/paged_lines.h"

#include "core/text/strings_util.h"
#include "core/text/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>

namespace torva::text {
namespace {

constexpr std::size_t ChunkBytes = 1 << 20;
constexpr std::size_t SearchChunkBytes = 4 << 20;

} // namespace

PagedLines::PagedLines(const std::filesystem::path& path) : path_(path) {
    in_.open(path, std::ios::binary);
    if (!in_)
        throw FileError(cannotReadMessage(path, errno));
    std::error_code ec;
    size_ = std::filesystem::file_size(path, ec);
    if (ec)
        throw FileError(cannotReadMessage(path, ec.value()));
    char bom[3] = {};
    in_.read(bom, 3);
    if (in_.gcount() == 3 && std::memcmp(bom, "\xEF\xBB\xBF", 3) == 0)
        scanned_ = lineStart_ = 3;
    // A file shorter than three bytes leaves failure bits set by the read; they are cleared here.
    in_.clear();
    blockStarts_.push_back(lineStart_);
    // An empty file, or one that holds only the mark, counts as indexed at once, with no lines.
    indexed_ = scanned_ >= size_;
}

void PagedLines::lineEnded(std::uint64_t nextStart) {
    ++lines_;
    // blockStarts_[k] is the start of line k * BlockLines. When the 64th line ends, lines_ is 64
    // and the next start is pushed as entry 1.
    if (lines_ % BlockLines == 0)
        blockStarts_.push_back(nextStart);
}

bool PagedLines::indexMore(std::size_t bytes) {
    if (indexed_)
        return true;
    // The loop stops only once at least `bytes` bytes are scanned, so it may scan up to one buffer
    // more than asked. With `bytes` 0 nothing is read.
    std::vector<char> buf(std::min(ChunkBytes, std::max<std::size_t>(bytes, 1)));
    std::size_t done = 0;
    bool shorter = false;
    while (done < bytes && scanned_ < size_) {
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(scanned_));
        in_.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        const auto n = static_cast<std::size_t>(in_.gcount());
        if (n == 0) {
            shorter = true; // the file became shorter meanwhile: what is there is indexed
            break;
        }
        for (std::size_t k = 0; k < n; ++k) {
            const char c = buf[k];
            const std::uint64_t pos = scanned_ + k;
            // The line was already counted at its CR, so an LF right after it only moves the start
            // of the next line. If that CR closed a block, the recorded block start moves past the
            // LF as well.
            if (pendingCr_) {
                pendingCr_ = false;
                if (c == '\n') {
                    // CR LF ends one line: the next one starts after the LF.
                    lineStart_ = pos + 1;
                    if (lines_ % BlockLines == 0)
                        blockStarts_.back() = lineStart_;
                    continue;
                }
            }
            if (c == '\r' || c == '\n') {
                // The length is pos - lineStart_, capped at MaxLineBytes because readBlock cuts
                // lines there.
                longest_ = std::max<std::size_t>(
                    longest_, std::min<std::uint64_t>(pos - lineStart_, MaxLineBytes));
                lineStart_ = pos + 1;
                lineEnded(lineStart_);
                pendingCr_ = c == '\r';
            }
        }
        scanned_ += n;
        done += n;
    }
    // At the end of the file, or when the file has shrunk, size_ becomes what was actually
    // scanned. A last line without a line end is counted; a line end as the last byte leaves
    // lineStart_ equal to size_, which adds no empty line.
    if (scanned_ >= size_ || shorter) {
        size_ = scanned_;
        if (lineStart_ < size_) {
            longest_ = std::max<std::size_t>(
                longest_, std::min<std::uint64_t>(size_ - lineStart_, MaxLineBytes));
            ++lines_; // the last line has no line end
        }
        indexed_ = true;
    }
    return indexed_;
}

PagedLines::Block PagedLines::readBlock(std::size_t b) {
    const std::size_t first = b * BlockLines;
    const std::size_t count = std::min(BlockLines, lines_ - first);
    Block out;
    out.reserve(count);
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(blockStarts_[b]));
    std::streambuf* sb = in_.rdbuf();
    std::string cur;
    bool cut = false;
    bool afterCr = false;
    while (out.size() < count) {
        const int ch = sb->sbumpc();
        if (ch == std::char_traits<char>::eof()) {
            // A last line without a line end is kept if it has bytes or was cut.
            if (!cur.empty() || cut)
                out.push_back(toUtf8(cur));
            break;
        }
        const char c = static_cast<char>(ch);
        if (afterCr) {
            afterCr = false;
            if (c == '\n')
                continue;
        }
        if (c == '\r' || c == '\n') {
            out.push_back(toUtf8(cur));
            cur.clear();
            cut = false;
            afterCr = c == '\r';
            continue;
        }
        if (cut)
            continue;
        // Bytes past MaxLineBytes are dropped up to the line end. cutAtCharacter gets the first
        // dropped byte so the kept part ends at a character boundary.
        if (cur.size() < MaxLineBytes) {
            cur.push_back(c);
        } else {
            cut = true;
            cutAtCharacter(cur, c);
        }
    }
    // A file cut short since it was indexed: its missing lines read as empty.
    out.resize(count);
    in_.clear();
    return out;
}

const PagedLines::Block& PagedLines::block(std::size_t b) {
    const std::size_t expected = std::min(BlockLines, lines_ - b * BlockLines);
    auto it = cached_.find(b);
    if (it != cached_.end()) {
        // On a hit, splice moves the list node to the front without copying the block, so the
        // iterator stored in cached_ stays valid.
        if (it->second->second.size() == expected) {
            cache_.splice(cache_.begin(), cache_, it->second);
            return cache_.front().second;
        }
        cache_.erase(it->second); // the last block has grown since
        cached_.erase(it);
    }
    cache_.emplace_front(b, readBlock(b));
    cached_[b] = cache_.begin();
    // Past CachedBlocks, the least recently used block at the back leaves both the list and the
    // map.
    if (cache_.size() > CachedBlocks) {
        cached_.erase(cache_.back().first);
        cache_.pop_back();
    }
    return cache_.front().second;
}

std::string PagedLines::line(std::size_t i) {
    if (i >= lines_)
        return {};
    return block(i / BlockLines)[i % BlockLines];
}

PagedLines::Walk PagedLines::walkLines(std::uint64_t start, std::uint64_t limit,
                                       std::size_t maxEnds) {
    Walk w{start, 0};
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(start));
    std::streambuf* sb = in_.rdbuf();
    bool afterCr = false;
    // CR, LF and CR LF each count as one end, as in indexMore, while pos counts every byte read.
    while (w.pos < limit && w.ends < maxEnds) {
        const int ch = sb->sbumpc();
        if (ch == std::char_traits<char>::eof())
            break;
        ++w.pos;
        const char c = static_cast<char>(ch);
        if (afterCr && c == '\n') {
            afterCr = false;
            continue;
        }
        afterCr = c == '\r';
        if (c == '\r' || c == '\n')
            ++w.ends;
    }
    // The LF of a CR LF belongs to the line end before it.
    if (afterCr && w.pos < limit && sb->sgetc() == '\n')
        ++w.pos;
    in_.clear();
    return w;
}

std::size_t PagedLines::lineAtOffset(std::uint64_t offset) {
    // upper_bound finds the first block start after the offset, and one entry back is the block
    // that holds it. An offset before blockStarts_[0], inside the mark, maps to block 0.
    const auto after = std::upper_bound(blockStarts_.begin(), blockStarts_.end(), offset);
    const auto b = static_cast<std::size_t>(
        std::max<std::ptrdiff_t>(0, std::distance(blockStarts_.begin(), after) - 1));
    // The line ends between the block start and the offset give the line's place within its block.
    const std::size_t line = b * BlockLines + walkLines(blockStarts_[b], offset, SIZE_MAX).ends;
    // The result is clamped to the last line, for instance for an offset past the last line end.
    return std::min(line, lines_ == 0 ? 0 : lines_ - 1);
}

std::optional<std::size_t> PagedLines::find(std::string_view needle, std::size_t from,
                                            const std::function<bool(double)>& keepGoing) {
    if (needle.empty())
        return std::nullopt;
    // Indexes further until line `from` exists or the whole file has been seen.
    while (from >= lines_ && !indexed_)
        indexMore(16 * ChunkBytes);
    if (from >= lines_)
        return std::nullopt;
    // Where line `from` begins: its block's start, then the lines before it in the block.
    std::uint64_t pos =
        walkLines(blockStarts_[from / BlockLines], UINT64_MAX, from % BlockLines).pos;
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());
    // The buffer holds one chunk plus the tail carried over from the previous chunk, which is at
    // most needle.size() - 1 bytes.
    std::string buf(SearchChunkBytes + needle.size(), '\0');
    std::size_t carried = 0; // bytes at the front of buf kept from the piece before
    // total is at least 1, so the progress fraction never divides by zero.
    const std::uint64_t total = std::max<std::uint64_t>(size_, 1);
    while (true) {
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(pos));
        in_.read(buf.data() + carried, static_cast<std::streamsize>(SearchChunkBytes));
        const auto n = static_cast<std::size_t>(in_.gcount());
        const std::size_t have = carried + n;
        const std::string_view piece(buf.data(), have);
        const auto hit = std::search(piece.begin(), piece.end(), searcher);
        if (hit != piece.end()) {
            // buf[0] lies `carried` bytes before pos, so index k in the piece is file offset pos -
            // carried + k.
            const std::uint64_t at =
                pos - carried + static_cast<std::uint64_t>(std::distance(piece.begin(), hit));
            // lineAtOffset needs the block start that covers the hit, so the index is first
            // extended past its offset.
            while (!indexed_ && scanned_ <= at)
                indexMore(16 * ChunkBytes);
            in_.clear();
            return lineAtOffset(at);
        }
        // n is 0 at the end of the file, after the last piece and its carried tail have been
        // searched.
        if (n == 0)
            break;
        pos += n;
        // Keep the end of this piece: a match may run across into the next one.
        carried = std::min(have, needle.size() - 1);
        // Example: with a needle of 5 bytes the last 4 are kept. That is enough for a match that
        // crosses into the next piece, yet too short to hold a whole match that would be found
        // twice.
        std::memmove(buf.data(), buf.data() + have - carried, carried);
        if (keepGoing && !keepGoing(static_cast<double>(pos) / static_cast<double>(total)))
            break;
    }
    in_.clear();
    return std::nullopt;
}

} // namespace torva::text

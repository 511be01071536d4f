/*
 * Reads a text file line by line through one buffer of PieceBytes and hands each line out as a
 * view that holds until the next call. next finds line ends with lineEnd. A line that ends inside
 * the current piece goes out directly through take. A line that spans pieces is gathered by keep
 * in carry_, capped at maxLine_, and goes out through takeCarry. A UTF-8 byte-order mark is
 * skipped, while a file that opens with a UTF-16 mark is decoded whole by readLinesOrEmpty and
 * then served from whole_.
 */
#include "core/text/line_reader.h"

#include "core/text/strings_util.h"
#include "core/text/text_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace torva::text {
namespace {

constexpr std::size_t PieceBytes = 1 << 20;

// Checks eight bytes at a time: any byte with bit 0x80 set makes the masked word nonzero. The rest
// is checked byte by byte.
bool isAscii(std::string_view s) {
    constexpr std::uint64_t Highs = 0x8080808080808080ull;
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        if (w & Highs)
            return false;
    }
    for (; i < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
    return true;
}

// The first CR or LF in [from, stop), or stop: eight bytes at a time where it can.
const char* lineEnd(const char* from, const char* stop) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t Ones = 0x0101010101010101ull;
        constexpr std::uint64_t Highs = 0x8080808080808080ull;
        for (; stop - from >= 8; from += 8) {
            std::uint64_t w;
            std::memcpy(&w, from, 8);
            const std::uint64_t lf = w ^ (Ones * '\n');
            const std::uint64_t cr = w ^ (Ones * '\r');
            // The lowest byte that is zero in lf or cr is found exactly (higher ones may be
            // false alarms, which do not matter).
            const std::uint64_t found = ((lf - Ones) & ~lf & Highs) | ((cr - Ones) & ~cr & Highs);
            // Example: a word whose byte 2 is the first LF has that byte zero in lf, so bit 0x80
            // of byte 2 is set, countr_zero gives 23, and 23 / 8 gives byte 2.
            if (found != 0)
                return from + std::countr_zero(found) / 8;
        }
    }
    return std::find_if(from, stop, [](char c) { return c == '\r' || c == '\n'; });
}

} // namespace

LineReader::LineReader(const std::filesystem::path& path, std::size_t maxLineBytes)
    : path_(path), maxLine_(std::max<std::size_t>(maxLineBytes, 4)) {
    std::error_code ec;
    // A missing path, or one that is not a regular file, leaves exists_ false, so next returns
    // false at once and nothing is thrown.
    if (!std::filesystem::is_regular_file(path, ec))
        return;
    exists_ = true;
    in_.open(path, std::ios::binary);
    if (!in_)
        throw FileError(cannotReadMessage(path, errno));
    buf_.reset(new char[PieceBytes]);
    // An empty file leaves end_ at 0 and eof_ set, so the first next finds no line.
    if (!refill())
        return;
    const std::string_view head(buf_.get(), end_);
    // With pos_ at 3 the mark is no part of the first line. Only the first piece is checked for
    // marks; for UTF-16 the buffer is released, because next then serves whole_ alone.
    if (head.substr(0, 3) == "\xEF\xBB\xBF") {
        pos_ = 3;
    } else if (head.substr(0, 2) == "\xFF\xFE" || head.substr(0, 2) == "\xFE\xFF") {
        utf16_ = true;
        whole_ = readLinesOrEmpty(path);
        buf_.reset();
    }
}

bool LineReader::refill() {
    if (eof_)
        return false;
    in_.read(buf_.get(), static_cast<std::streamsize>(PieceBytes));
    end_ = static_cast<std::size_t>(in_.gcount());
    pos_ = 0;
    if (in_.bad())
        throw FileError(cannotReadMessage(path_, errno));
    // A short read means the end of the file. A file whose size is an exact multiple of PieceBytes
    // needs one more read, which returns 0.
    if (end_ < PieceBytes)
        eof_ = true;
    return end_ > 0;
}

// Adds a piece of the current line to carry_, up to maxLine_ bytes in all.
void LineReader::keep(std::string_view piece) {
    inLine_ = true;
    if (cut_ || piece.empty())
        return;
    // room cannot go below zero: carry_ grows only here and never past maxLine_, and it is cleared
    // in takeCarry.
    const std::size_t room = maxLine_ - carry_.size();
    if (piece.size() <= room) {
        carry_.append(piece);
        return;
    }
    // Example: with maxLine_ 10, carry_ at 8 bytes and a piece of 5, 2 more bytes are kept. cut_
    // then drops every later piece of that line, while inLine_ records that the line goes on.
    carry_.append(piece.substr(0, room));
    cut_ = true;
    // The kept part ends before a character that does not fit whole.
    cutAtCharacter(carry_, piece[room]);
}

bool LineReader::take(std::string_view raw, std::string_view& line) {
    // Most lines are plain ASCII or other UTF-8, which stays as it is: no copy.
    if (isAscii(raw) || isValidUtf8(raw)) {
        line = raw;
        return true;
    }
    decoded_ = toUtf8(raw);
    line = decoded_;
    return true;
}

bool LineReader::takeCarry(std::string_view& line) {
    if (isAscii(carry_))
        decoded_.swap(carry_);
    else
        decoded_ = toUtf8(carry_);
    carry_.clear();
    inLine_ = cut_ = false;
    line = decoded_;
    return true;
}

bool LineReader::next(std::string_view& line) {
    if (utf16_) {
        if (wholeAt_ >= whole_.size())
            return false;
        line = whole_[wholeAt_++];
        return true;
    }
    if (!exists_)
        return false;
    for (;;) {
        // The buffer is used up and nothing more can be read. A line begun earlier with no line
        // end is still handed out; otherwise the file is done.
        if (pos_ >= end_ && !refill()) {
            if (!inLine_)
                return false;
            return takeCarry(line);
        }
        // A CR ended the previous piece, so an LF at the start of this one belongs to it and is
        // skipped; a CR LF split across pieces thus ends only one line.
        if (pendingCr_) {
            pendingCr_ = false;
            if (buf_[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        const char* from = buf_.get() + pos_;
        const char* stop = buf_.get() + end_;
        const char* at = lineEnd(from, stop);
        const std::string_view piece(from, static_cast<std::size_t>(at - from));
        if (at == stop) {
            keep(piece);
            pos_ = end_;
            continue;
        }
        pos_ = static_cast<std::size_t>(at - buf_.get()) + 1;
        // A CR that is the last byte of the piece leaves the check for its LF to the next piece,
        // through pendingCr_.
        if (*at == '\r') {
            if (pos_ < end_ && buf_[pos_] == '\n')
                ++pos_;
            else if (pos_ == end_)
                pendingCr_ = true;
        }
        // A line wholly inside this piece and within the limit goes out as a view into buf_. A
        // line begun in an earlier piece, or one that is too long, goes through carry_ to be
        // joined or cut.
        if (!inLine_ && piece.size() <= maxLine_)
            return take(piece, line);
        keep(piece);
        return takeCarry(line);
    }
}

} // namespace torva::text

/*
 * Writes the result block of one coding file for each search mode into a LineSink. searchFile
 * picks the mode. Each mode writes a file header, one section per speaker when asked, a marker
 * line per search code, coding lines and count lines. Occurrences and partners come from
 * CodingIndex range queries, and speakerPairs ties occurrences to the speaker segments that hold
 * them. withSink lets the long listings go straight into a ListingFile's inline addJoined, and
 * PartnerTexts builds each partner line's text once for all the occurrences it is listed beside.
 */
#include "core/retrieval/searches.h"

#include "core/app/strings_retrieval.h"
#include "core/retrieval/listing.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <utility>

namespace torva::retrieval {
namespace {

using Pair = std::pair<LineId, LineId>; // (speaker segment P, occurrence K)

// Pairs (P, K) where P is a segment line of `speaker` and K one of `occ` lying in it, ordered
// by P and then by K (both in file order). With `strict` the containment is strict and the
// order is K first.
std::vector<Pair> speakerPairs(const CodingIndex& file, std::string_view speaker,
                               std::span<const LineId> occ, bool strict) {
    // An occurrence held by two segments of the speaker yields two pairs and is listed or counted
    // twice. An occurrence held by none yields no pair.
    std::vector<Pair> pairs;
    std::vector<LineId> holders;
    for (LineId k : occ) {
        holders.clear();
        // holders is cleared for each occurrence, so each pair names only segments holding that k.
        file.segmentsHolding(speaker, k, strict, holders);
        for (LineId p : holders)
            pairs.emplace_back(p, k);
    }
    // Strict pairs are ordered by occurrence: (P5, K9) comes before (P2, K12).
    if (strict)
        std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
            return a.second != b.second ? a.second < b.second : a.first < b.first;
        });
    else
        std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// Puts lines in file order. The index reports the lines of a well-formed file (kept sorted,
// positions right-aligned) in file order already: then a look is all it takes.
void inFileOrder(std::vector<LineId>& lines) {
    // The is_sorted look is linear; the sort runs only for files that are not well formed.
    if (!std::is_sorted(lines.begin(), lines.end()))
        std::sort(lines.begin(), lines.end());
}

// The shape of every line that lists a coding: lead + start + between + end + gap + code +
// suffix.
template <typename Sink>
void writeCodingLine(Sink& out, std::string_view lead, const CodingIndex::FieldTexts& l,
                     std::string_view between, std::string_view gap, std::string_view code,
                     std::string_view suffix = {}) {
    // An empty part, such as the default suffix, adds no bytes. On a ListingFile this is the
    // buffered inline path.
    out.addJoined({lead, l.start, between, l.end, gap, code, suffix});
}

// A partner line, "lead + start + between + end + ": " + code column", made once per line of
// a file: a line is listed beside many occurrences.
class PartnerTexts {
public:
    // made_ holds one slot per line of the file, each starting as Unmade.
    PartnerTexts(const CodingIndex& file, std::string_view lead, std::string_view between)
        : file_(file), lead_(lead), between_(between), made_(file.size()) {}

    // The first call for a line appends its text to text_ and records its offset and length. Later
    // calls slice text_ again, because appending may move text_. A returned view is used before
    // the next call.
    std::string_view operator[](LineId l) {
        Made& m = made_[l];
        if (m.length == Unmade) {
            const auto t = file_.texts(l);
            const std::size_t at = text_.size();
            text_.append(lead_).append(t.start).append(between_).append(t.end).append(": ");
            text_.append(t.column);
            m.at = at;
            m.length = text_.size() - at;
        }
        return std::string_view(text_).substr(m.at, m.length);
    }

private:
    // The largest size_t, a length no text reaches, marks a line whose text is not made yet.
    static constexpr std::size_t Unmade = static_cast<std::size_t>(-1);
    struct Made {
        std::size_t at = 0;
        std::size_t length = Unmade;
    };
    const CodingIndex& file_;
    std::string_view lead_;
    std::string_view between_;
    std::vector<Made> made_;
    std::string text_;
};

// Two blanks before each occurrence line.
constexpr std::string_view Lead = "  ";
// Partner lines of the relation searches stand 19 blanks in, those of sequences 27 blanks
// with the direction mark.
constexpr std::string_view PartnerLead = "                   ";
// The three sequence leads have the same length, 27 blanks plus a two-character mark, so
// windowScan can swap one for another.
constexpr std::string_view SequenceBefore = "                           <-";
constexpr std::string_view SequenceWithin = "                           ~~";
constexpr std::string_view SequenceAfter = "                           ->";

// ---- Relation searches (20 to 23) ---------------------------------------------------------

struct RelationShape {
    // marker opens each code's section; gap stands between the end position and the code; suffix
    // follows the code.
    std::string_view marker;
    std::string_view gap;
    std::string_view suffix;
};

// Overlapping without speakers is the only shape with a two-blank gap ":  ". The default serves
// Multiple.
RelationShape relationShape(SearchMode mode, bool bySpeaker) {
    switch (mode) {
    case SearchMode::Nested:
        return bySpeaker ? RelationShape{MarkerSlash, ": ", " / "}
                         : RelationShape{MarkerDel, ": ", ""};
    case SearchMode::Containing:
        return bySpeaker ? RelationShape{MarkerPilcrow, ": ", " / "}
                         : RelationShape{MarkerDel, ": ", ""};
    case SearchMode::Overlapping:
        return bySpeaker ? RelationShape{MarkerDel, ": ", " / "}
                         : RelationShape{MarkerDel, ":  ", " | "};
    default:
        return {MarkerDel, ": ", " | "};
    }
}

// The partners of occurrence O, in file order.
void relationPartners(SearchMode mode, bool bySpeaker, const CodingIndex& file, LineId o,
                      std::string_view searchCode, std::vector<LineId>& out) {
    // out is reused for every occurrence, so it starts empty each time.
    out.clear();
    const long long f = file.from(o);
    const long long t = file.to(o);
    constexpr long long Min = RangeIndex::Min;
    constexpr long long Max = RangeIndex::Max;
    switch (mode) {
    // The first range bounds from(L) and the second to(L). The query also finds O itself, which
    // erase takes out.
    case SearchMode::Nested: // from(L) >= from(O) and to(L) <= to(O)
        file.linesWithin(f, Max, Min, t, out);
        std::erase(out, o);
        break;
    case SearchMode::Containing: // from(L) <= from(O) and to(L) >= to(O)
        file.linesWithin(Min, f, t, Max, out);
        std::erase(out, o);
        break;
    case SearchMode::Overlapping: // from(L) <= to(O) and to(L) >= from(O)
        if (bySpeaker) {
            // By speaker every line of the searched code is left out, not only O, so two
            // overlapping occurrences of that code do not list each other.
            file.linesWithinExcept(Min, t, f, Max, searchCode, out);
        } else {
            file.linesWithin(Min, t, f, Max, out);
            std::erase(out, o);
        }
        break;
    default: // multiple: from(L) = from(O) and to(L) = to(O)
        // Lines of O's own code are left out, O among them, so no erase is needed.
        file.linesWithinExcept(f, f, t, t, file.code(o), out);
        break;
    }
    inFileOrder(out);
}

template <typename Sink> class RelationWriter {
public:
    RelationWriter(SearchMode mode, bool bySpeaker, const CodingIndex& file, Sink& out)
        : mode_(mode), bySpeaker_(bySpeaker), shape_(relationShape(mode, bySpeaker)), file_(file),
          out_(out), partnerTexts_(file, PartnerLead, "-") {}

    // Evaluates O: its occurrence line and one item line per partner, when it has any.
    void evaluate(LineId o, const std::string& searchCode, std::string_view trimmed) {
        // The trimmed code is what the overlapping-by-speaker query leaves out.
        relationPartners(mode_, bySpeaker_, file_, o, trimmed, partners_);
        if (partners_.empty())
            return;
        // n counts occurrences with at least one partner, not partners.
        ++n;
        // The occurrence line shows the search code as listed, untrimmed.
        writeCodingLine(out_, Lead, file_.texts(o), " - ", shape_.gap, searchCode, shape_.suffix);
        for (LineId l : partners_)
            out_.addJoined({partnerTexts_[l]});
    }

    std::string_view marker() const { return shape_.marker; }
    long long n = 0;

private:
    SearchMode mode_;
    bool bySpeaker_;
    RelationShape shape_;
    const CodingIndex& file_;
    Sink& out_;
    std::vector<LineId> partners_;
    PartnerTexts partnerTexts_;
};

// ---- Code sequences (24) ------------------------------------------------------------------

template <typename Sink>
void windowScan(const CodingIndex& file, LineId o, long long d, std::vector<LineId>& partners,
                PartnerTexts& partnerTexts, Sink& out) {
    const long long f = file.from(o);
    const long long t = file.to(o);
    // from(L) < to(O) + d and to(L) > from(O) - d
    partners.clear();
    // The strict window bounds become inclusive ones. With from(O) 10, to(O) 20 and d 5, the query
    // takes from(L) <= 24 and to(L) >= 6. Lines of O's own code are left out.
    file.linesWithinExcept(RangeIndex::Min, t + d - 1, f - d + 1, RangeIndex::Max, file.code(o),
                           partners);
    if (partners.empty())
        return;
    inFileOrder(partners);
    const auto ol = file.texts(o);
    // The occurrence line ends in its own code column, not the search code.
    writeCodingLine(out, Lead, ol, " - ", ": ", ol.column);
    for (LineId l : partners) {
        // With O at 10..20, a partner starting at 8 gets "<-", one starting at 25 "->", and one
        // starting at 15 stays "~~".
        std::string_view lead = SequenceWithin;
        if (file.from(l) < f)
            lead = SequenceBefore;
        if (file.from(l) > t)
            lead = SequenceAfter;
        // The texts are made with the mark "~~"; another mark takes its place.
        const std::string_view text = partnerTexts[l];
        // Because all leads are the same length, the text after lead.size() characters is the rest
        // of the cached line.
        if (lead == SequenceWithin)
            out.addJoined({text});
        else
            out.addJoined({lead, text.substr(lead.size())});
    }
}

// ---- Code usage (30) ----------------------------------------------------------------------

void usageLines(const CodingIndex& file, const std::vector<std::string>& searchCodes,
                LineSink& out) {
    // A code is used when its trimmed form has any occurrence. Used codes get "+ " and the
    // right-trimmed code; unused ones stand 42 blanks in, as given.
    for (const auto& c : searchCodes) {
        if (!file.occurrences(text::trim(c)).empty())
            out.push_back("+ " + text::trimRight(c));
        else
            out.push_back(std::string(42, ' ') + c);
    }
}

} // namespace

// Accepts exactly the mode numbers that have titles below: 10, 20 to 24, 30 and 40.
bool isSearchMode(long long mode) {
    switch (mode) {
    case 10:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 30:
    case 40:
        return true;
    default:
        return false;
    }
}

std::string_view searchTitle(SearchMode mode) {
    switch (mode) {
    case SearchMode::Particular:
        return str::RetTitle10;
    case SearchMode::Nested:
        return str::RetTitle20;
    case SearchMode::Containing:
        return str::RetTitle21;
    case SearchMode::Overlapping:
        return str::RetTitle22;
    case SearchMode::Multiple:
        return str::RetTitle23;
    case SearchMode::Sequence:
        return str::RetTitle24;
    case SearchMode::Usage:
        return str::RetTitle30;
    case SearchMode::Frequency:
        return str::RetTitle40;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

std::string frequencyLine(long long count, std::string_view code) {
    // The count goes through text::padLeft with 10 before the ": " and the trimmed code.
    return " " + text::padLeft(std::to_string(count), 10) + ": " + std::string(code);
}

namespace {

template <typename Sink>
void particularInto(const CodingIndex& file, std::string_view dataFile,
                    const std::vector<std::string>& searchCodes, bool bySpeaker, Sink& out) {
    // By speaker the count is reset and written after each speaker. Without speakers, one count
    // covers all codes of the file and a "  " line follows each code's list.
    writeFileHeader(out, str::RetTitle10, dataFile);
    long long count = 0;
    if (bySpeaker) {
        for (const auto& entry : file.speakers()) {
            const std::string s = text::trim(entry);
            writeSpeakerHeader(out, s);
            for (const auto& c : searchCodes) {
                out.push_back(markerLine(MarkerSlash, c));
                for (const auto& [p, k] :
                     speakerPairs(file, s, file.occurrences(text::trim(c)), false)) {
                    ++count;
                    // Lines under a speaker use "-" between the positions; those without speakers
                    // use " - ".
                    writeCodingLine(out, Lead, file.texts(k), "-", ": ", c);
                }
            }
            out.push_back(countLine(count));
            count = 0;
        }
        return;
    }
    for (const auto& c : searchCodes) {
        out.push_back(markerLine(MarkerSlash, c));
        for (LineId k : file.occurrences(text::trim(c))) {
            ++count;
            writeCodingLine(out, Lead, file.texts(k), " - ", ": ", c);
        }
        out.emplace_back("  ");
    }
    out.push_back(countLine(count));
    out.emplace_back("  ");
}

template <typename Sink>
void structureInto(SearchMode mode, const CodingIndex& file, std::string_view dataFile,
                   const std::vector<std::string>& searchCodes, bool bySpeaker, Sink& out) {
    // Nested puts a blank line before the header; Overlapping and Multiple put one after it.
    if (mode == SearchMode::Nested)
        out.emplace_back(" ");
    writeFileHeader(out, searchTitle(mode), dataFile);
    if (mode == SearchMode::Overlapping || mode == SearchMode::Multiple)
        out.emplace_back(" ");
    RelationWriter w(mode, bySpeaker, file, out);
    // Nested and Containing write and reset the count after each speaker; Overlapping and Multiple
    // write one total after the last speaker.
    const bool countPerSpeaker = mode == SearchMode::Nested || mode == SearchMode::Containing;
    if (bySpeaker) {
        for (const auto& entry : file.speakers()) {
            const std::string s = text::trim(entry);
            writeSpeakerHeader(out, s);
            for (const auto& c : searchCodes) {
                out.push_back(markerLine(w.marker(), c));
                const std::string trimmed = text::trim(c);
                // An occurrence inside two segments of the speaker is evaluated, and counted,
                // twice.
                for (const auto& [p, o] : speakerPairs(file, s, file.occurrences(trimmed), false))
                    w.evaluate(o, c, trimmed);
            }
            if (countPerSpeaker) {
                out.push_back(countLine(w.n));
                w.n = 0;
            }
        }
        if (!countPerSpeaker)
            out.push_back(countLine(w.n));
        return;
    }
    for (const auto& c : searchCodes) {
        out.push_back(markerLine(w.marker(), c));
        out.emplace_back(" ");
        const std::string trimmed = text::trim(c);
        for (LineId o : file.occurrences(trimmed))
            w.evaluate(o, c, trimmed);
    }
    out.push_back(countLine(w.n));
}

template <typename Sink>
void sequencesInto(const CodingIndex& file, std::string_view dataFile,
                   const std::vector<std::string>& searchCodes, bool bySpeaker, long long distance,
                   Sink& out) {
    // The distance line stands between blank lines after the header.
    out.emplace_back(" ");
    writeFileHeader(out, str::RetTitle24, dataFile);
    out.push_back(" " + std::string(str::ListMaxDistance) + std::to_string(distance) +
                  std::string(str::ListDistanceUnits));
    out.emplace_back(" ");
    std::vector<LineId> partners;
    PartnerTexts partnerTexts(file, SequenceWithin, " - ");
    if (bySpeaker) {
        for (const auto& entry : file.speakers()) {
            const std::string s = text::trim(entry);
            writeSequenceSpeakerHeader(out, s);
            for (const auto& c : searchCodes) {
                out.push_back(markerLine(MarkerDel, c));
                const auto occ = file.occurrences(text::trim(c));
                // By speaker, ListNothing (without a leading blank) is written only when the code
                // has no occurrence anywhere in the file. A code found only outside this speaker
                // writes nothing under it.
                if (occ.empty()) {
                    out.emplace_back(str::ListNothing);
                    continue;
                }
                // Strict pairs come in occurrence order, so the listing follows the file.
                for (const auto& [p, o] : speakerPairs(file, s, occ, true))
                    windowScan(file, o, distance, partners, partnerTexts, out);
            }
        }
        return;
    }
    std::vector<LineId> occ;
    for (const auto& c : searchCodes) {
        out.push_back(markerLine(MarkerDel, c));
        out.emplace_back(" ");
        // Here the code column itself, untrimmed, has to equal the trimmed search code.
        const std::string trimmed = text::trim(c);
        occ.clear();
        // An occurrence whose column carries extra blanks is skipped here and may leave the code
        // with ListNothing.
        for (LineId o : file.occurrences(trimmed))
            if (file.texts(o).column == trimmed)
                occ.push_back(o);
        if (occ.empty()) {
            out.push_back(" " + std::string(str::ListNothing));
            continue;
        }
        for (LineId o : occ)
            windowScan(file, o, distance, partners, partnerTexts, out);
    }
    out.emplace_back(" ");
}

// The searches that list many lines write them straight into the buffer of a listing file.
template <typename F> void withSink(LineSink& out, F&& f) {
    // Inside f the sink is a ListingFile, a final class, so addJoined calls go to its inline body.
    // Any other sink takes LineSink's virtual calls.
    if (auto* file = dynamic_cast<ListingFile*>(&out))
        f(*file);
    else
        f(out);
}

} // namespace

void searchParticular(const CodingIndex& file, std::string_view dataFile,
                      const std::vector<std::string>& searchCodes, bool bySpeaker, LineSink& out) {
    withSink(out,
             [&](auto& sink) { particularInto(file, dataFile, searchCodes, bySpeaker, sink); });
}

void searchStructure(SearchMode mode, const CodingIndex& file, std::string_view dataFile,
                     const std::vector<std::string>& searchCodes, bool bySpeaker, LineSink& out) {
    withSink(out, [&](auto& sink) {
        structureInto(mode, file, dataFile, searchCodes, bySpeaker, sink);
    });
}

void searchSequences(const CodingIndex& file, std::string_view dataFile,
                     const std::vector<std::string>& searchCodes, bool bySpeaker,
                     long long distance, LineSink& out) {
    withSink(out, [&](auto& sink) {
        sequencesInto(file, dataFile, searchCodes, bySpeaker, distance, sink);
    });
}

void searchUsage(const CodingIndex& file, std::string_view dataFile,
                 const std::vector<std::string>& searchCodes, bool bySpeaker, LineSink& out) {
    // Only the first header line is written; the dashes below match the column titles instead.
    out.push_back(fileHeaderLine(str::RetTitle30, dataFile));
    const std::string columns =
        std::string(str::ListUsed) + std::string(19, ' ') + std::string(str::ListNotUsed);
    out.push_back(" " + columns);
    // cpLength counts code points, so the dashes match the shown width even when a title has
    // multi-byte characters.
    out.push_back(" " + std::string(text::cpLength(columns), '-'));
    if (!bySpeaker) {
        usageLines(file, searchCodes, out);
        out.emplace_back(" ");
        return;
    }
    // Use is judged over the whole coding file and repeated under every speaker.
    for (const auto& entry : file.speakers()) {
        writeSpeakerHeader(out, text::trim(entry));
        usageLines(file, searchCodes, out);
    }
    out.emplace_back("  ");
}

void searchFrequencies(const CodingIndex& file, std::string_view dataFile,
                       const std::vector<std::string>& searchCodes, bool bySpeaker,
                       bool countMissing, LineSink& out) {
    writeFileHeader(out, str::RetTitle40, dataFile);
    if (bySpeaker) {
        for (const auto& entry : file.speakers()) {
            const std::string s = text::trim(entry);
            writeSpeakerHeader(out, s);
            for (const auto& c : searchCodes) {
                const std::string code = text::trim(c);
                // Speaker codes are skipped only in the by-speaker count.
                if (coding::isSpeakerCode(code))
                    continue;
                // Pairs are counted, so an occurrence inside two of the speaker's segments counts
                // twice.
                const auto count = static_cast<long long>(
                    speakerPairs(file, s, file.occurrences(code), false).size());
                // Without countMissing a code with no occurrence writes no line. With it, a line
                // with 0 is written.
                if (countMissing || count > 0)
                    out.push_back(frequencyLine(count, code));
            }
        }
        return;
    }
    for (const auto& c : searchCodes) {
        const std::string code = text::trim(c);
        const auto count = static_cast<long long>(file.occurrences(code).size());
        if (countMissing || count > 0)
            out.push_back(frequencyLine(count, code));
    }
}

void searchFile(const SearchSettings& settings, const CodingIndex& file, std::string_view dataFile,
                const std::vector<std::string>& searchCodes, LineSink& out) {
    // Every SearchMode has a case, so a valid settings value always writes a block.
    switch (settings.mode) {
    case SearchMode::Particular:
        searchParticular(file, dataFile, searchCodes, settings.bySpeaker, out);
        break;
    case SearchMode::Nested:
    case SearchMode::Containing:
    case SearchMode::Overlapping:
    case SearchMode::Multiple:
        searchStructure(settings.mode, file, dataFile, searchCodes, settings.bySpeaker, out);
        break;
    case SearchMode::Sequence:
        searchSequences(file, dataFile, searchCodes, settings.bySpeaker, settings.distance, out);
        break;
    case SearchMode::Usage:
        searchUsage(file, dataFile, searchCodes, settings.bySpeaker, out);
        break;
    case SearchMode::Frequency:
        searchFrequencies(file, dataFile, searchCodes, settings.bySpeaker, settings.countMissing,
                          out);
        break;
    }
}

void searchFile(const SearchSettings& settings, const CodingIndex& file, std::string_view dataFile,
                const std::vector<std::string>& searchCodes, text::Lines& out) {
    // Wrapped in a LinesSink, the searches take withSink's generic path.
    LinesSink sink(out);
    searchFile(settings, file, dataFile, searchCodes, sink);
}

} // namespace torva::retrieval

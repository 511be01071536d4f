/*
 * Builds each retrieval listing as a vector of output lines, chosen by a mode number: 10 lists
 * occurrences of the given codes, 20 to 23 pair each occurrence with nested, enclosing,
 * overlapping or identically bounded lines through partner, 24 finds neighbours within a distance
 * d, 30 marks codes as used or unused, and any other mode counts frequencies. With sep set, the
 * listing is split into one part per speaker code (codes beginning "/$"), gathered by speakers and
 * walked with eachInSegments. Every part starts with a heading from title and header.
 */
#pragma once
// The searches of the retrieval written the straightforward way: for every occurrence (and
// every speaker segment) the whole coding file is scanned, exactly in the order the listing
// rules describe. Slow on long files, but easy to check by reading; the tests compare the
// indexed searches with it on random files, and the benchmark measures the speed-up.

#include "core/coding/coding_line.h"
#include "core/text/collation.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace torva::test::reference {

using coding::CodingLine;
using Lines = std::vector<std::string>;

// Any unknown mode falls through to the frequency heading, so search passes 40 for it.
inline std::string title(int mode) {
    switch (mode) {
    case 10:
        return "Suche nach bestimmten Codierungen";
    case 20:
        return "Suche nach eingebetteten Codierungen: Untergeordnete Codes";
    case 21:
        return "Suche nach eingebetteten Codes: Übergeordnete Codes";
    case 22:
        return "Suche nach überlappenden Codierungen";
    case 23:
        return "Suche nach Mehrfachcodierungen";
    case 24:
        return "Suche nach Codierungssequenzen";
    case 30:
        return "Suche nach nicht verwendeten Codierungen";
    default:
        return " |||========== Häufigkeit von Codierungen";
    }
}

// The underline matches the heading after its leading blank: cpLength counts code points of "t in
// file", and 4 adds the two ">>" and "<<" pairs; for t "A" and file "f" that gives 10 dashes under
// "A in >>f<<".
inline void header(Lines& out, const std::string& t, const std::string& file) {
    out.push_back(" " + t + " in >>" + file + "<<");
    out.push_back(" " + std::string(text::cpLength(t + " in " + file) + 4, '-'));
}

// Duplicates are found on the raw code, so equal spellings collapse but case variants stay
// separate; the stable sort keeps case-blind equal codes in first-seen order.
inline std::vector<std::string> speakers(const std::vector<CodingLine>& lines) {
    std::vector<std::string> vifi;
    for (const auto& l : lines)
        if (text::startsWith(l.code(), "/$") &&
            std::find(vifi.begin(), vifi.end(), l.code()) == vifi.end())
            vifi.push_back(l.code());
    std::stable_sort(vifi.begin(), vifi.end(), [](const std::string& a, const std::string& b) {
        return text::compareCaseBlind(a, b) < 0;
    });
    return vifi;
}

// A text without the blanks (and control characters) at both ends, as a view.
inline std::string_view tv(std::string_view s) {
    // Every comparison of codes in this file goes through this trim, so padded and unpadded
    // spellings match.
    return text::trimView(s);
}

inline std::string_view code(const CodingLine& l) {
    return tv(l.code());
}

// Speaker containment: compared as texts, inclusive.
inline bool liesIn(const CodingLine& k, const CodingLine& p) {
    // Because the texts are compared as strings, order follows characters, not numbers: "9" sorts
    // after "10", while " 9" sorts before it.
    return !(k.startText() < p.startText()) && !(k.endText() > p.endText());
}

// Opens a speaker's part of a separated listing; gives the speaker code trimmed.
inline std::string openSegment(Lines& out, const std::string& opening, const std::string& e) {
    // The trimmed code is returned so callers can compare it with code(p), which is trimmed as
    // well.
    std::string s = text::trim(e);
    out.push_back(opening);
    out.push_back(" /$  Segment: " + s);
    return s;
}

// Calls visit(k) for every line k coded c that lies in a segment of speaker s, once per such
// segment, segments in file order.
template <class Visit>
void eachInSegments(const std::vector<CodingLine>& f, std::string_view s, std::string_view c,
                    Visit visit) {
    // Each line is checked against every line of the file, so a line lying in two segments of the
    // same speaker is visited twice, and visit receives its index, not the line.
    for (const auto& p : f)
        if (code(p) == s)
            for (std::size_t k = 0; k < f.size(); ++k)
                if (code(f[k]) == c && liesIn(f[k], p))
                    visit(k);
}

// The count is right-aligned in ten columns; a longer number gets no padding and is not cut. For n
// = 42, eight blanks precede "42".
inline std::string freq(long long n, const std::string& c) {
    std::string num = std::to_string(n);
    return " " + std::string(10 - std::min<std::size_t>(10, num.size()), ' ') + num + ": " + c;
}

// Ranges here use the numeric bounds from() and to(), inclusive at both ends. Mode 20 wants L
// inside O, 21 wants L enclosing O, 22 any overlap, and the default (23) a different code with
// exactly the same bounds.
inline bool partner(int mode, bool sep, const std::vector<CodingLine>& f, std::size_t o,
                    std::size_t l, std::string_view c) {
    const auto& O = f[o];
    const auto& L = f[l];
    switch (mode) {
    case 20:
        return l != o && L.from() >= O.from() && L.to() <= O.to();
    case 21:
        return l != o && L.from() <= O.from() && L.to() >= O.to();
    case 22:
        // When separated, every line carrying the searched code is excluded, which includes o
        // itself; otherwise only o itself is.
        if (sep ? code(L) == c : l == o)
            return false;
        return L.from() <= O.to() && L.to() >= O.from();
    default:
        return code(L) != code(O) && L.from() == O.from() && L.to() == O.to();
    }
}

// countMissing matters only to the frequency listing and d only to the sequence search (mode 24).
inline Lines search(int mode, const std::vector<CodingLine>& f, const std::string& file,
                    const std::vector<std::string>& codes, bool sep, bool countMissing = true,
                    long long d = 3) {
    Lines out;
    const auto vifi = speakers(f);
    if (mode == 10) {
        header(out, title(10), file);
        long long n = 0;
        // The found count is printed and reset per speaker; the separated form joins bounds with
        // "-", the plain one with " - ".
        if (sep) {
            for (const auto& e : vifi) {
                const std::string s = openSegment(out, " ", e);
                for (const auto& c : codes) {
                    out.push_back("/--> " + c);
                    eachInSegments(f, s, tv(c), [&](std::size_t k) {
                        ++n;
                        out.push_back("  " + f[k].startText() + "-" + f[k].endText() + ": " + c);
                    });
                }
                out.push_back(" " + std::to_string(n) + " Fund(e)");
                n = 0;
            }
            return out;
        }
        for (const auto& c : codes) {
            out.push_back("/--> " + c);
            for (const auto& k : f)
                if (code(k) == tv(c)) {
                    ++n;
                    out.push_back("  " + k.startText() + " - " + k.endText() + ": " + c);
                }
            out.push_back("  ");
        }
        out.push_back(" " + std::to_string(n) + " Fund(e)");
        out.push_back("  ");
        return out;
    }
    if (mode >= 20 && mode <= 23) {
        const std::string del = "\x7F--> ";
        std::string marker = del, gap = ": ", suffix;
        if (sep) {
            // Markers and suffixes depend on both mode and sep; the plain form keeps the default
            // marker for all four modes.
            marker = mode == 20 ? "/--> " : mode == 21 ? "\xC2\xB6--> " : del;
            suffix = mode == 23 ? " | " : " / ";
        } else if (mode == 22) {
            gap = ":  ";
            suffix = " | ";
        } else if (mode == 23) {
            suffix = " | ";
        }
        if (mode == 20)
            out.push_back(" ");
        header(out, title(mode), file);
        if (mode == 22 || mode == 23)
            out.push_back(" ");
        long long n = 0;
        // The occurrence line is printed once, before its first partner, and each partner follows
        // indented 19 blanks; n counts occurrences with at least one partner, not the partners.
        auto evaluate = [&](std::size_t o, const std::string& c) {
            int k = 0;
            for (std::size_t l = 0; l < f.size(); ++l)
                if (partner(mode, sep, f, o, l, tv(c))) {
                    if (++k == 1)
                        out.push_back("  " + f[o].startText() + " - " + f[o].endText() + gap + c +
                                      suffix);
                    out.push_back(std::string(19, ' ') + f[l].startText() + "-" + f[l].endText() +
                                  ": " + f[l].code());
                }
            if (k > 0)
                ++n;
        };
        if (sep) {
            for (const auto& e : vifi) {
                const std::string s = openSegment(out, " ", e);
                for (const auto& c : codes) {
                    out.push_back(marker + c);
                    eachInSegments(f, s, tv(c), [&](std::size_t o) { evaluate(o, c); });
                }
                // Nesting counts are reported and reset per speaker, while overlap and
                // multiple-coding counts add up over all speakers and appear once at the end.
                if (mode == 20 || mode == 21) {
                    out.push_back(" " + std::to_string(n) + " Fund(e)");
                    n = 0;
                }
            }
            if (mode == 22 || mode == 23)
                out.push_back(" " + std::to_string(n) + " Fund(e)");
            return out;
        }
        for (const auto& c : codes) {
            out.push_back(marker + c);
            out.push_back(" ");
            for (std::size_t o = 0; o < f.size(); ++o)
                if (code(f[o]) == tv(c))
                    evaluate(o, c);
        }
        out.push_back(" " + std::to_string(n) + " Fund(e)");
        return out;
    }
    if (mode == 24) {
        out.push_back(" ");
        header(out, title(24), file);
        out.push_back(" Maximale Distanz " + std::to_string(d) + " Distanzeinheiten");
        out.push_back(" ");
        // L qualifies when its code differs and it comes within d of O with strict bounds: for O
        // 10 to 20 and d 3, L starting at 22 qualifies (22 < 23), L starting at 23 does not. "<-"
        // marks L starting before O, "->" L starting after O ends, "~~" anything else.
        auto scan = [&](std::size_t o) {
            const auto& O = f[o];
            int k = 0;
            for (const auto& L : f) {
                if (code(L) == code(O) || !(L.from() < O.to() + d) || !(L.to() > O.from() - d))
                    continue;
                if (++k == 1)
                    out.push_back("  " + O.startText() + " - " + O.endText() + ": " + O.code());
                std::string mark = "~~";
                if (L.from() < O.from())
                    mark = "<-";
                if (L.from() > O.to())
                    mark = "->";
                out.push_back(std::string(27, ' ') + mark + L.startText() + " - " + L.endText() +
                              ": " + L.code());
            }
        };
        if (sep) {
            for (const auto& e : vifi) {
                const std::string s = openSegment(out, "----- ", e);
                for (const auto& c : codes) {
                    out.push_back("\x7F--> " + c);
                    // Occurrences are gathered from the whole file; each is then scanned once for
                    // every segment of the speaker that encloses it strictly by text, unlike the
                    // inclusive liesIn.
                    std::vector<std::size_t> occ;
                    for (std::size_t o = 0; o < f.size(); ++o)
                        if (code(f[o]) == tv(c))
                            occ.push_back(o);
                    if (occ.empty()) {
                        out.push_back("     - nichts -");
                        continue;
                    }
                    for (std::size_t o : occ)
                        for (const auto& p : f)
                            if (code(p) == s && p.startText() < f[o].startText() &&
                                p.endText() > f[o].endText())
                                scan(o);
                }
            }
            return out;
        }
        for (const auto& c : codes) {
            out.push_back("\x7F--> " + c);
            out.push_back(" ");
            std::vector<std::size_t> occ;
            for (std::size_t o = 0; o < f.size(); ++o)
                if (f[o].code() == tv(c))
                    occ.push_back(o);
            // The plain empty marker is indented one blank more than the separated one.
            if (occ.empty())
                out.push_back("      - nichts -");
            for (std::size_t o : occ)
                scan(o);
        }
        out.push_back(" ");
        return out;
    }
    if (mode == 30) {
        const std::string t = title(30);
        out.push_back(" " + t + " in >>" + file + "<<");
        out.push_back(" Verwendete Codierungen                   NICHT verwendete");
        out.push_back(" " + std::string(57, '-'));
        // Use is decided over the whole file, so in the separated listing each speaker's part
        // repeats the same marks. Used codes are printed right-trimmed after "+ ", unused ones
        // untrimmed after 42 blanks.
        auto usage = [&] {
            for (const auto& c : codes) {
                bool used = false;
                for (const auto& l : f)
                    used = used || code(l) == tv(c);
                out.push_back(used ? "+ " + text::trimRight(c) : std::string(42, ' ') + c);
            }
        };
        if (!sep) {
            usage();
            out.push_back(" ");
            return out;
        }
        for (const auto& e : vifi) {
            openSegment(out, " ", e);
            usage();
        }
        out.push_back("  ");
        return out;
    }
    header(out, title(40), file);
    if (sep) {
        for (const auto& e : vifi) {
            const std::string s = openSegment(out, " ", e);
            for (const auto& c0 : codes) {
                // Speaker codes themselves are left out of the separated counts; with countMissing
                // false, codes counted zero are omitted.
                const std::string c = text::trim(c0);
                if (text::startsWith(c, "/$"))
                    continue;
                long long n = 0;
                eachInSegments(f, s, c, [&n](std::size_t) { ++n; });
                if (countMissing || n > 0)
                    out.push_back(freq(n, c));
            }
        }
        return out;
    }
    for (const auto& c0 : codes) {
        const std::string c = text::trim(c0);
        long long n = 0;
        for (const auto& k : f)
            n += code(k) == c;
        if (countMissing || n > 0)
            out.push_back(freq(n, c));
    }
    return out;
}

} // namespace torva::test::reference

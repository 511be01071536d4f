// What the position buttons of the workspace put into "von" and "bis" for a transcript, and
// what a loop needs before it plays.
#include "core/coding/segment_marks.h"

#include <gtest/gtest.h>

using namespace torva;
using namespace torva::coding;

namespace {

constexpr std::nullopt_t none = std::nullopt;

} // namespace

TEST(WorkspaceMarks, TranscriptLines) {
    struct Case {
        MarkButton button;
        LineRange selection;
        const char* typedFrom;
        TranscriptMark expected;
    };
    const Case cases[] = {
        // "Pos. 1": the first selected line, "bis" stays
        {MarkButton::Pos1, {3, 5}, "", {3, none, {3, 5}}},
        {MarkButton::Pos1, {3, 5}, "9", {3, none, {3, 5}}},
        // "Pos. 2": the last selected line, highlighted from "von" when it is filled
        {MarkButton::Pos2, {3, 5}, "", {none, 5, {3, 5}}},
        {MarkButton::Pos2, {4, 6}, " 2 ", {none, 6, {2, 6}}},
        // a "von" that is no number highlights from 0, which shows nothing
        {MarkButton::Pos2, {4, 6}, "zwei", {none, 6, {0, 6}}},
        // "Code": both at once
        {MarkButton::Code, {7, 7}, "1", {7, 7, {7, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        SCOPED_TRACE(c.typedFrom);
        EXPECT_EQ(markTranscript(c.button, c.selection, c.typedFrom), c.expected);
    }
}

TEST(WorkspaceMarks, LoopNeedsBothPositionsAndANumberedStart) {
    struct Case {
        const char* from;
        const char* to;
        std::optional<long long> loopFrom; // nothing: no loop
        std::optional<long long> loopTo;
        MessageKind kind;
        const char* message; // "" for none
    };
    const Case cases[] = {
        {"12", "40", 12, 40, MessageKind::Message, ""},
        {" 12 ", "4x", 12, none, MessageKind::Message, ""}, // the end stays as marked
        {"", "40", none, none, MessageKind::Warning,
         "Der Anfang des Segments (\"von\") fehlt:\rzuerst \"Pos. 1\" drücken oder \"von\" "
         "eintragen."},
        {"  ", "", none, none, MessageKind::Warning,
         "Der Anfang des Segments (\"von\") fehlt:\rzuerst \"Pos. 1\" drücken oder \"von\" "
         "eintragen."},
        {"12", " ", none, none, MessageKind::Warning,
         "Das Ende des Segments (\"bis\") fehlt:\rzuerst \"Pos. 2\" drücken oder \"bis\" "
         "eintragen."},
        {"1a", "40", none, none, MessageKind::Error, "\"1a\" is an invalid integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + "|" + c.to);
        RecordingInteraction ui;
        const auto range = loopRange(c.from, c.to, ui);
        ASSERT_EQ(range.has_value(), c.loopFrom.has_value());
        if (range) {
            EXPECT_EQ(range->from, *c.loopFrom);
            EXPECT_EQ(range->to, c.loopTo);
        }
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].kind, c.kind);
            EXPECT_EQ(ui.messages[0].text, c.message);
        }
    }
}

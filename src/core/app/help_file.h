#pragma once
// The help file help.txt: an index of topic titles, a line "@", then one section per topic
// ("#" + title, its text lines, optionally a picture marker "I_..." as the last line).
// Plain functions on the file's lines; the help viewer calls them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

using HelpLines = std::vector<std::string>;

// The index: the lines before the first line that is exactly "@" (all lines when there is
// none).
HelpLines helpIndex(const HelpLines& lines);

// The entry a search selects: the first entry that contains the trimmed search text (exact
// case), else the last entry. Nothing for an empty index.
std::optional<std::size_t> searchHelpIndex(const HelpLines& index, std::string_view search);

// A topic as the viewer shows it.
struct HelpTopic {
    bool found = false;            // a section "#" + title exists from the start line on
    std::vector<std::string> text; // the title, then the section's lines without "I_" lines
    std::string picture;           // "I_tab", "I_metac", "I_imtrus" or empty
};

// The last section "#" + title at or after line `startLine`, shown as the viewer shows it:
// the title, the section's lines except those beginning with "I_", and the picture its last
// line names. When no section has that title, the text is the title alone.
HelpTopic helpTopic(const HelpLines& lines, std::string_view title, std::size_t startLine = 0);

// The picture a section asks for with its last line: "I_tab", "I_metac" or "I_imtrus";
// any other line gives an empty text.
std::string helpPicture(std::string_view lastLine);

// The topic a line refers to: the text after the first "->", without its first character
// (the blank in "siehe -> Codes zählen"). Nothing when the line holds no "->".
std::optional<std::string> helpCrossReference(std::string_view line);

// The lines of the help file in the program directory (decoded to UTF-8), or nothing when
// it does not exist. Throws text::FileError when it exists but cannot be read.
std::optional<HelpLines> readHelpFile(const std::string& progDir);

// The lines of about.txt in the program directory, or nothing when it does not exist.
std::optional<HelpLines> readAboutFile(const std::string& progDir);

} // namespace torva

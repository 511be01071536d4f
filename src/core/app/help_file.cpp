/*
 * Works on help.txt as a list of lines: the index is everything before the "@" line, a search
 * picks an index entry, and helpTopic cuts a section out by its "#" heading, dropping picture
 * markers from the text and keeping the picture that the section's last line names.
 */
#include "core/app/help_file.h"

#include "core/app/strings.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"
#include "core/text/text_file.h"

#include <algorithm>

namespace torva {

namespace {

bool isSectionLine(std::string_view line) {
    return text::startsWith(line, "#");
}

bool isPictureMarker(std::string_view line) {
    return text::startsWith(line, "I_");
}

} // namespace

HelpLines helpIndex(const HelpLines& lines) {
    const auto end = std::find(lines.begin(), lines.end(), "@");
    return HelpLines(lines.begin(), end);
}

std::optional<std::size_t> searchHelpIndex(const HelpLines& index, std::string_view search) {
    if (index.empty())
        return std::nullopt;
    const std::string wanted = text::trim(search);
    // An empty search finds the empty string at position 0 of the first entry, so it selects entry
    // 0.
    for (std::size_t i = 0; i < index.size(); ++i)
        if (index[i].find(wanted) != std::string::npos)
            return i;
    return index.size() - 1;
}

std::string helpPicture(std::string_view lastLine) {
    for (std::string_view name : {"I_tab", "I_metac", "I_imtrus"})
        if (lastLine == name)
            return std::string(name);
    return {};
}

HelpTopic helpTopic(const HelpLines& lines, std::string_view title, std::size_t startLine) {
    const std::string heading = "#" + std::string(title);
    std::optional<std::size_t> start;
    // The loop runs to the end and keeps the last matching heading, not the first.
    for (std::size_t i = startLine; i < lines.size(); ++i)
        if (lines[i] == heading)
            start = i;

    HelpTopic topic;
    // The title leads the text even when no section is found.
    topic.text.emplace_back(title);
    if (!start)
        return topic;
    topic.found = true;
    std::size_t i = *start + 1;
    for (; i < lines.size() && !isSectionLine(lines[i]); ++i)
        if (!isPictureMarker(lines[i]))
            topic.text.push_back(lines[i]);
    // i - 1 is the section's last line (the heading itself for an empty section).
    if (i - 1 > *start)
        topic.picture = helpPicture(lines[i - 1]);
    return topic;
}

std::optional<std::string> helpCrossReference(std::string_view line) {
    const auto arrow = line.find("->");
    if (arrow == std::string_view::npos)
        return std::nullopt;
    return text::cpDropLeft(line.substr(arrow + 2), 1);
}

std::optional<HelpLines> readHelpFile(const std::string& progDir) {
    return text::readLines(text::resolveInDir(progDir, str::HelpFileName));
}

std::optional<HelpLines> readAboutFile(const std::string& progDir) {
    // Shown as stored; the reader only makes sure that the bytes become valid text.
    return text::readLines(text::resolveInDir(progDir, str::AboutFileName));
}

} // namespace torva

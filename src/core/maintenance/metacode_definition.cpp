/*
 * Reads, checks, lays out and saves metacode definitions kept as text files in the project's code
 * directory, and gathers the register codes a new definition is compared against. readDefinition
 * and definitionFault serve a definition loaded from disk, while checkDefinition and
 * saveDefinition serve one being entered. definitionRegisterCodes supplies the list that
 * checkDefinition needs, and saveDefinition writes the lines that definitionLines produces. All
 * messages and questions go through the Interaction passed in.
 */
#include "core/maintenance/metacode_definition.h"

#include "core/app/strings_maintenance.h"
#include "core/coding/code_register.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::maintenance {

std::vector<std::string> listDefinitions(const ProjectState& p) {
    return text::listByMask(p.CodDir, str::McdMask);
}

std::optional<MetacodeDefinition> readDefinition(const std::filesystem::path& path) {
    auto lines = text::readLines(path);
    if (!lines)
        return std::nullopt;
    MetacodeDefinition d;
    // An empty file does not fail here: it yields a definition with an empty metacode and no
    // codes, which definitionFault then reports as incomplete.
    if (!lines->empty()) {
        d.metacode = lines->front();
        d.codes.assign(lines->begin() + 1, lines->end());
    }
    return d;
}

std::string_view definitionFault(const MetacodeDefinition& d) {
    const std::string_view metacode = text::trimView(d.metacode);
    // With no code lines at all, none_of is true as well, so an empty list and a list of blank
    // lines both count as incomplete. This check runs before the length check, so an incomplete
    // definition is never reported as too long.
    if (metacode.empty() || std::none_of(d.codes.begin(), d.codes.end(), [](const std::string& c) {
            return !text::trimView(c).empty();
        }))
        return str::McdIncomplete;
    // Lengths are counted in code points. The metacode is trimmed first, but each code is measured
    // as stored, so surrounding blanks count against MaxDefinitionCodeLength.
    if (text::cpLength(metacode) > MetacodeWidth ||
        std::any_of(d.codes.begin(), d.codes.end(), [](const std::string& c) {
            return text::cpLength(c) > MaxDefinitionCodeLength;
        }))
        return str::McdTooLong;
    return {};
}

text::Lines definitionLines(const MetacodeDefinition& d) {
    text::Lines lines;
    lines.reserve(d.codes.size() + 1);
    // The metacode is cut first and then filled. "ABC" becomes ABC followed by blanks up to
    // MetacodeWidth, and a 70-character metacode keeps only its first 60.
    lines.push_back(text::padRight(text::cpLeft(d.metacode, MetacodeWidth), MetacodeWidth));
    lines.insert(lines.end(), d.codes.begin(), d.codes.end());
    return lines;
}

void warnSameDirectories(const ProjectState& p, Interaction& ui) {
    if (p.CodDir == p.McoDir)
        ui.inform(MessageKind::Message, str::MaintSameDirs);
}

std::optional<std::vector<std::string>> definitionRegisterCodes(const ProjectState& p,
                                                                Interaction& ui) {
    const auto path = coding::registerPath(p);
    if (!std::filesystem::exists(path)) {
        ui.inform(MessageKind::Message, str::MaintReconstructRegister);
        return std::nullopt;
    }
    return coding::loadRegisterCodes(path);
}

DefinitionCheck checkDefinition(const MetacodeDefinition& d,
                                const std::vector<std::string>& registerCodes, Interaction& ui) {
    const std::string_view metacode = text::trimView(d.metacode);
    if (metacode.empty()) {
        ui.inform(MessageKind::Message, str::McdSavePrompt);
        return DefinitionCheck::NoMetacode;
    }
    // Only an empty list stops here; codes that are all blank pass this check.
    if (d.codes.empty()) {
        ui.inform(MessageKind::Message, str::McdNoCodes);
        return DefinitionCheck::NoCodes;
    }
    // Register codes are trimmed before they are compared with the trimmed metacode, so a metacode
    // typed as " X " matches a register entry "X".
    const bool taken =
        std::any_of(registerCodes.begin(), registerCodes.end(),
                    [&](const std::string& c) { return text::trimView(c) == metacode; });
    if (taken) {
        // The message appends the metacode as typed, without trimming.
        ui.inform(MessageKind::Message, std::string(str::McdIsRegisterCode) + d.metacode);
        return DefinitionCheck::RegisterCode;
    }
    return DefinitionCheck::Ok;
}

std::string definitionFileName(std::string_view typedName) {
    const std::string name = text::trim(typedName);
    const auto dot = name.find('.');
    // Everything from the first dot on is dropped. "  notes.txt " gives "notes" followed by
    // McdExtension, while ".txt" or "." leave an empty stem and so an empty result.
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    if (text::trim(stem).empty())
        return {};
    return stem + std::string(str::McdExtension);
}

SaveDefinitionResult saveDefinition(const ProjectState& p, std::string_view typedName,
                                    const MetacodeDefinition& d, Interaction& ui) {
    SaveDefinitionResult r;
    const std::string fileName = definitionFileName(typedName);
    if (fileName.empty()) {
        // The missing-name question comes first, so a missing name never reaches the safety or
        // existence checks.
        r.outcome = ui.ask(str::MaintQuestionTitle, str::McdNoSaveName)
                        ? SaveDefinitionOutcome::NoNameRetry
                        : SaveDefinitionOutcome::NoNameGiveUp;
        return r;
    }
    if (!text::isSafeFileName(fileName)) {
        ui.inform(MessageKind::Message, str::McdUnsafeName);
        r.outcome = SaveDefinitionOutcome::UnsafeName;
        return r;
    }
    // The overwrite question is asked only when the file already exists. Answering no leaves the
    // file untouched and r.path empty.
    if (text::existsInDir(p.CodDir, fileName) && !ui.ask(str::MaintQuestionTitle, str::McdExists)) {
        r.outcome = SaveDefinitionOutcome::Declined;
        return r;
    }
    // r.path is set only on this path, so every other outcome returns an empty path, and outcome
    // keeps its Saved default here.
    r.path = text::resolveInDir(p.CodDir, fileName);
    text::writeLines(r.path, definitionLines(d));
    ui.inform(MessageKind::Message, str::McdSaved);
    return r;
}

} // namespace torva::maintenance

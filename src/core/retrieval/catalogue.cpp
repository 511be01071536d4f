/*
 * Reads the register codes that catalogues are built from, and lists, loads and saves catalogue
 * files in the code directory. catalogueRegisterCodes builds on catalogueRegisterName, which also
 * lower-cases the project's NamFileName. saveCatalogue runs its name and selection checks before
 * touching the disk, and writes only when every check passes and any overwrite is confirmed.
 */
#include "core/retrieval/catalogue.h"

#include "core/app/strings_retrieval.h"
#include "core/coding/code_register.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::retrieval {
std::string catalogueRegisterName(ProjectState& p) {
    // The lower-cased name is stored back, so every later reader of NamFileName sees it. The
    // suffix test runs after lower-casing, so ".NAM" is cut too; a name without the suffix just
    // gets ".amc" appended.
    p.NamFileName = text::toLower(p.NamFileName);
    std::string name = p.NamFileName;
    if (text::endsWith(name, ".nam"))
        name.resize(name.size() - 4);
    return name + ".amc";
}

std::optional<std::vector<std::string>> catalogueRegisterCodes(ProjectState& p) {
    const std::string name = catalogueRegisterName(p);
    if (!text::existsInDir(p.CodDir, name))
        return std::nullopt;
    text::Lines lines = coding::loadRegister(text::resolveInDir(p.CodDir, name));
    // Whole lines are sorted before they are cut, so the order follows the full register line, not
    // the code alone.
    text::sortCaseBlind(lines);
    std::vector<std::string> codes;
    codes.reserve(lines.size());
    for (const auto& l : lines) {
        const auto bar = l.find('|');
        // A line "abc|text" yields "abc".
        codes.push_back(bar == std::string::npos ? std::string() : l.substr(0, bar));
    }
    return codes;
}

std::vector<std::string> listCatalogues(const ProjectState& p) {
    return text::listByMask(p.CodDir, str::CatMask);
}

text::Lines loadCatalogue(const std::filesystem::path& path) {
    return text::readLinesOrEmpty(path);
}

std::string catalogueName(std::string_view fileName) {
    // Without a '.', find returns npos, and the min keeps the whole name.
    return std::string(fileName.substr(0, std::min(fileName.find('.'), fileName.size())));
}

SaveCatalogueResult saveCatalogue(const ProjectState& p, std::string_view typedName,
                                  const std::vector<std::string>& selection, Interaction& ui) {
    SaveCatalogueResult r;
    r.shownName = std::string(typedName);
    // This blank test runs on the typed name before its extension is cut.
    if (text::trim(typedName).empty()) {
        r.outcome = SaveCatalogueOutcome::NoName;
        ui.inform(MessageKind::Message, str::CatNoName);
        return r;
    }
    if (selection.empty()) {
        r.outcome = SaveCatalogueOutcome::EmptySelection;
        ui.inform(MessageKind::Message, str::CatEmpty);
        return r;
    }
    // A typed extension is cut away: topics.old is saved as topics.cco.
    r.shownName = catalogueName(r.shownName);
    // shownName keeps any surrounding blanks; only the file name is trimmed.
    const std::string name = text::trim(r.shownName);
    // ".old" alone would leave nothing but the extension.
    if (name.empty()) {
        r.outcome = SaveCatalogueOutcome::NoName;
        ui.inform(MessageKind::Message, str::CatNoName);
        return r;
    }
    if (!text::isSafeFileName(name)) {
        r.outcome = SaveCatalogueOutcome::UnsafeName;
        ui.inform(MessageKind::Message, str::CatUnsafeName);
        return r;
    }
    const std::string fileName = name + std::string(str::CatExtension);
    if (text::existsInDir(p.CodDir, fileName)) {
        const std::string question =
            std::string(str::CatOverwrite1) + fileName + std::string(str::CatOverwrite2);
        const Reply reply = ui.question(str::CatOverwriteTitle, question);
        // A dismissed question restores the typed name, a No clears the name field, and any other
        // reply falls through to the write.
        if (reply == Reply::None) {
            r.outcome = SaveCatalogueOutcome::Dismissed;
            r.shownName = std::string(typedName);
            return r;
        }
        if (reply == Reply::No) {
            r.outcome = SaveCatalogueOutcome::Declined;
            r.shownName.clear();
            return r;
        }
    }
    // outcome keeps its Saved default on this path.
    r.path = text::resolveInDir(p.CodDir, fileName);
    text::writeLines(r.path, selection);
    return r;
}

} // namespace torva::retrieval

/*
 * Applies a metacode definition to a project's coding files and undoes a replacement.
 * applyMetacode checks the definition and the data-file list, then visits each coding file once.
 * In replace mode it gives each affected line the metacode and saves the file into a numbered
 * backup set, whose index file is written with the first backup. In add mode it appends a metacode
 * copy of each affected line unless the file already holds it. All writes go through one
 * CodingFilesChange, and the register is rebuilt and the change committed even after a stop;
 * restoreMetacodeSet writes a set's backups back the same way.
 */
#include "core/maintenance/metacode_apply.h"

#include "core/app/strings_coding.h"
#include "core/app/strings_maintenance.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/project/data_file_list.h"
#include "core/text/paths.h"
#include "core/text/string_ids.h"
#include "core/text/strings_util.h"

#include <cstdio>
#include <unordered_set>

namespace torva::maintenance {
namespace {

std::filesystem::path setDirectory(const ProjectState& p) {
    return std::filesystem::path(p.McoDir) / std::string(str::SetDirectory);
}

// The name of a coding file without ".aco": what backup files are named after.
std::string stemOf(const std::filesystem::path& codingFile) {
    // Drops the last four characters of the file name.
    return text::cpDropRight(codingFile.filename().string(), 4);
}

std::string formatTime(std::time_t now, const char* format) {
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    // strftime gives 0 when the text does not fit the 64 bytes, and the result is then empty.
    const std::size_t n = std::strftime(buf, sizeof buf, format, &local);
    return std::string(buf, n);
}

// The register goes with the change; then the change is put in place.
void rebuildAfterwards(CodingFilesChange& files, Interaction& ui, Written& written) {
    const auto rebuilt = files.rebuildRegister(ui);
    // Only a register that was actually rebuilt is listed; commit comes after it, so the register
    // lands together with the files.
    if (rebuilt.outcome == coding::RebuildOutcome::Rebuilt)
        written.push_back(rebuilt.path);
    files.commit();
}

} // namespace

bool checkSeparateDirectories(const ProjectState& p, Interaction& ui) {
    // Compared as given, so two spellings of one directory pass.
    if (p.CodDir != p.McoDir)
        return true;
    ui.inform(MessageKind::Error, str::MaintSameDirs);
    return false;
}

std::optional<std::vector<std::string>> metacoRegisterCodes(const ProjectState& p,
                                                            Interaction& ui) {
    const auto path = coding::registerPath(p);
    if (!std::filesystem::exists(path)) {
        ui.inform(MessageKind::Warning, str::MetacoNoRegister);
        return std::nullopt;
    }
    auto codes = coding::loadRegisterCodes(path);
    // Empty codes are removed; the others stay as loaded, untrimmed.
    std::erase_if(codes, [](const std::string& c) { return c.empty(); });
    return codes;
}

std::optional<ChosenDefinition> chooseDefinition(const ProjectState& p, std::string_view fileName,
                                                 Interaction& ui) {
    if (!std::filesystem::exists(coding::registerPath(p))) {
        ui.inform(MessageKind::Message, str::MaintReconstructRegister);
        return std::nullopt;
    }
    // An unsafe name is never resolved and is treated like a missing file.
    auto d = text::isSafeFileName(fileName) ? readDefinition(text::resolveInDir(p.CodDir, fileName))
                                            : std::nullopt;
    if (!d) {
        ui.inform(MessageKind::Message,
                  std::string(str::MetacoNoDefinitionFile) + std::string(fileName));
        return std::nullopt;
    }
    // An empty fault means the definition is usable; otherwise the fault text is shown followed by
    // the file name.
    if (const std::string_view fault = definitionFault(*d); !fault.empty()) {
        ui.inform(MessageKind::Message, std::string(fault) + std::string(fileName));
        return std::nullopt;
    }
    return ChosenDefinition{std::string(fileName), std::move(*d)};
}

std::string nextSetName(const ProjectState& p, Interaction& ui) {
    const auto dir = setDirectory(p);
    const auto sets = text::listByMask(dir, str::InfoMask);
    // With no information files the set directory is created, and the first set is numbered 00;
    // the message appears only when the directory did not exist before.
    if (sets.empty()) {
        const bool existed = std::filesystem::is_directory(dir);
        std::filesystem::create_directories(dir);
        if (!existed)
            ui.inform(MessageKind::Information, str::MetacoRegDirCreated);
        return std::string(str::SetPrefix) + "00";
    }
    // The two digit characters of the highest-sorting information file plus one: 07 gives 08, and
    // 99 gives 100, which wraps to 01, so 00 is used only for a first set.
    long long n = text::toIntOr0(text::cpMid(sets.back(), 5, 2)) + 1;
    if (n > 99)
        n = 1;
    char digits[24];
    // Padded to two digits: 8 becomes "08".
    std::snprintf(digits, sizeof digits, "%02lld", n);
    return std::string(str::SetPrefix) + digits;
}

ApplyResult applyMetacode(const ProjectState& p, const ChosenDefinition& chosen, int mode,
                          Interaction& ui, const RunHooks& hooks, std::time_t now) {
    ApplyResult r;
    const MetacodeDefinition& d = chosen.definition;
    if (!checkChosen(!d.codes.empty(), ui)) {
        r.outcome = ApplyOutcome::NothingChosen;
        return r;
    }
    const std::string metacode = text::trim(d.metacode);
    // Both a blank metacode and one holding a line break or "|" end as BlankMetacode; the second
    // is already reported by checkStorableCode.
    if (metacode.empty() || !checkStorableCode(metacode, ui)) {
        if (metacode.empty())
            ui.inform(MessageKind::Message, str::MetacoBlankMetacode);
        r.outcome = ApplyOutcome::BlankMetacode;
        return r;
    }
    const auto dataFiles = project::readDataFileList(project::namFilePath(p));
    if (!dataFiles) {
        ui.inform(MessageKind::Message, str::NoDataFileList);
        r.outcome = ApplyOutcome::NoDataFileList;
        return r;
    }
    // Covered codes are stored trimmed and blank ones skipped; trimmedCode trims the line's code
    // field too, so " A1 " matches "A1".
    text::StringIds covered;
    for (const auto& c : d.codes)
        if (!text::trimView(c).empty())
            covered.add(text::trimView(c));
    const auto affected = [&](const std::string& line) {
        return covered.contains(trimmedCode(line));
    };

    const bool replace = mode == ModeReplaceByMetacode;
    // The set name is fixed before any file is visited, so every backup of this run shares it.
    if (replace)
        r.setName = nextSetName(p, ui);
    const text::DirectoryIndex mcoDir(p.McoDir);
    bool infoWritten = false;
    CodingFilesChange files(p, hooks);
    const Visited v = forEachCodingFile(
        p.CodDir, *dataFiles, ui, hooks, [&](const project::ProjectCodingFile& f) {
            if (!f.exists) {
                ui.inform(MessageKind::Message, str::MetacoCodesMissing);
                return;
            }
            // checkOrder lets sortChangedLines place only the moved lines in a sorted file.
            CodingFileBefore before = readCodingFileBefore(f.codingFile, true);
            // The lines are taken over, while `before.bytes` and `normalized` stay for rewrite.
            text::Lines lines = std::move(before.lines);
            std::vector<std::uint32_t> moved; // the lines altered or added
            std::filesystem::path backup;
            // A snapshot that tells whether this file gained affected lines.
            const long long affectedBefore = r.affected;
            if (replace) {
                const std::string stem = stemOf(f.codingFile);
                // The backup is the set name, the file stem and the backup extension, and it is
                // listed before its coding file.
                backup = mcoDir.resolve(r.setName + stem + std::string(str::BackupExtension));
                r.written.push_back(backup);
                // The set's index is written with its first backup, so that it is listed for undo
                // even when the first data file of the list has no coding file.
                if (!infoWritten) {
                    // The index is named with one more "$" than the first backup, which
                    // firstBackup drops again; listMetacodeSets reads its first four lines by
                    // position.
                    const auto info =
                        text::resolveInDir(setDirectory(p), "$" + r.setName + stem +
                                                                std::string(str::BackupExtension));
                    files.write(info, {std::string(str::InfoStatus) + metacode +
                                           std::string(str::InfoStatusEnd),
                                       std::string(str::InfoDate) + formatTime(now, "%d.%m.%Y"),
                                       std::string(str::InfoTime) + formatTime(now, "%H:%M:%S"),
                                       chosen.fileName, r.setName});
                    r.written.push_back(info);
                    infoWritten = true;
                }
                // Each affected line gets the metacode in place, its index is recorded as moved,
                // and it is counted.
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    if (affected(lines[i])) {
                        lines[i] = withCode(lines[i], metacode);
                        moved.push_back(static_cast<std::uint32_t>(i));
                        ++r.affected;
                    }
                }
            } else {
                // A segment that holds the metacode line already (it had two covered codes, or
                // the definition was applied before) keeps that one line.
                // Only a line that ends in the metacode can be such a line.
                std::unordered_set<std::string> present;
                // The metacode is non-empty after the earlier check, so `back()` is valid;
                // comparing last characters is a cheap filter before ends_with.
                for (const auto& l : lines)
                    if (!l.empty() && l.back() == metacode.back() &&
                        std::string_view(l).ends_with(metacode))
                        present.insert(l);
                // Only the loaded lines are examined, so appended lines are never re-examined;
                // `present` also stops two covered lines with the same position text from adding
                // two metacode lines.
                const std::size_t loaded = lines.size();
                for (std::size_t i = 0; i < loaded; ++i) {
                    if (!affected(lines[i]))
                        continue;
                    std::string line = withCode(lines[i], metacode);
                    if (present.insert(line).second) {
                        moved.push_back(static_cast<std::uint32_t>(lines.size()));
                        lines.push_back(std::move(line));
                    }
                }
                // In add mode `affected` counts only the lines appended.
                r.affected += static_cast<long long>(lines.size() - loaded);
            }
            // A file counts as changed when it gained affected lines, even if every new code
            // equals the old one.
            if (r.affected != affectedBefore)
                ++r.changedFiles;
            sortChangedLines(before, lines, std::move(moved));
            // Every existing file goes through rewrite, so each one is counted and, in replace
            // mode, gets a backup, a plain copy when nothing changed.
            files.rewrite(f.codingFile, before, lines, replace ? &backup : nullptr);
            r.written.push_back(f.codingFile);
        });
    // This also runs after a stop, so the register matches the files done before the change is
    // committed.
    rebuildAfterwards(files, ui, r.written);
    if (v.stopped) {
        informStopped(v, ui);
        r.outcome = ApplyOutcome::Stopped;
        return r;
    }
    ui.inform(MessageKind::Information, replace ? str::MetacoReplaced : str::MetacoAdded);
    informCounts(r.affected, r.changedFiles, replace ? str::MaintReplaced : str::MaintAdded, ui);
    return r;
}

// ---- Undo ----------------------------------------------------------------------------------

std::string MetacodeSet::firstBackup() const {
    // The index name without its first character.
    return text::cpDropLeft(infoFile, 1);
}

std::string MetacodeSet::setName() const {
    return text::cpLeft(firstBackup(), 6);
}

std::vector<MetacodeSet> listMetacodeSets(const ProjectState& p) {
    std::vector<MetacodeSet> sets;
    const auto dir = setDirectory(p);
    for (const auto& name : text::listByMask(dir, str::InfoMask)) {
        const text::Lines lines = text::readLinesOrEmpty(dir / name);
        const auto line = [&](std::size_t i) {
            return i < lines.size() ? lines[i] : std::string();
        };
        MetacodeSet s;
        s.infoFile = name;
        const std::string status = line(0);
        // The metacode is the status line after its first ">", less its last character; with no
        // ">" it stays empty, and missing lines read as empty.
        const auto gt = status.find('>');
        if (gt != std::string::npos)
            s.metacode = text::cpDropRight(std::string_view(status).substr(gt + 1), 1);
        s.dateLine = line(1);
        s.timeLine = line(2);
        s.definitionFile = line(3);
        sets.push_back(std::move(s));
    }
    return sets;
}

// "Key: value" and "Key:value" both give "value"; only one blank is removed, and a line without
// ":" gives an empty text.
std::string infoValue(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos)
        return {};
    line.remove_prefix(colon + 1);
    if (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    return std::string(line);
}

std::vector<std::string> setCoveredCodes(const ProjectState& p, const MetacodeSet& set) {
    // An empty or unsafe name, or an unreadable definition, gives no codes.
    if (set.definitionFile.empty() || !text::isSafeFileName(set.definitionFile))
        return {};
    auto d = readDefinition(text::resolveInDir(p.CodDir, set.definitionFile));
    return d ? d->codes : std::vector<std::string>{};
}

std::vector<std::string> setPreview(const ProjectState& p, const MetacodeSet& set) {
    std::vector<std::string> out;
    // A missing backup gives an empty preview; each line becomes its start text, a blank and its
    // code.
    for (const auto& l : text::readLinesOrEmpty(text::resolveInDir(p.McoDir, set.firstBackup()))) {
        const auto c = coding::CodingLine::parse(l);
        out.push_back(c.startText() + " " + c.code());
    }
    return out;
}

RestoreResult restoreMetacodeSet(const ProjectState& p, std::string_view setName, Interaction& ui,
                                 const RunHooks& hooks) {
    RestoreResult r;
    const auto dataFiles = project::readDataFileList(project::namFilePath(p));
    if (!dataFiles) {
        ui.inform(MessageKind::Message, str::NoDataFileList);
        r.noDataFileList = true;
        return r;
    }
    const text::DirectoryIndex mcoDir(p.McoDir);
    CodingFilesChange files(p, hooks);
    const Visited v = forEachCodingFile(
        p.CodDir, *dataFiles, ui, hooks, [&](const project::ProjectCodingFile& f) {
            const std::string backupName =
                std::string(setName) + stemOf(f.codingFile) + std::string(str::BackupExtension);
            // An empty set name counts every file as missing, so nothing is restored and no
            // closing message follows.
            if (setName.empty() || !mcoDir.exists(backupName)) {
                ui.inform(MessageKind::Message, str::AppmNothingFound);
                ++r.missing;
                return;
            }
            // restore skips the write when the file already holds these lines.
            files.restore(f.codingFile, text::readLinesOrEmpty(mcoDir.resolve(backupName)));
            r.written.push_back(f.codingFile);
            ++r.restored;
        });
    // Rebuilt and committed after a stop too, so the register matches the files restored so far.
    rebuildAfterwards(files, ui, r.written);
    if (v.stopped) {
        r.stopped = true;
        informStopped(v, ui);
    } else if (!setName.empty()) {
        ui.inform(MessageKind::Information,
                  std::string(str::MaintRestoredSet) + std::string(setName) +
                      std::string(str::MaintRestoredFiles) + filesText(r.restored) + ".");
    }
    return r;
}

} // namespace torva::maintenance

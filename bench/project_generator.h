#pragma once
// Generates a large project in a temporary installation tree for the benchmarks: a number
// of data files, each with a coding file of a given number of lines written exactly as the
// program writes them (sorted, UTF-8, CR LF), over a given number of distinct codes, with
// its data-file list, code register and torva8.ini.
//
// Every coding file holds two profile codes for the whole file, speaker turns of two
// speakers ("/$Interviewer", "/$Befragte") covering the file one after the other, and
// conceptual codes on segments inside and across the turns (nested, overlapping and
// multiple codings). Positions are tenths of a second and stay below 99999.

#include "core/app/config.h"
#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/text/text_file.h"
#include "temp_tree.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace torva::bench {

struct GeneratorOptions {
    int files = 200;
    int linesPerFile = 5000;
    int distinctCodes = 2000; // conceptual codes, besides the speaker and profile codes
    unsigned seed = 8;
    std::string projectName = "Gross";
};

struct GeneratedProject {
    std::unique_ptr<test::TempTree> tree;
    AppContext app;                     // StartDir and Project set up as after opening
    std::vector<std::string> dataFiles; // in list order
    long long codingLines = 0;          // all lines of all coding files
    long long bytes = 0;                // size of all coding files

    ProjectState& project() { return app.Project; }
    std::filesystem::path codingFile(const std::string& dataFile) const {
        return coding::codingFilePath(app.Project.CodDir, dataFile);
    }
};

// The i-th conceptual code: "Kategorie 0001" …; every seventh one has an umlaut and every
// eleventh one a lower-case twin of another, so letter case and collation matter.
inline std::string generatedCode(int i) {
    char buf[32];
    if (i % 11 == 10) {
        std::snprintf(buf, sizeof buf, "kategorie %04d", i - 1);
        return buf;
    }
    std::snprintf(buf, sizeof buf, i % 7 == 3 ? "Ärger %04d" : "Kategorie %04d", i);
    return buf;
}

inline GeneratedProject generateProject(const GeneratorOptions& o) {
    GeneratedProject g;
    g.tree = std::make_unique<test::TempTree>();
    g.app.StartDir = g.tree->prg();
    ProjectState& p = g.app.Project;
    deriveDirectories(p, g.tree->prg());
    p.ProjectName = o.projectName;
    p.ProjectLabel = o.projectName + ".prj";
    p.NamFileName = o.projectName + ".nam";

    std::mt19937 rng(o.seed);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::vector<std::string> profiles = {"/weiblich",    "/männlich", "/Alter 20-40",
                                               "/Alter 41-65", "/Schicht",  "/Büro"};

    for (int f = 0; f < o.files; ++f) {
        char name[32];
        std::snprintf(name, sizeof name, "interview%04d.mp3", f + 1);
        g.dataFiles.emplace_back(name);
        text::Lines lines;
        lines.reserve(static_cast<std::size_t>(o.linesPerFile));
        const int length = 90000; // 2 h 30 min in tenths of a second
        const auto pos = [](int v) { return std::to_string(v); };
        lines.push_back(coding::formatSegmentLine("0", pos(length), profiles[f % 2]));
        lines.push_back(coding::formatSegmentLine("0", pos(length), profiles[2 + f % 4]));
        // Speaker turns: about one turn per 25 coding lines.
        const int turns = std::max(2, o.linesPerFile / 25);
        const int turnLength = length / turns;
        for (int t = 0; t < turns && static_cast<int>(lines.size()) < o.linesPerFile; ++t) {
            const int from = t * turnLength;
            lines.push_back(coding::formatSegmentLine(pos(from), pos(from + turnLength - 1),
                                                      t % 2 == 0 ? "/$Interviewer" : "/$Befragte"));
        }
        while (static_cast<int>(lines.size()) < o.linesPerFile) {
            const int from = uniform(0, length - 1);
            const int to = std::min(length, from + uniform(5, 600));
            const int codes =
                std::min(uniform(1, 3), o.linesPerFile - static_cast<int>(lines.size()));
            for (int c = 0; c < codes; ++c)
                lines.push_back(coding::formatSegmentLine(
                    pos(from), pos(to), generatedCode(uniform(0, o.distinctCodes - 1))));
        }
        g.codingLines += static_cast<long long>(lines.size());
        for (const auto& l : lines)
            g.bytes += static_cast<long long>(l.size()) + 2;
        coding::saveCodingFile(std::filesystem::path(p.CodDir) / coding::codingFileName(name),
                               std::move(lines));
    }
    text::writeLines(std::filesystem::path(p.CodDir) / p.NamFileName, g.dataFiles);
    ConfigFile config = ConfigFile::fresh(p.ProgDir);
    fillOnProjectCreated(config, p);
    config.save();
    config.saveAs(std::filesystem::path(p.CodDir) / p.ProjectLabel);
    RecordingInteraction ui;
    coding::rebuildRegister(p, ui);
    return g;
}

} // namespace torva::bench

// chart, end to end: the result tables as the analyses write them drawn as PNG and SVG
// without a display; a file that is no result table is refused.

#include "cli_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace torva::test;
namespace fs = std::filesystem;

namespace {

struct Tables {
    TempTree tree;
    Tables() {
        // No display: the program has to find its drawing surface itself.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        // Codes zählen over three data files, two recordings without a row label.
        writeFile(res("Themen_DT.CSV"),
                  crlf({";Arbeit;Ärger;\"Lob;Tadel\"", ";          1;          0;          2",
                        ";          0;          3;          1",
                        "transkript1;          4;          0;          2"}));
        // The exported one-level table and the definition it came from.
        writeFile(tree.path() / "cod" / "Geschlecht.ata",
                  crlf({"2", "0", "0", "2", "/Geschlecht: weiblich", "/Geschlecht: männlich",
                        "Arbeit", "Zukunft"}));
        writeFile(res("Geschlecht_DT.csv"), crlf({";A;B", "Arbeit;2;4", "Zukunft;1;3"}));
        writeFile(res("agreement.csv"),
                  crlf({"Code;Beide;Nur A;Nur B;Keiner;Übereinstimmung %;Kappa;Alpha",
                        "Angst;41;0;31;977;97,0;0,7113;0,7102", "Stille;0;0;0;10;100,0;;",
                        "Gesamt;41;0;31;987;97,1;0,7150;0,7140"}));
        writeFile(res("Brief.csv"), crlf({"Liebe Kollegin,", "anbei die Tabelle."}));
    }
    fs::path res(const std::string& name) const { return tree.path() / "res" / name; }
};

// The width of a PNG file from its header (IHDR, big-endian at byte 16).
unsigned pngWidth(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return 0;
    unsigned w = 0;
    for (int i = 16; i < 20; ++i)
        w = w << 8 | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return w;
}

} // namespace

TEST(ChartCli, DrawsEachKindOfTableAsPngAndSvg) {
    Tables t;
    struct Case {
        std::string table;
        std::vector<std::string> labels; // categories and series, as the SVG writes them
    };
    const std::vector<Case> cases = {
        {"Themen_DT", {"Arbeit", "Ärger", "Lob;Tadel", "transkript1", "Datei 1", "Datei 2"}},
        {"Geschlecht_DT.csv",
         {"Arbeit", "Zukunft", "A: /Geschlecht: weiblich", "B: /Geschlecht: männlich"}},
        {"agreement", {"Angst", "Stille", "Gesamt", "Kappa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const auto png = t.tree.path() / "bilder" / (c.table + ".png");
        fs::create_directories(png.parent_path());
        auto r = runIn(t.tree, {"chart", c.table, png.string()});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, png.string() + "\n");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(pngWidth(readFile(png)), 1600u);

        // A bare name goes to the result directory.
        r = runIn(t.tree, {"chart", c.table, "Bild.SVG"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, t.res("Bild.SVG").string() + "\n");
        const std::string svg = readFile(t.res("Bild.SVG"));
        EXPECT_NE(svg.find("<svg"), std::string::npos);
        for (const auto& label : c.labels)
            EXPECT_NE(svg.find(">" + label + "<"), std::string::npos) << label;
    }
    // Stacked shares of each data file.
    auto r = runIn(t.tree, {"chart", "Themen_DT", "anteile.png", "--stacked", "--percent"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(pngWidth(readFile(t.res("anteile.png"))), 1600u);
}

TEST(ChartCli, RefusesWhatIsNoResultTable) {
    Tables t;
    auto r = runIn(t.tree, {"chart", "Brief", "brief.png"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Fehler: Brief.csv ist keine Ergebnistabelle (Häufigkeiten von \"Codes "
                     "zählen\", Häufigkeitstabelle der Tabellenanalyse oder agreement.csv).\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(t.res("brief.png")));

    r = runIn(t.tree, {"chart", "Fehlt_DT", "fehlt.svg"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Fehler: Tabelle nicht gefunden: " + t.res("Fehlt_DT.csv").string() + "\n");
    EXPECT_FALSE(fs::exists(t.res("fehlt.svg")));
}

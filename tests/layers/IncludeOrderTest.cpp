// Every folder of src/ may include only itself and the folders below it; the
// order is the build's. A window that needs a higher one reaches it through a
// function registered at start, never through an include.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder's position is its rank, lowest first, so inserting or moving an entry changes which
// includes are allowed.
const std::vector<std::string> kSchichten = {
    "platform", "rules",    "storage",      "engine",      "netpay_window", "settings_window",
    "analysis", "scenarios", "compensation", "comparisons", "app"};

// Returns the index in kSchichten, or -1 for a name not listed there; verstoesse reports -1 on
// either side.
int rang(const std::string& ordner) {
    for (size_t i = 0; i < kSchichten.size(); ++i)
        if (kSchichten[i] == ordner) return static_cast<int>(i);
    return -1;
}

// One line per include of a higher (or unknown) folder: "file:line: includes folder/x.h".
std::vector<std::string> verstoesse(const fs::path& src) {
    std::vector<std::string> ergebnis;
    // Captures the first path segment of a quoted include. Angle-bracket includes and quoted names
    // without a folder don't match and are skipped.
    const std::regex include(R"(^\s*#\s*include\s*"([A-Za-z_]+)/[^"]+")");
    for (const auto& eintrag : fs::recursive_directory_iterator(src)) {
        if (!eintrag.is_regular_file()) continue;
        const auto endung = eintrag.path().extension();
        if (endung != ".h" && endung != ".cpp") continue;
        // The first component below src decides the rank, so files in nested subfolders count as
        // their top folder.
        const std::string ordner = fs::relative(eintrag.path(), src).begin()->string();
        const int eigener = rang(ordner);
        std::ifstream datei(eintrag.path());
        std::string zeile;
        int nummer = 0;
        while (std::getline(datei, zeile)) {
            ++nummer;
            std::smatch treffer;
            if (!std::regex_search(zeile, treffer, include)) continue;
            const int ziel = rang(treffer[1].str());
            // An equal rank passes: from engine (3), rules (1) and engine itself are fine, while
            // netpay_window (4) is reported.
            if (eigener < 0 || ziel < 0 || ziel > eigener)
                ergebnis.push_back(fs::relative(eintrag.path(), src).string() + ":" + std::to_string(nummer) +
                                   ": includes " + treffer[1].str() + "/");
        }
    }
    return ergebnis;
}

void schreiben(const fs::path& datei, const std::string& text) {
    fs::create_directories(datei.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // verstoesse reads it.
    std::ofstream(datei) << text;
}

} // namespace

TEST(Schichten, NoFolderIncludesAHigherOne) {
    const auto liste = verstoesse(XVK_SOURCE_DIR "/src");
    std::string text;
    for (const auto& v : liste) text += v + "\n";
    EXPECT_TRUE(liste.empty()) << text;
}

TEST(Schichten, APlantedUpwardIncludeIsNamedWithFileAndLine) {
    // The process id keeps test processes running at the same time out of each other's tree.
    const fs::path tmp = fs::temp_directory_path() / ("xvk-schichten-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    schreiben(tmp / "rules/Gut.cpp", "#include \"platform/Numbers.h\"\n#include \"rules/Gut.h\"\n");
    schreiben(tmp / "engine/Schlecht.cpp", "// first\n#include \"rules/Tarif.h\"\n#include \"netpay_window/Lohn.h\"\n");
    // fremd has no rank, so even an include of platform, the lowest folder, is reported.
    schreiben(tmp / "fremd/X.h", "#include \"platform/Numbers.h\"\n");
    const auto liste = verstoesse(tmp);
    // Removed before the assertions, because a failing ASSERT_EQ leaves the test at once.
    fs::remove_all(tmp);
    ASSERT_EQ(liste.size(), 2u);
    // Directory iteration order is unspecified; sorting makes the indexes below dependable.
    std::vector<std::string> sortiert = liste;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(sortiert[0], "engine/Schlecht.cpp:3: includes netpay_window/");
    EXPECT_EQ(sortiert[1], "fremd/X.h:1: includes platform/");
}

/*
 * Holds the main menu as one constant table of entries that menuTree hands out read-only. Each
 * entry pairs a name with a caption from the string tables and a number from 0 to 3. Going down
 * the table, the number never rises by more than one from the entry before: NestedC at 2 is
 * followed by SubC and SuperC at 3, and each entry at 0 starts a new run. Separators are entries
 * whose name and caption are both "-".
 */
#include "core/app/menu.h"

#include "core/app/strings.h"
#include "core/app/strings_agreement.h"
#include "core/app/strings_exchange.h"
#include "core/app/strings_transcript.h"

#include <array>

namespace torva {
namespace {

// "QCA durchführen" + " TORVA-Style"
constexpr std::string_view kQcaCaption = "QCA durchführen TORVA-Style";
// Only the lengths are compared, so a change to either string that alters its length stops the
// build unless this caption changes with it; a change that keeps the length still passes.
static_assert(kQcaCaption.size() == str::MenuItem14.size() + str::TorvaStyle.size());

// std::array deduces its size and element type from the initializers, so entries are added or
// removed here alone, and menuTree returns them in this order. A separator carries the number of
// the entries around it, and MenuItem14 is the only entry whose caption is not taken straight from
// a string table.
constexpr std::array kMenu = {
    MenuEntry{"MProject", str::MProject, 0},
    MenuEntry{"MNew", str::MNew, 1},
    MenuEntry{"Mopen", str::Mopen, 1},
    // REFI-QDA exchange
    MenuEntry{"-", "-", 1},
    MenuEntry{"MExportQdpx", str::MExportQdpx, 1},
    MenuEntry{"MImportQdpx", str::MImportQdpx, 1},
    MenuEntry{"-", "-", 1},
    MenuEntry{"MEnd", str::MEnd, 1},
    MenuEntry{"MAnalysis", str::MAnalysis, 0},
    MenuEntry{"MQual", str::MQual, 1},
    MenuEntry{"MRetrieve", str::MRetrieve, 0},
    MenuEntry{"MCodeCatalog", str::MCodeCatalog, 1},
    MenuEntry{"McreateC", str::McreateC, 2},
    MenuEntry{"MedC", str::MedC, 2},
    MenuEntry{"-", "-", 1},
    MenuEntry{"MPartC", str::MPartC, 1},
    MenuEntry{"MCodeStructures", str::MCodeStructures, 1},
    MenuEntry{"NestedC", str::NestedC, 2},
    MenuEntry{"SubC", str::SubC, 3},
    MenuEntry{"SuperC", str::SuperC, 3},
    MenuEntry{"MOverlappC", str::MOverlappC, 2},
    MenuEntry{"MMultipleC", str::MMultipleC, 2},
    MenuEntry{"MCodeseq", str::MCodeseq, 2},
    MenuEntry{"MUnusedC", str::MUnusedC, 1},
    MenuEntry{"-", "-", 1},
    MenuEntry{"MCountC", str::MCountC, 1},
    MenuEntry{"MWonC", str::MWonC, 0},
    MenuEntry{"MMetaC", str::MMetaC, 1},
    MenuEntry{"MDefMC", str::MDefMC, 2},
    MenuEntry{"-", "-", 2},
    MenuEntry{"MAddMC", str::MAddMC, 2},
    MenuEntry{"MRepMC", str::MRepMC, 2},
    MenuEntry{"-", "-", 2},
    MenuEntry{"MUndoMC", str::MUndoMC, 2},
    MenuEntry{"MinsertMC", str::MinsertMC, 1},
    MenuEntry{"-", "-", 1},
    MenuEntry{"MDel", str::MDel, 1},
    MenuEntry{"MRep", str::MRep, 1},
    MenuEntry{"-", "-", 1},
    MenuEntry{"MDelMaC", str::MDelMaC, 1},
    MenuEntry{"MreconMaC", str::MreconMaC, 1},
    MenuEntry{"MTab", str::MTab, 0},
    MenuEntry{"MCreateT", str::MCreateT, 1},
    MenuEntry{"MenuItem18", str::MenuItem18, 1},
    MenuEntry{"-", "-", 1},
    MenuEntry{"MAnFT", str::MAnFT, 1},
    MenuEntry{"MAnCT", str::MAnCT, 1},
    MenuEntry{"MLink", str::MLink, 0},
    MenuEntry{"MApplyL", str::MApplyL, 1},
    MenuEntry{"MGenL", str::MGenL, 2},
    MenuEntry{"MSpeakL", str::MSpeakL, 2},
    MenuEntry{"MConsL", str::MConsL, 1},
    MenuEntry{"MQCA", str::MQCA, 0},
    MenuEntry{"MWriteDT", str::MWriteDT, 1},
    MenuEntry{"MEditDT", str::MEditDT, 1},
    MenuEntry{"-", "-", 1},
    MenuEntry{"MWriteTT", str::MWriteTT, 1},
    MenuEntry{"MenuItem17", str::MenuItem17, 1},
    MenuEntry{"MTTfromDT", str::MTTfromDT, 1},
    MenuEntry{"-", "-", 1},
    MenuEntry{"MenuItem14", kQcaCaption, 1},
    MenuEntry{"MenuItem19", str::MenuItem19, 2},
    MenuEntry{"MenuItem20", str::MenuItem20, 2},
    MenuEntry{"MMemos", str::MMemos, 0},
    MenuEntry{"MTools", str::MTools, 0},
    MenuEntry{"MConvert", str::MConvert, 1},
    MenuEntry{"MAgree", str::MAgree, 1},
    MenuEntry{"MImportTranscript", str::MImportTranscript, 1},
    MenuEntry{"MHelp", str::MHelp, 0},
    MenuEntry{"MContent", str::MContent, 1},
    MenuEntry{"MenuItem6", str::MenuItem6, 1},
};

} // namespace

// The span points into kMenu, a constexpr array with static storage, so it stays valid for the
// whole run.
std::span<const MenuEntry> menuTree() {
    return kMenu;
}

} // namespace torva

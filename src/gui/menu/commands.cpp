// Which menu item opens which dialog, with its ModeNumber and presets. An item without a line
// here stays disabled.
#include "gui/menu/commands.h"
#include "core/app/strings.h"
#include "gui/app/main_window.h"

// dialogs of the projects
#include "gui/project/fopro.h"
#include "gui/project/newpro.h"
// dialogs of the coding workspace
#include "gui/coding/f_memos.h"
#include "gui/coding/f_transimp.h"
#include "gui/coding/faudioan.h"
// dialogs of retrieval
#include "core/app/strings_retrieval.h"
#include "gui/retrieval/f_retc.h"
#include "gui/retrieval/fcatco.h"
// dialogs of code tables
#include "gui/tables/f_taban.h"
#include "gui/tables/f_table.h"
// dialogs of QCA
#include "core/app/strings_qca.h"
#include "gui/qca/f_impldw.h"
#include "gui/qca/f_implgn.h"
#include "gui/qca/f_implgo.h"
#include "gui/qca/f_impltr.h"
// dialogs of the intercoder agreement
#include "gui/agreement/f_agree.h"
// version-7 conversion
#include "core/app/strings_convert.h"
#include "gui/convert/f_convert.h"
// dialogs of code maintenance
#include "gui/maintenance/f_appm.h"
#include "gui/maintenance/f_delcod.h"
#include "gui/maintenance/f_master.h"
#include "gui/maintenance/f_mcdef.h"
#include "gui/maintenance/f_mcrek.h"
#include "gui/maintenance/f_metaco.h"
#include "gui/maintenance/f_multco.h"
#include "gui/maintenance/f_repco.h"
// dialogs of the REFI-QDA exchange
#include "gui/exchange/f_qdpxexp.h"
#include "gui/exchange/f_qdpximp.h"
// dialogs of linkage analysis
#include "gui/linkage/f_licon.h"
#include "gui/linkage/f_lipre.h"
#include "gui/linkage/f_lipre2.h"
// dialogs of the shell
#include "gui/app/f_about.h"
#include "gui/app/f_hilfe.h"

namespace torva::gui {
namespace {

// A dialog whose window title the command presets (ModeNumber stays 0).
template <typename Dialog> Command titled(GuiContext& ctx, str::Text title) {
    // The factory captures ctx by reference, so the GuiContext must outlive the registered
    // commands. The title is captured by value.
    return Command{0, [&ctx, title](QWidget* p) {
                       // Each call makes a new dialog parented to p. The title is set after
                       // construction, so it replaces any title the constructor set.
                       auto* d = new Dialog(ctx, p);
                       d->setWindowTitle(qs(title));
                       return d;
                   }};
}

} // namespace

// Each registration pairs a menu item name with a mode number and a factory taking the parent
// widget. Several dialog classes appear under more than one item that differ only in mode: fcatco
// (0 and 50), f_table (101 and 102), f_taban (113 and 112) and f_metaco (171 and 170). Such a
// dialog has to tell its variants apart by the mode it reads from the context.
void registerCommands(MainWindow& window, GuiContext& ctx) {
    // projects
    window.registerCommand("MNew", {0, [&ctx](QWidget* p) { return new newpro(ctx, p); }});
    window.registerCommand("Mopen", {0, [&ctx](QWidget* p) { return new fopro(ctx, p); }});
    // coding workspace
    window.registerCommand("MQual", {0, [&ctx](QWidget* p) { return new faudioan(ctx, {}, p); }});
    window.registerCommand("MMemos", {0, [&ctx](QWidget* p) { return new f_memos(ctx, p); }});
    // retrieval
    window.registerCommand("McreateC", {0, [&ctx](QWidget* p) { return new fcatco(ctx, p); }});
    window.registerCommand("MedC", {50, [&ctx](QWidget* p) { return new fcatco(ctx, p); }});
    // The retrieval commands share one factory and differ only in mode and title. For example,
    // MPartC gets mode 10 and TitlePartC.
    auto retc = [&ctx](int mode, str::Text title) {
        return Command{mode,
                       [&ctx, title](QWidget* p) { return createRetrievalDialog(ctx, p, title); }};
    };
    window.registerCommand("MPartC", retc(10, str::TitlePartC));
    window.registerCommand("SubC", retc(20, str::TitleSubC));
    window.registerCommand("SuperC", retc(21, str::TitleSuperC));
    window.registerCommand("MOverlappC", retc(22, str::TitleOverlappC));
    window.registerCommand("MMultipleC", retc(23, str::TitleMultipleC));
    window.registerCommand("MCodeseq", retc(24, str::TitleCodeseq));
    window.registerCommand("MUnusedC", retc(30, str::TitleUnusedC));
    window.registerCommand("MCountC", retc(40, str::TitleCountC));
    // code tables
    window.registerCommand("MCreateT", {101, [&ctx](QWidget* p) { return new f_table(ctx, p); }});
    window.registerCommand("MenuItem18", {102, [&ctx](QWidget* p) { return new f_table(ctx, p); }});
    window.registerCommand("MAnFT", {113, [&ctx](QWidget* p) { return new f_taban(ctx, p); }});
    window.registerCommand("MAnCT", {112, [&ctx](QWidget* p) { return new f_taban(ctx, p); }});
    // QCA
    auto impldw = [&ctx](int mode, str::Text suffix, str::Text name) {
        return Command{mode, [&ctx, suffix, name](QWidget* p) {
                           auto* d = new f_impldw(ctx, p);
                           d->setPresets(qs(str::TitleEditTable) + qs(suffix), qs(name));
                           return d;
                       }};
    };
    window.registerCommand("MWriteDT",
                           impldw(150, str::TitleSuffixWriteDT, str::PresetNameWriteDT));
    window.registerCommand("MEditDT", impldw(152, str::TitleSuffixEditDT, str::PresetNameEditDT));
    window.registerCommand("MWriteTT", impldw(151, str::TitleSuffixTT, str::PresetNameTT));
    window.registerCommand("MenuItem17", impldw(153, str::TitleSuffixTT, str::PresetNameTT));
    // These commands keep mode 0 and only preset the title. MenuItem19 and MenuItem20 share a
    // title but open different dialogs.
    window.registerCommand("MTTfromDT", titled<f_impltr>(ctx, str::TitleTTfromDT));
    window.registerCommand("MenuItem19", titled<f_implgo>(ctx, str::TitleMinimise));
    window.registerCommand("MenuItem20", titled<f_implgn>(ctx, str::TitleMinimise));
    // intercoder agreement
    window.registerCommand("MAgree", {0, [&ctx](QWidget* p) { return new f_agree(ctx, p); }});
    // transcripts with time codes
    window.registerCommand("MImportTranscript",
                           {0, [&ctx](QWidget* p) { return new f_transimp(ctx, p); }});
    // version-7 conversion
    window.registerCommand("MConvert", {0, [&ctx](QWidget* p) {
                                            auto* d = new f_convert(ctx, p);
                                            // The conversion dialog receives its warning text and
                                            // project-file mask before it is returned.
                                            d->setPresets(qs(str::ConvertWarning),
                                                          qs(str::ConvertProjectMask));
                                            return d;
                                        }});
    // code maintenance
    window.registerCommand("MDefMC", {0, [&ctx](QWidget* p) { return new f_mcdef(ctx, p); }});
    // Both items open the same class. Its mode_ picks the caption and help text, and decides
    // whether the code list is cleared after a run.
    window.registerCommand("MAddMC", {171, [&ctx](QWidget* p) { return new f_metaco(ctx, p); }});
    window.registerCommand("MRepMC", {170, [&ctx](QWidget* p) { return new f_metaco(ctx, p); }});
    window.registerCommand("MUndoMC", {301, [&ctx](QWidget* p) { return new f_appm(ctx, p); }});
    window.registerCommand("MinsertMC", {0, [&ctx](QWidget* p) { return new f_multco(ctx, p); }});
    window.registerCommand("MDel", {0, [&ctx](QWidget* p) { return new f_delcod(ctx, p); }});
    // f_repco's constructor sets no window title, so the title comes only from here.
    window.registerCommand("MRep", {502, [&ctx](QWidget* p) {
                                        auto* d = new f_repco(ctx, p);
                                        d->setWindowTitle(qs(str::TitleRep));
                                        return d;
                                    }});
    window.registerCommand("MDelMaC", {0, [&ctx](QWidget* p) { return new f_master(ctx, p); }});
    // The reconstruction dialog is declared in f_mcrek.h and is registered with mode 0.
    window.registerCommand("MreconMaC", {0, [&ctx](QWidget* p) { return new f_MCrek(ctx, p); }});
    // REFI-QDA exchange
    window.registerCommand("MExportQdpx",
                           {0, [&ctx](QWidget* p) { return new f_qdpxexp(ctx, p); }});
    window.registerCommand("MImportQdpx",
                           {0, [&ctx](QWidget* p) { return new f_qdpximp(ctx, p); }});
    // linkage analysis
    window.registerCommand("MGenL", {0, [&ctx](QWidget* p) { return new f_lipre(ctx, p); }});
    window.registerCommand("MSpeakL", {0, [&ctx](QWidget* p) { return new f_lipre2(ctx, p); }});
    window.registerCommand("MConsL", {0, [&ctx](QWidget* p) { return new f_licon(ctx, p); }});
    // help and about
    window.registerCommand("MContent", {0, [&ctx](QWidget* p) { return new f_Hilfe(ctx, p); }});
    window.registerCommand("MenuItem6", {0, [&ctx](QWidget* p) { return new f_About(ctx, p); }});
}

void offerImport(MainWindow& window, const QString& archive) {
    // The callback holds archive by reference, so it has to run while the caller's string is still
    // alive.
    window.runCommand("MImportQdpx", [&archive](QDialog* dialog) {
        // qobject_cast yields null for any other dialog class. A different dialog registered under
        // this name would therefore get no archive.
        if (auto* import = qobject_cast<f_qdpximp*>(dialog))
            import->setArchive(archive);
    });
}

} // namespace torva::gui

// Which menu item opens which dialog, with its ModeNumber and presets. An item without a line
// here stays disabled.
#include "app/main_window.h"

// dialogs of the projects
#include "project/fopro.h"
#include "project/newpro.h"
// dialogs of the coding workspace
#include "coding/f_memos.h"
#include "coding/faudioan.h"
// dialogs of retrieval
#include "app/strings_retrieval.h"
#include "retrieval/f_retc.h"
#include "retrieval/fcatco.h"
// dialogs of QCA
#include "app/strings_qca.h"
#include "qca/f_impldw.h"
#include "qca/f_implgn.h"
#include "qca/f_implgo.h"
#include "qca/f_impltr.h"
// dialogs of the shell
#include "app/f_about.h"
#include "app/f_hilfe.h"

namespace torva::gui {

// Each registration ties a menu item's name to a Command: a ModeNumber and a factory that builds
// the dialog under the given parent. The factories capture ctx by reference, so ctx must outlive
// the window's commands.
void registerCommands(MainWindow& window, GuiContext& ctx) {
    // projects
    window.registerCommand("MNew", {0, [&ctx](QWidget* p) { return new newpro(ctx, p); }});
    window.registerCommand("Mopen", {0, [&ctx](QWidget* p) { return new fopro(ctx, p); }});
    // coding workspace
    window.registerCommand("MQual", {0, [&ctx](QWidget* p) { return new faudioan(ctx, {}, p); }});
    window.registerCommand("MMemos", {0, [&ctx](QWidget* p) { return new f_memos(ctx, p); }});
    // retrieval
    window.registerCommand("McreateC", {0, [&ctx](QWidget* p) { return new FCatco(ctx, p); }});
    // MedC opens the same dialog as McreateC; only mode 50 tells them apart.
    window.registerCommand("MedC", {50, [&ctx](QWidget* p) { return new FCatco(ctx, p); }});
    // Every command built here opens the retrieval dialog, and only the mode and the preset title
    // differ. The title is captured by value, so it outlives retc. For example, MPartC gives mode
    // 10 with RetPreset10.
    auto retc = [&ctx](int mode, str::Text title) {
        return Command{mode,
                       [&ctx, title](QWidget* p) { return createRetrievalDialog(ctx, p, title); }};
    };
    window.registerCommand("MPartC", retc(10, str::RetPreset10));
    window.registerCommand("SubC", retc(20, str::RetPreset20));
    window.registerCommand("SuperC", retc(21, str::RetPreset21));
    window.registerCommand("MOverlappC", retc(22, str::RetPreset22));
    window.registerCommand("MMultipleC", retc(23, str::RetPreset23));
    window.registerCommand("MCodeseq", retc(24, str::RetPreset24));
    window.registerCommand("MUnusedC", retc(30, str::RetPreset30));
    window.registerCommand("MCountC", retc(40, str::RetPreset40));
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
    // MWriteTT and MenuItem17 share their title and name and differ only in mode, 151 versus 153.
    window.registerCommand("MWriteTT", impldw(151, str::TitleSuffixTT, str::PresetNameTT));
    window.registerCommand("MenuItem17", impldw(153, str::TitleSuffixTT, str::PresetNameTT));
    // This command and the two below it use mode 0 and set their title after the dialog is built.
    window.registerCommand("MTTfromDT", {0, [&ctx](QWidget* p) {
                                             auto* d = new f_impltr(ctx, p);
                                             d->setWindowTitle(qs(str::TitleTTfromDT));
                                             return d;
                                         }});
    window.registerCommand("MenuItem19", {0, [&ctx](QWidget* p) {
                                              auto* d = new f_implgo(ctx, p);
                                              d->setWindowTitle(qs(str::TitleMinimise));
                                              return d;
                                          }});
    // MenuItem19 and MenuItem20 share one title but open different dialogs.
    window.registerCommand("MenuItem20", {0, [&ctx](QWidget* p) {
                                              auto* d = new f_implgn(ctx, p);
                                              d->setWindowTitle(qs(str::TitleMinimise));
                                              return d;
                                          }});
    // help and about
    window.registerCommand("MContent", {0, [&ctx](QWidget* p) { return new FHilfe(ctx, p); }});
    window.registerCommand("MenuItem6", {0, [&ctx](QWidget* p) { return new FAbout(ctx, p); }});
    (void)window;
    (void)ctx;
}

} // namespace torva::gui

#include "gui/linkage/linkage_widgets.h"

#include "core/app/strings_linkage.h"
#include "core/text/collation.h"
#include "gui/app/widgets.h"

#include <QApplication>

namespace torva::gui {

QListWidget* makeCodeList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    return list;
}

bool fillRegisterCodes(GuiContext& ctx, QListWidget* list, MessageKind missingKind) {
    list->clear();
    auto codes = linkage::registerCodes(ctx.project());
    if (!codes) {
        ctx.ui().inform(missingKind, str::LinkNoRegister);
        return false;
    }
    text::sortCaseBlind(*codes);
    setListTexts(list, *codes);
    return true;
}

QTimer* startBlinking(QLabel* label) {
    auto* timer = new QTimer(label);
    timer->setObjectName("Timer1");
    QObject::connect(timer, &QTimer::timeout, label, [label] {
        const bool red = label->property("red").toBool();
        label->setProperty("red", !red);
        label->setStyleSheet(red ? "color: black" : "color: red");
    });
    timer->start(500);
    return timer;
}

linkage::LinkageHooks runHooks(GuiContext& ctx, QProgressBar* bar) {
    linkage::LinkageHooks hooks;
    hooks.onProgress = [bar](int percent, const std::string&) {
        bar->setValue(percent);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    hooks.openEditor = [&ctx](const std::filesystem::path& work) {
        ctx.openInEditor(work.string());
    };
    return hooks;
}

} // namespace torva::gui

/*
 * The about box fills its memo once, at the first show, with the lines of the about file from the
 * program directory, joined by line breaks. When no such file is read, a message box says so and
 * the memo stays empty.
 */
#include "gui/app/f_about.h"

#include "core/app/help_file.h"
#include "core/app/strings.h"
#include "gui/app/widgets.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace torva::gui {

f_About::f_About(GuiContext& ctx, QWidget* parent) : FormDialog(ctx, parent) {
    setObjectName("f_About");
    setWindowTitle(qs(str::AboutTitle));
    Memo1 = makeMemo(this, "Memo1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    resize(480, 320);
}

void f_About::FormShow() {
    ctx_.guarded([&] {
        const auto lines = readAboutFile(ctx_.project().ProgDir);
        if (!lines) {
            ctx_.ui().inform(MessageKind::Message, str::AboutNothingFound);
            return;
        }
        QStringList text;
        for (const auto& line : *lines)
            text << QString::fromStdString(line);
        Memo1->setPlainText(text.join('\n'));
    });
}

} // namespace torva::gui

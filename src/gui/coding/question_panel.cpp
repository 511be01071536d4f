/*
 * Builds a hidden strip that shows one question and three answer buttons. The strip has a bold
 * title, a borderless one-row list holding the question in red, and the yes, no and cancel
 * buttons. ask() replaces the question and shows the strip. Each button hides it again and emits
 * answered, with cancel giving the same false as no.
 */
#include "gui/coding/question_panel.h"

#include "core/app/strings_workspace.h"
#include "gui/app/widgets.h"

#include <QHBoxLayout>

namespace torva::gui {

QuestionPanel::QuestionPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("MessYNC");
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet("QFrame#MessYNC { background: #fff4e5; }");
    StaticText1 = makeLabel(this, "StaticText1", str::QuestionTitle);
    QFont bold = StaticText1->font();
    bold.setBold(true);
    StaticText1->setFont(bold);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName("ListBox2");
    // The list only ever holds the one question, so its capped height keeps the frame to a single
    // row.
    ListBox2->setMaximumHeight(30);
    ListBox2->setStyleSheet("QListWidget { color: red; background: transparent; border: 0; }");
    YesB = makeButton(this, "YesB", str::Yes);
    NoB = makeButton(this, "NoB", str::No);
    CaB = makeButton(this, "CaB", str::Cancel);
    auto* h = new QHBoxLayout(this);
    h->addWidget(StaticText1);
    h->addWidget(ListBox2, 1);
    h->addWidget(YesB);
    h->addWidget(NoB);
    h->addWidget(CaB);
    // The panel starts hidden; only ask() brings it up.
    hide();
    connect(YesB, &QPushButton::clicked, this, &QuestionPanel::YesBClick);
    connect(NoB, &QPushButton::clicked, this, &QuestionPanel::NoBClick);
    connect(CaB, &QPushButton::clicked, this, &QuestionPanel::CaBClick);
}

void QuestionPanel::ask(std::string_view question) {
    // Clearing first makes a second ask replace the waiting question instead of adding a line
    // below it.
    ListBox2->clear();
    auto* item = new QListWidgetItem(qs(question));
    item->setForeground(Qt::red);
    ListBox2->addItem(item);
    show();
}

void QuestionPanel::YesBClick() {
    // Hiding before the emit matters: a slot that reacts to the answer by calling ask() again
    // shows the panel anew, where hiding afterwards would hide that new question.
    hide();
    emit answered(true);
}

void QuestionPanel::NoBClick() {
    hide();
    emit answered(false);
}

void QuestionPanel::CaBClick() {
    // Cancel routes through NoBClick, so listeners get false and cannot tell cancel from no.
    NoBClick();
}

} // namespace torva::gui

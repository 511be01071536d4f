#include "gui/coding/search_panel.h"

#include "core/app/strings_workspace.h"
#include "gui/app/widgets.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>

#include <initializer_list>

namespace torva::gui {

SearchPanel::SearchPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("FRPanel");
    setFrameShape(QFrame::StyledPanel);
    holmc = new QListWidget(this);
    holmc->setObjectName("holmc");
    holmc->setMinimumWidth(170);
    LabFLabel = makeLabel(this, "LabFLabel", str::Search);
    LabFEdit = makeEdit(this, "LabFEdit", 60);
    LabFEdit->setReadOnly(true);
    LabRLabel = makeLabel(this, "LabRLabel", str::Replace);
    LabREdit = makeEdit(this, "LabREdit", 60);
    LabREdit->setReadOnly(true);
    RepEdit = new QLineEdit(this);
    RepEdit->setObjectName("RepEdit");
    RepEdit->setReadOnly(true);
    FRBtn = makeButton(this, "FRBtn", str::Search);
    NextBtn = makeButton(this, "NextBtn", str::NextMatch);
    AllBtn = makeButton(this, "AllBtn", str::AllMatches);
    RepBtn = makeButton(this, "RepBtn", str::Ok);
    FRCBtn = makeButton(this, "FRCBtn", str::Close);
    auto* g = new QGridLayout;
    g->addWidget(holmc, 0, 0, 6, 1);
    g->addWidget(LabFLabel, 0, 1);
    g->addWidget(LabFEdit, 0, 2, 1, 2);
    g->addWidget(LabRLabel, 1, 1);
    g->addWidget(LabREdit, 1, 2, 1, 2);
    g->addWidget(RepEdit, 2, 1, 1, 3);
    auto* buttons = new QGridLayout;
    buttons->addWidget(FRBtn, 0, 0);
    buttons->addWidget(NextBtn, 0, 1);
    buttons->addWidget(AllBtn, 0, 2);
    buttons->addWidget(RepBtn, 1, 0);
    buttons->addWidget(FRCBtn, 1, 2);
    g->addLayout(buttons, 3, 1, 2, 3);
    g->setRowStretch(5, 1);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(2, 3);

    // The found segments beside the fields. Their place is kept while the list is hidden, so
    // the buttons stay where they are when it appears.
    ListBox4 = new QListWidget(this);
    ListBox4->setObjectName("ListBox4");
    ListBox4->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ListBox4->setContextMenuPolicy(Qt::CustomContextMenu);
    ListBox4->setMinimumWidth(170);
    QSizePolicy keep = ListBox4->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ListBox4->setSizePolicy(keep);
    ListBox4->hide();
    auto* panel = new QHBoxLayout(this);
    panel->addLayout(g, 3);
    panel->addWidget(ListBox4, 2);
}

void SearchPanel::showMode(bool substitute) {
    show();
    if (substitute) {
        clearResults();
        LabFEdit->clear();
        LabREdit->clear();
        RepEdit->clear();
    }
    LabFLabel->show();
    LabFEdit->show();
    for (QWidget* w : std::initializer_list<QWidget*>{LabRLabel, LabREdit, RepEdit, RepBtn})
        w->setVisible(substitute);
}

bool SearchPanel::takeChosenCode(bool substitute) {
    QListWidgetItem* item = holmc->currentItem();
    if (!item)
        return false;
    if (substitute) {
        (LabFEdit->text().isEmpty() ? LabFEdit : LabREdit)->setText(item->text());
        return false;
    }
    LabFEdit->setText(item->text());
    return true;
}

void SearchPanel::showFound(const std::string& resultText, const std::string& repText) {
    ListBox4->addItem(fromUtf8(resultText));
    ListBox4->scrollToBottom();
    if (!repText.empty())
        RepEdit->setText(fromUtf8(repText));
}

void SearchPanel::showArmed(bool armed) {
    RepBtn->setProperty("armed", armed);
    RepBtn->setStyleSheet(armed ? "QPushButton#RepBtn { background-color: #2e7d32; color: white; "
                                  "font-weight: bold; }"
                                : QString());
}

std::string SearchPanel::searched() const {
    return us(LabFEdit->text());
}

std::string SearchPanel::replacement() const {
    return us(LabREdit->text());
}

bool SearchPanel::searchedEmpty() const {
    return LabFEdit->text().trimmed().isEmpty();
}

bool SearchPanel::replacementEmpty() const {
    return LabREdit->text().trimmed().isEmpty();
}

void SearchPanel::clearResults() {
    ListBox4->clear();
    ListBox4->hide();
}

} // namespace torva::gui

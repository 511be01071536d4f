#include "gui/app/f_hilfe.h"

#include "core/app/help_file.h"
#include "core/app/strings.h"
#include "gui/app/widgets.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

// The pictures live in the gui library, a static library: register its resources before the
// first use, or the linker may leave them out.
static void initHelpPictures() {
    Q_INIT_RESOURCE(help);
}

namespace torva::gui {

namespace {

constexpr int HelpRowPadding = 3;

QLabel* pictureLabel(const char* name, QWidget* parent) {
    auto* label = makeLabel(parent, name, {});
    label->setPixmap(QPixmap(QStringLiteral(":/help/%1.png").arg(QLatin1String(name))));
    label->setAlignment(Qt::AlignCenter);
    label->hide();
    return label;
}

// Index rows with room above and below the text: the dots of "Ü" must not be cut off,
// whatever the font and the screen's scale.
class RoomyRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QFontMetrics fm(option.font);
        const int needed =
            std::max(fm.lineSpacing(), fm.boundingRect(QStringLiteral("ÜÄÖ")).height());
        size.setHeight(std::max(size.height(), needed + 2 * HelpRowPadding));
        return size;
    }
};

} // namespace

f_Hilfe::f_Hilfe(GuiContext& ctx, QWidget* parent) : FormDialog(ctx, parent) {
    initHelpPictures();
    setObjectName("f_Hilfe");
    setWindowTitle(qs(std::string(str::MainTitle) + std::string(str::HelpTitleSep) +
                      std::string(str::HelpTitle)));

    Label2 = makeLabel(this, "Label2", str::HelpIndexLabel);
    lb1 = makeList(this, "lb1");
    lb1->setItemDelegate(new RoomyRows(lb1));
    Label1 = makeLabel(this, "Label1", str::HelpSearchLabel);
    Edit1 = makeEdit(this, "Edit1");
    lb2 = makeList(this, "lb2");
    lb2->setWordWrap(true);
    lb3 = makeList(this, "lb3");
    lb3->hide();
    I_tab = pictureLabel("I_tab", this);
    I_metac = pictureLabel("I_metac", this);
    I_imtrus = pictureLabel("I_imtrus", this);

    connect(Edit1, &QLineEdit::textChanged, this, &f_Hilfe::Edit1Change);
    // A click, Enter or moving with the keys shows the topic; a search only selects it. The
    // focus coming into the index makes its first row current without selecting it: that
    // chooses no topic.
    connect(lb1, &QListWidget::itemClicked, this, &f_Hilfe::lb1Click);
    connect(lb1, &QListWidget::itemActivated, this, &f_Hilfe::lb1Click);
    connect(lb1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!searching_ && !lb1->selectedItems().isEmpty())
            lb1Click();
    });
    connect(lb2, &QListWidget::itemClicked, this, &f_Hilfe::lb2Click);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0, 1, 2);
    grid->addWidget(lb1, 1, 0, 1, 2);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(Edit1, 2, 1);
    auto* topicColumn = new QVBoxLayout;
    topicColumn->addWidget(lb2, 1);
    topicColumn->addWidget(I_tab);
    topicColumn->addWidget(I_metac);
    topicColumn->addWidget(I_imtrus);
    grid->addLayout(topicColumn, 0, 2, 3, 1);
    // The index takes two fifths of the width, the topic the rest, on any screen.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 3);
    resize(960, 680);
}

void f_Hilfe::FormShow() {
    ctx_.guarded([&] {
        auto lines = readHelpFile(ctx_.project().ProgDir);
        if (!lines) {
            ctx_.ui().inform(MessageKind::Warning, str::NothingFound);
            return;
        }
        lines_ = std::move(*lines);
        for (const auto& line : lines_)
            lb3->addItem(qs(line));
        index_ = helpIndex(lines_);
        searching_ = true;
        for (const auto& title : index_)
            lb1->addItem(qs(title));
        searching_ = false;
    });
}

void f_Hilfe::Edit1Change() {
    const auto row = searchHelpIndex(index_, us(Edit1->text()));
    if (!row)
        return;
    searching_ = true;
    lb1->setCurrentRow(static_cast<int>(*row));
    searching_ = false;
    startLine_ = *row;
}

void f_Hilfe::lb1Click() {
    I_tab->hide();
    I_metac->hide();
    I_imtrus->hide();
    const int row = lb1->currentRow();
    if (row < 0)
        return;
    const HelpTopic topic = helpTopic(lines_, index_[static_cast<std::size_t>(row)], startLine_);
    lb2->clear();
    for (const auto& line : topic.text)
        lb2->addItem(qs(line));
    QFont titleFont = lb2->font();
    titleFont.setBold(true);
    lb2->item(0)->setFont(titleFont);
    for (QLabel* picture : {I_tab, I_metac, I_imtrus})
        if (picture->objectName() == QString::fromStdString(topic.picture))
            picture->show();
}

void f_Hilfe::lb2Click() {
    QListWidgetItem* item = lb2->currentItem();
    if (!item)
        return;
    const auto target = helpCrossReference(us(item->text()));
    if (!target)
        return;
    const QString text = qs(*target);
    // The search runs on every change of Edit1; run it also when the text stays the same,
    // so that the index follows the reference after a click elsewhere in it.
    if (Edit1->text() == text)
        Edit1Change();
    else
        Edit1->setText(text);
    lb1Click();
}

} // namespace torva::gui

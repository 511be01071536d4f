/*
 * Provides the grid helpers shared by the table dialogs. A grid holds a table plus one label row
 * and one label column: row 0 carries the condition letters, column 0 the case numbers, and cell
 * (r, c) with r, c >= 1 holds table cell (r-1, c-1). resize, show, table and rowLines all keep
 * this offset. Grid::moveCursor keeps keyboard movement on value cells. namePanel and
 * showNamePanel build and open the hidden save panel, and saved interprets a save result for that
 * panel.
 */
#include "gui/qca/qca_grid.h"

#include "core/app/strings.h"
#include "core/app/strings_qca.h"
#include "gui/app/widgets.h"

#include <QBrush>
#include <QGridLayout>
#include <QHeaderView>
#include <QPalette>
#include <QTableWidget>

#include <algorithm>

namespace torva::gui::qcagrid {

namespace {

// Only ItemIsEnabled is set, so label cells can be neither selected nor edited; the button
// background sets them apart from values.
QTableWidgetItem* fixedItem(const QString& text, const QPalette& palette) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(palette.button());
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Example: 3 cases and 2 conditions give a 4x3 grid. Row 0 holds blank, letter 0 and letter 1, and
// column 0 holds 1, 2 and 3 below it.
void label(QTableWidget* grid) {
    const QPalette palette = grid->palette();
    grid->setItem(0, 0, fixedItem(QString(), palette));
    for (int c = 1; c < grid->columnCount(); ++c)
        grid->setItem(0, c,
                      fixedItem(QString::fromStdString(qca::conditionLetter(c - 1)), palette));
    for (int r = 1; r < grid->rowCount(); ++r)
        grid->setItem(r, 0, fixedItem(QString::number(r), palette));
}

// Reuses an existing item so its flags stay as they are; an item is created only where none
// exists.
void setCell(QTableWidget* grid, int row, int col, const std::string& text) {
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, col, item);
    }
    item->setText(QString::fromStdString(text));
}

} // namespace

// Tab and Shift+Tab wrap around the value cells. Example with 4 rows and 3 columns: Tab at (3,2)
// goes to (1,1), and Shift+Tab at (1,1) goes to (3,2).
QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int rows = rowCount();
    const int cols = columnCount();
    const QModelIndex current = currentIndex();
    // Without at least one value row and one value column, the default movement applies.
    if (rows < 2 || cols < 2)
        return QTableWidget::moveCursor(action, modifiers);
    if ((action == MoveNext || action == MovePrevious) && current.isValid()) {
        // A current cell in the label row counts as row 1, so Tab from there lands in the first
        // value row.
        int r = std::max(current.row(), 1);
        int c = current.column();
        if (action == MoveNext) {
            if (++c >= cols) {
                c = 1;
                r = r + 1 < rows ? r + 1 : 1;
            }
        } else if (--c < 1) {
            c = cols - 1;
            r = r - 1 >= 1 ? r - 1 : rows - 1;
        }
        return model()->index(r, c);
    }
    // The arrow keys stop at the first value row and column.
    const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    if (!next.isValid())
        return next;
    // Clamps the default target, so Up from row 1 or Left from column 1 stays on the value cell.
    return model()->index(std::max(next.row(), 1), std::max(next.column(), 1));
}

// The built-in headers are hidden because row 0 and column 0 serve as headers.
void setUp(QTableWidget* grid, bool editable) {
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(56);
    grid->verticalHeader()->setDefaultSectionSize(24);
    grid->setEditTriggers(editable ? QAbstractItemView::AllEditTriggers
                                   : QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
}

// setRowCount and setColumnCount keep surviving items, and label rewrites the headings for the new
// size. Only cells without an item get an empty one, so existing values survive a resize.
void resize(QTableWidget* grid, int cases, int conditions) {
    grid->setRowCount(cases + 1);
    grid->setColumnCount(conditions + 1);
    label(grid);
    for (int r = 1; r <= cases; ++r)
        for (int c = 1; c <= conditions; ++c)
            if (!grid->item(r, c))
                setCell(grid, r, c, {});
}

void show(QTableWidget* grid, const qca::Table& table) {
    // clearContents removes the labels as well; resize recreates them before the values are filled
    // in.
    grid->clearContents();
    resize(grid, table.cases(), table.conditions);
    for (int r = 0; r < table.cases(); ++r)
        for (int c = 0; c < table.conditions; ++c)
            setCell(grid, r + 1, c + 1,
                    table.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

// Each configuration is a bit mask whose bit c tells the state of condition c. Example: 5 (binary
// 101) with 3 conditions gives true, false, true for conditions 0, 1 and 2.
void showConfigurations(QTableWidget* grid, const qca::TruthTable& table) {
    qca::Table shown =
        qca::Table::sized(static_cast<int>(table.configurations.size()), table.conditions);
    for (std::size_t r = 0; r < table.configurations.size(); ++r)
        for (int c = 0; c < table.conditions; ++c)
            shown.cells[r][static_cast<std::size_t>(c)] =
                qca::conditionLetter(c, ((table.configurations[r] >> c) & 1U) != 0);
    show(grid, shown);
}

// The result is the grid size minus the label row and column; cells without an item keep the
// default value of Table::sized.
qca::Table table(const QTableWidget* grid) {
    qca::Table t = qca::Table::sized(grid->rowCount() - 1, grid->columnCount() - 1);
    for (int r = 1; r < grid->rowCount(); ++r)
        for (int c = 1; c < grid->columnCount(); ++c)
            if (const QTableWidgetItem* item = grid->item(r, c))
                t.cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
                    us(item->text());
    return t;
}

// Every row is formatted, the label row and column included; missing items count as empty strings.
std::vector<std::string> rowLines(const QTableWidget* grid,
                                  std::string (*format)(const std::vector<std::string>&)) {
    std::vector<std::string> lines;
    for (int r = 0; r < grid->rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* item = grid->item(r, c);
            row.push_back(item ? us(item->text()) : std::string());
        }
        lines.push_back(format(row));
    }
    return lines;
}

void listFiles(QListWidget* list, const std::filesystem::path& dir, std::string_view suffix) {
    list->clear();
    for (const auto& name : qca::listTableFiles(dir, suffix))
        list->addItem(QString::fromStdString(name));
}

// Builds the panel hidden. Its cancel button hides the panel and drops the default flag that
// showNamePanel sets on the save button.
NamePanel namePanel(QWidget* parent) {
    NamePanel n{};
    n.p_name = makeFramedPanel(parent, "p_name");
    n.Label1 = makeLabel(n.p_name, "Label1", str::EnterNameToSave);
    n.e_name = makeEdit(n.p_name, "e_name", 34);
    n.b_savo = makeButton(n.p_name, "b_savo", str::Save);
    n.b_savc = makeButton(n.p_name, "b_savc", str::Cancel);
    auto* layout = new QGridLayout(n.p_name);
    layout->addWidget(n.Label1, 0, 0, 1, 2);
    layout->addWidget(n.e_name, 1, 0, 1, 2);
    layout->addWidget(n.b_savo, 2, 0);
    layout->addWidget(n.b_savc, 2, 1);
    QObject::connect(n.b_savc, &QPushButton::clicked, n.p_name, &QWidget::hide);
    QObject::connect(n.b_savc, &QPushButton::clicked, n.b_savo,
                     [b = n.b_savo] { b->setDefault(false); });
    n.p_name->hide();
    return n;
}

void showNamePanel(QFrame* p_name, QLineEdit* e_name, QPushButton* b_savo) {
    p_name->show();
    // Enter in the name field goes to the dialog's default button: make that "Speichern".
    b_savo->setDefault(true);
    e_name->setFocus();
}

// Only Saved returns true. An unsafe or declined name is cleared and focused for a new try, and
// other outcomes leave the field unchanged.
bool saved(const qca::SaveResult& result, QLineEdit* e_name) {
    if (result.outcome == qca::SaveOutcome::UnsafeName ||
        result.outcome == qca::SaveOutcome::Declined) {
        e_name->clear();
        e_name->setFocus();
    }
    return result.outcome == qca::SaveOutcome::Saved;
}

} // namespace torva::gui::qcagrid

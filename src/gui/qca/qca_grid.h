#pragma once
// The string grids and file lists of the QCA dialogs: a QTableWidget whose row 0 holds the
// condition letters and whose column 0 holds the case numbers (both fixed, as in a string
// grid), and a list of the table files of the result directory.

#include "core/app/project_state.h"
#include "core/qca/table_file.h"
#include "core/qca/truth_table.h"

#include <QString>
#include <QTableWidget>

#include <filesystem>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace torva::gui::qcagrid {

// The grid of the QCA dialogs. Tab and Backtab go from cell to cell of the values only: from
// the last column to the first value of the next row, never into the fixed case numbers or
// condition letters (where a typed value would be lost).
class Grid : public QTableWidget {
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

// Hides the headers, so that row 0 and column 0 carry the letters and numbers.
void setUp(QTableWidget* grid, bool editable);

// Sets the number of cases and conditions, keeping the cells that stay, and writes the
// letters into row 0 and the numbers 1, 2, ... into column 0.
void resize(QTableWidget* grid, int cases, int conditions);

// Shows a table: its size, letters, numbers and cells.
void show(QTableWidget* grid, const qca::Table& table);

// The distinct configurations of a truth table, numbered 1, 2, ...
void showConfigurations(QTableWidget* grid, const qca::TruthTable& table);

// The value cells (rows and columns from 1) as a table.
qca::Table table(const QTableWidget* grid);

// Every row of the grid, column 0 first, made one line by `format` (fixed width or CSV).
std::vector<std::string> rowLines(const QTableWidget* grid,
                                  std::string (*format)(const std::vector<std::string>&));

// Fills the list with the files of `dir` whose names end in `suffix`.
void listFiles(QListWidget* list, const std::filesystem::path& dir, std::string_view suffix);

// The name panel p_name: Label1 "Name zum Speichern eingeben", e_name (34 characters at most),
// b_savo "Speichern" and b_savc "Abbruch", which hides the panel again.
struct NamePanel {
    QFrame* p_name;
    QLabel* Label1;
    QLineEdit* e_name;
    QPushButton* b_savo;
    QPushButton* b_savc;
};
NamePanel namePanel(QWidget* parent);

// Shows the name panel with the focus in its name field; Enter there means "Speichern".
void showNamePanel(QFrame* p_name, QLineEdit* e_name, QPushButton* b_savo);

// After a save: a refused name or " NEIN " to the overwrite question empties the name field
// and puts the focus there. True when the table was saved.
bool saved(const qca::SaveResult& result, QLineEdit* e_name);

} // namespace torva::gui::qcagrid

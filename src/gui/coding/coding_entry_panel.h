#pragma once
// The coding entry of the workspace ("Codieren"): the segment's start and end, the register's
// codes to pick from and three code fields, with save, clear and cancel.

#include <QGroupBox>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace torva::gui {

class CodingEntryPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CodingEntryPanel(QWidget* parent);

    // The three code fields as typed.
    std::array<std::string, 3> codes() const;
    // The code clicked in the list goes into the first empty code field.
    void takeChosenCode();
    // Empties the code fields and the list's selection.
    void clearCodes();
    // The code fields in order (for wiring Enter).
    std::array<QLineEdit*, 5> fields() const { return {evon, ebis, ecod1, ecod2, ecod3}; }

    QLabel* lvon;
    QLineEdit* evon;
    QLabel* lbis;
    QLineEdit* ebis;
    QListWidget* mcbox;
    QLineEdit* ecod1;
    QLineEdit* ecod2;
    QLineEdit* ecod3;
    QPushButton* csaveBtn;
    QPushButton* ccancBtn;
    QPushButton* clearBtn;

protected:
    // A double click on a position or code field empties it.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace torva::gui

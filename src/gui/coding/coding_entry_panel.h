#pragma once
// The coding entry of the workspace ("Codieren"): the segment's start and end, the register's
// codes to pick from and three code fields, with save, clear and cancel. Saving changes the
// coding file and the grid, so the workspace does it when the panel asks.

#include <QGroupBox>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace torva::gui {

class GuiContext;

class CodingEntryPanel : public QGroupBox {
    Q_OBJECT
public:
    CodingEntryPanel(GuiContext& ctx, QWidget* parent);

    // The three code fields as typed.
    std::array<std::string, 3> codes() const;
    // The register's codes to pick from.
    void setRegisterCodes(std::vector<std::string> codes);
    // Lists them anew (no code chosen).
    void relistCodes();

    // The code clicked in the list goes into the first empty code field.
    void mcboxClick();
    // The list of codes in the editor.
    void mcboxRightClick();
    // Empties the code fields and the list's selection.
    void clearBtnClick();
    // Empties the code fields and closes the panel.
    void ccancBtnClick();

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

signals:
    // "Speichern", or Enter in one of the fields.
    void saveWanted();

protected:
    // A double click on a position or code field empties it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The position and code fields in order.
    std::array<QLineEdit*, 5> fields() const { return {evon, ebis, ecod1, ecod2, ecod3}; }

    GuiContext& ctx_;
    std::vector<std::string> codes_;
};

} // namespace torva::gui

#pragma once
// The search and substitute panel of the workspace: the register's codes, the code searched
// and its replacement, the found segment, and the list of found segments beside the panel.

#include <QFrame>

#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace torva::gui {

class SearchPanel : public QFrame {
    Q_OBJECT
public:
    explicit SearchPanel(QWidget* parent);

    // Search (the replacement fields hidden) or substitute (shown, emptied).
    void showMode(bool substitute);
    // A code clicked in the list: searched or, in substitute mode once a searched code is
    // there, the replacement. Returns whether the searched code changed.
    bool takeChosenCode(bool substitute);
    // A found segment: added to the result list; in substitute mode also shown for "OK".
    void showFound(const std::string& resultText, const std::string& repText);
    // "OK" stands out while it would replace something.
    void showArmed(bool armed);
    std::string searched() const;
    std::string replacement() const;
    bool searchedEmpty() const;
    bool replacementEmpty() const;
    // Hides the result list and empties it.
    void clearResults();

    QListWidget* holmc;
    QLabel* LabFLabel;
    QLineEdit* LabFEdit;
    QLabel* LabRLabel;
    QLineEdit* LabREdit;
    QLineEdit* RepEdit;
    QPushButton* FRBtn;
    QPushButton* NextBtn;
    QPushButton* AllBtn;
    QPushButton* RepBtn;
    QPushButton* FRCBtn;
    QListWidget* ListBox4;
};

} // namespace torva::gui

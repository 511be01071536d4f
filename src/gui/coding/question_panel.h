#pragma once
// The question panel of the workspace: a question in red with " JA ", " NEIN " and "Abbruch",
// shown above the panels while it waits (the workspace stays usable meanwhile).

#include <QFrame>

#include <string_view>

class QLabel;
class QListWidget;
class QPushButton;

namespace torva::gui {

class QuestionPanel : public QFrame {
    Q_OBJECT
public:
    explicit QuestionPanel(QWidget* parent);

    void ask(std::string_view question);

    // " JA ", " NEIN " and "Abbruch" (the same as " NEIN ") close the panel and answer.
    void YesBClick();
    void NoBClick();
    void CaBClick();

signals:
    void answered(bool yes);

private:
    QLabel* StaticText1;
    QListWidget* ListBox2;
    QPushButton* YesB;
    QPushButton* NoB;
    QPushButton* CaB;
};

} // namespace torva::gui

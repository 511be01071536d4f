#pragma once
// Message boxes for core's Interaction: plain, warning, information and error boxes with one
// OK button, and the question box "Achtung" with " JA " and " NEIN ".

#include "core/app/interaction.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace torva::gui {

// A string-table text for Qt: UTF-8, "\r" and "\r\n" as line breaks.
QString qs(std::string_view text);
// A Qt text as UTF-8.
std::string us(const QString& text);

class GuiInteraction : public Interaction {
public:
    explicit GuiInteraction(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void inform(MessageKind kind, std::string_view text) override;
    bool ask(std::string_view title, std::string_view text) override;
    Reply question(std::string_view title, std::string_view text) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace torva::gui

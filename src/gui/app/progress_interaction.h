#pragma once
// The interaction of a dialog that shows the progress of a long run in its own display:
// messages and questions go to the program's interaction, progress is shown by `show` first.

#include "core/app/interaction.h"

#include <functional>
#include <string_view>
#include <utility>

namespace torva::gui {

class ProgressInteraction : public Interaction {
public:
    using Show = std::function<void(int percent, std::string_view item)>;
    ProgressInteraction(Interaction& ui, Show show) : ui_(ui), show_(std::move(show)) {}
    void inform(MessageKind kind, std::string_view text) override { ui_.inform(kind, text); }
    bool ask(std::string_view title, std::string_view text) override {
        return ui_.ask(title, text);
    }
    void progress(int percent, std::string_view item) override {
        show_(percent, item);
        ui_.progress(percent, item);
    }

private:
    Interaction& ui_;
    Show show_;
};

} // namespace torva::gui

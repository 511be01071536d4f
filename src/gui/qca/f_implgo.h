#pragma once
// Minimisation of the configurations in which the criterion is true ("Kriterium: WAHR").

#include "gui/qca/f_implg.h"

namespace torva::gui {

class f_implgo : public f_implg {
    Q_OBJECT
public:
    explicit f_implgo(GuiContext& ctx, QWidget* parent = nullptr) : f_implg(ctx, true, parent) {}
};

} // namespace torva::gui

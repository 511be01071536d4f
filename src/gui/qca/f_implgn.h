#pragma once
// Minimisation of the configurations in which the criterion is false ("Kriterium: FALSCH").

#include "gui/qca/f_implg.h"

namespace torva::gui {

class f_implgn : public f_implg {
    Q_OBJECT
public:
    explicit f_implgn(GuiContext& ctx, QWidget* parent = nullptr) : f_implg(ctx, false, parent) {}
};

} // namespace torva::gui

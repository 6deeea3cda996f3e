/*
 * Hands out the root view model made last and turns each accepted page request into a change of
 * the active page.
 */
#include "ViewModels.h"

namespace qalvex::brisel {

using viewmodel::RootViewModel;

namespace {
// Becomes null when that model is deleted, even if an older one lives on.
QPointer<RootViewModel> newestRoot;
}

RootViewModel *QelModelHub::rootViewModel() { return newestRoot; }

RootViewModel::RootViewModel() { newestRoot = this; }

void RootViewModel::onStartPageRequested()
{
    if (accept("onStartPageRequested"))
        activePageBecomes(GuiPage::StartPage);
}

void RootViewModel::onMainWindowRequested()
{
    if (accept("onMainWindowRequested"))
        activePageBecomes(GuiPage::MeasurementWindow);
}

} // namespace qalvex::brisel

#include "QelSoftwareAutomationBase.h"

#include <qelcore/RootModel.h>
#include <qelcore/ViewModels.h>

QelSoftwareAutomationBase::QelSoftwareAutomationBase(const qalvex::som::SOM *som,
                                                     qalvex::brisel::model::RootModel *root,
                                                     qalvex::brisel::viewmodel::RootViewModel *view)
    : m_som(som)
    , m_root(root)
    , m_view(view)
{}

QString QelSoftwareAutomationBase::webInterfaceId() const { return "qelsoftware"; }

#include "moc_QelSoftwareAutomationBase.cpp"

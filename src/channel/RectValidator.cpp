#include "RectValidator.h"

#include <qelcore/Localization.h>

using Model = qalvex::brisel::model::PDScopeTriggerSelectionModel;

RectValidator::RectValidator(Model *model)
    : m_model(model)
    , m_hasSelection([this] { return m_model && m_model->selection(); })
    , m_hasSelectionModel([this] { return !m_model.isNull(); })
{
    if (!model)
        return;
    // One connection for each sample: a client that hears the first may destroy the rectangle, and this with it.
    connect(model, &Model::selectionChanged, this, [this] { m_hasSelection.sample(); });
    connect(model, &QObject::destroyed, this, [this] { m_hasSelection.sample(); });
    connect(model, &QObject::destroyed, this, [this] { m_hasSelectionModel.sample(); });
}

#include "moc_RectValidator.cpp"

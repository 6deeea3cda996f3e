#pragma once

#include <binding/HostTypes.h>
#include <binding/data/Data.h>

#include <QObject>
#include <QPointer>

/// The conditions under which the scope's area of interest is shown and can be edited.
class RectValidator : public QObject
{
    Q_OBJECT

public:
    explicit RectValidator(qalvex::brisel::model::PDScopeTriggerSelectionModel *model);

    qalvex::data::ConstData<bool> hasSelection() const { return m_hasSelection; }
    qalvex::data::ConstData<bool> hasSelectionModel() const { return m_hasSelectionModel; }

private:
    QPointer<qalvex::brisel::model::PDScopeTriggerSelectionModel> m_model;
    qalvex::data::Sensor<bool> m_hasSelection;
    qalvex::data::Sensor<bool> m_hasSelectionModel;
};

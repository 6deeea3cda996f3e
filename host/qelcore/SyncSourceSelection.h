#pragma once

#include <topokit/SOM.h>

namespace qalvex::brisel::model {

class SyncSourceConfig
{
public:
    /// A default configuration is undefined, and no such one is ever on offer.
    enum class Type : int { Undefined = -1, InternalTrigger, Line, AcInput, NoSource };

    SyncSourceConfig() = default;
    explicit SyncSourceConfig(Type type)
        : m_type(type)
    {}
    explicit SyncSourceConfig(QPointer<som::IACSyncSource> source)
        : m_type(Type::AcInput)
        , m_source(std::move(source))
    {}

    Type type() const { return m_type; }
    QPointer<som::IACSyncSource> acSyncSource() const { return m_source; }

    bool operator==(const SyncSourceConfig &) const = default;

    friend QString toLogText(const SyncSourceConfig &config) { return standin::describe(config.m_type); }

private:
    Type m_type = Type::Undefined;
    QPointer<som::IACSyncSource> m_source;
};

class SyncSourceSelection : public standin::HostObject
{
    Q_OBJECT
public:
    using Type = SyncSourceConfig::Type;

    SyncSourceSelection(const som::SOM *som, QObject *parent)
        : HostObject(parent)
        , m_som(som)
    {}

    HOST_VALUE(SyncSourceConfig, activeConfig, setActiveConfig, Type::Line)
    HOST_BARE_READING(QList<SyncSourceConfig>, availableConfigs, SyncSourceConfig(Type::Line),
                      SyncSourceConfig(Type::InternalTrigger))

    /// In the stand-in all channels follow the active source.
    QPointer<som::ISyncSource> configuredSyncSourceFor(const QPointer<som::IACChannel> &) const
    {
        if (m_som && activeConfig().type() == Type::Line)
            return m_som->lineSyncSource().data();
        if (m_som && activeConfig().type() == Type::InternalTrigger)
            return m_som->internalSyncSource().data();
        return activeConfig().acSyncSource().data();
    }

    void offer(const SyncSourceConfig &config)
    {
        m_availableConfigs << config;
        emit availableConfigsChanged();
    }

    void withdraw(const SyncSourceConfig &config)
    {
        m_availableConfigs.removeAll(config);
        emit availableConfigsChanged();
        if (activeConfig() == config)
            activeConfigBecomes(SyncSourceConfig(Type::Line));
    }

private:
    QPointer<const som::SOM> m_som;
};

} // namespace qalvex::brisel::model

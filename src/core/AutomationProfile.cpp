#include "AutomationProfile.h"

#include <binding/Teardown.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using Folder = profile::ProfileFolder;
using Self = AutomationProfile;

namespace {

constexpr char defaultProfile[] = "<default>";

}

AutomationProfile::AutomationProfile(QObject *parent)
    : QObject(parent)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
}

AutomationProfile::~AutomationProfile() { binding::cutOff(this, m_connections); }

void Self::makeConnections(RootModel *root)
{
    m_connections.drop();
    m_folder = root ? root->profiles() : nullptr;
    m_connections.onLossOf({m_folder}, this, binding::validityAnnouncer(this));
    if (m_folder) {
        m_connections << connect(m_folder, &Folder::availableChanged, this, &Self::availableProfilesChanged);
        m_connections << connect(m_folder, &Folder::selectedChanged, this,
                                 [this](const QString &, const QString &now) { emit activeProfileChanged(now); });
    }
    emit validChanged(valid());
}

bool Self::valid() const { return !m_folder.isNull(); }

QStringList Self::availableProfiles() const
{
    return (valid() ? m_folder->available() : QStringList()) << defaultProfile;
}

QString Self::activeProfile() const
{
    const QString name = valid() ? m_folder->selected() : QString();
    return name.isEmpty() ? defaultProfile : name;
}

void Self::setActiveProfile(const QString &activeProfile)
{
    if (valid() && !activeProfile.isEmpty())
        m_folder->selectForced(activeProfile == defaultProfile ? QString() : activeProfile);
}

void Self::announceAll()
{
    binding::inTurn(this).tell(&Self::availableProfilesChanged).tell(&Self::activeProfileChanged, &Self::activeProfile);
}

#include "moc_AutomationProfile.cpp"

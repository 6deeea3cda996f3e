/*
 * Gives access to five CSV export settings, each a configured value paired with the constraint
 * that the user profile puts on it. Reads and writes go through these pairs, and a change of an
 * effective value comes back as the matching signal. The pairs are built once from the root model
 * and can outlive it, so each access first asks valid(). Enums cross the border as plain numbers,
 * which ties the order of the members here to that of the host.
 */
#include "DCExportControls.h"

#include <binding/Wiring.h>
#include <binding/data/View.h>
#include <operations/ProfileConstrainedValue.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::ProfileConstrainedValue;
using config::ColumnSeparator;
using config::DecimalSeparator;
using config::TimeFormat;
using Configured = config::CsvExportData;
using Limits = profile::CsvExportProfileData;
using Self = DCExportControls;

namespace {

// Pairs one configured value with its limit. The two lie in different trees, the value under the
// configuration's dc branch and the constraint under the profile's dcTab branch, so a caller must
// name the same setting in both.
template <class T>
ProfileConstrainedValue<T> csvSetting(const RootModel &root, T Configured::*setting,
                                      profile::ControlData<T> Limits::*limit)
{
    using qalvex::data::view;
    auto constraint =
        view(root.profile().data(), &profile::ProfileData::configuration, &profile::ConfigurationData::dcTab,
             &profile::DcTabProfileData::csvExport, limit, &profile::ControlData<T>::constraint);
    auto configured = view(root.config(), &config::ConfigurationData::dc, &config::DcData::csvExport, setting);
    return {std::move(configured), std::move(constraint)};
}

// Brings the number into 0 to last before the cast, so that the host enum never receives a number
// outside that range. With last 5, a request of 9 becomes 5 and Unknown (-1) becomes 0. The
// profile's constraint is applied after this, by set().
template <class HostEnum>
void setClamped(ProfileConstrainedValue<HostEnum> &setting, int request, int last)
{
    setting.set(static_cast<HostEnum>(std::clamp(request, 0, last)));
}

} // namespace

// Created exactly when the constructor gets a root and kept until destruction. So valid() implies
// that the settings exist, but existing settings do not imply valid().
struct Self::Settings
{
    explicit Settings(const RootModel &root)
        : targetFolder(csvSetting(root, &Configured::targetFolder, &Limits::targetFolder))
        , baseFileName(csvSetting(root, &Configured::baseFileName, &Limits::baseFileName))
        , columnSeparator(csvSetting(root, &Configured::columnSeparator, &Limits::columnSeparator))
        , decimalSeparator(csvSetting(root, &Configured::decimalSeparator, &Limits::decimalSeparator))
        , timeFormat(csvSetting(root, &Configured::timeFormat, &Limits::timeFormat))
    {}

    ProfileConstrainedValue<QString> targetFolder;
    ProfileConstrainedValue<QString> baseFileName;
    ProfileConstrainedValue<ColumnSeparator> columnSeparator;
    ProfileConstrainedValue<DecimalSeparator> decimalSeparator;
    ProfileConstrainedValue<TimeFormat> timeFormat;
};

DCExportControls::DCExportControls(RootModel *root, QObject *parent)
    : QObject(parent)
    , m_root(root)
    , m_settings(root ? std::make_unique<Settings>(*root) : nullptr)
{
    // Connected before the emit at the end of the constructor, so that this emit already runs
    // announceAll.
    connect(this, &Self::validChanged, this, &Self::announceAll);
    if (m_settings)
        followSettings();
    emit validChanged(valid());
}

DCExportControls::~DCExportControls() = default;

void Self::followSettings()
{
    // Value is deduced from the signal's parameter: a const QString reference for the two texts,
    // int for the three enums. The cast therefore leaves texts as they are and turns a host enum
    // into the number that the signal carries.
    const auto forward = [this]<class Value>(auto &setting, void (Self::*changed)(Value)) {
        setting.effective().subscribeGuarded([this, changed](const auto &now) {
            // The records can outlive the root model.
            if (valid())
                emit(this->*changed)(static_cast<Value>(now));
        });
    };
    forward(m_settings->targetFolder, &Self::csvTargetFolderChanged);
    forward(m_settings->baseFileName, &Self::csvBaseFileNameChanged);
    forward(m_settings->columnSeparator, &Self::csvColumnSeparatorChanged);
    forward(m_settings->decimalSeparator, &Self::csvDecimalSeparatorChanged);
    forward(m_settings->timeFormat, &Self::csvTimeFormatChanged);
}

bool Self::valid() const { return !m_root.isNull(); }
QString Self::csvTargetFolder() const { return valid() ? m_settings->targetFolder.value() : QString(); }
QString Self::csvBaseFileName() const { return valid() ? m_settings->baseFileName.value() : QString(); }

// Unknown stands for a root model that is absent or gone. Otherwise the host's number is taken
// over unchanged.
Self::CsvColumnSeparatorSymbol Self::csvColumnSeparator() const
{
    return valid() ? static_cast<CsvColumnSeparatorSymbol>(m_settings->columnSeparator.value())
                   : CsvColumnSeparatorSymbol_Unknown;
}

Self::CsvDecimalSeparatorSymbol Self::csvDecimalSeparator() const
{
    return valid() ? static_cast<CsvDecimalSeparatorSymbol>(m_settings->decimalSeparator.value())
                   : CsvDecimalSeparatorSymbol_Unknown;
}

Self::CsvTimeFieldFormat Self::csvTimeFormat() const
{
    return valid() ? static_cast<CsvTimeFieldFormat>(m_settings->timeFormat.value()) : CsvTimeFieldFormat_Unknown;
}

void Self::setCsvTargetFolder(const QString &csvTargetFolder)
{
    if (valid())
        m_settings->targetFolder.set(csvTargetFolder);
}

void Self::setCsvBaseFileName(const QString &csvBaseFileName)
{
    if (valid())
        m_settings->baseFileName.set(csvBaseFileName);
}

// The bound must be the last member of the enum. A member added after Caret would be stored as
// Caret until the bound is moved.
void Self::setCsvColumnSeparator(CsvColumnSeparatorSymbol csvColumnSeparator)
{
    if (valid())
        setClamped(m_settings->columnSeparator, csvColumnSeparator, CsvColumnSeparatorSymbol_Caret);
}

void Self::setCsvDecimalSeparator(CsvDecimalSeparatorSymbol csvDecimalSymbol)
{
    if (valid())
        setClamped(m_settings->decimalSeparator, csvDecimalSymbol, CsvDecimalSeparatorSymbol_Comma);
}

void Self::setCsvTimeFormat(CsvTimeFieldFormat csvTimeFormat)
{
    if (valid())
        setClamped(m_settings->timeFormat, csvTimeFormat, CsvTimeFieldFormat_Linear);
}

void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::csvTargetFolderChanged, &Self::csvTargetFolder)
        .tell(&Self::csvBaseFileNameChanged, &Self::csvBaseFileName)
        .tell(&Self::csvColumnSeparatorChanged, &Self::csvColumnSeparator)
        .tell(&Self::csvDecimalSeparatorChanged, &Self::csvDecimalSeparator)
        .tell(&Self::csvTimeFormatChanged, &Self::csvTimeFormat);
}

#include "moc_DCExportControls.cpp"

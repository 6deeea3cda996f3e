/*
 * Starts and stops the library for the host, and holds what it publishes: the root object, the
 * plug-ins' objects and the names of the classes reachable from them. Starts are counted, and the
 * first one does the work in a fixed order: it registers the pointer types, creates the root
 * object, gathers the plug-ins' objects and then walks the meta objects for the names. The walk
 * depends on the registration, and needs the root objects as its starting points. The state is
 * static, so there is one library per process.
 */
#include "ScriptBridge.h"

#include <assessment/AssessmentOptions.h>
#include <assessment/ChAssessmentResults.h>
#include <assessment/InceptionExtinctionTest.h>
#include <assessment/PassFailTest.h>
#include <binding/AutomationRectangle.h>
#include <channel/ChACOptions.h>
#include <channel/ChAdvancedOptions.h>
#include <channel/ChDCOptions.h>
#include <channel/ChLOMBEOptions.h>
#include <channel/ChMeasurementSetup.h>
#include <channel/ChPDLocalizationOptions.h>
#include <channel/ChPDOptions.h>
#include <channel/ChRIVOptions.h>
#include <channel/ChScopeOptions.h>
#include <channel/ChScopeSnapshot.h>
#include <core/AutomationGui.h>
#include <core/AutomationProfile.h>
#include <core/QelAcquisitionUnit.h>
#include <core/QelAcquisitionUnitCollection.h>
#include <core/QelChannel.h>
#include <core/QelChannelCollection.h>
#include <core/QelMeasurementSession.h>
#include <core/QelSoftware.h>
#include <core/SyncSource.h>
#include <diagram/AutomationScreenshot.h>
#include <diagram/ChDCDiagramOptions.h>
#include <diagram/ChHQDiagramOptions.h>
#include <diagram/ChLOMBEDiagramOptions.h>
#include <diagram/ChPDLocalizationDiagramOptions.h>
#include <diagram/ChPRPDDiagramOptions.h>
#include <diagram/ChQVDiagramOptions.h>
#include <diagram/ChScopeDiagramOptions.h>
#include <diagram/ChScopeFFTDiagramOptions.h>
#include <diagram/ChTrendDiagramOptions.h>
#include <diagram/DCDiagramOptions.h>
#include <diagram/GateCollection.h>
#include <diagram/VIRDADiagramOptions.h>
#include <entry/IAutomationPlugin.h>
#include <operations/DCExportControls.h>
#include <operations/HQCaptureControls.h>
#include <operations/PDLocalizationControls.h>
#include <operations/PDUnderImpulseControls.h>
#include <operations/PDUnderImpulseResult.h>
#include <operations/PRPDCaptureControls.h>
#include <operations/RecordingControls.h>
#include <operations/ReplayControls.h>
#include <operations/TrendControls.h>
#include <operations/XMLExportControls.h>

#include <QMetaProperty>

namespace qalvex::brisel {

namespace {

// ChAuxOptions and ChTestGeneratorOptions are registered by Qt, when the walk below asks for their properties' types.
void registerPointerTypes()
{
    // Asking for the id registers the type under its name. For a method, Qt reports an
    // unregistered return or parameter type as unknown, and the walk would then pass over that
    // class and whatever is reachable only through it. A new class that methods return or take
    // therefore belongs in this list.
    qMetaTypeId<QelSoftware *>();
    qMetaTypeId<QelMeasurementSession *>();
    qMetaTypeId<AutomationGui *>();
    qMetaTypeId<AutomationProfile *>();
    qMetaTypeId<QelAcquisitionUnitCollection *>();
    qMetaTypeId<QelChannelCollection *>();
    qMetaTypeId<GateCollection *>();
    qMetaTypeId<AutomationScreenshot *>();
    qMetaTypeId<AutomationRectangle *>();
    qMetaTypeId<QelAcquisitionUnit *>();
    qMetaTypeId<QelChannel *>();
    qMetaTypeId<ChPDOptions *>();
    qMetaTypeId<ChACOptions *>();
    qMetaTypeId<ChRIVOptions *>();
    qMetaTypeId<ChAdvancedOptions *>();
    qMetaTypeId<ChLOMBEOptions *>();
    qMetaTypeId<ChPRPDDiagramOptions *>();
    qMetaTypeId<ChScopeOptions *>();
    qMetaTypeId<ChQVDiagramOptions *>();
    qMetaTypeId<ChTrendDiagramOptions *>();
    qMetaTypeId<ChScopeDiagramOptions *>();
    qMetaTypeId<ChScopeFFTDiagramOptions *>();
    qMetaTypeId<ChScopeSnapshot *>();
    qMetaTypeId<ChHQDiagramOptions *>();
    qMetaTypeId<ChLOMBEDiagramOptions *>();
    qMetaTypeId<ChDCDiagramOptions *>();
    qMetaTypeId<ChAssessmentResults *>();
    qMetaTypeId<ChPDLocalizationOptions *>();
    qMetaTypeId<ChPDLocalizationDiagramOptions *>();
    qMetaTypeId<ChDCOptions *>();
    qMetaTypeId<PDUnderImpulseControls *>();
    qMetaTypeId<DCDiagramOptions *>();
    qMetaTypeId<DCExportControls *>();
    qMetaTypeId<VIRDADiagramOptions *>();
    qMetaTypeId<RecordingControls *>();
    qMetaTypeId<ReplayControls *>();
    qMetaTypeId<PDLocalizationControls *>();
    qMetaTypeId<XMLExportControls *>();
    qMetaTypeId<PRPDCaptureControls *>();
    qMetaTypeId<TrendControls *>();
    qMetaTypeId<HQCaptureControls *>();
    qMetaTypeId<AssessmentOptions *>();
    qMetaTypeId<PassFailTest *>();
    qMetaTypeId<InceptionExtinctionTest *>();
    qMetaTypeId<SyncSource *>();
    qMetaTypeId<PDUnderImpulseResult *>();
    qMetaTypeId<ChMeasurementSetup *>();
}

bool isBuiltIn(const QMetaObject *meta)
{
    // Looked up by class name, without a star. QObject is compared by its meta object because Qt
    // registers only the pointer to it. An unknown type has the id 0, which is also below User, so
    // it has to be ruled out first; otherwise the library's own classes would count as built in.
    const int type = QMetaType::type(meta->className());
    return meta == &QObject::staticMetaObject || (type != QMetaType::UnknownType && type < QMetaType::User);
}

// Goes depth first through the types of properties, return values and parameters. `names` is both
// the result and the record of what has been visited.
void collectAutomatableTypes(const QMetaObject *meta, QStringList &names)
{
    // The null test ends the walk at types that have no meta object, such as int or QString.
    if (!meta || names.contains(meta->className()) || isBuiltIn(meta))
        return;
    // Added before going deeper, which is what ends cycles: if A has a property of type B and B a
    // method that returns A, the second visit to A finds its name and turns back.
    names << meta->className();

    const auto walk = [&names](int type) { collectAutomatableTypes(QMetaType::metaObjectForType(type), names); };
    // Counting from 0 rather than from the class's own offset takes in inherited properties, and
    // likewise inherited methods below.
    for (int i = 0; i < meta->propertyCount(); ++i)
        walk(meta->property(i).userType());
    // Qt counts signals and slots as methods too, so a class that appears only as a signal's
    // argument is also found.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        walk(method.returnType());
        for (int parameter = 0; parameter < method.parameterCount(); ++parameter)
            walk(method.parameterType(parameter));
    }
}

} // namespace

std::atomic<unsigned int> ScriptBridge::_initCount{0};
// Created by the first start and deleted by the stop that balances it; callers of `rootObjects`
// get only a QPointer to it.
std::unique_ptr<QelSoftware> ScriptBridge::_ROOT_OBJECT;
// The plug-ins own these objects, so an entry turns null when its object is deleted.
QList<QPointer<QObject>> ScriptBridge::_pluginRoots;
QStringList ScriptBridge::_automatableTypes;

void ScriptBridge::initialize(const som::SOM *som, model::RootModel *root, viewmodel::RootViewModel *view,
                              const QList<QObject *> &plugins)
{
    // The increment yields the old count, so only the caller that finds 0 goes on. A second start
    // just raises the count to 2.
    if (_initCount++ != 0)
        return;

    registerPointerTypes();
    _ROOT_OBJECT = std::make_unique<QelSoftware>(som, root, view);

    for (QObject *candidate : plugins) {
        // The cast gives null for a null entry and for an object that does not implement the
        // interface, so both are skipped.
        if (auto *plugin = qobject_cast<IAutomationPlugin *>(candidate)) {
            for (QObject *object : plugin->rootObjects())
                _pluginRoots << object;
        }
    }

    // One list serves all roots, so a class reached from two of them is named once.
    QStringList names;
    for (const auto &object : rootObjects()) {
        // An object may be null here, and has no meta object to start from then.
        if (object)
            collectAutomatableTypes(object->metaObject(), names);
    }
    _automatableTypes = names;
}

void ScriptBridge::deinitialize()
{
    unsigned int count = _initCount;
    // Lowers the count by one unless it is 0. When the exchange fails, `count` is loaded with the
    // present value and tested again; when it succeeds, `count` keeps the value from before. After
    // two starts, the first stop leaves 2 in `count` and the root object stays; the second leaves
    // 1, and the object is deleted. A further stop finds 0 and changes nothing.
    while (count != 0 && !_initCount.compare_exchange_weak(count, count - 1)) {
    }
    if (count == 1)
        _ROOT_OBJECT.reset();
}

QList<QPointer<QObject>> ScriptBridge::rootObjects()
{
    // The first entry is there even when the root object is not, so callers have to test entries
    // for null rather than the list for being empty.
    return QList<QPointer<QObject>>{_ROOT_OBJECT.get()} + _pluginRoots;
}

// Gives the result of the walk made during the start, and is empty before the first one.
QStringList ScriptBridge::automatableTypes() { return _automatableTypes; }

} // namespace qalvex::brisel

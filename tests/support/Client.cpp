/*
 * Acts as a client that knows the wrappers only through Qt's meta-objects. It starts from a root
 * object, follows properties and slots that return objects, and keeps one wrapper for each pair of
 * class and kind of maker. It can then read every property and call every public slot that the
 * wrappers add to QObject. Objects handed out belong to the caller, so what is not kept is
 * deleted. Receivers of signals may delete wrappers at any time, so walks use guarded pointers.
 */
#include "Client.h"

#include <diagram/GateCollection.h>

namespace {

/// The objects in a value or in a list, which are the caller's.
std::vector<std::unique_ptr<QObject>> objectsIn(const QVariant &value)
{
    std::vector<std::unique_ptr<QObject>> objects;
    // A single value is treated as a list of one. Values that are no object, or a null one, add
    // nothing.
    for (const QVariant &element : value.userType() == QMetaType::QVariantList ? value.toList() : QVariantList{value}) {
        if (auto *object = element.value<QObject *>())
            objects.emplace_back(object);
    }
    return objects;
}

QVariant invoke(QObject *wrapper, const QMetaMethod &slot, QVariantList arguments)
{
    QVariant result;
    // The layout that metacall() expects: first the place for the result, then one pointer for
    // each argument. The first stays null for a slot without a result.
    std::vector<void *> pointers{nullptr};
    // A slot that returns a QVariant writes the QVariant itself, while any other type is written
    // into the storage inside one that was prepared for it.
    if (slot.returnType() == QMetaType::QVariant) {
        pointers[0] = &result;
    } else if (slot.returnType() != QMetaType::Void) {
        result = QVariant(slot.returnType(), nullptr);
        pointers[0] = result.data();
    }
    for (QVariant &argument : arguments)
        pointers.push_back(argument.data());
    QMetaObject::metacall(wrapper, QMetaObject::InvokeMetaMethod, slot.methodIndex(), pointers.data());
    return result;
}

/// For a walk through the wrappers, any of which a receiver of a signal may delete on the way.
QList<QPointer<QObject>> guarded(const QList<QObject *> &wrappers) { return {wrappers.begin(), wrappers.end()}; }

bool isObjectType(int type) { return QMetaType::typeFlags(type).testFlag(QMetaType::PointerToQObject); }

// The objects live until the loop over them ends. Their properties of object type are left unread,
// and objects found in a list are deleted as soon as it has been read.
void readAndDelete(const QVariant &value)
{
    for (const auto &object : objectsIn(value)) {
        for (const QMetaProperty &property : Client::propertiesOf(object.get())) {
            if (!isObjectType(property.userType()))
                objectsIn(property.read(object.get()));
        }
    }
}

} // namespace

// Gives the first channel and the shared models contents and enabled states, so that the wrappers
// have more to hand out than empty lists and neutral values.
void bringToLife(const standin::Rig &rig)
{
    const QList<binding::Gate> gates{{0.1, 0.2, 1, 2}, {0.3, 0.4, 3, 4}};
    auto &standard = rig.root->standardModel();
    auto &channel = rig.parts(0);

    channel.gating->phaseAmpGatesBecomes(gates);
    for (auto *controller : QList<standin::model::VIRDAControllerBase *>{channel.lombe, standard.virdaController()}) {
        controller->enabledBecomes(true);
        controller->logicalGatesBecomes(gates);
    }
    standard.virdaController()->centerNodeBecomes(channel.node->pdEventChannelNode());
    channel.scopeTrigger->selectionBecomes(gates.first());
    standard.pdLocTriggerSelectionModel()->selectionBecomes(gates.first());
    standard.pdLocTriggerSelectionModel()->triggerChannelIdxBecomes(0);

    channel.filter->rivEnabledBecomes(true);
    channel.filter->is3BandEnabledBecomes(true);
    channel.dcMeasurement->enabledBecomes(true);
    channel.pdExporter->startOrStop(true);
    channel.dcExporter->setObjectName("DC");
    channel.dcDiagram->voltageSourceBecomes(channel.node->address());
    channel.scopeDiagram->selectedChannelsBecomes({channel.node->address()});

    for (auto *level : QList<standin::AssessmentLevel *>{standard.passFailValidatorLevels()[0],
                                                         standard.inceptExtinctAssessorLevels()[0]}) {
        level->enabledBecomes(true);
        level->voltageThresholdEnabledBecomes(true);
    }
    standard.syncSourceSelection()->activeConfigBecomes(standin::model::SyncSourceConfig(channel.node->acSyncSource()));
    // A stopped replay counts as a loaded file, without which its settings would read as neutral.
    rig.root->replayController()->replayStateBecomes(standin::model::recording::ReplayController::Stopped);
}

Client::Client(QObject *root)
{
    // The client takes ownership of the root, which is kept under the empty key.
    m_wrappers[""].reset(root);
    explore(root, "");
}

void Client::explore(QObject *maker, const QString &origin)
{
    // Gate collections are all of one class, but each diagram wires up its own.
    const QString kind = maker->metaObject()->className() + (qobject_cast<GateCollection *>(maker) ? origin : "");
    if (m_explored.contains(kind))
        return;
    // Marked before going deeper, so that wrappers that lead back to each other do not recurse for
    // ever. It also means that the first object of a kind decides what is found below it.
    m_explored << kind;

    QVariantList results;
    for (const QMetaProperty &property : propertiesOf(maker))
        results << property.read(maker);
    for (const QMetaMethod &slot : slotsOf(maker)) {
        if (isObjectType(slot.returnType()))
            results << invoke(maker, slot, ordinaryArguments(slot));
    }

    QList<QObject *> found;
    for (const QVariant &result : qAsConst(results)) {
        for (auto &object : objectsIn(result)) {
            // The first object for a key is kept. Any further one stays in the temporary vector
            // and is deleted with it.
            if (auto &held = m_wrappers[object->metaObject()->className() + (" from " + kind)]; !held)
                found << (held = std::move(object)).get();
        }
    }
    // Those that are bound first, so that it is their children that are held.
    std::stable_partition(found.begin(), found.end(),
                          [](QObject *object) { return object->property("valid") != false; });
    for (QObject *object : qAsConst(found))
        explore(object, " from " + kind);
}

QList<QObject *> Client::wrappers() const
{
    QList<QObject *> all;
    for (const auto &[key, wrapper] : m_wrappers)
        all << wrapper.get();
    return all;
}

QObject *Client::wrapperOf(const QMetaObject *meta) const
{
    for (QObject *wrapper : wrappers()) {
        // Matches the exact class; a wrapper of a derived class is not found.
        if (wrapper->metaObject() == meta)
            return wrapper;
    }
    return nullptr;
}

void Client::letGoOf(const QObject *wrapper)
{
    // Erasing the entry also deletes the wrapper.
    std::erase_if(m_wrappers, [wrapper](const auto &entry) { return entry.second.get() == wrapper; });
}

std::unique_ptr<QObject> Client::handOver(const QObject *wrapper)
{
    std::unique_ptr<QObject> handed;
    for (auto &[key, held] : m_wrappers) {
        if (held.get() == wrapper)
            handed = std::move(held);
    }
    // Moving the pointer out leaves an empty entry, which has to go so that wrappers() hands out
    // no null pointers.
    std::erase_if(m_wrappers, [](const auto &entry) { return !entry.second; });
    return handed;
}

QList<QMetaProperty> Client::propertiesOf(const QObject *wrapper)
{
    QList<QMetaProperty> properties;
    // Counting from the end of QObject's own properties leaves out objectName.
    for (int i = QObject::staticMetaObject.propertyCount(); i < wrapper->metaObject()->propertyCount(); ++i)
        properties << wrapper->metaObject()->property(i);
    return properties;
}

QList<QMetaMethod> Client::slotsOf(const QObject *wrapper)
{
    QList<QMetaMethod> methods;
    // Starting after QObject's own methods matters here, since deleteLater() is a public slot and
    // would otherwise be called along with the rest.
    for (int i = QObject::staticMetaObject.methodCount(); i < wrapper->metaObject()->methodCount(); ++i) {
        const QMetaMethod method = wrapper->metaObject()->method(i);
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Public)
            methods << method;
    }
    return methods;
}

void Client::read(const QObject *wrapper)
{
    // Reading may set off a signal whose receiver deletes the wrapper, so this is asked again
    // before each property.
    const QPointer alive(wrapper);
    for (const QMetaProperty &property : propertiesOf(wrapper)) {
        if (alive)
            readAndDelete(property.read(wrapper));
    }
}

void Client::call(QObject *wrapper, const QMetaMethod &slot, const QVariantList &arguments)
{
    // The result belongs to the caller, so its objects are read once and then deleted.
    readAndDelete(invoke(wrapper, slot, arguments));
}

QVariantList Client::ordinaryArguments(const QMetaMethod &slot) const
{
    QVariantList arguments;
    for (int i = 0; i < slot.parameterCount(); ++i) {
        // A class's own enum is written bare, and Qt knows no type of that name.
        const int type = slot.parameterType(i) == QMetaType::UnknownType ? QMetaType::Int : slot.parameterType(i);
        // The number 1 is turned into whatever the parameter needs, such as true or the text "1".
        // A type that it cannot become gets its default value.
        QVariant argument(1);
        if (isObjectType(type)) {
            // If no wrapper of that class is held, the slot is called with a null pointer.
            const QObject *object = wrapperOf(QMetaType::metaObjectForType(type));
            argument = QVariant(type, &object);
        } else if (!argument.convert(type)) {
            argument = QVariant(type, nullptr);
        }
        arguments << argument;
    }
    return arguments;
}

void Client::readEverything() const
{
    // The walk goes over a guarded copy of the list, in which wrappers deleted on the way turn
    // into null.
    for (const QPointer<QObject> &wrapper : guarded(wrappers())) {
        if (wrapper)
            read(wrapper);
    }
}

void Client::callEverything() const
{
    for (const QPointer<QObject> &wrapper : guarded(wrappers())) {
        // Checked twice: here the wrapper may have been deleted during the calls on an earlier
        // one, and below by one of its own slots.
        for (const QMetaMethod &slot : wrapper ? slotsOf(wrapper) : QList<QMetaMethod>()) {
            if (wrapper)
                call(wrapper, slot, ordinaryArguments(slot));
        }
    }
}

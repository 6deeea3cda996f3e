/*
 * Starts and stops the bridge and looks at the root objects and type names it offers. The bridge's
 * state is static and its starts are counted, so each test has to stop as often as it started, or
 * the next one begins with a bridge already running.
 */
#include <entry/IAutomationPlugin.h>
#include <entry/ScriptBridge.h>
#include <support/Text.h>

#include <QTimer>

#include <gtest/gtest.h>

using qalvex::brisel::ScriptBridge;

class PluginRoot : public QObject
{
    Q_OBJECT

public slots:
    // Its parameters are what the type list is checked against: QTimer is to be found through
    // them, QObject is not to be listed.
    void take(QTimer *, QObject *, const QString &) {}
};

class Plugin : public QObject, public IAutomationPlugin
{
    Q_OBJECT
    Q_INTERFACES(IAutomationPlugin)

public:
    // The null and the repetition must come through unchanged.
    QList<QObject *> rootObjects() override { return {&root, nullptr, &root}; }

    PluginRoot root;
};

TEST(Entry, StartsAreCountedAndAStopWithoutAStartIsIgnored)
{
    EXPECT_FALSE(ScriptBridge::rootObjects().first());
    ScriptBridge::deinitialize();

    ScriptBridge::initialize(nullptr, nullptr, nullptr, {});
    // The QPointer turns null when the root is deleted, which should happen at the second stop and
    // not at the first.
    const QPointer root = ScriptBridge::rootObjects().first();
    ScriptBridge::initialize(nullptr, nullptr, nullptr, {});
    ScriptBridge::deinitialize();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->property("__webInterfaceId"), "qelsoftware");

    ScriptBridge::deinitialize();
    EXPECT_FALSE(root);
    EXPECT_EQ(ScriptBridge::automatableTypes().value(0), "QelSoftware");
}

TEST(Entry, OnlyTheFirstStartCollectsThePluginsRootsAndTypes)
{
    Plugin plugin;
    Plugin latecomer;
    QObject noPlugin;
    // The bridge's own roots come first, so the plugin's begin at this position.
    const int before = ScriptBridge::rootObjects().size();

    ScriptBridge::initialize(nullptr, nullptr, nullptr, {nullptr, &noPlugin, &plugin});
    ScriptBridge::initialize(nullptr, nullptr, nullptr, {&latecomer});
    EXPECT_TRUE(ScriptBridge::rootObjects().mid(before)
                == (QList<QPointer<QObject>>{&plugin.root, nullptr, &plugin.root}));
    const Texts types = ScriptBridge::automatableTypes();
    EXPECT_EQ(types.mid(types.size() - 2), (Texts{"PluginRoot", "QTimer"}));
    EXPECT_FALSE(types.contains("QObject"));

    ScriptBridge::deinitialize();
    ScriptBridge::deinitialize();
}

#include "ScriptBridgeTest.moc"

/*
 * Checks the objects that a client reaches through QelSoftware: the algorithm list, a clone, the
 * GUI and the user profile. The tests either operate a wrapper and take the calls that arrive at
 * the host, or change the host and take the signals heard from the wrapper. Taking also empties
 * the record, so an expectation covers only what came since the one before.
 */
#include <basekit/TranslationManager.h>
#include <core/AutomationGui.h>
#include <core/AutomationProfile.h>
#include <core/QelSoftware.h>
#include <support/HostTest.h>

class Root : public HostTest
{
protected:
    QelSoftware software{rig.som, rig.root, rig.view};
};

TEST_F(Root, ListsTheAlgorithmsOfTheMainWindow)
{
    // The second algorithm has no version; its row stays in the list with an empty field.
    rig.view->mainWindow()->algorithmVersionsBecomes(
        {QVariantMap{{"algorithm", "PRPD"}, {"version", 3}}, QVariantMap{{"algorithm", "RIV"}}});
    EXPECT_EQ(text(software.algorithmVersions()), "[[PRPD, 3], [RIV, ]]");
    delete rig.view->mainWindow();
    EXPECT_TRUE(software.algorithmVersions().isEmpty());
}

TEST_F(Root, QuitsThroughTheStartPageAndClonesWhatIsLeftOfTheHost)
{
    software.quit();
    EXPECT_EQ(calls.take(rig.view->startPage()), Texts{"requestQuit()"});

    // The view goes before the clone is made, so the clone's GUI is not valid while its session,
    // which needs only the other two models, still is.
    delete rig.view;
    const auto *clone = qobject_cast<QelSoftware *>(own(software.clone()));
    EXPECT_FALSE(own(clone->gui())->valid());
    EXPECT_TRUE(own(clone->measurementSession())->valid());
}

TEST_F(Root, GuiSwitchesPageAndLanguage)
{
    auto *gui = own(software.gui());
    checkSettings(gui, rig.view,
                  {{"activePage", 0, "onStartPageRequested()"}, {"activePage", 1, "onMainWindowRequested()"}});
    checkSettings(gui, &qalvex::utilities::Singleton<qalvex::utilities::TranslationManager>::instance(),
                  {{"language", "de_DE", "setLocale(de_DE)"}, {"language", "en_US", "setLocale(en_US)"}});

    // None of these three requests may reach the host: the measurement window, the number 7, and
    // the start page once the main window is gone.
    gui->setActivePage(AutomationGui::GuiPage_MeasurementWindow);
    gui->setActivePage(AutomationGui::GuiPage(7));
    delete rig.view->mainWindow();
    gui->setActivePage(AutomationGui::GuiPage_StartPage);
    EXPECT_EQ(calls.take(), Texts());

    Recorder heard(gui);
    delete rig.view;
    EXPECT_EQ(heard.take(), (Texts{"activePageChanged(-1)", "languageChanged()", "validChanged(false)"}));
}

TEST_F(Root, GuiActsOnTheWindowOfTheActivePage)
{
    using Page = qalvex::brisel::viewmodel::RootViewModel::GuiPage;
    auto *gui = own(software.gui());
    gui->maximize();
    gui->minimize();
    gui->restore();
    gui->move(1, 2);
    gui->resize(3, 4);
    EXPECT_EQ(calls.take(rig.view->mainWindow()), (Texts{"setWindowState(4)", "setWindowState(3)", "setWindowState(2)",
                                                         "setX(1)", "setY(2)", "setWidth(3)", "setHeight(4)"}));

    rig.view->activePageBecomes(Page::StartPage);
    gui->bringToFront();
    EXPECT_EQ(calls.take(rig.view->startPage()), Texts{"bringToFront()"});

    // With an unknown page there is no window to act on, so maximize() makes no call.
    rig.view->activePageBecomes(Page::Unknown);
    gui->maximize();
    EXPECT_EQ(calls.take(), Texts());
}

TEST_F(Root, TheDefaultProfileHasANameOnlyAtTheInterface)
{
    auto *profile = own(software.userProfile());
    EXPECT_EQ(profile->availableProfiles(), (Texts{"Cables", "Transformers", "<default>"}));
    checkSettings(profile, rig.root->profiles(), {{"activeProfile", "Cables", "selectForced(Cables)"}});

    Recorder heard(profile);
    // The empty text and <default> mean the same profile. The first call selects it under the
    // empty name, and the second finds it selected and makes no call.
    profile->setActiveProfile("");
    profile->setActiveProfile("<default>");
    EXPECT_EQ(calls.take(), Texts{"selectForced()"});
    EXPECT_EQ(profile->activeProfile(), "<default>");
    rig.root->profiles()->availableBecomes({});
    EXPECT_EQ(heard.take(), (Texts{"activeProfileChanged()", "availableProfilesChanged()"}));

    delete rig.root;
    EXPECT_EQ(heard.take(),
              (Texts{"availableProfilesChanged()", "activeProfileChanged(<default>)", "validChanged(false)"}));
    EXPECT_EQ(profile->availableProfiles(), Texts{"<default>"});
}

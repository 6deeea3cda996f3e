/*
 * Tests the recording controls against the host's dataset controller: what they send, what they
 * read back, and how they behave while the host forbids recording or is gone.
 */
#include <operations/RecordingControls.h>
#include <support/HostTest.h>

class Recording : public HostTest
{
protected:
    model::recording::PDDatasetController *host = rig.root->pdDatasetController();
    RecordingControls *controls = own(session()->recording());
};

TEST_F(Recording, SettingsReachTheHost)
{
    checkSettings(controls, host,
                  {{"targetFolder", "data", "setDirectory(data)"},
                   {"baseFileName", "cable", "setFileNameTemplate(cable)"},
                   {"description", "First run", "setDescription(First run)"}});
    // The name is put together from the folder and the template that were set just above.
    checkReadings(controls, {{"fileName", [&] { controls->startRecording(); }, "data/cable"},
                             {"recording", [&] { controls->stopRecording(); }, false}});
}

TEST_F(Recording, AFolderIsSentEveryTimeWithForwardSlashes)
{
    controls->setTargetFolder("a\\b");
    controls->setTargetFolder("a\\b");
    // The repeated folder is sent again, unlike that of the trend controls.
    EXPECT_EQ(calls.take(host), (Texts{"setDirectory(a/b)", "setDirectory(a/b)"}));
}

TEST_F(Recording, IsValidOnlyWhileTheHostAllowsRecording)
{
    // The order is part of the check: the readings fall back first and valid comes last. The
    // signals come even for a recording that was never running.
    const QString loss = "recording(false) fileName() targetFolder() baseFileName() description() valid(false)";
    Recorder heard(controls);
    host->recordingAllowedBecomes(false);
    EXPECT_EQ(heard.takeLine(), loss);

    for (const char *name : {"targetFolder", "baseFileName", "description"})
        controls->setProperty(name, "ignored");
    controls->startRecording();
    controls->stopRecording();
    EXPECT_EQ(calls.take(), Texts());
    // The recording state still follows the host while recording is forbidden; only settings and
    // commands are held back.
    host->recordingBecomes(true);
    EXPECT_EQ(heard.takeLine(), "recording(true)");

    host->recordingAllowedBecomes(true);
    EXPECT_EQ(heard.takeLine(),
              "recording(true) fileName() targetFolder(recordings) baseFileName(dataset) description() valid(true)");
    // Deleting the host's controller must look to a client just like the withdrawal of the
    // permission.
    delete host;
    EXPECT_EQ(heard.takeLine(), loss);
}

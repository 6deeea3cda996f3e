/*
 * Tests the controls for the XML export against the host's controller. Most settings pass straight
 * through. The cases that need care are the list of diagrams, which travels as a bit mask, the
 * decimation policy, which is made to fit, and the loss of the controller, which is announced only
 * in part.
 */
#include <operations/XMLExportControls.h>
#include <support/HostTest.h>

class XMLExport : public HostTest
{
protected:
    model::reporting::XMLExportController *host = rig.root->xmlExportController();
    XMLExportControls *xml = own(session()->xmlExport());
};

TEST_F(XMLExport, SettingsReachTheHost)
{
    // The list {0, 5} becomes a mask with bits 0 and 5 set, 1 + 32 = 33.
    checkSettings(xml, host,
                  {{"targetFolder", "reports", "setDirectory(reports)"},
                   {"baseFileName", "cable", "setBaseFilename(cable)"},
                   {"screenshotsSize", 7, "setScreenshotsSize(7)"},
                   {"screenshotTypes", QVariantList{0, 5}, "setSelectedDiagramsMask(33)"},
                   {"excludeNeedles", true, "setExcludePrpdNeedles(true)"},
                   {"decimationPolicy", 4, "setDecimationPolicy(4)"},
                   {"decimationPeriod", 0.25, "setDecimationPeriod(0.25 s)"},
                   {"operatorName", "Ada", "setOperatorName(Ada)"},
                   {"reportDate", QDate(2024, 2, 29), "setDate(2024-02-29)"},
                   {"testVoltage", 36e3, "setTestVoltage(36000)"},
                   {"testDuration", 90, "setDuration(90 s)"},
                   {"customer", "a", "setCustomer(a)"},
                   {"orderNumber", "b", "setOrderNumber(b)"},
                   {"specimenTypeNumber", "c", "setSpecimenTypeNumber(c)"},
                   {"customFieldOneName", "d", "setCustomFieldOneName(d)"},
                   {"customFieldOne", "e", "setCustomFieldOne(e)"},
                   {"customFieldTwoName", "f", "setCustomFieldTwoName(f)"},
                   {"customFieldTwo", "g", "setCustomFieldTwo(g)"},
                   {"customFieldThreeName", "h", "setCustomFieldThreeName(h)"},
                   {"customFieldThree", "i", "setCustomFieldThree(i)"},
                   {"customFieldFourName", "j", "setCustomFieldFourName(j)"},
                   {"customFieldFour", "k", "setCustomFieldFour(k)"},
                   {"customFieldFiveName", "l", "setCustomFieldFiveName(l)"},
                   {"customFieldFive", "m", "setCustomFieldFive(m)"}});
    // In the last row the host reports policy 5, which the client does not know and reads as -1.
    checkReadings(
        xml, {{"exporting", [&] { xml->startReporting(); }, true},
              {"exporting", [&] { xml->stopReporting(); }, false},
              {"fileName", [&] { host->filenameBecomes("report.xml"); }, "report.xml"},
              {"decimationPolicy", [&] { host->decimationPolicyBecomes(model::config::DecimationPolicy(5)); }, -1}});
}

TEST_F(XMLExport, AnUnknownPolicyBecomesTheAverageAndAFolderIsSentOnceWithForwardSlashes)
{
    // Neither -1 nor 5 is a known policy. Both go out as 0, and the second is sent although the
    // value has not changed.
    xml->setProperty("decimationPolicy", -1);
    xml->setProperty("decimationPolicy", 5);
    xml->setTargetFolder("C:\\a\\b");
    xml->setTargetFolder("C:\\a\\b");
    EXPECT_EQ(calls.take(host), (Texts{"setDecimationPolicy(0)", "setDecimationPolicy(0)", "setDirectory(C:/a/b)"}));
}

TEST_F(XMLExport, EntriesThatNameNoDiagramAreSkipped)
{
    // Only whole numbers from 0 to 13 name a diagram. The large one is 2 to the power of 32 plus 1
    // and would pass for diagram 1 if it were cut to 32 bits.
    xml->setScreenshotTypes({"PRPD", QVariant(), true, -1, 14, 32, 33, 1.5, 4294967297LL, noValue, infinity});
    // Whole numbers count in any form, also as 2.0, as text or as the enum. Bits 2, 3, 4 and 5
    // give 4 + 8 + 16 + 32 = 60; the repeated 4 adds nothing and 33 is skipped.
    xml->setScreenshotTypes({33, 4, 2.0, "3", 4, QVariant::fromValue(XMLExportControls::XMLDiagram_PDScope)});
    EXPECT_EQ(calls.take(host), (Texts{"setSelectedDiagramsMask(0)", "setSelectedDiagramsMask(60)"}));
}

TEST_F(XMLExport, TheDCDiagramsSurviveWritingTheListBack)
{
    const int mask = 1 << 11 | 1 << 12 | 1 << 13;
    // Bit 14 names no diagram: it is missing from the list, and writing the list back clears it.
    host->selectedDiagramsMaskBecomes(mask | 1 << 14);
    EXPECT_EQ(text(xml->screenshotTypes()), "[11, 12, 13]");
    xml->setScreenshotTypes(xml->screenshotTypes());
    EXPECT_EQ(host->selectedDiagramsMask(), mask);
}

TEST_F(XMLExport, AnnouncesTheLossOfItsControllerWithoutTheHeaderFields)
{
    // A date is set first, so that the null date at the end is known to come from the loss.
    xml->setReportDate(QDate(2024, 2, 29));
    Recorder heard(xml);
    delete host;
    // The header fields and the decimation settings fall back too, but without a signal, so a
    // client has to read them again once valid turns false.
    EXPECT_EQ(heard.takeLine(), "targetFolder() baseFileName() screenshotsSize(3) screenshotTypes() "
                                "excludeNeedles(false) exporting(false) fileName() valid(false)");
    EXPECT_TRUE(xml->reportDate().isNull());
    EXPECT_EQ(xml->decimationPolicy(), XMLExportControls::XMLDecimationPolicy_Unknown);
}

/*
 * Tests a rectangle given by four edges: which signals an edit gives, when an edit counts as a
 * change, and how deletion, a missing validity and the empty rectangle alter that. A Recorder
 * lists the signals in order, and the owner's callbacks show which edits are passed on.
 */
#include <binding/AutomationRectangle.h>
#include <support/HostTest.h>

using qalvex::data::Store;

TEST(Rectangle, AnEditAnnouncesEdgeThenSizeUnlessWithinTheTolerance)
{
    AutomationRectangle rectangle(0, 10, 1, 2, -1, nullptr, nullptr);
    Recorder heard(&rectangle);
    rectangle.setXTo(20);
    rectangle.setXTo(20 + 1e-12);
    // Sizes are signed: with the far edge at 20, moving the near one to 25 gives a width of -5.
    rectangle.setXFrom(25);
    rectangle.setYFrom(0.5);
    rectangle.setYTo(3);
    EXPECT_EQ(heard.take(), (Texts{"xToChanged(20)", "widthChanged(20)", "xFromChanged(25)", "widthChanged(-5)",
                                   "yFromChanged(0.5)", "heightChanged(1.5)", "yToChanged(3)", "heightChanged(2.5)"}));
}

TEST(Rectangle, AnEdgeMayGoFromOneInfinityToTheOther)
{
    // A tolerance scaled by the values would itself be infinite here and swallow the change.
    AutomationRectangle rectangle(0, 10, infinity, infinity, -1, nullptr, nullptr);
    rectangle.setYFrom(-infinity);
    EXPECT_EQ(rectangle.yFrom(), -infinity);
}

TEST(Rectangle, DeletionZeroesTheEdgesOnceAndIsNoEdit)
{
    // Two edges are zero from the start, so only xTo and yFrom are announced below, followed by
    // both sizes.
    AutomationRectangle rectangle(0, 10, 1, 0, 3, nullptr, nullptr);
    rectangle.setOwner(
        &rectangle, [](auto...) { ADD_FAILURE(); }, [] {});
    Recorder heard(&rectangle);
    rectangle.deleteRectangle();
    rectangle.deleteRectangle();
    // Without effect after deletion: the edge stays 0 and the owner's edit callback, which would
    // fail the test, is not run.
    rectangle.setXTo(5);
    EXPECT_EQ(heard.take(), (Texts{"xToChanged(0)", "yFromChanged(0)", "widthChanged(0)", "heightChanged(0)",
                                   "validChanged(false)", "idxInCollectionChanged(-1)", "deleteInitiated()"}));
    EXPECT_EQ(rectangle.xTo(), 0.0);
    EXPECT_EQ(rectangle.idxInCollection(), -1);
}

TEST(Rectangle, OneThatIsEditableButNotValidPassesEveryEditOn)
{
    Store valid(false);
    AutomationRectangle rectangle(valid, Store(true), 0, 0, 0, 0, -1, nullptr, nullptr);
    QList<double> edits;
    rectangle.setOwner(
        &rectangle, [&](binding::Edge, double value) { edits << value; }, [] {});
    Recorder heard(&rectangle);

    // Equal to the present edge, yet passed on all the same while the rectangle is not valid.
    rectangle.setXFrom(0);
    rectangle.setYFrom(2);
    EXPECT_EQ(edits, (QList{0.0, 2.0}));
    // The edge keeps reading 0 until validity arrives; then the 2 takes effect and is announced
    // ahead of validChanged.
    EXPECT_EQ(rectangle.yFrom(), 0.0);
    valid.set(true);
    EXPECT_EQ(rectangle.yFrom(), 2.0);
    EXPECT_EQ(heard.take(), (Texts{"yFromChanged(2)", "validChanged(true)"}));
}

TEST(Rectangle, TheEmptyOneIgnoresEverything)
{
    // The caller owns what createEmpty() returns.
    const std::unique_ptr<AutomationRectangle> rectangle(AutomationRectangle::createEmpty());
    Recorder heard(rectangle.get());
    rectangle->setXFrom(1);
    rectangle->deleteRectangle();
    EXPECT_FALSE(rectangle->valid());
    EXPECT_EQ(heard.take(), Texts());
}

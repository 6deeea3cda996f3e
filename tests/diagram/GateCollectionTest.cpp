/*
 * Tests a GateCollection without a host. New lists are handed to it and its rectangles must find
 * their gates again, while a client's edits must come out as request signals and leave the list as
 * it is.
 */
#include <binding/AutomationRectangle.h>
#include <diagram/GateCollection.h>
#include <support/HostTest.h>

using binding::Gate;

namespace {

/// One gate per letter. "P" is the gate that covers no phase and every amplitude.
GateCollection::Gates gatesOf(const QString &letters)
{
    // A letter's character code becomes the lower phase edge, so 'A' is the gate from 65 to 100
    // and 'B' the one from 66.
    GateCollection::Gates gates;
    for (const QChar letter : letters)
        gates << (letter == 'P' ? Gate(0, 0, -infinity, infinity) : Gate(letter.unicode(), 100, 1, 2));
    return gates;
}

} // namespace

using Gates = HostTest;

TEST_F(Gates, RectanglesFollowTheirGatesUnlessOvertaken)
{
    const struct
    {
        // The indices hold one number per gate of the list before, in that order: where its
        // rectangle ends up, or -1 if it lost its gate. From ABC to AC, A stays at 0, B is gone
        // and C moves to 1. From A to X, the gate counts as changed and keeps its rectangle.
        const char *before;
        const char *after;
        const char *indices;
    } cases[] = {
        {"AB", "AB", "0 1"},      {"AA", "AA", "0 1"},  {"ABC", "AC", "0 -1 1"},
        {"ABC", "C", "-1 -1 0"},  {"AB", "XAB", "1 2"}, {"A", "X", "0"},
        {"AB", "", "-1 -1"},      {"", "AB", ""},       {"AB", "BA", "-1 0"},
        {"XAA", "AA", "-1 0 1"},  {"AA", "A", "-1 0"},  {"A", "AA", "0"},
        {"BA", "AA", "0 1"},      {"A", "XAP", "1"},    {"ABCDEF", "DF", "-1 -1 -1 0 -1 1"},
        {"ABA", "AB", "0 1 -1"},  {"AB", "BAB", "1 2"}, {"ABC", "XC", "0 -1 1"},
        {"ABX", "BA", "-1 0 -1"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(QString("%1 to %2").arg(row.before, row.after).toStdString());
        GateCollection collection(gatesOf(row.before), nullptr);
        const auto rectangles = own<AutomationRectangle>(collection.gates());
        Recorder heard(&collection);
        collection.setGates(gatesOf(row.after));

        EXPECT_EQ(heard.take(), Texts{"gatesChanged()"}) << "No announcement may come back as a request";
        Texts indices;
        for (const auto *rectangle : rectangles) {
            indices << QString::number(rectangle->idxInCollection());
            if (rectangle->valid()) {
                EXPECT_EQ(Gate(rectangle->xFrom(), rectangle->xTo(), rectangle->yFrom(), rectangle->yTo()),
                          gatesOf(row.after).at(rectangle->idxInCollection()));
            }
        }
        EXPECT_EQ(indices.join(' '), row.indices);
    }
}

TEST_F(Gates, AClientsChangesBecomeRequestsAndLeaveTheListAlone)
{
    GateCollection collection({{1, 5, 2, 3}, {6, 7, 8, 9}}, nullptr);
    Recorder heard(&collection);

    // Edges are put in ascending order first. [5, 1, 3, 2] becomes [1, 5, 2, 3], which the list
    // already holds, so no request follows; [4, 3, 2, 1] is new and goes out as [3, 4, 1, 2].
    collection.addGate(5, 1, 3, 2);
    collection.addGate(4, 3, 2, 1);
    EXPECT_EQ(heard.take(), Texts{"gateAdded([3, 4, 1, 2])"});

    EXPECT_FALSE(collection.gateAtIndex(-1) || collection.gateAtIndex(2));
    EXPECT_FALSE(collection.removeGateAtIndex(-1) || collection.removeGateAtIndex(2));
    EXPECT_FALSE(collection.removeGate(nullptr) || collection.removeGate(own(AutomationRectangle::createEmpty())));
    EXPECT_TRUE(collection.removeGate(own(collection.gateAtIndex(1))));
    EXPECT_EQ(heard.take(), Texts{"gateRemoved([6, 7, 8, 9])"});

    auto *rectangle = own<AutomationRectangle>(collection.gates()).first();
    rectangle->setYTo(4);
    // Nothing answered the request for 4, so the rectangle still stands for [1, 5, 2, 3] and names
    // that gate in its removal.
    rectangle->deleteRectangle();
    EXPECT_EQ(heard.take(), (Texts{"gateYToChanged([1, 5, 2, 3], 4)", "gateRemoved([1, 5, 2, 3])"}));
    EXPECT_EQ(own<AutomationRectangle>(collection.gates()).size(), 2);
}

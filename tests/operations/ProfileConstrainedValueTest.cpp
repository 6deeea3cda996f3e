/*
 * Checks how a value is fitted to a constraint of a profile, and how a request is weighed against
 * the value already there.
 */
#include <operations/ProfileConstrainedValue.h>
#include <support/Messages.h>
#include <support/Text.h>

#include <gtest/gtest.h>

using namespace qalvex::brisel::model::profile;
using binding::applyConstraint;
using binding::Constraint;
using binding::mergeRequest;

TEST(ProfileConstraints, GiveAnAllowedValue)
{
    // What each makes of the values 0 to 6.
    const std::pair<Constraint<int>, QString> rows[] = {
        {Free(), "0123456"},
        {Fixed<int>{2}, "2222222"},
        {Range<int>{1, 3}, "1123333"},
        {Range<int>{3, 1}, "3333333"},
        {Elements<int>{4}, "4444444"},
        {Elements<int>{1, 3, 5}, "1133555"},
        {Elements<int>{5, 1, 3}, "5133353"},
    };
    // A listed value stays. In a sorted list a missing one moves up to the next entry, or down to
    // the last: in {1, 3, 5}, 2 gives 3 and 6 gives 5. A reversed range gives its first bound.
    for (const auto &[constraint, expected] : rows) {
        QString results;
        for (int value = 0; value <= 6; ++value)
            results += QString::number(applyConstraint(value, constraint));
        EXPECT_EQ(results, expected);
    }
    // Capitals sort before small letters, so the next entry after ZULU is alpha.
    EXPECT_EQ(applyConstraint<QString>("ZULU", Elements<QString>{"MIKE", "alpha", "bravo"}), "alpha");
}

TEST(ProfileConstraints, AnEmptyListWarnsAndAllowsTheValue)
{
    Messages messages;
    EXPECT_EQ(applyConstraint<int>(4, Elements<int>()), 4);
    EXPECT_EQ(mergeRequest<int>(4, 5, Elements<int>()), 5);
    EXPECT_EQ(messages.takeWarnings(), (Texts{"Profile constraint too tight!", "Profile constraint too tight!"}));
}

TEST(ProfileConstraints, AForbiddenRequestReplacesOnlyAForbiddenValue)
{
    const Constraint<int> range = Range<int>{1, 3};
    EXPECT_EQ(mergeRequest(2, 1, range), 1);
    EXPECT_EQ(mergeRequest(2, 5, range), 2);
    // Both are forbidden, so the request is fitted: 5 gives 3, where the old 0 would have given 1.
    EXPECT_EQ(mergeRequest(0, 5, range), 3);
}

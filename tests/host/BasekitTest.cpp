/*
 * Tests the conversion of seconds to whole nanoseconds, and of values to text and back. The text
 * depends on a locale held by a singleton, which each test must leave as it found it for the
 * others.
 */
#include <basekit/TranslationManager.h>
#include <core/QelSoftware.h>
#include <support/HostTest.h>

TEST(Timespan, RoundsToTheNearestNanosecondAndSaturates)
{
    const auto longest = std::numeric_limits<long long>::max();
    // Halves aside, the nearest count wins on both sides of zero, so -1.6 ns gives -2. 1e10 s
    // would be 1e19 ns, more than a long long holds, and stops at its maximum. noValue becomes 0.
    const std::pair<double, long long> cases[] = {
        {1.4e-9, 1},  {1.6e-9, 2},         {-1.6e-9, -2},   {0.3, 300000000},
        {noValue, 0}, {infinity, longest}, {1e10, longest}, {-infinity, -longest - 1}};
    for (const auto &[seconds, count] : cases)
        EXPECT_EQ(Timespan::fromSeconds(seconds), Timespan(count)) << seconds;
}

class ValueText : public testing::Test
{
protected:
    ~ValueText() override { translations.setLocale("en_US"); }

    qalvex::utilities::TranslationManager &translations =
        qalvex::utilities::Singleton<qalvex::utilities::TranslationManager>::instance();
    QelSoftware software{nullptr, nullptr, nullptr};
};

TEST_F(ValueText, FormatsWithPrefixAndDecimalSignAndParsesBack)
{
    const struct
    {
        const char *locale;
        double value;
        const char *quantity;
        const char *text;
    } cases[] = {
        {"en_US", 1.5e-12, "charge", "1.500 pC"}, {"de_DE", 1.5e-12, "charge", "1,500 pC"},
        {"en_US", -25e3, "voltage", "-25.00 kV"}, {"en_US", 120e-6, "time", "120.0 µs"},
        {"en_US", 0.0, "voltage", "0.000 V"},     {"en_US", 2e-3, "length", "2.000 mm"},
        {"en_US", 2.0, "length", "2.000 m"},      {"en_US", 1500.0, "Charge", "1.500 k"},
        {"en_US", 1e30, "power", "1.000e+30 W"},
    };
    for (const auto &row : cases) {
        translations.setLocale(row.locale);
        EXPECT_EQ(software.formatValue(row.value, row.quantity), row.text);
        EXPECT_DOUBLE_EQ(software.parseValue(row.text, row.quantity).toDouble(), row.value) << row.text;
    }
    // At four digits 999.96 rounds up to 1000, so the prefix must be chosen after rounding.
    EXPECT_EQ(software.formatValue(999.96, "voltage"), "1.000 kV");
}

TEST_F(ValueText, TextThatIsNoValueParsesAsInvalid)
{
    // "5 V" has the unit of another quantity, and "1,500 pC" the decimal sign of another locale.
    for (const char *text : {"", "pC", "five", "5 V", "1,500 pC", "nan"})
        EXPECT_FALSE(software.parseValue(text, "charge").isValid()) << text;
}

/*
 * Checks the splash timing. SplashWaitLength turns a seconds-since-midnight reading into how long
 * to wait. WaitWhileHandlingEvents handles events until that length has passed, driven here by a
 * fake clock through platform::Services. The wait runs to 2.3 s past the reading rounded half to
 * even, so it always lies between 1.8 and 2.8 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/startup/splash_wait.h"

namespace startup {
namespace {

struct WaitLengthCase {
    std::string name;
    double secondsSinceMidnight;
    double expectedSeconds;
};

class SplashWaitLengthTest : public ::testing::TestWithParam<WaitLengthCase> {};

TEST_P(SplashWaitLengthTest, WaitsFromTheReadingTo2Point3PastTheRoundedSecond) {
    const auto& row = GetParam();
    EXPECT_NEAR(SplashWaitLength(row.secondsSinceMidnight).count(), row.expectedSeconds, 1e-9);
}

// For 100.4 the rounded second is 100 and the end is 102.3, so the wait is 1.9. Half seconds round
// to even: 100.5 goes to 100 and waits 1.8, 101.5 goes to 102 and waits 2.8. Near midnight the
// rounding reaches 86400 with no wrap back to 0.
const std::vector<WaitLengthCase> kWaitLengthCases{
    {"StartedAt100_4Waits1_9", 100.4, 1.9},
    {"StartedAt100_6Waits2_7", 100.6, 2.7},
    {"HalfSecondRoundsDownToEven100Waits1_8", 100.5, 1.8},
    {"HalfSecondRoundsUpToEven102Waits2_8", 101.5, 2.8},
    {"WholeSecondWaits2_3", 100.0, 2.3},
    {"AtMidnightWaits2_3", 0.0, 2.3},
    {"JustBeforeMidnightRoundsUpTo86400Waits2_7", 86399.6, 2.7},
    {"HalfSecondBeforeMidnightRoundsToEven86400Waits2_8", 86399.5, 2.8},
    {"TinyBitBeforeMidnightWaits2_3", 86400.0 - 1e-6, 2.3 + 1e-6},
    {"WithinTheLast2_3SecondsBeforeMidnightWaits2_3", 86398.0, 2.3},
    {"HalfSecondAfterOddSecondBeforeMidnightWaits1_8", 86398.5, 1.8},
};

INSTANTIATE_TEST_SUITE_P(Readings, SplashWaitLengthTest, ::testing::ValuesIn(kWaitLengthCases),
                         [](const auto& info) { return info.param.name; });

TEST(SplashWaitLength, StaysBetween1_8And2_8SecondsAllDayLong) {
    // All 864000 tenths of a second in the day are checked; ASSERT stops at the first reading out
    // of range.
    for (int tenths = 0; tenths < 864'000; ++tenths) {
        const double reading = tenths / 10.0;
        const double length = SplashWaitLength(reading).count();
        ASSERT_GE(length, 1.8 - 1e-9) << "reading " << reading;
        ASSERT_LE(length, 2.8 + 1e-9) << "reading " << reading;
    }
}

// A monotonic clock that moves forward by a fixed step each time it is read,
// and records every wait the loop asks for.
class FakeWaitClock {
  public:
    explicit FakeWaitClock(Seconds stepPerReading) : step_(stepPerReading) {}

    platform::Services services() {
        platform::Services services;
        // Each call returns the current time and then advances it, so successive calls see 1000.0,
        // then 1000.0 plus the step, and so on.
        services.monotonicNow = [this] {
            const Seconds reading = now_;
            now_ += step_;
            return reading;
        };
        // No time passes during a wait; only the requested length is recorded.
        services.processEventsFor = [this](Seconds longest) { waits_.push_back(longest); };
        return services;
    }

    const std::vector<Seconds>& waits() const { return waits_; }

  private:
    Seconds step_;
    Seconds now_{1000.0};
    std::vector<Seconds> waits_;
};

// The first reading, 1000.0, fixes the end at 1001.9. Each later reading before the end asks for
// the time left, so the reading of 1000.5 asks for 1.4.
TEST(WaitWhileHandlingEvents, HandlesEventsUntilTheLengthHasPassed) {
    FakeWaitClock fake(Seconds(0.5));
    WaitWhileHandlingEvents(Seconds(1.9), fake.services());
    // Readings at 0.5, 1.0, 1.5 are before the end at 1.9; the one at 2.0 is not.
    ASSERT_EQ(fake.waits().size(), 3u);
    EXPECT_NEAR(fake.waits()[0].count(), 1.4, 1e-9);
    EXPECT_NEAR(fake.waits()[1].count(), 0.9, 1e-9);
    EXPECT_NEAR(fake.waits()[2].count(), 0.4, 1e-9);
}

TEST(WaitWhileHandlingEvents, NeverAsksToSleepPastTheEnd) {
    FakeWaitClock fake(Seconds(0.01));
    WaitWhileHandlingEvents(Seconds(2.3), fake.services());
    ASSERT_FALSE(fake.waits().empty());
    for (const Seconds wait : fake.waits()) {
        // Every requested wait must be positive and no longer than the whole length.
        EXPECT_GT(wait.count(), 0);
        EXPECT_LE(wait.count(), 2.3);
    }
}

// With a zero step and a zero length, the reading after the start already equals the end, so the
// loop asks for no wait at all.
TEST(WaitWhileHandlingEvents, ZeroLengthHandlesNoEvents) {
    FakeWaitClock fake(Seconds(0));
    WaitWhileHandlingEvents(Seconds(0), fake.services());
    EXPECT_TRUE(fake.waits().empty());
}

}  // namespace
}  // namespace startup

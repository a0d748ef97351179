#include <gtest/gtest.h>

#include <QCoreApplication>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/soak/random_use.h"

// The main window under thousands of random user actions, checked after every
// one. DRUBIN_RANDOM_USE_ACTIONS sets how many (2000 when not set);
// DRUBIN_RANDOM_USE_SEED repeats the run of a seed that failed.
namespace {

constexpr std::uint32_t kDefaultActions = 2000;
constexpr std::size_t kActionsShown = 25;

std::optional<std::uint32_t> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) {
        return std::nullopt;
    }
    const std::string_view text(value);
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        ADD_FAILURE() << name << " is not a number: " << text;
        return std::nullopt;
    }
    return number;
}

std::string Report(std::uint32_t seed, std::uint32_t action, std::uint32_t actions,
                   const std::string& fault, const std::deque<std::string>& recent) {
    std::ostringstream report;
    report << "seed " << seed << ", action " << action << " of " << actions << ": " << fault
           << "\nthe last actions, the failing one last:\n";
    std::uint32_t number = action + 1 - static_cast<std::uint32_t>(recent.size());
    for (const std::string& done : recent) {
        report << "  " << number++ << ": " << done << '\n';
    }
    report << "repeat with: make soak SEED=" << seed << " SOAK_ACTIONS=" << actions;
    return report.str();
}

TEST_F(RandomUse, EveryActionKeepsTheWindowSound) {
    const std::uint32_t seed =
        FromEnvironment("DRUBIN_RANDOM_USE_SEED").value_or(std::random_device{}());
    const std::uint32_t actions =
        FromEnvironment("DRUBIN_RANDOM_USE_ACTIONS").value_or(kDefaultActions);
    ShowActive();
    RunActions(seed, actions);
    if (!HasFailure()) {
        std::cout << "random use: " << actions << " actions from seed " << seed
                  << " kept the window sound\n";
    }
}

// Seeds that once failed, each replayed for as many actions as it needed.
struct FailedSeed {
    std::uint32_t seed;
    std::uint32_t actions;
};

// 3018304203 opens the About box first: the checks must not make the pages
// that have not been shown, or the window seems to change under the box.
constexpr FailedSeed kFailedSeeds[] = {{3018304203U, 200}};

class SeedThatOnceFailed : public RandomUse, public ::testing::WithParamInterface<FailedSeed> {};

TEST_P(SeedThatOnceFailed, KeepsTheWindowSound) {
    ShowActive();
    RunActions(GetParam().seed, GetParam().actions);
}

INSTANTIATE_TEST_SUITE_P(RandomUse, SeedThatOnceFailed, ::testing::ValuesIn(kFailedSeeds),
                         [](const ::testing::TestParamInfo<FailedSeed>& seed) {
                             return "seed_" + std::to_string(seed.param.seed);
                         });

}  // namespace

void RandomUse::RunActions(std::uint32_t seed, std::uint32_t actions) {
    RandomTexts random(seed);
    std::deque<std::string> recent;
    for (std::uint32_t action = 1; action <= actions; ++action) {
        Action done = Act(random);
        QCoreApplication::processEvents();
        recent.push_back(std::move(done.done));
        if (recent.size() > kActionsShown) {
            recent.pop_front();
        }
        const std::optional<std::string> fault = done.fault ? done.fault : BrokenInvariant();
        if (fault) {
            FAIL() << Report(seed, action, actions, *fault, recent);
        }
    }
}

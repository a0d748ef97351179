#pragma once

#include <cstdint>
#include <random>
#include <string>

// Texts a user might type into a number box, from a seed: the edges of the
// number reading, plain and exponent numbers, mixed numbers and junk.
class RandomTexts {
  public:
    explicit RandomTexts(std::uint32_t seed) : random_(seed) {}

    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool Chance(int percent) { return Below(100) < percent; }

    std::string Text();
    // Tens of thousands of characters: past the 32767 that a text box of the
    // toolkit holds by default, and past any position a 16-bit index reaches.
    std::string LongText();

  private:
    std::string Sign();
    std::string Digits(int count);
    std::string Junk(int length);

    std::mt19937 random_;
};

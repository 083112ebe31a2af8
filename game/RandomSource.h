#pragma once

// Where the game's pieces come from: each draw is uniform over low..high (both included). Tests
// put a scripted source in its place to decide the pieces.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int uniform(int low, int high) = 0;
};

// The system's generator, seeded by the operating system, so every game starts differently.
class SystemRandom final : public RandomSource {
public:
    int uniform(int low, int high) override;
};

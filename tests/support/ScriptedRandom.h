#pragma once

#include "game/RandomSource.h"

#include <QVector>

#include <stdexcept>

// Draws the given numbers in turn, over and over; a game draws kind, rotation and colour index
// (0 to 11) for each piece. A number outside the asked range is a mistake of the test.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QVector<int> script)
        : m_script(std::move(script))
    {}

    int uniform(int low, int high) override
    {
        const int value = m_script.at(m_next++ % m_script.size());
        if (value < low || value > high)
            throw std::out_of_range("scripted draw outside its range");
        return value;
    }

private:
    QVector<int> m_script;
    int m_next = 0;
};

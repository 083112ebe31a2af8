/*
 * Draws uniformly over low..high inclusive; when high < low it returns low without drawing.
 */
#include "game/RandomSource.h"

#include <QRandomGenerator>

int SystemRandom::uniform(int low, int high)
{
    return high < low ? low : low + int(QRandomGenerator::global()->bounded(high - low + 1));
}

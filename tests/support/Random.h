#pragma once

#include <QRandomGenerator>

#include <iterator>

namespace Test {

/// Repeatable random choices for a test. It prints its seed, which is the same in every run unless
/// the environment variable CARTOLANE_SEED names another.
class CRandom : public QRandomGenerator
{
public:
    CRandom()
    {
        const quint32 nSeed = qEnvironmentVariable("CARTOLANE_SEED", "1").toUInt();
        qInfo("CARTOLANE_SEED=%u", nSeed);
        seed(nSeed);
    }

    /// Both ends included.
    int Between(int iLowest, int iHighest) { return bounded(iLowest, iHighest + 1); }
    bool OneIn(int nCases) { return bounded(nCases) == 0; }

    /// A copy of one item of an array or a container that is not empty.
    template <class Items>
    auto Pick(const Items& items)
    {
        return *std::next(std::begin(items), bounded(static_cast<int>(std::size(items))));
    }
};

} // namespace Test

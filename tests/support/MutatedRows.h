#pragma once

#include "support/Random.h"

#include <QString>

namespace Test {

constexpr int MutatedRowCount = 100;

/// Replaces what the map database holds by maps, hotspots and hot zones of the default site, each
/// with some odd values. Parents and the targets of hot zones may form circles.
void FillWithMutatedRows(CRandom& random, const QString& strPicturePath = "a.jpg");

} // namespace Test

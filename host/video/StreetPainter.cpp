/*
 * Paints a street in ordinary or thermal colours onto a painter whose units are degrees. Draw
 * turns the time into seconds and calls the parts from far to near, since later ones cover earlier
 * ones. Around picks the things in view and hands over their index and place, Random turns index
 * and seed into fixed looks, and the Fill methods get their colour from GetColor. Nothing is kept
 * between frames: places and looks follow from time and seed alone.
 */
#include "host/video/StreetPainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Host {

namespace {

using Material = CStreetPainter::Material;

constexpr double Circle = 360;
/// Nothing is wider than this to either side of its place.
constexpr double Reach = 13;

// Where things stand, from far to near.
constexpr double HouseFoot = 2;
constexpr double RoadTop = 4;
constexpr double FarLane = 7;
constexpr double RoadMiddle = 8.2;
constexpr double NearLane = 11.8;
constexpr double RoadBottom = 13;
constexpr double NearPath = 16;
constexpr double LawnTop = 17;
constexpr double Nadir = 90;

constexpr Material HighSky{0x4F8BCB, 0.02}, LowSky{0xC4DAEA, 0.12}, Cloud{0xEEF3F7, 0.14};
constexpr Material Skyline{0x9FB3C4, 0.18}, Roof{0x4B4F57, 0.26}, Door{0x3B2F2A, 0.5};
constexpr Material Glass{0x33465A, 0.3}, LitGlass{0xE9D9A0, 0.58};
constexpr Material Pavement{0xA8A69F, 0.32}, Asphalt{0x4A4D52, 0.38}, Marking{0xE4E4DC, 0.3};
constexpr Material Lawn{0x5C8447, 0.22}, Leaves{0x3F6E3A, 0.2}, Trunk{0x56412F, 0.26};
constexpr Material Tyre{0x1C1D20, 0.85}, Lamp{0xFFF2B8, 1}, Skin{0xD9A882, 0.95};
constexpr Material Trousers{0x2B3140, 0.75};
constexpr QRgb Walls[] = {0xB5654A, 0xD6C7A8, 0x8F9BA6, 0xC99A62, 0xE0DCD2, 0x7E6A60, 0x9DAA91};
constexpr QRgb Paints[] = {0xC0392B, 0xECEFF1, 0x2667B0, 0xE1B12C, 0x2F8F6B, 0x23272E, 0x9AA3AB};

/// From cold to hot.
constexpr QRgb HeatColors[] = {0x05031C, 0x3B0C7A, 0xA21C8C, 0xE8622A, 0xFBC52B, 0xFFFFE8};

// The random number must be below 1, as those from Random are; 1 itself would index one past the
// end. With 7 colours, 0.5 picks index 3.
template <std::size_t Count>
QRgb Pick(const QRgb (&colors)[Count], double dRandom)
{
    return colors[static_cast<std::size_t>(dRandom * Count)];
}

} // namespace

CStreetPainter::CStreetPainter(QPainter& painter, const QRectF& rcView, unsigned int uSeed,
                               bool bThermal)
    : m_painter(painter), m_rcView(rcView), m_uSeed(uSeed), m_bThermal(bThermal)
{}

void CStreetPainter::Draw(Sonavi::Millis time)
{
    // Every speed below takes its things round the circle a whole number of times a day.
    constexpr Sonavi::Millis Day = 86400 * Sonavi::Second;
    // At 7 degrees a second a car makes 1680 full rounds in 86400 seconds, so it does not jump
    // when the remainder falls back to 0. The seed moves the traffic on by 17 seconds per step, so
    // that two scenes differ in more than their houses.
    const double dSeconds = static_cast<double>(time % Day) / Sonavi::Second + m_uSeed * 17.0;

    // FillRound relies on this: with a pen set, its shapes would get an outline.
    m_painter.setPen(Qt::NoPen);
    DrawSky(dSeconds);
    DrawGround();
    Around(30, 0, [this](int i, double x) { DrawHouse(i, x); });
    // Houses stand 12 degrees apart and trees 24, so a shift of 6 puts a tree in the middle of
    // every second gap.
    Around(15, 6, [this](int, double x) { DrawTree(x); });
    Around(9, -dSeconds * 7, [this](int i, double x) { DrawCar(i, x, FarLane, false); });
    // Adding 20 keeps these cars from looking like those of the far lane, whose indices end at 8.
    // The sign of the shift has to agree with the way the cars face.
    Around(8, dSeconds * 9, [this](int i, double x) { DrawCar(i + 20, x, NearLane, true); });
    Around(10, dSeconds * 1.5, [&](int i, double x) { DrawWalker(i, x, NearPath - 1, dSeconds); });
    Around(7, -dSeconds * 1.2, [&](int i, double x) { DrawWalker(i + 20, x, NearPath, dSeconds); });
}

void CStreetPainter::DrawSky(double dSeconds)
{
    // The gradient is fixed in degrees, not to the picture, so the sky's colour at a given height
    // stays the same when the camera tilts or zooms.
    QLinearGradient gradient(0, -35, 0, HouseFoot);
    gradient.setStops({{0, GetColor(HighSky)}, {1, GetColor(LowSky)}});
    m_painter.fillRect(QRectF(m_rcView.topLeft(), QPointF(m_rcView.right(), HouseFoot)), gradient);
    Around(14, dSeconds * 0.2, [this](int i, double x) {
        const double y = -15 - 28 * Random(i, 0);
        FillRound({x - 5, y, 10, 1.8}, 0.9, Cloud);
        FillRound({x - 2.5, y - 1.2, 5, 2.4}, 1.2, Cloud);
    });
    Around(40, 0, [this](int i, double x) {
        const double dHeight = 6 + 9 * Random(i, 1);
        Fill({x - 3.5, HouseFoot - dHeight, 7, dHeight}, Skyline);
    });
}

void CStreetPainter::DrawHouse(int iHouse, double x)
{
    constexpr double Storey = 2.4, Bay = 2;
    // Random stays below 1, which gives 2 to 5 storeys and 4 or 5 bays. Even the widest house,
    // 10.6 degrees with its roof, fits into the 12 degrees between neighbours.
    const int iStoreys = 2 + static_cast<int>(4 * Random(iHouse, 2));
    const int iBays = 4 + static_cast<int>(2 * Random(iHouse, 3));
    const QRectF rc(x - iBays * Bay / 2, HouseFoot - iStoreys * Storey, iBays * Bay,
                    iStoreys * Storey);
    Fill(rc, {Pick(Walls, Random(iHouse, 4)), 0.3 + 0.15 * Random(iHouse, 5)});
    Fill({rc.left() - 0.3, rc.top() - 0.5, rc.width() + 0.6, 0.5}, Roof);
    for (int iStorey = 0; iStorey < iStoreys; ++iStorey) {
        for (int iBay = 0; iBay < iBays; ++iBay) {
            const QPointF pt(rc.left() + iBay * Bay + 0.45, rc.top() + iStorey * Storey + 0.5);
            // Each window has a trait of its own, from 100 to at most 124, clear of the traits 0
            // to 11 used elsewhere. Sharing a trait would tie two looks of a thing together.
            const bool bLit = Random(iHouse, 100 + iStorey * iBays + iBay) < 0.2;
            if (iStorey == iStoreys - 1 && iBay == iBays / 2)
                Fill({pt, QSizeF(1.1, Storey - 0.5)}, Door);
            else
                Fill({pt, QSizeF(1.1, 1.3)}, bLit ? LitGlass : Glass);
        }
    }
}

void CStreetPainter::DrawTree(double x)
{
    Fill({x - 0.2, RoadTop - 4, 0.4, 3.4}, Trunk);
    FillRound({x - 1.7, RoadTop - 7, 3.4, 4}, 1.7, Leaves);
}

void CStreetPainter::DrawGround()
{
    // The pavement is laid under the road as well; the asphalt then leaves a strip of it on either
    // side, from 2 to 4 and from 13 to 17.
    FillBand(HouseFoot, LawnTop, Pavement);
    FillBand(RoadTop, RoadBottom, Asphalt);
    FillBand(LawnTop, Nadir, Lawn);
    Around(60, 0, [this](int, double x) { Fill({x, RoadMiddle, 3, 0.25}, Marking); });
    Around(45, 0, [this](int i, double x) {
        FillRound({x, LawnTop + 3 + 26 * Random(i, 6), 3.6, 2.2}, 1.1, Leaves);
    });
}

void CStreetPainter::DrawCar(int iCar, double x, double y, bool bToRight)
{
    const Material paint{Pick(Paints, Random(iCar, 7)), 0.62};
    const double dCabin = Random(iCar, 8) < 0.3 ? 5.6 : 4;
    m_painter.save();
    // A car strays up to 8 degrees from its even place and reaches 3.8 further, 11.8 in all. This
    // must stay within Reach, or cars would pop up at the picture's edge.
    m_painter.translate(x + 16 * (Random(iCar, 9) - 0.5), y);
    // The car is drawn facing right about its own origin, so mirroring has to follow the move to
    // its place.
    m_painter.scale(bToRight ? 1 : -1, 1);
    FillRound({1.8 - dCabin, -3.2, dCabin, 2}, 0.7, paint);
    FillRound({-3.8, -2, 7.6, 1.6}, 0.5, paint);
    FillRound({-1.7, -2.9, 1.4, 0.9}, 0.2, Glass);
    FillRound({-0.1, -2.9, 1.5, 0.9}, 0.3, Glass);
    FillRound({3.3, -1.7, 0.5, 0.4}, 0.2, Lamp);
    for (const double dWheel : {-2.9, 1.7})
        FillRound({dWheel, -1.1, 1.3, 1.3}, 0.65, Tyre);
    m_painter.restore();
}

void CStreetPainter::DrawWalker(int iWalker, double x, double y, double dSeconds)
{
    x += 20 * (Random(iWalker, 10) - 0.5);
    // The legs swing in opposition, and the index shifts the phase so that the walkers do not step
    // in time.
    const double dStride = 0.35 * std::sin(dSeconds * 6 + iWalker);
    for (const double dLeg : {-dStride, dStride})
        FillRound({x + dLeg - 0.18, y - 1.7, 0.36, 1.7}, 0.15, Trousers);
    FillRound({x - 0.5, y - 3.2, 1, 1.8}, 0.35, {Pick(Paints, Random(iWalker, 11)), 0.8});
    FillRound({x - 0.35, y - 3.95, 0.7, 0.75}, 0.35, Skin);
}

void CStreetPainter::Around(int iCount, double dShift,
                            const std::function<void(int, double)>& draw) const
{
    const double dStep = Circle / iCount;
    // Whole rounds are dropped to keep the loop's index small. This changes no thing's index,
    // because that is wrapped by the count below.
    dShift = std::fmod(dShift, Circle);
    // Places are not wrapped, only indices. With 30 houses and a view from -30 to 30, the loop
    // runs from -3 to 3; -3 becomes house 27 at -36, the same one that a view further round finds
    // at 324. A full panorama may thus show one thing at both edges.
    for (int i = static_cast<int>(std::ceil((m_rcView.left() - Reach - dShift) / dStep));
         i * dStep + dShift < m_rcView.right() + Reach; ++i) {
        draw((i % iCount + iCount) % iCount, i * dStep + dShift);
    }
}

double CStreetPainter::Random(int iIndex, int iTrait) const
{
    // Unsigned arithmetic is essential here: the products are meant to wrap, which would be
    // undefined for signed numbers.
    std::uint32_t u = m_uSeed * 7919u + iIndex * 104729u + iTrait * 1299709u;
    for (int iRound = 0; iRound < 2; ++iRound)
        u = (u ^ u >> 15) * 2654435761u;
    // The upper 24 bits divided by 2^24 give at most 16777215 / 16777216, hence never 1.
    return (u >> 8) / static_cast<double>(1 << 24);
}

QColor CStreetPainter::GetColor(const Material& material) const
{
    if (!m_bThermal)
        return QColor(material.color);
    // Heat 0.5 lies at 2.5 on the scale of 0 to 5, halfway between colours 2 and 3. Heat 1 would
    // start at the last colour and have no warmer neighbour, so it is taken as colour 4 with a
    // full share of colour 5.
    const int iLast = std::size(HeatColors) - 1;
    const int iColder = std::min(static_cast<int>(material.dHeat * iLast), iLast - 1);
    const auto mix = [&, dPart = material.dHeat * iLast - iColder](int (*channel)(QRgb)) {
        return qRound(channel(HeatColors[iColder]) * (1 - dPart)
                      + channel(HeatColors[iColder + 1]) * dPart);
    };
    return {mix(qRed), mix(qGreen), mix(qBlue)};
}

void CStreetPainter::Fill(const QRectF& rc, const Material& material)
{
    m_painter.fillRect(rc, GetColor(material));
}

void CStreetPainter::FillBand(double dTop, double dBottom, const Material& material)
{
    // One degree more on each side keeps rounding from leaving a bare column at the picture's
    // edge.
    Fill({m_rcView.left() - 1, dTop, m_rcView.width() + 2, dBottom - dTop}, material);
}

void CStreetPainter::FillRound(const QRectF& rc, double dRadius, const Material& material)
{
    // Smoothing is for round shapes only; it goes off again so that plain rectangles keep sharp
    // edges and adjoining bands show no seam.
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setBrush(GetColor(material));
    m_painter.drawRoundedRect(rc, dRadius, dRadius);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace Host

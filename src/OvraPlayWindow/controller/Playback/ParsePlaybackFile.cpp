/*
 * Answers three questions about a recording, its colour, its name and its id, from a single
 * `Look`, so that the answers agree with each other. `LookOf` first asks `AsContinuous` whether
 * the file carries a record type. If it does, the table in `LookOfRecordType` decides; otherwise
 * the kind of the file does. Each public method turns a default `Look` into its own neutral
 * result: an untouched brush, an empty string or `NoRecordTypeId`.
 */
#include "OvraPlayWindow/controller/Playback/ParsePlaybackFile.h"

#include "Replora/PlaybackFile.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Replora;

namespace OvraPlayWindow {

namespace {

// Can't clash with a real colour, because `qRgb` sets the alpha byte to 255: even black would be
// 0xff000000.
constexpr QRgb NoColour = 0;
constexpr QRgb Blue = qRgb(99, 125, 236);
constexpr QRgb Pink = qRgb(248, 71, 126);
constexpr QRgb Green = qRgb(21, 184, 155);
constexpr QRgb Gold = qRgb(247, 199, 5);
constexpr QRgb Sand = qRgb(243, 186, 112);
constexpr QRgb Brown = qRgb(197, 113, 45);
constexpr QRgb Yellow = qRgb(255, 239, 11);
constexpr QRgb Red = qRgb(255, 0, 0);

struct Look
{
    int iId = CParsePlaybackFile::NoRecordTypeId;
    QRgb colour = NoColour;
    // The untranslated source text. Null also for a look that has an id and a colour but no name,
    // as those from `LookOfKind` do.
    const char* szName = nullptr;
};

/// The devices that give a code this meaning.
enum class Devices { All, Standard, Cash };

struct RecordTypeRow
{
    // Codes that share one look: 15 to 20, for instance, all give id 19.
    std::vector<int> vcCodes;
    Devices enumDevices;
    Look look;
};

// The first row that fits both the code and the device wins, so two rows for one code must differ
// in their devices. Code 2 gives id 4 in pink on a standard device, but id 14 in brown on a cash
// device.
Look LookOfRecordType(int iCode, bool bCashDevice)
{
    using D = Devices;
    // clang-format off
    static const RecordTypeRow rows[] = {
        {{0},  D::All,      {1,  Blue,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Schedule")}},
        {{1},  D::Standard, {2,  Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Motion Detection")}},
        {{1},  D::Cash,     {2,  Sand,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Motion Detection")}},
        {{2},  D::Standard, {4,  Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm")}},
        {{2},  D::Cash,     {14, Brown, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Approach Alarm")}},
        {{3},  D::Standard, {3,  Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm | Motion")}},
        {{3},  D::Cash,     {15, Brown, QT_TRANSLATE_NOOP("CParsePlaybackFile", "CashOut Alarm")}},
        {{4},  D::Standard, {5,  Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm & Motion")}},
        {{4},  D::Cash,     {16, Brown, QT_TRANSLATE_NOOP("CParsePlaybackFile", "CashIn Alarm")}},
        {{5},  D::All,      {6,  Green, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Command")}},
        {{6},  D::All,      {8,  Gold,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Manual Record")}},
        {{7},  D::Cash,     {17, Brown, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Vibration Alarm")}},
        {{8},  D::Cash,     {18, Brown, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Environment Alarm")}},
        {{9},  D::All,      {9,  Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Record")}},
        {{10}, D::All,      {10, Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "PIR Alarm")}},
        {{11}, D::All,      {11, Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Wireless Alarm")}},
        {{12}, D::All,      {12, Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Help Alarm")}},
        {{13}, D::All,      {7,  Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "All Event")}},
        {{15, 16, 17, 18, 19, 20},
               D::All,      {19, Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Detection")}},
        {{34, 36, 37, 38, 42, 52},
               D::Standard, {19, Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Detection")}},
        {{22}, D::Standard, {26, Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Synchronize Record")}},
        {{23}, D::Standard, {27, Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "Move Back Record")}},
        {{25}, D::Standard, {25, Pink,  QT_TRANSLATE_NOOP("CParsePlaybackFile", "POS")}},
        {{RecordType::All},
               D::All,      {CParsePlaybackFile::NoRecordTypeId, NoColour,
                             QT_TRANSLATE_NOOP("CParsePlaybackFile", "All")}},
    };
    // clang-format on
    for (const RecordTypeRow& row : rows) {
        // Leaves out the rows of the other sort of device; rows for `All` pass in both cases.
        if (row.enumDevices != (bCashDevice ? D::Standard : D::Cash)
            && std::count(row.vcCodes.begin(), row.vcCodes.end(), iCode) > 0)
            return row.look;
    }
    // Reached when a code has no row for this device, such as 7 on a standard one or 34 on a cash
    // one.
    return {};
}

Look LookOfKind(int iKind)
{
    // A continuous kind lands in the default branch. It gets here when the object's class did not
    // match its kind.
    switch (iKind) {
    case FileKind::DvrEvent:
        return {20, Brown};
    case FileKind::Label:
        return {22, Yellow};
    case FileKind::DvrSmart:
    case FileKind::NvrSmart:
        return {21, Red};
    default:
        return {};
    }
}

/// Null unless the file has a record type: its kind and its class must both say so.
const CContinuousFile* AsContinuous(const CPlaybackFile* pFile)
{
    switch (pFile->GetFileType()) {
    case FileKind::DvrContinuous:
        return dynamic_cast<const CDVRContinuousFile*>(pFile);
    case FileKind::NasContinuous:
        return dynamic_cast<const CNASContinuousFile*>(pFile);
    case FileKind::NvrContinuous:
        return dynamic_cast<const CNVRContinuousFile*>(pFile);
    case FileKind::Skylume:
        return dynamic_cast<const CSkylumeFile*>(pFile);
    default:
        return nullptr;
    }
}

Look LookOf(const CPlaybackFile* pFile)
{
    if (!pFile)
        return {};
    const CContinuousFile* pRecord = AsContinuous(pFile);
    if (!pRecord)
        return LookOfKind(pFile->GetFileType());
    // The cash flag of a Skylume file is ignored, so its codes are read as those of a standard
    // device.
    return LookOfRecordType(pRecord->m_iRecordType,
                            pRecord->m_bCashDevice && pFile->GetFileType() != FileKind::Skylume);
}

} // namespace

void CParsePlaybackFile::RecordTypeBrush(const CPlaybackFile* pFile,
                                         Tesselkit::struTimeSliderData::TimeSegmentParam& segment)
{
    if (!pFile)
        return;
    const CContinuousFile* pRecord = AsContinuous(pFile);
    // The type is set even if no colour is found below, so a segment can have a new type and its
    // old brush.
    segment.type = pRecord ? pRecord->m_iRecordType : pFile->GetFileType();
    if (const QRgb colour = LookOf(pFile).colour; colour != NoColour)
        segment.brush = QColor(colour);
}

QString CParsePlaybackFile::RecordTypeName(const CPlaybackFile* pFile)
{
    const char* szName = LookOf(pFile).szName;
    // The context must equal the one in the table's `QT_TRANSLATE_NOOP` entries, or the lookup
    // finds no translation. Translating on each call lets the name follow a change of language.
    return szName ? QCoreApplication::translate("CParsePlaybackFile", szName) : QString();
}

int CParsePlaybackFile::RecordTypeId(const CPlaybackFile* pFile)
{
    return LookOf(pFile).iId;
}

} // namespace OvraPlayWindow

#include "Cartolane/ui/preview/AlarmDisplayModel.h"

#include "Tesselkit/Text.h"
#include "ovraclient/Records.h"

#include <QDateTime>

using Tesselkit::ConvertToUnicode;

namespace Cartolane {

namespace {

constexpr char TimeFormat[] = "yyyy-MM-dd hh:mm:ss";
constexpr int NoDirection = 0;
constexpr int EnterDirection = 1;

/// The codes count from 1; an unknown one has no name.
QString NameOfCode(int nCode, const QStringList& listNames)
{
    return nCode > 0 ? listNames.value(nCode - 1) : QString();
}

} // namespace

CAlarmDisplayModel::CAlarmDisplayModel(QObject* pParent) : CTreeViewModel(pParent)
{
    setHorizontalHeaderLabels({tr("Serial No."), tr("Event Type"), tr("Card Holder"),
                               tr("Card Reader Type"), tr("Card Type"), tr("Card No."),
                               tr("Event Time"), tr("Direction")});
    for (int iColumn = 0; iColumn < columnCount(); ++iColumn)
        horizontalHeaderItem(iColumn)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CAlarmDisplayModel::AddCardRecord(const ovraclient::CardRecordStruct& struRecord)
{
    const QDateTime time =
        QDateTime::fromSecsSinceEpoch(static_cast<quint32>(struRecord.tEventTime));
    const QVariantList listCells = {rowCount() + 1,
                                    ConvertToUnicode(struRecord.strEventType),
                                    ConvertToUnicode(struRecord.strHolderName),
                                    ReaderTypeName(struRecord.nReaderType),
                                    CardTypeName(struRecord.nCardType),
                                    ConvertToUnicode(struRecord.strCardNumber),
                                    time.toString(TimeFormat),
                                    DirectionName(struRecord.nDirection)};
    Tesselkit::CTreeViewItem item;
    for (int iColumn = 0; iColumn < listCells.size(); ++iColumn)
        item.SetData(iColumn, listCells[iColumn]);
    insertRow(rowCount(), item);
}

QString CAlarmDisplayModel::ReaderTypeName(int nReaderType)
{
    return NameOfCode(nReaderType,
                      {tr("IC Card"), tr("Identity Card"), tr("QR Code"), tr("FingerPrint")});
}

QString CAlarmDisplayModel::CardTypeName(int nCardType)
{
    return NameOfCode(nCardType, {QObject::tr("Normal Card"), QObject::tr("Disabled Card"),
                                  QObject::tr("Blacklist Card"), QObject::tr("Patrol Card"),
                                  QObject::tr("Threat Card"), QObject::tr("Super Card"),
                                  QObject::tr("Guest Card"), QObject::tr("Relieve Card")});
}

QString CAlarmDisplayModel::DirectionName(int nDirection)
{
    if (nDirection == NoDirection)
        return {};
    return nDirection == EnterDirection ? tr("Enter") : tr("Exit");
}

} // namespace Cartolane

#pragma once

#include "Tesselkit/StandardItemModel.h"

namespace OvraPlayWindow {

/// What a column holds; its header has it under `Tesselkit::ColumnKeyRole`.
enum FileModelColumn : uint {
    ColumnCheckIndex = 1,
    ColumnIndex = 2,
    ColumnCamera = 3,
    ColumnTagName = 4,
    ColumnTime = 5,
    ColumnStartTime = 6,
    ColumnEndTime = 7,
    ColumnSize = 8,
    ColumnStatus = 9,
    ColumnEdit = 10,
    ColumnDelete = 11,
    ColumnLocating = 12,
};

enum FileModelRole : int {
    /// In `ColumnCheckIndex`: bytes.
    FileSizeRole = 1256,
    /// In `ColumnLocating`: seconds since 1970.
    FileStartTimeRole = 1264,
};

/// A table of files with the columns that its maker chooses. The first column numbers the rows; it
/// catches up with a change when the event loop next runs.
class CBaseFileModel : public Tesselkit::CStandardItemModel
{
    Q_OBJECT

public:
    explicit CBaseFileModel(const QList<FileModelColumn>& listColumns, QObject* pParent = nullptr);

    /// -1 when there is none.
    int GetColumnByKey(uint uKey) const;
    uint GetColumnKey(int iColumn) const;

    /// A cell of `ColumnCheckIndex`; invalid when none is checked.
    QModelIndex GetFirstCheckedIndex() const;
    /// Whether the header and the present rows can be checked.
    void SetCheckable(bool bCheckable);

public slots:
    void OnUpdateIndex();

private:
    void InitColumns(const QList<FileModelColumn>& listColumns);
    void QueueUpdateIndex();

    bool m_bUpdateQueued = false;
};

} // namespace OvraPlayWindow

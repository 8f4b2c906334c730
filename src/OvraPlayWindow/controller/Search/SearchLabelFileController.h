#pragma once

#include "OvraPlayWindow/controller/Search/AbstractSearchFileController.h"
#include "Replora/SearchLabelFile.h"

namespace OvraPlayWindow {

/// Searches and edits one camera's tags. A tag is addressed by its index in `GetFiles`, and each
/// change of that list is signalled at once. Editing needs the camera of a search.
class CSearchLabelFileController : public CAbstractSearchFileController
{
    Q_OBJECT

public:
    static constexpr uint InvalidIndex = Replora::CSearchLabelFile::InvalidIndex;

    explicit CSearchLabelFileController(QObject* pParent = nullptr);
    ~CSearchLabelFileController() override;

    /// The tags within the records whose names contain `strText`. True means that the search runs.
    /// Without a camera or a record it changes nothing.
    bool SearchLabelFiles(ovraclient::ICamera* pCamera,
                          const std::vector<Replora::CPlaybackFile*>& vcRecords,
                          const std::string& strText);
    /// Tells the operator how it went; answers the new tag's index or `InvalidIndex`.
    uint InsertLabelFile(time_t tTime, int iStreamHandle, const std::string& strName);
    /// These two show nothing.
    bool DeleteLabelFile(uint uIndex);
    bool ModifyLabelName(uint uIndex, const std::string& strName);

    quint64 CalculateTotalSizeByTime(time_t, time_t) const override { return 0; }
    QString GetSearchFailedText() const override;

signals:
    void SignalInsertLabelFile(uint uIndex);
    void SignalDeleteLabelFile(uint uIndex);
    void SignalModifyLabelName(uint uIndex, const std::string& strName);

private:
    Replora::CSearchLabelFile& Searcher() const;
};

} // namespace OvraPlayWindow

#pragma once

#include "OvraPlayWindow/ui/Tag/BaseFileModel.h"

#include <QPointer>

#include <string>

namespace Replora {
class CPlaybackFile;
}

namespace OvraPlayWindow {

class CAbstractSearchFileController;
class CSearchLabelFileController;

/// Mirrors the tags of a controller: row i is its tag i.
class CBaseTagFileModel : public CBaseFileModel
{
    Q_OBJECT

public:
    /// `pSizeController` is a record search that knows how large a tag's span is. Either controller
    /// may be null or go at any time.
    CBaseTagFileModel(const QList<FileModelColumn>& listColumns,
                      CSearchLabelFileController* pLabelController,
                      CAbstractSearchFileController* pSizeController, QObject* pParent = nullptr);

public slots:
    /// An index that the controller does not have loads all rows anew.
    void OnInsertLabelFile(uint uIndex);
    void OnDeleteLabelFile(uint uIndex);
    void OnModifyLabelName(uint uIndex, const std::string& strName);
    void OnReLoadFileModel();

protected:
    CSearchLabelFileController* GetLabelController() const;

private:
    void InsertTagRow(int iRow, const Replora::CPlaybackFile& tag);

    QPointer<CSearchLabelFileController> m_pLabelController;
    QPointer<CAbstractSearchFileController> m_pSizeController;
};

} // namespace OvraPlayWindow

#pragma once

#include "OvraPlayWindow/ui/Tag/BaseTagFileModel.h"

namespace OvraPlayWindow {

/// The table of the tag editor. Its rows change once the controller has carried a request out.
class CEditTagFileModel : public CBaseTagFileModel
{
    Q_OBJECT

public:
    explicit CEditTagFileModel(CSearchLabelFileController* pLabelController,
                               QObject* pParent = nullptr);

    bool DeleteLabelFile(uint uRow);
    bool ModifyLabelName(uint uRow, const std::string& strName);
};

} // namespace OvraPlayWindow

#pragma once

#include "OvraPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

namespace OvraPlayWindow {

class CSearchCameraFileController;
class CSearchLabelFileController;

/// A playback that knows, without owning them, the controllers that found its records and tags.
class CBaseCameraWithSearchController : public CBaseCameraPlaybackController
{
    Q_OBJECT

public:
    explicit CBaseCameraWithSearchController(QObject* pParent = nullptr);
    ~CBaseCameraWithSearchController() override;

    /// `Clear`, and with `bAlsoSearch` that of both search controllers.
    virtual void ClearAll(bool bAlsoSearch);

    void SetSearchFileController(CSearchCameraFileController* pController);
    CSearchCameraFileController* GetSearchFileController() const;
    void SetSearchLabelFileController(CSearchLabelFileController* pController);
    CSearchLabelFileController* GetSearchLabelFileController() const;

private:
    QPointer<CSearchCameraFileController> m_pSearchFileController;
    QPointer<CSearchLabelFileController> m_pSearchLabelFileController;
};

} // namespace OvraPlayWindow

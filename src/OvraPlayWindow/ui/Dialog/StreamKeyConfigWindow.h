#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class UiStreamKeyConfigWindow;
}

namespace ovraclient {
class ISkylumeCamera;
}

namespace OvraPlayWindow {

/// Covers a play window and asks for the key of a cloud camera's encrypted video. In a window too
/// small for the form it shows a button, which opens the form as a pop-up.
class CStreamKeyConfigWindow : public QFrame
{
    Q_OBJECT

public:
    CStreamKeyConfigWindow(int iMargin, QWidget* pParent, bool bPopup);
    ~CStreamKeyConfigWindow() override;

    /// Offers the camera's present key, masked. Without a camera the buttons do nothing.
    void SetCamera(ovraclient::ISkylumeCamera* pCamera);
    /// To be called when the parent is resized.
    void AdjustGeometry();

signals:
    /// The camera has accepted and stored the key, and the window has hidden itself.
    void SignalStreamKeyCorrect();

protected:
    void hideEvent(QHideEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void OnOKBtnClicked();
    void OnStreamKeyBtnClicked();
    void Refuse(const QString& strReason);
    QPoint PopupPosition() const;

    std::unique_ptr<Ui::UiStreamKeyConfigWindow> m_pUi;
    const int m_iMargin;
    ovraclient::ISkylumeCamera* m_pCamera = nullptr;
    std::unique_ptr<CStreamKeyConfigWindow> m_pPopupWindow;
};

} // namespace OvraPlayWindow

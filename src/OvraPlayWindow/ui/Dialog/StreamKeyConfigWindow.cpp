#include "OvraPlayWindow/ui/Dialog/StreamKeyConfigWindow.h"

#include "Tesselkit/RegExpValidator.h"
#include "Tesselkit/Text.h"
#include "Tesselkit/ToolTip.h"
#include "Tesselkit/Utility.h"
#include "ovraclient/Camera.h"
#include "ui_StreamKeyConfigWindow.h"

#include <QKeyEvent>

namespace OvraPlayWindow {

namespace {

constexpr int MaxKeyLength = 16;
constexpr char KeyPattern[] = "^[0-9A-Za-z]+$";
constexpr QSize SmallestForm(260, 140);
constexpr QSize PopupSize(280, 160);
constexpr int PopupMargin = 1;
/// Between the button and the pop-up.
constexpr int PopupGap = 6;

} // namespace

CStreamKeyConfigWindow::CStreamKeyConfigWindow(int iMargin, QWidget* pParent, bool bPopup)
    : QFrame(pParent), m_pUi(std::make_unique<Ui::UiStreamKeyConfigWindow>()), m_iMargin(iMargin)
{
    m_pUi->setupUi(this);
    if (bPopup)
        setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_pUi->m_pLabelInfo->setStyleSheet(bPopup ? "color: rgb(0, 0, 0);"
                                              : "color: rgb(255, 255, 255);");
    m_pUi->m_pLineEditStreamKey->setPlaceholderText(tr("Stream Key"));
    m_pUi->m_pLineEditStreamKey->setValidator(new Tesselkit::CRegExpValidator(MaxKeyLength, this));

    connect(m_pUi->m_pBtnOK, &QPushButton::clicked, this, &CStreamKeyConfigWindow::OnOKBtnClicked);
    connect(m_pUi->m_pBtnStreamKey, &QPushButton::clicked, this,
            &CStreamKeyConfigWindow::OnStreamKeyBtnClicked);
}

CStreamKeyConfigWindow::~CStreamKeyConfigWindow() = default;

void CStreamKeyConfigWindow::SetCamera(ovraclient::ISkylumeCamera* pCamera)
{
    // The pop-up would hand the key to the former camera.
    if (m_pPopupWindow && pCamera != m_pCamera)
        m_pPopupWindow->hide();
    m_pCamera = pCamera;
    if (pCamera)
        m_pUi->m_pLineEditStreamKey->setText(Tesselkit::ConvertToUnicode(pCamera->GetStreamKey()));
}

void CStreamKeyConfigWindow::AdjustGeometry()
{
    if (!parentWidget()) {
        adjustSize();
        return;
    }
    setGeometry(parentWidget()->rect().adjusted(m_iMargin, m_iMargin, -m_iMargin, -m_iMargin));
    const bool bFormFits = width() >= SmallestForm.width() && height() >= SmallestForm.height();
    m_pUi->m_pStackedWidget->setCurrentWidget(bFormFits ? m_pUi->m_pPageStreamKeyWindow
                                                        : m_pUi->m_pPageStreamKeyButton);
}

void CStreamKeyConfigWindow::hideEvent(QHideEvent*)
{
    if (m_pPopupWindow)
        m_pPopupWindow->hide();
}

void CStreamKeyConfigWindow::keyPressEvent(QKeyEvent* pEvent)
{
    // A surrounding dialog would press its default button, which may be another camera's.
    const bool bReturn = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    if (bReturn && m_pUi->m_pBtnOK->isVisible())
        OnOKBtnClicked();
    else
        QFrame::keyPressEvent(pEvent);
}

void CStreamKeyConfigWindow::OnOKBtnClicked()
{
    if (!m_pCamera)
        return;

    const QString strText = m_pUi->m_pLineEditStreamKey->text();
    if (!strText.isEmpty() && !QRegExp(KeyPattern).exactMatch(strText)) {
        Refuse(tr("Only the numeric and letter are valid."));
        return;
    }
    const std::string strKey = Tesselkit::ConvertFromUnicode(strText);
    if (!m_pCamera->CheckStreamKey(strKey)) {
        Refuse(tr("Stream key is not correct."));
        return;
    }
    m_pCamera->SetStreamKey(strKey, true);
    hide();
    emit SignalStreamKeyCorrect();
}

void CStreamKeyConfigWindow::Refuse(const QString& strReason)
{
    m_pUi->m_pLineEditStreamKey->setFocus();
    Tesselkit::CToolTip::ShowAtInput(m_pUi->m_pLineEditStreamKey, strReason);
}

void CStreamKeyConfigWindow::OnStreamKeyBtnClicked()
{
    if (!m_pCamera)
        return;

    if (!m_pPopupWindow) {
        m_pPopupWindow = std::make_unique<CStreamKeyConfigWindow>(PopupMargin, nullptr, true);
        m_pPopupWindow->setFixedSize(PopupSize);
        connect(m_pPopupWindow.get(), &CStreamKeyConfigWindow::SignalStreamKeyCorrect, this,
                [this] {
                    hide();
                    emit SignalStreamKeyCorrect();
                });
    }
    m_pPopupWindow->SetCamera(m_pCamera);
    m_pPopupWindow->move(PopupPosition());
    m_pPopupWindow->show();
}

/// To the right of the button and downwards, unless the window around ends there.
QPoint CStreamKeyConfigWindow::PopupPosition() const
{
    QWidget* pButton = m_pUi->m_pBtnStreamKey;
    QPoint ptPopup = pButton->mapToGlobal(pButton->rect().topRight() + QPoint(PopupGap, 0));
    const QRect rcWindow = Tesselkit::GetIndependentWindow(pButton)->geometry();
    if (ptPopup.x() + PopupSize.width() + PopupGap > rcWindow.right())
        ptPopup.rx() -= PopupSize.width() + 2 * PopupGap + pButton->width();
    if (ptPopup.y() + PopupSize.height() > rcWindow.bottom())
        ptPopup.ry() += pButton->height() - PopupSize.height();
    return ptPopup;
}

} // namespace OvraPlayWindow

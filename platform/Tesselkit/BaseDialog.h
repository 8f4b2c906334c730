#pragma once

#include "Tesselkit/WidgetSizeFactory.h"

#include <QDialog>
#include <QToolButton>

class QVBoxLayout;

namespace Tesselkit {

class CTitleBar;

/// A frameless, movable dialog with a title bar of its own. The close button, hidden at first,
/// calls `close()`, so `closeEvent` runs; Escape does whatever that button does.
class CBaseDialog : public QDialog, public CWidgetSizeFactory
{
    Q_OBJECT

public:
    explicit CBaseDialog(QWidget* parent = nullptr);

    /// The area below the title bar, without a layout: set the form up on it.
    QWidget* GetSetUpUiWidget() const { return m_pSetUpUiWidget; }
    /// In place of a form: lets `content` fill that area.
    void SetContentWnd(QWidget* content);

    /// Sets the window title too.
    void SetTitle(const QString& title);
    /// Adds `widget` to the title bar, just before the close button.
    void AddTitleWidget(QWidget* widget);
    QToolButton* GetCloseBtn() const;
    void SetCloseBtnVisible(bool visible);
    /// Whether a double click on the title bar maximises and restores the dialog.
    void SetTitleDoubleClickEnable(bool enable) { m_bTitleDoubleClick = enable; }

signals:
    /// The operator maximised or restored the dialog by its title bar.
    void SignalWndSizeStatusChanged();

protected:
    void AddBottomWidget(QWidget* widget);

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnTitleDragged(const QPoint& position);
    void OnTitleDoubleClicked();

    QVBoxLayout* m_pLayout;
    CTitleBar* m_pTitleBar;
    QWidget* m_pSetUpUiWidget;
    bool m_bTitleDoubleClick = false;
};

} // namespace Tesselkit

#pragma once

#include "Featrin/DeviceAbilities.h"
#include "Tesselkit/WidgetMenu.h"

#include <QVector>

#include <memory>

class QIntValidator;

namespace Ui {
class CConvertPlaybackMenuWidgetUi;
}

namespace OvraPlayWindow {

/// The form, opened as a submenu, in which the operator chooses what a playback is converted to.
class CConvertPlaybackMenuWidget : public Tesselkit::CWidgetMenu
{
    Q_OBJECT

public:
    using Resolutions = QVector<Featrin::VideoResolutionEntryOfPlayConvert>;

    explicit CConvertPlaybackMenuWidget(QWidget* pParent = nullptr);
    ~CConvertPlaybackMenuWidget() override;

    /// Replaces the built-in choices. Bit rates and frame rates that have no name are left out.
    void SetConvertResolutions(const Resolutions& vecResolutions);

signals:
    /// The devices' codes, 0 for an empty list. A typed bit rate comes in Kbps, brought within the
    /// device's bounds and marked with `PlaybackMenuParam::FreeBitRateFlag`.
    void SignalStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate);

private:
    void OnResolutionChanged(int iIndex);
    void OnStartConvertPlayback();
    static QString FrameRateText(int iCode);

    std::unique_ptr<Ui::CConvertPlaybackMenuWidgetUi> m_pUi;
    QIntValidator* m_pBitrateValidator;
    Resolutions m_vecResolutions;
};

} // namespace OvraPlayWindow

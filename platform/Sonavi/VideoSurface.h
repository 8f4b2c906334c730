#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <mutex>

namespace Sonavi {

class CVideoSurface;

/// The side of a video surface that any thread may use, also after the surface is gone.
class CSurfaceLink
{
public:
    /// Covers `window`; on the GUI thread. `onResized` is called there until `Close`.
    static std::shared_ptr<CSurfaceLink> Create(QWidget& window, std::function<void()> onResized);

    /// In device pixels.
    QSize GetSize() const;
    qreal GetPixelRatio() const;
    /// A null image is black.
    void SetImage(QImage image);
    void SetShown(bool bShown);
    void Close();

private:
    friend class CVideoSurface;

    void Signal(std::unique_lock<std::mutex>& lock, bool bAtOnce);

    mutable std::mutex m_mutex;
    CVideoSurface* m_pSurface = nullptr;
    std::function<void()> m_onResized;
    QSize m_size;
    qreal m_dPixelRatio = 1;
    QImage m_image;
    bool m_bShown = true;
    bool m_bClosed = false;
    bool m_bSignalled = false;
};

/// Paints an engine's pictures over a widget. It is that widget's sibling, just above it, because
/// the widget's owner may switch off its updates, and with them those of its children. It follows
/// the widget's geometry and visibility and lets the mouse through.
class CVideoSurface : public QWidget
{
    Q_OBJECT

public:
    CVideoSurface(QWidget& window, std::shared_ptr<CSurfaceLink> pLink);
    ~CVideoSurface() override;

    /// Takes over what has changed in the link.
    void Sync();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void Attach();
    void Restack();
    void FollowGeometry();

    const QPointer<QWidget> m_pWindow;
    const std::shared_ptr<CSurfaceLink> m_pLink;
    QImage m_image;
};

} // namespace Sonavi

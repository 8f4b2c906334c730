#pragma once

#include "Tesselkit/BaseDialogWithBottom.h"

#include <QImage>

class QLabel;
class QPagedPaintDevice;

namespace Tesselkit {

/// Shows the page that a snapshot would be printed as, and prints it.
class CPrintCaptureDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CPrintCaptureDialog(QWidget* parent = nullptr);

    void SetName(const QString& cameraName) { m_strName = cameraName; }
    void SetTime(const QString& time) { m_strTime = time; }
    void SetPixmapPath(const QString& path) { m_strPath = path; }
    /// Builds the page from what was set. A picture that cannot be read cannot be printed.
    void LoadPrint();

    /// False when the device refuses the page.
    bool Print(QPagedPaintDevice& device) const;

private:
    void OnPrint();
    void PaintPage(QPainter& painter, const QRect& page) const;

    QLabel* m_pPreviewLabel;
    QString m_strName;
    QString m_strTime;
    QString m_strPath;
    QImage m_picture;
};

} // namespace Tesselkit

#pragma once

#include "Tesselkit/Label.h"

#include <QColor>

/// A short text, such as a reconnection notice, centred over the whole of its parent and elided to
/// fit; the tool tip has it in full. It is never read as markup. Its owner shows it.
///
/// The skin may give the text a backing, so that it reads over any picture: `qproperty-backing`
/// fills a rounded plate just behind the text, and not the rest of the video.
class CLiveViewEventTip : public Tesselkit::CLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor backing READ GetBacking WRITE SetBacking)

public:
    CLiveViewEventTip(int iMargin, QWidget* pParent);

    /// An empty text is only stored: the tip hides at the next `AdjustGeometry`.
    void SetEventText(const QString& strText);
    bool HasText() const { return !m_strEventText.isEmpty(); }
    /// Forgets the text and hides the tip.
    void ClearText();
    /// To be called when the parent is resized.
    void AdjustGeometry();

    QColor GetBacking() const { return m_colourBacking; }
    /// Transparent, the default, draws no backing.
    void SetBacking(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    const int m_iMargin;
    QString m_strEventText;
    QColor m_colourBacking = Qt::transparent;
};

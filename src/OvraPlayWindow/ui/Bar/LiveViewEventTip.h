#pragma once

#include "Tesselkit/Label.h"

/// A short text, such as a reconnection notice, centred over the whole of its parent and elided to
/// fit; the tool tip has it in full. It is never read as markup. Its owner shows it.
class CLiveViewEventTip : public Tesselkit::CLabel
{
    Q_OBJECT

public:
    CLiveViewEventTip(int iMargin, QWidget* pParent);

    /// An empty text is only stored: the tip hides at the next `AdjustGeometry`.
    void SetEventText(const QString& strText);
    bool HasText() const { return !m_strEventText.isEmpty(); }
    /// Forgets the text and hides the tip.
    void ClearText();
    /// To be called when the parent is resized.
    void AdjustGeometry();

private:
    const int m_iMargin;
    QString m_strEventText;
};

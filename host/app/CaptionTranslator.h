#pragma once

#include <QTranslator>

namespace Host {

/// Gives English words to those of the plug-in's captions that are plainly keys. Every other text
/// shows as it stands.
class CCaptionTranslator : public QTranslator
{
public:
    QString translate(const char* pContext, const char* pSource, const char* pDisambiguation,
                      int iCount) const override;
    bool isEmpty() const override { return false; }
};

} // namespace Host

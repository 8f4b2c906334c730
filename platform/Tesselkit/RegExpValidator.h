#pragma once

#include <QRegExp>
#include <QRegExpValidator>

namespace Tesselkit {

/// Limits a text to a length and a pattern. The length counts the bytes of the stored form, so that
/// what was admitted is never cut later; a negative length is no limit.
class CRegExpValidator : public QRegExpValidator
{
    Q_OBJECT

public:
    /// Admits everything but control characters.
    explicit CRegExpValidator(int length, QObject* parent = nullptr);
    CRegExpValidator(int length, const QRegExp& pattern, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

private:
    int m_iLength;
};

} // namespace Tesselkit

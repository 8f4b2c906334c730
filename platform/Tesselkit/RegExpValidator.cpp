#include "Tesselkit/RegExpValidator.h"

namespace Tesselkit {

CRegExpValidator::CRegExpValidator(int length, QObject* parent)
    : CRegExpValidator(length, QRegExp("[^\\x0000-\\x001f\\x007f]*"), parent)
{}

CRegExpValidator::CRegExpValidator(int length, const QRegExp& pattern, QObject* parent)
    : QRegExpValidator(pattern, parent), m_iLength(length)
{}

QValidator::State CRegExpValidator::validate(QString& input, int& position) const
{
    if (m_iLength >= 0 && input.toUtf8().size() > m_iLength)
        return Invalid;
    return QRegExpValidator::validate(input, position);
}

} // namespace Tesselkit

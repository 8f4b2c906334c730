#pragma once

#include <QString>

namespace Tesselkit {

class CFile
{
public:
    /// The whole text of a file or resource; empty when it cannot be read.
    static QString ReadAll(const QString& path);
};

} // namespace Tesselkit

/*
 * Declares the check that CCartolane::InitDatabase hands to a CDBCheckOperation, which runs it and
 * gives access to its error text afterwards.
 */
#pragma once

#include "Strativa/DBCheck.h"

namespace Cartolane {

/// The start-up check of the map database.
class CDBCheckImpl final : public Strativa::CBaseDBCheckImpl, public Strativa::CDBCheckImplHelper
{
public:
    bool Check() override;
    QString GetErrorText() const override { return m_strErrorText; }
    bool ImportData(QString& strError, const std::string& strSourcePath,
                    const std::string& strTargetPath) override;

private:
    // Check passes this to its helper to fill.
    QString m_strErrorText;
};

} // namespace Cartolane

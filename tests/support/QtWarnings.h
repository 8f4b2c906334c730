#pragma once

#include <QStringList>

#include <mutex>

namespace Test {

/// Collects what Qt warns of, from every thread, for as long as it lives, and passes the messages
/// on; debug messages only if `bPrintDebug`, since a long run has too many. Left out is what speaks
/// only of the machine: no runtime folder, and no window manager to give the focus or to move a
/// window.
class CQtWarnings
{
public:
    explicit CQtWarnings(bool bPrintDebug = true)
    {
        s_bPrintDebug = bPrintDebug;
        s_previous = qInstallMessageHandler(&CQtWarnings::OnMessage);
    }
    ~CQtWarnings() { qInstallMessageHandler(s_previous); }
    CQtWarnings(const CQtWarnings&) = delete;
    CQtWarnings& operator=(const CQtWarnings&) = delete;

    QStringList Texts() const
    {
        const std::lock_guard lock(s_mutex);
        return s_listTexts;
    }

private:
    static void OnMessage(QtMsgType enumType, const QMessageLogContext& context,
                          const QString& strText)
    {
        if (strText.startsWith("QStandardPaths") || strText.contains("(SetInputFocus)")
            || strText.startsWith("This plugin does not support"))
            return;
        if (enumType != QtDebugMsg && enumType != QtInfoMsg) {
            const std::lock_guard lock(s_mutex);
            s_listTexts << strText;
        }
        if (enumType != QtDebugMsg || s_bPrintDebug)
            s_previous(enumType, context, strText);
    }

    static inline bool s_bPrintDebug = true;
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline QStringList s_listTexts;
};

} // namespace Test

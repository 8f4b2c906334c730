/*
 * Holds message texts in one place and translates them on each call, so that a text follows the
 * language installed at that moment. The source strings are also the lookup keys: changing one
 * loses its existing translations.
 */
#pragma once

#include <QCoreApplication>

namespace OvraPlayWindow {

/// The messages that the playback controllers share.
class CPlaybackString
{
public:
    static QString InsufficientSpaceText()
    {
        return QCoreApplication::translate("CPlaybackString", "Insufficient HDD space.");
    }

    static QString InvalidTimeSpanText()
    {
        return QCoreApplication::translate(
            "CPlaybackString", "The start time can't be later than or equal to end time.");
    }

    static QString NoDownloadRightText()
    {
        return QCoreApplication::translate("CPlaybackString", "No permission on remote download.");
    }
};

} // namespace OvraPlayWindow

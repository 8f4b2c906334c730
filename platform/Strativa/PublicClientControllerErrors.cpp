/*
 * Turns error numbers into texts for the user. GetErrorInfo takes the module and code last set on
 * the calling thread and passes them to GetErrorInfoByCode, which searches a constant table and
 * falls back to the bare numbers. The last error can be replaced by the next failing call, so the
 * text has to be fetched before other work is done.
 */
#include "Strativa/PublicClientController.h"

#include "Fundix/Error.h"
#include "Sarnic/Error.h"

namespace Strativa {

namespace {

using namespace Fundix::Error;

// The module and the code identify an error together; a code alone does not say which module's
// meaning applies.
struct ErrorText
{
    int iModule;
    int iCode;
    const char* pText;
};

// The order matters only if a pair is entered twice, since the first match wins. A code without an
// entry is still reported, but as numbers.
constexpr ErrorText ErrorTexts[] = {
    {Module::Client, ClientCode::InvalidParameter, "Invalid parameter."},
    {Module::DeviceSdk, Sarnic::Error::WrongLogin, "The device refused the login."},
    {Module::DeviceSdk, Sarnic::Error::NoSuchChannel, "The device has no such channel."},
    {Module::DeviceSdk, Sarnic::Error::Unreachable, "The device cannot be reached."},
    {Module::DeviceSdk, Sarnic::Error::TimedOut, "The device does not answer."},
    {Module::DeviceSdk, Sarnic::Error::BadAnswer, "The device's answer cannot be read."},
    {Module::DeviceSdk, Sarnic::Error::InvalidParameter, "The device refused a parameter."},
    {Module::DeviceSdk, Sarnic::Error::NotSupported, "The device does not support this."},
    {Module::DeviceSdk, Sarnic::Error::Refused, "The device refused the command."},
    {Module::DeviceSdk, Sarnic::Error::AnswerTooLarge, "The device's answer is too large."},
    {Module::DeviceSdk, Sarnic::Error::NotLoggedIn, "The device is offline."},
    {Module::DeviceSdk, Sarnic::Error::NoSuchAbility, "The device does not describe this ability."},
    {Module::DeviceSdk, Sarnic::Error::WrongStreamKey, "The stream key is wrong."},
    {Module::DeviceSdk, Sarnic::Error::DeicingPowerTooLow,
     "The power supply is too weak for the heater."},
    {Module::DeviceSdk, Sarnic::Error::DeicingFailed, "The heater cannot be switched on."},
    {Module::DeviceSdk, Sarnic::Error::RuleLimitReached,
     "The device has no room for another rule."},
    {Module::Media, MediaCode::InvalidParameter, "Invalid parameter."},
    {Module::Media, MediaCode::NotPlaying, "No video is playing."},
    {Module::Media, MediaCode::NoPicture, "No picture has arrived yet."},
    {Module::Media, MediaCode::NotSupported, "The camera does not support this."},
    {Module::Media, MediaCode::Unreachable, "The video source cannot be reached."},
    {Module::Media, MediaCode::TimedOut, "The video source does not answer."},
    {Module::Media, MediaCode::LoginRefused, "The video source refused the login."},
    {Module::Media, MediaCode::BadData, "The video cannot be decoded."},
    {Module::Media, MediaCode::StreamEnded, "The stream was interrupted."},
    {Module::Media, MediaCode::FileMissing, "The video was not found."},
    {Module::Media, MediaCode::WriteFailed, "The file could not be written."},
    {Module::Media, MediaCode::DiskFull, "The disk is full."},
    {Module::Media, MediaCode::NoRecords, "No record file was found."},
    {Module::Media, MediaCode::SearchFailed, "The records could not be read."},
    {Module::Media, MediaCode::SpeedLimit, "The speed limit is reached."},
    {Module::Media, MediaCode::Refused, "The video engine refused to start."},
    {Module::Media, MediaCode::SoundFailed, "The sound could not be opened."},
    {Module::CloudPtz, CloudPtzCode::NotSupported, "A cloud camera does not support this."},
    {Module::Cloud, CloudCode::StreamKeyNeeded, "The stream key is missing or wrong."},
};

} // namespace

QString CPublicClientController::GetErrorInfo() const
{
    // Both values belong to the calling thread, so a failure on a worker thread cannot be read
    // from here on another one.
    return GetErrorInfoByCode(GetLastErrorModule(), GetLastError());
}

QString CPublicClientController::GetErrorInfoByCode(int iModule, int iCode) const
{
    for (const ErrorText& error : ErrorTexts) {
        // The text is translated at look-up, not when the table is built, so it follows the
        // translator installed at that moment.
        if (error.iModule == iModule && error.iCode == iCode)
            return tr(error.pText);
    }
    // Keeps an unlisted error traceable: module 7 with code 42 gives "Error 7/42."
    return tr("Error %1/%2.").arg(iModule).arg(iCode);
}

} // namespace Strativa

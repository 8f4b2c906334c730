/*
 * Serves the face pictures over HTTP on the loopback interface, with a login for each device and a
 * mode for each picture that can spoil the answer. The server starts when its authority is first
 * asked for and runs on a thread of its own. The worker threads enter Serve, which shares the
 * logins, the modes and the stop flag with the other methods under one mutex.
 */
#include "host/devices/PictureServer.h"

#include "host/devices/FacePictures.h"

#include <httplib.h>

namespace Host {

namespace {

constexpr char Loopback[] = "127.0.0.1";
constexpr char JpegType[] = "image/jpeg";
constexpr int StatusUnauthorized = 401;
constexpr int StatusServerError = 500;
// A slow or endless answer keeps its worker busy until it ends; the others go on serving.
constexpr std::size_t WorkerCount = 8;
/// Longer than any client waits.
constexpr std::chrono::seconds SlowDelay{5};
constexpr std::size_t EndlessChunkSize = 64 * 1024;

std::string GetFileName(CPictureServer::Picture enumPicture)
{
    return enumPicture == CPictureServer::Picture::Scene ? "scene.jpg" : "portrait.jpg";
}

// The library calls this again for as long as it returns true, so the body ends when a write
// fails, as when the client has gone, or when the server stops.
bool SendForever(std::size_t, httplib::DataSink& sink)
{
    const std::string strChunk(EndlessChunkSize, '\0');
    return sink.write(strChunk.data(), strChunk.size());
}

} // namespace

CPictureServer::CPictureServer() = default;

CPictureServer::~CPictureServer()
{
    // No thread means that no server ever listened, so there is nothing to stop.
    if (!m_thread.joinable())
        return;
    {
        // Set under the mutex, so that a slow answer cannot miss the wake-up between testing the
        // flag and falling asleep. Without the wake-up the join below could last as long as
        // SlowDelay.
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_stopping.notify_all();
    m_pServer->stop();
    m_thread.join();
}

void CPictureServer::AddDevice(unsigned int uDeviceID, const std::string& strUserName,
                               const std::string& strPassword)
{
    // Keeps the whole header value that Serve compares with. The empty string equals what the
    // library returns for an absent header.
    const std::lock_guard lock(m_mutex);
    // A device without a login is asked without one.
    m_mapLogins[std::to_string(uDeviceID)] =
        strUserName.empty()
            ? std::string()
            : httplib::make_basic_authentication_header(strUserName, strPassword).second;
}

void CPictureServer::SetMode(Picture enumPicture, Mode enumMode)
{
    const std::lock_guard lock(m_mutex);
    m_mapModes[enumPicture] = enumMode;
}

std::string CPictureServer::GetAuthority()
{
    const std::lock_guard lock(m_mutex);
    // Runs with the mutex held, so two first callers cannot start two servers. If no port can be
    // bound the authority stays empty, and the next call tries again.
    if (m_strAuthority.empty())
        Start();
    return m_strAuthority;
}

std::string CPictureServer::GetAddress(unsigned int uDeviceID, Picture enumPicture)
{
    // Device 7's scene has the path /7/scene.jpg, in the form that Start registers. GetAuthority
    // locks the mutex itself, so it must not be held here.
    return "http://" + GetAuthority() + "/" + std::to_string(uDeviceID) + "/"
           + GetFileName(enumPicture);
}

void CPictureServer::Start()
{
    m_pServer = std::make_unique<httplib::Server>();
    m_pServer->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    // A client that first asks without its login, as one that knows both schemes does, would
    // otherwise wait out a delayed acknowledgement for every picture.
    m_pServer->set_tcp_nodelay(true);
    for (const Picture enumPicture : {Picture::Scene, Picture::Portrait}) {
        m_pServer->Get(
            "/(\\d+)/" + GetFileName(enumPicture),
            [this, enumPicture](const httplib::Request& request, httplib::Response& response) {
                Serve(enumPicture, request, response);
            });
    }
    // Binds before the thread starts, because the system picks the port and the authority needs
    // it.
    const int iPort = m_pServer->bind_to_any_port(Loopback);
    if (iPort < 0)
        return;
    m_strAuthority = std::string(Loopback) + ":" + std::to_string(iPort);
    m_thread = std::thread([this] { m_pServer->listen_after_bind(); });
    // A stop that comes before it runs would be lost.
    while (!m_pServer->is_running())
        std::this_thread::yield();
}

void CPictureServer::Serve(Picture enumPicture, const httplib::Request& request,
                           httplib::Response& response)
{
    std::unique_lock lock(m_mutex);
    const auto itLogin = m_mapLogins.find(request.matches[1]);
    // Checked before the mode, so a wrong login or an unknown device gets 401 even from a picture
    // set to fail.
    if (itLogin == m_mapLogins.end()
        || request.get_header_value("Authorization") != itLogin->second) {
        response.status = StatusUnauthorized;
        response.set_header("WWW-Authenticate", "Basic realm=\"pictures\"");
        return;
    }

    // Needs the mutex still, as looking up a picture with no mode yet adds an entry.
    switch (m_mapModes[enumPicture]) {
    case Mode::Normal: {
        // Drawing and encoding take a while and use no shared state, so other requests need not
        // wait for them.
        lock.unlock();
        const QByteArray jpeg = enumPicture == Picture::Scene ? FacePictures::DrawScene()
                                                              : FacePictures::DrawPortrait();
        response.set_content(jpeg.toStdString(), JpegType);
        break;
    }
    case Mode::Slow:
        // Releases the mutex while it waits and returns early when the server stops; either way
        // the answer is the error below.
        m_stopping.wait_for(lock, SlowDelay, [this] { return m_bStopping; });
        [[fallthrough]];
    case Mode::Failing:
        response.status = StatusServerError;
        break;
    case Mode::Endless:
        // The chunks are sent after Serve has returned, and so without the mutex.
        response.set_chunked_content_provider(JpegType, SendForever);
        break;
    case Mode::Garbage:
        response.set_content("This is no picture.", JpegType);
        break;
    }
}

} // namespace Host

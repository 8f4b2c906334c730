#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Host {

/// Serves the simulated devices' alarm pictures over HTTP on loopback, from threads of its own, to
/// callers that know the device's login. It starts when it is first asked for an address.
class CPictureServer
{
public:
    enum class Picture { Scene, Portrait };
    enum class Mode {
        Normal,
        /// Never answers.
        Slow,
        /// Answers with a server error.
        Failing,
        /// Sends a body without an end.
        Endless,
        /// Sends something that is no picture.
        Garbage,
    };

    CPictureServer();
    ~CPictureServer();

    void AddDevice(unsigned int uDeviceID, const std::string& strUserName,
                   const std::string& strPassword);
    void SetMode(Picture enumPicture, Mode enumMode);

    /// "host:port"; empty if the server cannot start.
    std::string GetAuthority();
    std::string GetAddress(unsigned int uDeviceID, Picture enumPicture);

private:
    void Start();
    void Serve(Picture enumPicture, const httplib::Request& request, httplib::Response& response);

    std::mutex m_mutex;
    std::condition_variable m_stopping;
    bool m_bStopping = false;
    /// The value that "Authorization" must have, by the device's id in decimal.
    std::map<std::string, std::string> m_mapLogins;
    std::map<Picture, Mode> m_mapModes;
    std::string m_strAuthority;
    std::unique_ptr<httplib::Server> m_pServer;
    std::thread m_thread;
};

} // namespace Host

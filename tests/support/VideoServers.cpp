/*
 * Gives tests the two ends a client may meet: a working RTSP server in a child process, and a port
 * where no video ever comes. Both hand out addresses of the same form, so a test can swap one for
 * the other.
 */
#include "support/VideoServers.h"

#include <QCoreApplication>

#include <arpa/inet.h>
#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Test {

namespace {

/// GStreamer's first start on a machine scans all of its plug-ins.
constexpr int StartPatience = 120000;

QString MakeAddress(const QString& strLogin, int iPort)
{
    return "rtsp://" + (strLogin.isEmpty() ? "" : strLogin + "@")
           + QString("127.0.0.1:%1/live").arg(iPort);
}

} // namespace

bool CRtspServer::Start()
{
    m_process.start(QCoreApplication::applicationDirPath() + "/TestRtspServer",
                    {m_strClip, QString::number(m_iPort)});
    if (!m_process.waitForReadyRead(StartPatience))
        return false;
    // The port is 0 at the first start and kept from then on, so a restart asks for the same one.
    // Reading this line also matters to `HasSeenTeardown()`, which takes a further line as its
    // sign.
    m_iPort = m_process.readLine().trimmed().toInt();
    return m_iPort > 0;
}

void CRtspServer::Stop()
{
    // A kill also ends a process that `Freeze()` has stopped.
    m_process.kill();
    m_process.waitForFinished();
}

void CRtspServer::Freeze()
{
    // Without a process the id is 0, and `kill()` would then stop the test's own process group.
    if (m_process.processId() > 0)
        kill(static_cast<pid_t>(m_process.processId()), SIGSTOP);
}

QString CRtspServer::GetAddress(const QString& strLogin) const
{
    return MakeAddress(strLogin, m_iPort);
}

CDeadPort::CDeadPort(Manner enumManner) : m_iSocket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // The port is left at 0, so the system picks a free one, which `getsockname()` reads back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* pAddress = reinterpret_cast<sockaddr*>(&address);
    // A bound port that does not listen refuses callers. A listening one has them connected by the
    // system, though nobody accepts or answers.
    if (bind(m_iSocket, pAddress, length) != 0 || getsockname(m_iSocket, pAddress, &length) != 0
        || (enumManner == Silent && listen(m_iSocket, SOMAXCONN) != 0)) {
        qFatal("No loopback port is free.");
    }
    m_iPort = ntohs(address.sin_port);
}

CDeadPort::~CDeadPort()
{
    close(m_iSocket);
}

QString CDeadPort::GetAddress(const QString& strLogin) const
{
    return MakeAddress(strLogin, m_iPort);
}

bool CDeadPort::HasCaller() const
{
    // A caller that is never accepted stays pending, so the answer remains true. The timeout of 0
    // makes this return at once.
    pollfd request{m_iSocket, POLLIN, 0};
    return poll(&request, 1, 0) > 0 && (request.revents & POLLIN);
}

} // namespace Test

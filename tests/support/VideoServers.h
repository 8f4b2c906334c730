#pragma once

#include <QProcess>

namespace Test {

/// A real RTSP server on loopback, in a process of its own. Each client gets the clip, an H.264 MP4
/// file, from its start.
class CRtspServer
{
public:
    explicit CRtspServer(const QString& strClip) : m_strClip(strClip) {}
    ~CRtspServer() { Stop(); }

    /// Again after a stop, on the same port.
    bool Start();
    void Stop();
    /// Falls silent with its connections open, until it is stopped.
    void Freeze();
    /// Whether a client has ended its session properly. The event loop has to run.
    bool HasSeenTeardown() const { return m_process.canReadLine(); }
    /// `strLogin` is "user:password", which the server ignores.
    QString GetAddress(const QString& strLogin = {}) const;

private:
    const QString m_strClip;
    QProcess m_process;
    int m_iPort = 0;
};

/// A loopback port that gives no video.
class CDeadPort
{
public:
    enum Manner { Refusing, Silent };

    explicit CDeadPort(Manner enumManner);
    CDeadPort(const CDeadPort&) = delete;
    ~CDeadPort();

    QString GetAddress(const QString& strLogin = {}) const;
    /// Whether a client has connected to a silent port.
    bool HasCaller() const;

private:
    const int m_iSocket;
    int m_iPort = 0;
};

} // namespace Test

#include "Sonavi/Screen.h"

#include "Sonavi/CameraMedia.h"
#include "Sonavi/Overlay.h"
#include "Sonavi/Scaler.h"
#include "Sonavi/VideoSurface.h"

#include <QPainter>

#include <utility>

namespace Sonavi {

namespace {

constexpr unsigned int MainWindow = 0;
constexpr std::size_t MaxWaiting = 3;
constexpr Millis ThermalPeriod = 200;

std::atomic<int> g_iNextPort = 0;

} // namespace

struct CScreen::Output
{
    std::shared_ptr<CSurfaceLink> pSurface;
    CScaler scaler;
};

CScreen::CScreen() : m_iPort(g_iNextPort++) {}

CScreen::~CScreen()
{
    Close();
}

void CScreen::Open(QWidget& window, std::shared_ptr<ICameraMedia> pMedia)
{
    Close();
    std::shared_ptr<Output> pOutput = CreateOutput(window);
    const std::lock_guard lock(m_mutex);
    m_setup.mapOutputs[MainWindow] = std::move(pOutput);
    m_setup.pMedia = std::move(pMedia);
    m_setup.bShown = true;
}

void CScreen::Close()
{
    std::unique_lock lock(m_mutex);
    const auto mapOutputs = std::exchange(m_setup.mapOutputs, {});
    if (mapOutputs.empty())
        return;
    m_setup.view = {};
    m_setup.pMedia.reset();
    m_frame = {};
    m_waiting.clear();
    lock.unlock();

    for (const auto& [uIndex, pOutput] : mapOutputs)
        pOutput->pSurface->Close();
    m_thread.Flush();
}

bool CScreen::IsOpen() const
{
    const std::lock_guard lock(m_mutex);
    return !m_setup.mapOutputs.empty();
}

bool CScreen::SetExtraWindow(unsigned int uIndex, QWidget* pWindow)
{
    std::shared_ptr<Output> pOutput = pWindow ? CreateOutput(*pWindow) : nullptr;
    std::unique_lock lock(m_mutex);
    const bool bAccepted = uIndex != MainWindow && !m_setup.mapOutputs.empty();
    if (bAccepted) {
        std::swap(m_setup.mapOutputs[uIndex], pOutput);
        if (!pWindow)
            m_setup.mapOutputs.erase(uIndex);
    }
    lock.unlock();

    if (pOutput)
        pOutput->pSurface->Close();
    RequestDraw();
    return bAccepted;
}

void CScreen::SetShown(bool bShown)
{
    std::unique_lock lock(m_mutex);
    m_setup.bShown = bShown;
    const auto mapOutputs = m_setup.mapOutputs;
    lock.unlock();

    for (const auto& [uIndex, pOutput] : mapOutputs)
        pOutput->pSurface->SetShown(bShown);
    RequestDraw();
}

void CScreen::Show(const Frame& frame)
{
    const std::lock_guard lock(m_mutex);
    m_frame = frame;
    if (m_waiting.size() == MaxWaiting)
        m_waiting.pop_front();
    m_waiting.push_back(frame);
    RequestDraw();
}

void CScreen::DropWaiting()
{
    const std::lock_guard lock(m_mutex);
    m_waiting.clear();
}

Frame CScreen::GetFrame() const
{
    const std::lock_guard lock(m_mutex);
    return m_frame;
}

void CScreen::ChangeView(const std::function<void(View&)>& change)
{
    const std::lock_guard lock(m_mutex);
    change(m_setup.view);
    if (m_frame)
        RequestDraw();
}

View CScreen::GetView() const
{
    const std::lock_guard lock(m_mutex);
    return m_setup.view;
}

void CScreen::SetDrawFun(DrawFun pfnDraw, void* pUser)
{
    SetCallback(&Setup::draw, {pfnDraw, pUser});
}

void CScreen::SetThermometricDataFun(ThermometricDataFun pfnData, void* pUser)
{
    SetCallback(&Setup::data, {pfnData, pUser});
}

template <class Function>
void CScreen::SetCallback(Callback<Function> Setup::*pCallback, const Callback<Function>& callback)
{
    std::unique_lock lock(m_mutex);
    const Callback<Function> previous = std::exchange(m_setup.*pCallback, callback);
    const bool bHasPicture = bool(m_frame);
    lock.unlock();
    if (previous == callback)
        return;
    if (previous.first)
        m_thread.Flush();
    m_deliveredPeriod = -1;
    if (bHasPicture)
        RequestDraw();
}

std::shared_ptr<CScreen::Output> CScreen::CreateOutput(QWidget& window)
{
    auto pOutput = std::make_shared<Output>();
    pOutput->pSurface = CSurfaceLink::Create(window, [this] { RequestDraw(); });
    return pOutput;
}

void CScreen::RequestDraw()
{
    if (!m_bDrawRequested.exchange(true))
        m_thread.Post([this] { DrawWaiting(); });
}

void CScreen::DrawWaiting()
{
    std::unique_lock lock(m_mutex);
    m_bDrawRequested = false;
    Frame frame = m_frame;
    if (!m_waiting.empty()) {
        frame = std::move(m_waiting.front());
        m_waiting.pop_front();
    }
    // One picture a task, so that waiting for a callback in flight takes no longer than that.
    if (!m_waiting.empty())
        RequestDraw();
    const Setup setup = m_setup;
    lock.unlock();

    if (setup.bShown && !setup.mapOutputs.empty())
        Draw(frame, setup);
}

void CScreen::Draw(const Frame& frame, const Setup& setup)
{
    std::optional<ThermalReading> reading;
    const Millis period = frame.time / ThermalPeriod;
    if (frame && setup.pMedia)
        reading = setup.pMedia->GetThermalReading(period * ThermalPeriod);
    if (reading && setup.data.first && m_deliveredPeriod.exchange(period) != period) {
        const AdditionDataInfo info{&reading->block, sizeof reading->block};
        setup.data.first(m_iPort, &info, setup.data.second);
    }

    for (const auto& [uIndex, pOutput] : setup.mapOutputs) {
        QImage image = setup.view.Project(frame, pOutput->pSurface->GetSize(), pOutput->scaler);
        image.setDevicePixelRatio(pOutput->pSurface->GetPixelRatio());
        if (uIndex == MainWindow && !image.isNull())
            Decorate(image, setup, reading ? &*reading : nullptr);
        pOutput->pSurface->SetImage(std::move(image));
    }
}

void CScreen::Decorate(QImage& image, const Setup& setup, const ThermalReading* pReading) const
{
    QPainter painter(&image);
    if (pReading) {
        const QSize size = image.size() / image.devicePixelRatio();
        DrawShapes(painter, MakeThermalShapes(*pReading, setup.view, size));
    }
    DrawShapes(painter, setup.view.vcShapes);
    if (setup.draw.first) {
        Gdi::DeviceContext context(painter);
        setup.draw.first(m_iPort, &context, setup.draw.second);
    }
}

} // namespace Sonavi

#pragma once

#include "Sonavi/Frame.h"
#include "Sonavi/TaskQueue.h"
#include "Sonavi/View.h"

#include <atomic>
#include <map>

class QWidget;

namespace Sonavi {

class ICameraMedia;
struct ThermalReading;

/// Brings an engine's pictures to its widgets. On a thread of its own it scales each once, straight
/// to the widget's size, draws over it and runs the callbacks, with no lock held. Only windows are
/// given on the GUI thread; everything else may be called on any.
class CScreen
{
public:
    CScreen();
    ~CScreen();

    int GetPort() const { return m_iPort; }

    /// `pMedia` gives the thermal data and may be null.
    void Open(QWidget& window, std::shared_ptr<ICameraMedia> pMedia);
    /// Takes the surfaces away and resets the view. No callback runs afterwards.
    void Close();
    bool IsOpen() const;
    /// A further window gets the picture without what is drawn over it. Null takes it away.
    bool SetExtraWindow(unsigned int uIndex, QWidget* pWindow);
    void SetShown(bool bShown);

    /// Never waits: when pictures pile up, the oldest is dropped. An empty frame is black.
    void Show(const Frame& frame);
    void DropWaiting();
    /// The one last given to `Show`.
    Frame GetFrame() const;

    /// Runs `change` under the lock, and draws a standing picture anew.
    void ChangeView(const std::function<void(View&)>& change);
    View GetView() const;
    void SetDrawFun(DrawFun pfnDraw, void* pUser);
    void SetThermometricDataFun(ThermometricDataFun pfnData, void* pUser);

private:
    struct Output;
    template <class Function>
    using Callback = std::pair<Function, void*>;

    /// All that drawing a picture needs; the thread works on a copy.
    struct Setup
    {
        View view;
        std::map<unsigned int, std::shared_ptr<Output>> mapOutputs;
        std::shared_ptr<ICameraMedia> pMedia;
        Callback<DrawFun> draw{};
        Callback<ThermometricDataFun> data{};
        bool bShown = true;
    };

    template <class Function>
    void SetCallback(Callback<Function> Setup::*pCallback, const Callback<Function>& callback);
    std::shared_ptr<Output> CreateOutput(QWidget& window);
    void RequestDraw();
    void DrawWaiting();
    void Draw(const Frame& frame, const Setup& setup);
    void Decorate(QImage& image, const Setup& setup, const ThermalReading* pReading) const;

    const int m_iPort;
    mutable std::mutex m_mutex;
    Setup m_setup;
    Frame m_frame;
    std::deque<Frame> m_waiting;
    std::atomic<bool> m_bDrawRequested = false;
    /// The period of time whose thermal data the callback has got.
    std::atomic<Millis> m_deliveredPeriod = -1;
    CTaskQueue m_thread;
};

} // namespace Sonavi

/*
 * Keeps the process-wide factory that makes wait window backends, with a headless fallback.
 * HeadlessWaitWindow writes every call into a shared Record under the Record's mutex, so a test
 * holding the same Record can read results and queue mouse input from another thread.
 */
#include "waitwindow/WaitWindowBackend.h"

#include "platform/MessageQueue.h"

namespace {

std::mutex factoryGuard;

WaitWindowBackendFactory &factory()
{
    static WaitWindowBackendFactory instance;
    return instance;
}

} // namespace

void setWaitWindowBackendFactory(WaitWindowBackendFactory newFactory)
{
    // The same mutex guards this swap and the call in makeWaitWindowBackend, so a factory is never
    // replaced while it is building.
    std::lock_guard lock(factoryGuard);
    factory() = std::move(newFactory);
}

std::unique_ptr<WaitWindowBackend> makeWaitWindowBackend()
{
    std::lock_guard lock(factoryGuard);
    if (factory())
        return factory()();
    // With no factory installed, the headless backend gets a fresh Record that nothing else holds.
    return std::make_unique<HeadlessWaitWindow>(std::make_shared<HeadlessWaitWindow::Record>());
}

HeadlessWaitWindow::HeadlessWaitWindow(std::shared_ptr<Record> record)
    : m_record(std::move(record))
{}

void HeadlessWaitWindow::create(const QRect &rect, int opacity)
{
    std::lock_guard lock(m_record->mutex);
    ++m_record->windowsCreated;
    m_record->shown = true;
    m_record->rect = rect;
    m_record->opacities.push_back(opacity);
}

void HeadlessWaitWindow::destroy()
{
    std::lock_guard lock(m_record->mutex);
    m_record->shown = false;
}

void HeadlessWaitWindow::move(const QRect &rect)
{
    std::lock_guard lock(m_record->mutex);
    m_record->rect = rect;
}

void HeadlessWaitWindow::setOpacity(int opacity)
{
    std::lock_guard lock(m_record->mutex);
    m_record->opacities.push_back(opacity);
}

void HeadlessWaitWindow::present(const QImage &frame)
{
    std::lock_guard lock(m_record->mutex);
    m_record->lastFrame = frame;
    ++m_record->frames;
}

void HeadlessWaitWindow::pollInput(MessageQueue &queue)
{
    std::lock_guard lock(m_record->mutex);
    // Queued points are posted in order as messages with wParam 0, then cleared so each is
    // delivered once.
    for (const auto &[message, point] : std::as_const(m_record->pendingInput))
        queue.post({message, 0, point, {}});
    m_record->pendingInput.clear();
}

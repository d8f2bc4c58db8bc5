// Window classes on Windows: a hidden top-level window announces the class,
// FindWindow finds it, and the owning process is terminated with exit code 0.
#include "platform/window_class_processes.h"

#include <windows.h>

namespace navirko {

WindowClassAnnouncement::WindowClassAnnouncement(const QString &windowClass) : m_windowClass(windowClass)
{
    const auto name = reinterpret_cast<const wchar_t *>(windowClass.utf16());
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = name;
    if (!RegisterClassW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        m_error = QStringLiteral("RegisterClass failed (%1)").arg(GetLastError());
        return;
    }
    m_handle = CreateWindowExW(WS_EX_TOOLWINDOW, name, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               wc.hInstance, nullptr);
    m_active = m_handle != nullptr;
    if (!m_active)
        m_error = QStringLiteral("CreateWindowEx failed (%1)").arg(GetLastError());
}

WindowClassAnnouncement::~WindowClassAnnouncement()
{
    if (m_handle)
        DestroyWindow(static_cast<HWND>(m_handle));
}

QString AnnouncementFolder()
{
    return QString();
}

bool SessionProgramsFindable(QString *)
{
    return true; // window lookup is per session already
}

QList<qint64> ProcessesWithWindowClass(const QString &windowClass)
{
    const HWND window = FindWindowW(reinterpret_cast<const wchar_t *>(windowClass.utf16()), nullptr);
    DWORD pid = 0;
    if (window)
        GetWindowThreadProcessId(window, &pid);
    return pid ? QList<qint64>{qint64(pid)} : QList<qint64>{};
}

bool EndProcess(qint64 pid)
{
    const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return false;
    const bool ended = TerminateProcess(process, 0);
    CloseHandle(process);
    return ended;
}

} // namespace navirko

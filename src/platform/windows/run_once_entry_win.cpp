// Run-once entries as values of HKCU\Software\Microsoft\Windows\CurrentVersion\RunOnce.
#include "platform/run_once_entry.h"

#include <QDir>

#include <windows.h>

namespace navirko {
namespace {

const wchar_t kRunOnceKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

} // namespace

QString RunOnceEntryPath(const QString &name)
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce\\") + name;
}

bool WriteRunOnceEntry(const QString &name, const QString &scriptPath, QString *errorText)
{
    HKEY key = nullptr;
    LONG result = RegCreateKeyExW(HKEY_CURRENT_USER, kRunOnceKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                                  nullptr);
    if (result == ERROR_SUCCESS) {
        const QString data = QLatin1Char('"') + QDir::toNativeSeparators(scriptPath) + QLatin1Char('"');
        result = RegSetValueExW(key, reinterpret_cast<const wchar_t *>(name.utf16()), 0, REG_SZ,
                                reinterpret_cast<const BYTE *>(data.utf16()), DWORD((data.size() + 1) * 2));
        RegCloseKey(key);
    }
    if (result != ERROR_SUCCESS && errorText)
        *errorText = QStringLiteral("RunOnce: registry error %1").arg(result);
    return result == ERROR_SUCCESS;
}

bool RemoveRunOnceEntry(const QString &name)
{
    const LONG result = RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunOnceKey,
                                           reinterpret_cast<const wchar_t *>(name.utf16()));
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

} // namespace navirko

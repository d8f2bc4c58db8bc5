// Internet proxy values from the registry of the current user.
#include "platform/internet_proxy_values.h"

#include <windows.h>

#include <cstring>

namespace navirko {
namespace {

bool ReadValue(HKEY key, const wchar_t *name, DWORD &type, QByteArray &data)
{
    DWORD size = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return false;
    data.resize(int(size));
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE *>(data.data()), &size) != ERROR_SUCCESS)
        return false;
    data.resize(int(size));
    return true;
}

QString RegistryText(const QByteArray &data)
{
    const QString text =
        QString::fromWCharArray(reinterpret_cast<const wchar_t *>(data.constData()), data.size() / int(sizeof(wchar_t)));
    return text.section(QChar(0), 0, 0);
}

} // namespace

InternetProxyValues SystemInternetProxyValues()
{
    InternetProxyValues values;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", 0,
                        nullptr, 0, KEY_READ, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return values;
    DWORD type = 0;
    QByteArray data;
    if (ReadValue(key, L"ProxyServer", type, data) && (type == REG_SZ || type == REG_EXPAND_SZ)) {
        values.serverFound = true;
        values.proxyServer = RegistryText(data);
    }
    if (ReadValue(key, L"ProxyEnable", type, data)) {
        StoredValue &enable = values.proxyEnable;
        if (type == REG_DWORD && data.size() >= 4) {
            enable.type = StoredValue::Type::Number;
            std::memcpy(&enable.number, data.constData(), 4);
        } else if (type == REG_BINARY) {
            enable.type = StoredValue::Type::Bytes;
            enable.bytes = data;
        } else if (type == REG_SZ || type == REG_EXPAND_SZ) {
            enable.type = StoredValue::Type::Text;
            enable.text = RegistryText(data);
        } else {
            enable.type = StoredValue::Type::Other;
        }
    }
    RegCloseKey(key);
    return values;
}

} // namespace navirko

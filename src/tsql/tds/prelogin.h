// PRELOGIN: the client's encryption wish and the server's answer.
#pragma once

#include <QByteArray>

namespace tsql::tds {

enum class Encryption : quint8 { Off = 0, On = 1, NotSupported = 2, Required = 3 };

struct PreLoginRequest {
    Encryption encryption = Encryption::Off;
    bool clientRequiresEncryption() const
    {
        return encryption == Encryption::On || encryption == Encryption::Required;
    }
};

// Throws ProtocolError for a malformed option table.
PreLoginRequest parsePreLogin(QByteArrayView payload);

// The server's PRELOGIN answer: its version, no encryption, no MARS.
QByteArray preLoginReply();

} // namespace tsql::tds

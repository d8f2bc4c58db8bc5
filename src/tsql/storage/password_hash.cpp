// PBKDF2-HMAC-SHA256 over the UTF-8 password with a random 16-byte salt.
// Passwords verified once are remembered for the process, as a keyed hash of
// digest and password (the key random per process), so that the repeated
// connections of one program do not repeat the key derivation.
#include "tsql/storage/password_hash.h"

#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

namespace tsql::storage {

namespace {

constexpr int kIterations = 4096;
constexpr qsizetype kRememberedLogins = 64;

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, '\0');
    for (auto &byte : bytes)
        byte = char(QRandomGenerator::system()->bounded(256));
    return bytes;
}

// Verified (digest, password) pairs. A changed password has a new digest, so
// its old entry no longer matches anything.
class VerifiedLogins {
public:
    QByteArray keyOf(const QString &password, const QString &digest) const
    {
        return QMessageAuthenticationCode::hash(digest.toUtf8() + '\0' + password.toUtf8(), m_key,
                                                QCryptographicHash::Sha256);
    }
    bool contains(const QByteArray &key)
    {
        const QMutexLocker lock(&m_mutex);
        return m_verified.contains(key);
    }
    void insert(const QByteArray &key)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_verified.size() >= kRememberedLogins)
            m_verified.clear();
        m_verified.insert(key);
    }

private:
    const QByteArray m_key = randomBytes(32);
    QMutex m_mutex;
    QSet<QByteArray> m_verified;
};

VerifiedLogins &verifiedLogins()
{
    static VerifiedLogins logins;
    return logins;
}

QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray out = u;
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype k = 0; k < out.size(); ++k)
            out[k] = char(out[k] ^ u[k]);
    }
    return out;
}

} // namespace

QString hashPassword(const QString &password)
{
    const QByteArray salt = randomBytes(16);
    const QByteArray hash = pbkdf2(password.toUtf8(), salt, kIterations);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(hash.toHex()));
}

bool verifyPassword(const QString &password, const QString &digest)
{
    const QByteArray remembered = verifiedLogins().keyOf(password, digest);
    if (verifiedLogins().contains(remembered))
        return true;
    const QStringList parts = digest.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    const int iterations = parts[1].toInt();
    if (iterations <= 0)
        return false;
    const QByteArray hash = pbkdf2(password.toUtf8(), QByteArray::fromHex(parts[2].toLatin1()), iterations);
    if (hash.toHex() != parts[3].toLatin1())
        return false;
    verifiedLogins().insert(remembered);
    return true;
}

} // namespace tsql::storage

// TURKISH_CI_AS: character keys, string comparison (ASCII fast path), and
// Turkish upper/lower case.
#include "tsql/runtime/collation.h"

#include <array>

namespace tsql::collation {

namespace {

constexpr char32_t kDotlessI = 0x131;  // ı
constexpr char32_t kDottedI = 0x130;   // İ

// Letters in Turkish alphabet order; q, w, x where the Latin alphabet has them.
constexpr std::u32string_view kAlphabet = U"abcçdefgğhıijklmnoöpqrsştuüvwxyz";

quint64 computeWeight(char32_t c)
{
    const char32_t f = fold(c);
    if (QChar::isDigit(f))
        return (2ULL << 40) | (quint64(QChar::digitValue(f)) << 24) | f;
    if (!QChar::isLetter(f))
        return (1ULL << 40) | f;
    size_t index = kAlphabet.find(f);
    if (index == std::u32string_view::npos) {
        // é sorts with e: the base letter of a canonical decomposition.
        const QString decomposed = QChar::decomposition(f);
        if (!decomposed.isEmpty() && QChar::decompositionTag(f) == QChar::Canonical)
            index = kAlphabet.find(QChar::toLower(decomposed.front().unicode()));
        if (index == std::u32string_view::npos)
            index = kAlphabet.size();
    }
    return (3ULL << 40) | (quint64(index) << 24) | f;
}

const std::array<quint64, 128> &asciiWeights()
{
    static const std::array<quint64, 128> table = [] {
        std::array<quint64, 128> t{};
        for (char32_t c = 0; c < 128; ++c)
            t[c] = computeWeight(c);
        return t;
    }();
    return table;
}

// Decodes one UTF-8 character at s[i] and advances i (invalid bytes pass as themselves).
char32_t nextUtf8(std::string_view s, size_t &i)
{
    const unsigned char b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80)
        return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : (b & 0x1F);
    if (extra == 0)
        return b;
    for (; extra > 0 && i < s.size(); --extra)
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return c;
}

template <typename S>
size_t trimmedLength(const S &s)
{
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return n;
}

} // namespace

char32_t fold(char32_t c)
{
    if (c < 128) {
        if (c == 'I')
            return kDotlessI;
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    }
    if (c == kDottedI)
        return U'i';
    return QChar::toLower(c);
}

quint64 weight(char32_t c)
{
    return c < 128 ? asciiWeights()[c] : computeWeight(c);
}

int compare(std::string_view a, std::string_view b)
{
    const auto &ascii = asciiWeights();
    const size_t na = trimmedLength(a), nb = trimmedLength(b);
    size_t i = 0, j = 0;
    while (i < na && j < nb) {
        const unsigned char ca = static_cast<unsigned char>(a[i]);
        const unsigned char cb = static_cast<unsigned char>(b[j]);
        quint64 wa, wb;
        if ((ca | cb) < 0x80) {
            if (ca == cb) {
                ++i;
                ++j;
                continue;
            }
            wa = ascii[ca];
            wb = ascii[cb];
            ++i;
            ++j;
        } else {
            wa = weight(nextUtf8(a, i));
            wb = weight(nextUtf8(b, j));
        }
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (i < na)
        return 1;
    if (j < nb)
        return -1;
    return 0;
}

int compare(QStringView a, QStringView b)
{
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return compare(std::string_view(ua.constData(), ua.size()), std::string_view(ub.constData(), ub.size()));
}

QString toUpper(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'i')
            result += QChar(kDottedI);
        else if (c == QChar(kDotlessI))
            result += u'I';
        else
            result += c.toUpper();
    }
    return result;
}

QString toLower(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'I')
            result += QChar(kDotlessI);
        else if (c == QChar(kDottedI))
            result += u'i';
        else
            result += c.toLower();
    }
    return result;
}

int sqliteCompare(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    return compare(std::string_view(static_cast<const char *>(a), lengthA),
                   std::string_view(static_cast<const char *>(b), lengthB));
}

} // namespace tsql::collation

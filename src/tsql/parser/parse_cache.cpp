// A process-wide map from batch text and parse options to the parsed tree.
#include "tsql/parser/parse_cache.h"

#include <mutex>
#include <unordered_map>

namespace tsql {

namespace {

// Past this many texts, or this much text (their trees grow with it), the map
// starts again, so generated texts cannot grow it without end. A text longer than kMaxCachedChars, a bulk load's
// VALUES or a script's, is parsed every time.
constexpr size_t kMaxBatches = 1000;
constexpr qsizetype kMaxTextChars = 1024 * 1024;
constexpr qsizetype kMaxCachedChars = 16 * 1024;

struct Key {
    QString text;
    bool quotedIdentifier;
    int serverVersion;
    bool operator==(const Key &other) const = default;
};

struct KeyHash {
    size_t operator()(const Key &key) const { return qHash(key.text, size_t(key.serverVersion) * 2 + (key.quotedIdentifier ? 1 : 0)); }
};

} // namespace

std::shared_ptr<const Batch> parsedBatch(const QString &text, const ParseOptions &options)
{
    static std::mutex mutex;
    static std::unordered_map<Key, std::shared_ptr<const Batch>, KeyHash> parsed;
    static qsizetype textChars = 0;
    Key key{text, options.quotedIdentifier, options.serverVersion};
    {
        std::lock_guard lock(mutex);
        if (const auto it = parsed.find(key); it != parsed.end())
            return it->second;
    }
    auto batch = std::make_shared<const Batch>(parseBatch(text, options));
    if (text.size() > kMaxCachedChars)
        return batch;
    std::lock_guard lock(mutex);
    if (parsed.size() >= kMaxBatches || textChars + text.size() > kMaxTextChars) {
        parsed.clear();
        textChars = 0;
    }
    if (parsed.emplace(std::move(key), batch).second)
        textChars += text.size();
    return batch;
}

} // namespace tsql

// LIKE matching: a compiled pattern of single-character items and %, matched
// with backtracking to the last %.
#include "tsql/runtime/like.h"

#include "tsql/runtime/collation.h"

#include <vector>

namespace tsql {

namespace {

struct Item {
    enum Kind { Literal, Any, Set, Percent } kind = Literal;
    char32_t ch = 0;                                // Literal (folded)
    std::vector<std::pair<char32_t, char32_t>> ranges;  // Set: single chars are [c, c]
    bool negated = false;
};

std::vector<Item> compile(QStringView pattern, std::optional<QChar> escape)
{
    std::vector<Item> items;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        Item item;
        if (escape && c == *escape && i + 1 < pattern.size()) {
            item.ch = collation::fold(pattern[++i].unicode());
        } else if (c == u'%') {
            if (!items.empty() && items.back().kind == Item::Percent)
                continue;
            item.kind = Item::Percent;
        } else if (c == u'_') {
            item.kind = Item::Any;
        } else if (c == u'[' && pattern.indexOf(u']', i + 1) > i + 1) {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            QStringView body = pattern.mid(i + 1, close - i - 1);
            i = close;
            item.kind = Item::Set;
            if (body.startsWith(u'^') && body.size() > 1) {
                item.negated = true;
                body = body.mid(1);
            }
            for (qsizetype k = 0; k < body.size(); ++k) {
                if (k + 2 < body.size() && body[k + 1] == u'-') {
                    item.ranges.emplace_back(body[k].unicode(), body[k + 2].unicode());
                    k += 2;
                } else {
                    item.ranges.emplace_back(body[k].unicode(), body[k].unicode());
                }
            }
        } else {
            item.ch = collation::fold(c.unicode());
        }
        items.push_back(std::move(item));
    }
    return items;
}

bool matchesOne(const Item &item, char32_t c)
{
    switch (item.kind) {
    case Item::Any: return true;
    case Item::Literal: return collation::fold(c) == item.ch;
    case Item::Set: {
        const quint64 w = collation::weight(c);
        bool inSet = false;
        for (const auto &[from, to] : item.ranges) {
            if (from == to ? collation::fold(c) == collation::fold(from)
                           : collation::weight(from) <= w && w <= collation::weight(to)) {
                inSet = true;
                break;
            }
        }
        return inSet != item.negated;
    }
    case Item::Percent: break;
    }
    return false;
}

bool onlyBlanks(QStringView value, qsizetype from)
{
    for (qsizetype i = from; i < value.size(); ++i)
        if (value[i] != u' ')
            return false;
    return true;
}

// Matches items against value from position start to its end (blanks at the
// end of value may stay unmatched).
bool run(const std::vector<Item> &items, QStringView value, qsizetype start)
{
    size_t p = 0;
    qsizetype v = start;
    size_t starP = std::string::npos;
    qsizetype starV = 0;
    while (true) {
        if (p == items.size() && (v == value.size() || onlyBlanks(value, v)))
            return true;
        if (p < items.size() && items[p].kind == Item::Percent) {
            starP = ++p;
            starV = v;
            continue;
        }
        if (p < items.size() && v < value.size() && matchesOne(items[p], value[v].unicode())) {
            ++p;
            ++v;
            continue;
        }
        if (starP == std::string::npos || starV >= value.size())
            return false;
        p = starP;
        v = ++starV;
    }
}

} // namespace

bool likeMatch(QStringView value, QStringView pattern, std::optional<QChar> escape)
{
    return run(compile(pattern, escape), value, 0);
}

int patternIndex(QStringView pattern, QStringView value)
{
    std::vector<Item> items = compile(pattern, std::nullopt);
    const bool leadingPercent = !items.empty() && items.front().kind == Item::Percent;
    if (leadingPercent)
        items.erase(items.begin());
    const qsizetype last = leadingPercent ? std::max<qsizetype>(value.size() - 1, 0) : 0;
    for (qsizetype i = 0; i <= last; ++i)
        if (run(items, value, i))
            return static_cast<int>(i + 1);
    return 0;
}

} // namespace tsql

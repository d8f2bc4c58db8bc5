// DatabaseGuncelle701 and DatabaseGuncelle702: the 7.x schema and its level.
#include "schemaupdate/update_engine.h"

namespace navirko {

namespace {
constexpr int SchemaLevelId = 100;
constexpr int SchemaLevel7 = 50;
} // namespace

void UpdateEngine::DatabaseGuncelle701(bool verkont)
{
    const int level = getguncel(SchemaLevelId);
    if (level >= SchemaLevel7 && verkont)
        return;
    DatabaseGuncelle702();
    if (level < SchemaLevel7)
        setguncel(SchemaLevelId, SchemaLevel7);
}

void UpdateEngine::DatabaseGuncelle702() {}

} // namespace navirko

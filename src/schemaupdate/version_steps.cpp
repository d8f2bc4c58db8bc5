// The version steps: their order, guards and the schema level they record.
// The changes each step makes are added step by step as the schema grows.
#include "schemaupdate/update_engine.h"

namespace navirko {

namespace {
constexpr int SchemaLevelId = 100;
constexpr int SchemaLevel7 = 50;
} // namespace

void UpdateEngine::DatabaseGuncelle43() {}

void UpdateEngine::DatabaseGuncelle552()
{
    DatabaseGuncelle552_1();
}

void UpdateEngine::DatabaseGuncelle552_1() {}

void UpdateEngine::DatabaseGuncelle700() {}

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

void UpdateEngine::DatabaseGuncelleOtv() {}

void UpdateEngine::DatabaseGuncelleIkiEel()
{
    // The second-hand vehicle module is installed once, on a database that
    // has none of its tables.
    const bool installed = isUserTable(QStringLiteral("IKI_ARAC")) || isUserTable(QStringLiteral("IKI_AALIS"))
                           || isUserTable(QStringLiteral("IKI_SATIS"));
    if (installed)
        return;
}

} // namespace navirko

// DatabaseGuncelle552: the 6.5 schema, ending with DatabaseGuncelle552_1.
#include "schemaupdate/update_engine.h"

namespace navirko {

void UpdateEngine::DatabaseGuncelle552()
{
    DatabaseGuncelle552_1();
}

} // namespace navirko

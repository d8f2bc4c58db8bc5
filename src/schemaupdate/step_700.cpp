// DatabaseGuncelle700: the 7.0 schema.
#include "schemaupdate/update_engine.h"

namespace navirko {

void UpdateEngine::DatabaseGuncelle700() {}

} // namespace navirko

// DatabaseGuncelle43: the 5.x schema.
#include "schemaupdate/update_engine.h"

namespace navirko {

void UpdateEngine::DatabaseGuncelle43() {}

} // namespace navirko

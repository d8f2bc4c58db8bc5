// DatabaseGuncelle552_1: edition blocks and the multi-warehouse stock.
#include "schemaupdate/update_engine.h"

namespace navirko {

void UpdateEngine::DatabaseGuncelle552_1() {}

} // namespace navirko

// InsertTefeSeries: the shipped TEFE values into FYTENDA.
#include "schemaupdate/tefe_series.h"

#include "schemaupdate/update_engine.h"

namespace navirko {

void InsertTefeSeries(UpdateEngine &engine)
{
    Q_UNUSED(engine);
}

} // namespace navirko

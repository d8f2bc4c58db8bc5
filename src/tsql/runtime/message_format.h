// RAISERROR's message text: printf-style substitution of its arguments.
#pragma once

#include "tsql/engine/server_message.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace tsql {

// Replaces %d %i %u %o %x %X %s (with flags - + 0 # space, a width and a
// precision, either may be *, and the h, l, I64 length prefixes) by the
// arguments in order; %% is a percent sign. A missing argument prints as
// "(null)", a NULL string argument as "(null)". Throws 2786 when an argument
// does not match its directive (text for %d, a number for %s).
QString formatRaiserror(const QString &format, const std::vector<QVariant> &args);

} // namespace tsql

// Parsed batches shared by every session: a text parses the same anywhere
// under the same options, and the executor only reads the trees.
#pragma once

#include "tsql/parser/parser.h"

#include <memory>

namespace tsql {

// parseBatch(text, options), parsed once per text and options while the
// bounded cache keeps it. Throws tsql::Error like parseBatch; a text that
// fails is not kept.
std::shared_ptr<const Batch> parsedBatch(const QString &text, const ParseOptions &options = {});

} // namespace tsql

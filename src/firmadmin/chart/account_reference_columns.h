// The columns of other tables that hold an account code, in the order the
// code-length change updates them.
#pragma once

#include <QStringList>

#include <vector>

namespace navirko {

struct AccountReferenceTable {
    const char *table;
    QStringList columns;
};

// 80 columns in 11 tables.
const std::vector<AccountReferenceTable> &AccountReferenceColumns();

} // namespace navirko

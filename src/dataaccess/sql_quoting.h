#pragma once
// Outside input written into SQL text: identifiers and string literals.
#include <QString>

namespace dataaccess {

// name in brackets with every ']' doubled.
QString SqlIdentifier(const QString &name);

// text in single quotes with every '\'' doubled.
QString SqlStringLiteral(const QString &text);

} // namespace dataaccess

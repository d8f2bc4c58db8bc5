// Object names given as text ('db.dbo.T', '[dbo].[my table]'), as system
// procedures, OBJECT_ID and EXEC @name take them.
#pragma once

#include "tsql/ast/names.h"

namespace tsql::executor {

// The dot-separated parts with brackets removed (]] inside brackets is one ]).
QStringList nameParts(const QString &text);

// The parts as an object name: the last is the name, those before it schema,
// database and server.
ast::ObjectName objectNameOf(const QString &text);

} // namespace tsql::executor

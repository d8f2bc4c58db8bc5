// The version the server announces in PRELOGIN and LOGINACK.
#pragma once

#include <QtGlobal>

namespace tsql::tds {

inline constexpr quint8 serverMajorVersion = 16;
inline constexpr quint16 serverBuild = 1000;

} // namespace tsql::tds

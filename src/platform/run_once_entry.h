#pragma once
// An entry that runs a script once at the user's next logon.
#include <QString>

namespace navirko {

// Registers scriptPath under name (created or replaced).
// Windows: value `name` under HKEY_CURRENT_USER
// \Software\Microsoft\Windows\CurrentVersion\RunOnce with the data
// "\"scriptPath\"" (native separators).
// Elsewhere: the autostart entry RunOnceEntryPath(name) and a runner beside
// it; at logon the runner removes both, then runs scriptPath with /bin/sh.
// Returns false with errorText set when the entry cannot be written.
bool WriteRunOnceEntry(const QString &name, const QString &scriptPath, QString *errorText = nullptr);

// Removes the entry; true when none is left.
bool RemoveRunOnceEntry(const QString &name);

// Elsewhere than Windows: $XDG_CONFIG_HOME/autostart/navirko-runonce-<name>.desktop
// (~/.config when the variable is unset). Windows: the registry value's path.
QString RunOnceEntryPath(const QString &name);

} // namespace navirko

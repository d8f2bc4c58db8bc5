#pragma once
// Forgetting modules so the next run installs or downloads them again: this
// machine's records, the main computer's module tables, or both.
#include <QList>

namespace navirko::updater {

class ModuleTables;

// The choices of the settings window, in its order.
enum class Temizleme { Terminalde = 0, Serverda = 1, Tumunde = 2 };

// Forgets every module of moduleIndexes in the chosen place. Goes on past a
// failing module; true when every module was forgotten.
bool ModulleriTemizle(ModuleTables &tables, Temizleme where, const QList<int> &moduleIndexes);

} // namespace navirko::updater

#pragma once
// The updater windows' "&Vazgeç": the question, and the end of the program.

namespace navirko {
class Prompter;
}

namespace navirko::updater {

// Asks "Güncelleme İşleminden Vazgeçmek İstediğinizden Emin misiniz?"; on Yes
// ends the program at once and returns true (a test's process control
// returns).
bool GuncellemedenVazgec(Prompter &prompter);

} // namespace navirko::updater

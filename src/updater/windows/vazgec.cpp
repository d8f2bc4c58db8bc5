// The cancel question of the updater windows.
#include "updater/windows/vazgec.h"

#include "foundation/process_control.h"
#include "foundation/prompter.h"

namespace navirko::updater {

bool GuncellemedenVazgec(Prompter &prompter)
{
    if (prompter.message(Prompter::Kind::Warning,
                         QStringLiteral("Güncelleme İşleminden Vazgeçmek İstediğinizden Emin misiniz?"),
                         Prompter::Buttons::YesNo)
        != Prompter::Answer::Yes)
        return false;
    TheProcessControl().endNow(0);
    return true;
}

} // namespace navirko::updater

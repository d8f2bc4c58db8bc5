#pragma once
// The programs speak Turkish whatever the system's locale: Turkish number
// and date formats, and Qt's own dialogs and buttons in Turkish.
class QCoreApplication;

namespace navirko {

// Makes Turkish (Turkey) the default locale and installs Qt's Turkish
// translations (qtbase_tr from Qt's translations folder) into app. A
// missing translation file is logged and the texts stay English.
void UseTurkishLanguage(QCoreApplication &app);

} // namespace navirko

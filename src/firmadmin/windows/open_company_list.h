// Opening the company list as a modal window.
#pragma once

#include <QString>

class QWidget;

namespace navirko {

class CompanyUpdateHost;

// Shows the company list in mode 0 (manage) or 1 (select) and returns the
// FIRMA_ADI chosen in select mode, otherwise the empty text. Without a
// server in Navirko.ini it warns and ends the program; a registry that
// cannot be read is shown as an error and the list does not appear. A new
// company's creation drives update.
QString OpenCompanyList(int mode, CompanyUpdateHost &update, QWidget *parent = nullptr);

} // namespace navirko

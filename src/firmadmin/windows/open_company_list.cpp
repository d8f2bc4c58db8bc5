// OpenCompanyList: create, connect, show modally, return the choice.
#include "firmadmin/windows/open_company_list.h"

#include "firmadmin/windows/form_fir_kyt_br.h"
#include "ui/message_box_prompter.h"

namespace navirko {

QString OpenCompanyList(int mode, CompanyUpdateHost &update, QWidget *parent)
{
    TFormFirKytBr FormFirKytBr(update, parent);
    try {
        if (!FormFirKytBr.FormOpen(mode == 1 ? TFormFirKytBr::Select : TFormFirKytBr::Manage))
            return QString();
    } catch (const std::exception &e) {
        MessageBoxPrompter(parent).error(QString::fromStdString(e.what()));
        return QString();
    }
    if (FormFirKytBr.exec() != QDialog::Accepted)
        return QString();
    return FormFirKytBr.chosenName().left(255);
}

} // namespace navirko

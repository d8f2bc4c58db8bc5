// The company list window: the rows of FIRMALAR in a read-only grid with
// search boxes, navigator and the new / edit / delete / select actions.
#pragma once

#include "firmadmin/company/company_registry.h"
#include "firmadmin/windows/company_list_model.h"
#include "ui/message_box_prompter.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace navirko {

class CompanyUpdateHost;

class TFormFirKytBr : public QDialog
{
    Q_OBJECT

public:
    enum Mode { Manage = 0, Select = 1 };

    // update: the schema update host that a new company's creation drives.
    explicit TFormFirKytBr(CompanyUpdateHost &update, QWidget *parent = nullptr);

    // Connects the registry and opens the row source in mode. Returns false
    // when there is no server (the program has been told to end). Throws
    // dataaccess::DataAccessError when the connection or the rows fail.
    bool FormOpen(Mode mode);

    // The FIRMA_ADI chosen by the select action.
    const QString &chosenName() const { return m_chosenName; }
    CompanyRegistry &registry() { return m_registry; }

    void BitBtnYeniClick();
    void BitBtnDegistirClick();
    void BitBtnSilClick();
    void BitBtnSecClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reopen();
    void moveTo(int row);
    int currentRow() const;
    void locateName(const QString &name);
    void searchKeyUp(QLineEdit *box, CompanyListModel::Column column, int key);
    void gridDoubleClick();
    // Runs an action; an error ends it and is shown in a message box.
    void runAction(const std::function<void()> &action);

    CompanyUpdateHost &m_update;
    MessageBoxPrompter m_prompter;
    CompanyRegistry m_registry;
    CompanyListModel m_model;
    Mode m_mode = Manage;
    QString m_chosenName;

    QLineEdit *EditFirma;
    QLineEdit *EditYil;
    QTableView *cxGrid1;
    QPushButton *BitBtnYeni;
    QPushButton *BitBtnDegistir;
    QPushButton *BitBtnSil;
    QPushButton *BitBtnSec;
    QPushButton *BitBtnKapat;
    QToolButton *NavFirst, *NavPrior, *NavNext, *NavLast, *NavRefresh;
};

} // namespace navirko

// The company record window: one registry row with its accounting settings;
// saving a new company creates its database.
#pragma once

#include "firmadmin/company/company_record.h"
#include "firmadmin/company/company_save.h"
#include "ui/message_box_prompter.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace navirko {

class CompanyRegistry;
class CompanyUpdateHost;

class TFormFirmKSakla : public QDialog
{
    Q_OBJECT

public:
    // update: the schema update host that a new company's creation drives.
    TFormFirmKSakla(CompanyRegistry &registry, CompanyUpdateHost &update, QWidget *parent = nullptr);

    // Opens the registry row: a new one, or that of name and year. Returns
    // false when no row matches. Throws dataaccess::DataAccessError.
    bool FormOpen(const QString &name, const QString &year, bool isNew);

    // The FIRMA_ADI stored by the save.
    const QString &storedName() const { return m_storedName; }

    void BitBtnKaydetClick();
    void BitBtnVazgecClick();
    void BitBtnAliasClick();
    void btnHesapSevClick();
    void btnHesapPlanClick();
    void EditFIRMA_ADIChange();

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void buildRegistryArea();
    void buildServerGroup();
    void buildAccountingPanel();
    void loadControls();
    RegistryValues controlValues() const;
    void showProgress(int position, int maximum);
    void runAction(const std::function<void()> &action);

    CompanyRecord m_record;
    CompanyUpdateHost &m_update;
    MessageBoxPrompter m_prompter;
    QString m_storedName;

    QLineEdit *EditFIRMA_ADI, *EditYILI, *EditUNVANI, *EditTEL_NO1, *EditTEL_NO2, *EditFAKS;
    QLineEdit *EditADRES1, *EditADRES2, *EditSEMT, *EditILI, *EditALIASADI, *EditFIRMA_NO;
    QLineEdit *EditServer, *EditFIRMA_ID, *EditDATABASE_NAME;
    QLineEdit *EditMUAVIN_HANE, *EditTALI_HANE, *EditDETAY_HANE;
    QButtonGroup *RadioSEVIYE, *RadioAB7, *RadioAYRAC, *RadioALFADURUM;
    QPushButton *BitBtnKaydet, *BitBtnVazgec, *BitBtnAlias, *btnHesapSev, *btnHesapPlan;
    QLabel *lblOlusturuluyor;
    QProgressBar *ProgressBar1;
};

// Shows the record window modally over the company list and returns the
// stored company name when it closed with OK, otherwise the empty text. A
// name and year that match no registry row are refused (nothing opens).
QString OpenCompanyRecord(CompanyRegistry &registry, CompanyUpdateHost &update, const QString &name,
                          const QString &year, bool isNew, QWidget *parent = nullptr);

} // namespace navirko

#pragma once
// FirmNav's schema update window: created hidden at start, shown by the
// creation of a new company and by the operator, it runs the version steps
// over the companies of FIRMALAR or the chosen one. The engine (connections,
// FirmalarTab, steps, parsescript) is reached through engine().
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_run.h"
#include "ui/message_box_prompter.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace navirko {

class TFBrekoDataGun : public QWidget
{
    Q_OBJECT

public:
    explicit TFBrekoDataGun(QWidget *parent = nullptr);
    ~TFBrekoDataGun() override;

    // Database1 (company), DatabaseFirma (registry), FirmalarTab (whose
    // current row the steps read), the steps and parsescript.
    UpdateEngine &engine() { return m_engine; }
    dataaccess::Connection &Database1() { return m_engine.Database1; }
    FirmalarCursor &FirmalarTab() { return m_engine.FirmalarTab; }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;

private:
    void FormShow();
    void FormActivate();
    void btn552Click(UpdateSteps steps);
    void cxButton1Click();
    void FirmaSecChanged(int index);
    bool eventFilter(QObject *watched, QEvent *e) override;
    void fillFirmaSec();
    void readOptions();
    // The company of FirmaSec, made FirmalarTab's current row; false when
    // none is chosen.
    bool companyChosen();

    QLabel *RxLabel1;
    QPlainTextEdit *Memo5;
    QProgressBar *ProgressBar1;
    QPlainTextEdit *Memo1;
    QTabWidget *PageControl1;
    QPushButton *btn552;
    QPushButton *BtnIkiEl;
    QPushButton *Btn43;
    QPushButton *BtnOtv;
    QPushButton *cxButton1;
    QComboBox *FirmaSec;
    QCheckBox *cbKayitGecmis;
    QCheckBox *cbLogTemizle;
    QCheckBox *cbPDKSBarkodlu;
    QLabel *Label2;
    QPushButton *BitBtn2;
    QLabel *StatusPanel3;
    int btn552Tag = 0;

    MessageBoxPrompter m_prompter;
    UpdateEngine m_engine;
    UpdateRun m_run;
};

// The program's update window, while one exists.
TFBrekoDataGun *FBrekoDataGun();

} // namespace navirko

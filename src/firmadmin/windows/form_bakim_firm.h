// FirmNav's main window: title, active edition's brand and version, clock and
// the launcher buttons.
#pragma once

#include <QWidget>

class QLabel;

namespace navirko {

class TColorButton;

class TFormBakimFirm : public QWidget
{
    Q_OBJECT

public:
    explicit TFormBakimFirm(QWidget *parent = nullptr);

signals:
    // "Firmalar ve Yeni Firma Kayıt" was clicked: open the company list in
    // manage mode.
    void companyListRequested();

protected:
    // Shows ActiveEdition()'s brand and version.
    void showEvent(QShowEvent *e) override;

private:
    QLabel *lblMarka;
    QLabel *lblVersiyon;
};

} // namespace navirko

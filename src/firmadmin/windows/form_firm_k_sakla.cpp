// TFormFirmKSakla: layout of the company record and the wiring of its actions.
#include "firmadmin/windows/form_firm_k_sakla.h"

#include "firmadmin/company/database_name.h"
#include "firmadmin/windows/form_alias_sec.h"
#include "firmadmin/windows/form_para_muh.h"
#include "firmadmin/windows/pass_word_dlg.h"
#include "ui/busy_cursor.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>

#include <stdexcept>

namespace navirko {

namespace {

struct Choice {
    const char *caption;
    const char *value;
};

const Choice SeviyeChoices[] = {{"Muavin", "M"}, {"Tali", "T"}, {"Detay", "D"}};
const Choice AB7Choices[] = {{"7 A", "A"}, {"7 B", "B"}};
const Choice AyracChoices[] = {{".   (Nokta)", "."}, {"-   (Çizgi)", "-"}, {"_   (Alt Çizgi)", "_"},
                               {",   (Virgül)", ","}, {"/   (Bölü)", "/"},  {"Yok", ""}};
const Choice AlfaChoices[] = {{"Sayısal Karakter Kullanılsın", "S"},
                              {"Sayısal ve Alfabetik Karakter Kullanılsın", "A"}};

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, int x, int y, int width = 104)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, width, 22);
    return label;
}

QLineEdit *addEdit(QWidget *parent, const char *name, const QRect &geometry, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    edit->setMaxLength(maxLength);
    return edit;
}

void setReadOnlyLook(QLineEdit *edit, bool readOnly)
{
    edit->setReadOnly(readOnly);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, readOnly ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white));
    edit->setPalette(palette);
}

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

// A titled group of radio buttons in `columns` columns; ids follow choices.
template <size_t N>
QButtonGroup *addChoice(QWidget *parent, const char *name, const QString &title, const QRect &geometry,
                        const Choice (&choices)[N], int columns = 1)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(8, 4, 8, 4);
    auto *group = new QButtonGroup(box);
    for (size_t i = 0; i < N; ++i) {
        auto *radio = new QRadioButton(QString::fromUtf8(choices[i].caption), box);
        radio->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        layout->addWidget(radio, int(i) / columns, int(i) % columns);
        group->addButton(radio, int(i));
    }
    return group;
}

template <size_t N>
void selectChoice(QButtonGroup *group, const Choice (&choices)[N], const QVariant &value)
{
    for (size_t i = 0; i < N; ++i)
        if (!value.isNull() && value.toString() == QString::fromUtf8(choices[i].value))
            group->button(int(i))->setChecked(true);
}

template <size_t N>
QVariant chosenValue(const QButtonGroup *group, const Choice (&choices)[N])
{
    const int id = group->checkedId();
    return id < 0 ? QVariant() : QVariant(QString::fromUtf8(choices[id].value));
}

QVariant textOrNull(const QLineEdit *edit)
{
    return edit->text().isEmpty() ? QVariant() : QVariant(edit->text());
}

QVariant digitOrNull(const QLineEdit *edit)
{
    return edit->text().isEmpty() ? QVariant() : QVariant(edit->text().toInt());
}

} // namespace

TFormFirmKSakla::TFormFirmKSakla(CompanyRegistry &registry, CompanyUpdateHost &update, QWidget *parent)
    : QDialog(parent)
    , m_record(registry)
    , m_update(update)
    , m_prompter(this, {}, [this](int position, int maximum) { showProgress(position, maximum); })
{
    setObjectName(QStringLiteral("FormFirmKSakla"));
    setWindowTitle(QStringLiteral("Firma Kayıt"));
    setFixedSize(765, 498);
    buildRegistryArea();
    buildServerGroup();
    buildAccountingPanel();

    auto *server = new QAction(QStringLiteral("server"), this);
    server->setObjectName(QStringLiteral("mnuServer"));
    server->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    server->setShortcutContext(Qt::WindowShortcut);
    addAction(server);
    connect(server, &QAction::triggered, this, [this] { setReadOnlyLook(EditDATABASE_NAME, false); });

    for (QLineEdit *edit : {EditFIRMA_ADI, EditYILI}) {
        connect(edit, &QLineEdit::textEdited, this, &TFormFirmKSakla::EditFIRMA_ADIChange);
        connect(edit, &QLineEdit::editingFinished, this, &TFormFirmKSakla::EditFIRMA_ADIChange);
    }
    connect(BitBtnKaydet, &QPushButton::clicked, this, &TFormFirmKSakla::BitBtnKaydetClick);
    connect(BitBtnVazgec, &QPushButton::clicked, this, &TFormFirmKSakla::BitBtnVazgecClick);
    connect(BitBtnAlias, &QPushButton::clicked, this, &TFormFirmKSakla::BitBtnAliasClick);
    connect(btnHesapSev, &QPushButton::clicked, this, &TFormFirmKSakla::btnHesapSevClick);
    connect(btnHesapPlan, &QPushButton::clicked, this, &TFormFirmKSakla::btnHesapPlanClick);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFormFirmKSakla::buildRegistryArea()
{
    addLabel(this, "Label1", QStringLiteral("Firma Adı"), 12, 12);
    EditFIRMA_ADI = addEdit(this, "EditFIRMA_ADI", QRect(120, 12, 170, 22), 20);
    addLabel(this, "Label2", QStringLiteral("Yılı"), 306, 12, 30);
    EditYILI = addEdit(this, "EditYILI", QRect(340, 12, 56, 22), 4);
    EditYILI->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), EditYILI));
    EditYILI->setPlaceholderText(QStringLiteral("____"));
    addLabel(this, "Label3", QStringLiteral("Firma Ünvanı"), 12, 42);
    EditUNVANI = addEdit(this, "EditUNVANI", QRect(120, 42, 384, 22), 254);
    addLabel(this, "Label4", QStringLiteral("Tel.No 1"), 12, 72);
    EditTEL_NO1 = addEdit(this, "EditTEL_NO1", QRect(120, 72, 130, 22), 17);
    addLabel(this, "Label5", QStringLiteral("Tel.No 2"), 262, 72, 60);
    EditTEL_NO2 = addEdit(this, "EditTEL_NO2", QRect(324, 72, 130, 22), 17);
    addLabel(this, "Label6", QStringLiteral("Faks"), 12, 102);
    EditFAKS = addEdit(this, "EditFAKS", QRect(120, 102, 130, 22), 17);
    addLabel(this, "Label7", QStringLiteral("Adresi"), 12, 132);
    EditADRES1 = addEdit(this, "EditADRES1", QRect(120, 132, 270, 22), 35);
    EditADRES2 = addEdit(this, "EditADRES2", QRect(120, 158, 270, 22), 35);
    addLabel(this, "Label8", QStringLiteral("İlçe/Semt"), 12, 188);
    EditSEMT = addEdit(this, "EditSEMT", QRect(120, 188, 170, 22), 35);
    addLabel(this, "Label9", QStringLiteral("İli"), 306, 188, 30);
    EditILI = addEdit(this, "EditILI", QRect(340, 188, 164, 22), 35);
    addLabel(this, "Label10", QStringLiteral("Alias Adı"), 12, 218);
    EditALIASADI = addEdit(this, "EditALIASADI", QRect(120, 218, 170, 22), 22);
    BitBtnAlias = addButton(this, "BitBtnAlias", QStringLiteral("Alias Seç"), QRect(296, 216, 90, 26));
    addLabel(this, "Label11", QStringLiteral("Firma No"), 400, 218, 60);
    EditFIRMA_NO = addEdit(this, "EditFIRMA_NO", QRect(464, 218, 40, 22), 1);

    lblOlusturuluyor = addLabel(this, "lblOlusturuluyor", QStringLiteral("Dosyalar Oluşturuluyor"), 12, 248, 200);
    lblOlusturuluyor->hide();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(214, 250, 539, 18);
    ProgressBar1->hide();
}

void TFormFirmKSakla::buildServerGroup()
{
    auto *group = new QGroupBox(QStringLiteral("MS SQL Server Bilgileri"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(516, 6, 239, 156);
    auto *note = addLabel(group, "Label12", QStringLiteral("(DB Tipi MSSQL ise Bu Bilgiler Zorunludur)"), 8, 18, 226);
    note->setWordWrap(true);
    note->resize(226, 32);
    QPalette red = note->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(red);
    addLabel(group, "Label13", QStringLiteral("Server Adı"), 8, 54, 84);
    EditServer = addEdit(group, "EditServer", QRect(94, 54, 136, 22), 255);
    addLabel(group, "Label14", QStringLiteral("Bayi Kod"), 8, 82, 84);
    EditFIRMA_ID = addEdit(group, "EditFIRMA_ID", QRect(94, 82, 136, 22), 15);
    // The database name takes the group's whole width under its label: 22-character names fit.
    addLabel(group, "Label15", QStringLiteral("Database Adı"), 8, 106, 84);
    EditDATABASE_NAME = addEdit(group, "EditDATABASE_NAME", QRect(8, 124, 222, 22), 80);
    for (QLineEdit *edit : {EditServer, EditFIRMA_ID, EditDATABASE_NAME})
        setReadOnlyLook(edit, true);

    BitBtnVazgec = addButton(this, "BitBtnVazgec", QStringLiteral("&Vazgeç"), QRect(520, 176, 112, 36));
    BitBtnKaydet = addButton(this, "BitBtnKaydet", QStringLiteral("&Kaydet"), QRect(640, 176, 112, 36));
}

void TFormFirmKSakla::buildAccountingPanel()
{
    auto *panel = new QGroupBox(QStringLiteral("Muhasebe Açılış Düzenlemesi"), this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setGeometry(6, 278, 753, 214);

    RadioSEVIYE = addChoice(panel, "RadioSEVIYE", QStringLiteral("Çalışılacak En Alt Seviye ve Hane Sayıları "),
                            QRect(10, 22, 248, 104), SeviyeChoices);
    const struct {
        const char *label, *edit, *caption;
        QLineEdit **target;
    } digits[] = {{"Label16", "EditMUAVIN_HANE", "Muavin Hane Sayısı", &EditMUAVIN_HANE},
                  {"Label17", "EditTALI_HANE", "Tali Hane Sayısı", &EditTALI_HANE},
                  {"Label18", "EditDETAY_HANE", "Detay Hane Sayısı", &EditDETAY_HANE}};
    int y = 34;
    for (const auto &d : digits) {
        addLabel(panel, d.label, QString::fromUtf8(d.caption), 264, y, 120);
        *d.target = addEdit(panel, d.edit, QRect(386, y, 26, 22), 1);
        (*d.target)->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d")), *d.target));
        y += 30;
    }
    RadioAB7 = addChoice(panel, "RadioAB7", QStringLiteral("Hesap Plan Türü"), QRect(10, 134, 248, 70), AB7Choices);
    RadioAYRAC = addChoice(panel, "RadioAYRAC", QStringLiteral("Kebir, Muavin,Tali Detay Ayracı"),
                           QRect(414, 22, 330, 76), AyracChoices, 3);
    RadioALFADURUM = addChoice(panel, "RadioALFADURUM", QStringLiteral("Muavin,Tali, Detay Kodlarda"),
                               QRect(414, 104, 330, 64), AlfaChoices);
    btnHesapSev = addButton(panel, "btnHesapSev", QStringLiteral("Hesap Sev. Değiştir"), QRect(414, 176, 150, 30));
    btnHesapPlan =
        addButton(panel, "btnHesapPlan", QStringLiteral("Hesap Planını Yeniden Aç"), QRect(570, 176, 174, 30));
}

bool TFormFirmKSakla::FormOpen(const QString &name, const QString &year, bool isNew)
{
    if (isNew) {
        m_record.openNew();
        setWindowTitle(QStringLiteral("Yeni Firma Kayıt"));
    } else if (!m_record.openExisting(name, year)) {
        return false;
    }
    btnHesapSev->setEnabled(!isNew);
    btnHesapPlan->setEnabled(!isNew);
    setReadOnlyLook(EditFIRMA_ADI, !isNew);
    setReadOnlyLook(EditYILI, !isNew);
    loadControls();
    return true;
}

void TFormFirmKSakla::loadControls()
{
    const auto text = [this](const char *field) {
        const QVariant value = m_record.value(QLatin1String(field));
        return value.isNull() ? QString() : value.toString();
    };
    const struct {
        QLineEdit *edit;
        const char *field;
    } boxes[] = {{EditFIRMA_ADI, "FIRMA_ADI"},     {EditYILI, "YILI"},         {EditUNVANI, "UNVANI"},
                 {EditTEL_NO1, "TEL_NO1"},         {EditTEL_NO2, "TEL_NO2"},   {EditFAKS, "FAKS"},
                 {EditADRES1, "ADRES1"},           {EditADRES2, "ADRES2"},     {EditSEMT, "SEMT"},
                 {EditILI, "ILI"},                 {EditALIASADI, "ALIASADI"}, {EditFIRMA_NO, "FIRMA_NO"},
                 {EditFIRMA_ID, "FIRMA_ID"},       {EditDATABASE_NAME, "DATABASE_NAME"},
                 {EditMUAVIN_HANE, "MUAVIN_HANE"}, {EditTALI_HANE, "TALI_HANE"}, {EditDETAY_HANE, "DETAY_HANE"}};
    for (const auto &box : boxes)
        box.edit->setText(text(box.field).trimmed());
    selectChoice(RadioSEVIYE, SeviyeChoices, m_record.value(QStringLiteral("SEVIYE")));
    selectChoice(RadioAB7, AB7Choices, m_record.value(QStringLiteral("AB7")));
    selectChoice(RadioAYRAC, AyracChoices, m_record.value(QStringLiteral("AYRAC")));
    selectChoice(RadioALFADURUM, AlfaChoices, m_record.value(QStringLiteral("ALFADURUM")));
}

RegistryValues TFormFirmKSakla::controlValues() const
{
    return {{QStringLiteral("YILI"), textOrNull(EditYILI)},
            {QStringLiteral("UNVANI"), textOrNull(EditUNVANI)},
            {QStringLiteral("TEL_NO1"), textOrNull(EditTEL_NO1)},
            {QStringLiteral("TEL_NO2"), textOrNull(EditTEL_NO2)},
            {QStringLiteral("FAKS"), textOrNull(EditFAKS)},
            {QStringLiteral("ADRES1"), textOrNull(EditADRES1)},
            {QStringLiteral("ADRES2"), textOrNull(EditADRES2)},
            {QStringLiteral("SEMT"), textOrNull(EditSEMT)},
            {QStringLiteral("ILI"), textOrNull(EditILI)},
            {QStringLiteral("ALIASADI"), textOrNull(EditALIASADI)},
            {QStringLiteral("FIRMA_NO"), textOrNull(EditFIRMA_NO)},
            {QStringLiteral("DATABASE_NAME"), textOrNull(EditDATABASE_NAME)},
            {QStringLiteral("SEVIYE"), chosenValue(RadioSEVIYE, SeviyeChoices)},
            {QStringLiteral("MUAVIN_HANE"), digitOrNull(EditMUAVIN_HANE)},
            {QStringLiteral("TALI_HANE"), digitOrNull(EditTALI_HANE)},
            {QStringLiteral("DETAY_HANE"), digitOrNull(EditDETAY_HANE)},
            {QStringLiteral("AB7"), chosenValue(RadioAB7, AB7Choices)},
            {QStringLiteral("AYRAC"), chosenValue(RadioAYRAC, AyracChoices)},
            {QStringLiteral("ALFADURUM"), chosenValue(RadioALFADURUM, AlfaChoices)}};
}

void TFormFirmKSakla::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    EditServer->setText(m_record.serverName());
}

void TFormFirmKSakla::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier)
        BitBtnVazgecClick();
    else
        QDialog::keyPressEvent(e);
}

void TFormFirmKSakla::EditFIRMA_ADIChange()
{
    if (m_record.isNew() && m_record.isChanging())
        EditDATABASE_NAME->setText(DatabaseNameOf(EditFIRMA_ADI->text(), EditYILI->text()));
}

void TFormFirmKSakla::showProgress(int position, int maximum)
{
    lblOlusturuluyor->show();
    ProgressBar1->show();
    ProgressBar1->setRange(0, maximum);
    ProgressBar1->setValue(position);
    // The creation keeps the event loop waiting: paint both at once.
    lblOlusturuluyor->repaint();
    ProgressBar1->repaint();
}

void TFormFirmKSakla::BitBtnKaydetClick()
{
    runAction([this] {
        struct ProgressDisplay {
            QLabel *label;
            QProgressBar *bar;
            ~ProgressDisplay()
            {
                label->hide();
                bar->hide();
            }
        } display{lblOlusturuluyor, ProgressBar1};
        BusyCursor busy;
        const CompanyCreationInput input{EditServer->text(), EditFIRMA_ADI->text(), EditYILI->text()};
        if (SaveCompany(m_record, controlValues(), input, m_update, m_prompter, m_storedName) == SaveResult::Saved)
            accept();
    });
}

void TFormFirmKSakla::BitBtnVazgecClick()
{
    m_record.cancel();
    reject();
}

void TFormFirmKSakla::BitBtnAliasClick()
{
    const QString alias = SelectAlias(this);
    if (!alias.isEmpty())
        EditALIASADI->setText(alias);
}

void TFormFirmKSakla::btnHesapSevClick()
{
    runAction([this] {
        ChangeAccountLevels(m_record, [this](dataaccess::Connection &company) {
            TPassWordDlg PassWordDlg(company, m_prompter, this);
            if (PassWordDlg.exec() == QDialog::Accepted)
                ShowAccountLevelWindow(company, m_prompter, this);
        });
    });
}

void TFormFirmKSakla::btnHesapPlanClick()
{
    runAction([this] { RebuildChartOfAccounts(m_record, controlValues(), m_prompter); });
}

void TFormFirmKSakla::runAction(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &e) {
        m_prompter.error(QString::fromStdString(e.what()));
    }
}

QString OpenCompanyRecord(CompanyRegistry &registry, CompanyUpdateHost &update, const QString &name,
                          const QString &year, bool isNew, QWidget *parent)
{
    TFormFirmKSakla FormFirmKSakla(registry, update, parent);
    if (!FormFirmKSakla.FormOpen(name, year, isNew))
        throw std::runtime_error(QStringLiteral("%1 %2 firma kaydı bulunamadı.").arg(name, year).toStdString());
    return FormFirmKSakla.exec() == QDialog::Accepted ? FormFirmKSakla.storedName() : QString();
}

} // namespace navirko

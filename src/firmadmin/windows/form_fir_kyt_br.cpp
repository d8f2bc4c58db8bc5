// TFormFirKytBr: layout of the company list, its keys and its actions.
#include "firmadmin/windows/form_fir_kyt_br.h"

#include "firmadmin/windows/form_firm_k_sakla.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace navirko {

namespace {

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                       const QString &hint = QString())
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setToolTip(hint);
    button->setAutoDefault(false);
    return button;
}

QToolButton *addNavigatorButton(QWidget *parent, const char *name, const QString &glyph, const QString &hint, int x)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(glyph);
    button->setToolTip(hint);
    button->setGeometry(x, 443, 30, 30);
    return button;
}

QLineEdit *addSearchBox(QWidget *parent, const char *name, const char *labelName, const QString &caption, int x)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(labelName));
    label->setGeometry(x, 11, 80, 20);
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(x + 82, 9, 150, 24);
    box->setMaxLength(18);
    return box;
}

} // namespace

TFormFirKytBr::TFormFirKytBr(CompanyUpdateHost &update, QWidget *parent)
    : QDialog(parent)
    , m_update(update)
    , m_prompter(this)
    , m_registry(m_prompter)
{
    setObjectName(QStringLiteral("FormFirKytBr"));
    setWindowTitle(QStringLiteral("FİRMA KAYITLARI"));
    setFixedSize(768, 486);

    EditFirma = addSearchBox(this, "EditFirma", "Label1", QStringLiteral("Aranan Firma"), 10);
    EditYil = addSearchBox(this, "EditYil", "Label2", QStringLiteral("Aranan Yıl"), 260);
    BitBtnSec = addButton(this, "BitBtnSec", QStringLiteral("&Seç"), QRect(660, 6, 98, 30));
    BitBtnSec->hide();

    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setGeometry(0, 42, 768, 392);
    cxGrid1->setModel(&m_model);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1->verticalHeader()->hide();
    cxGrid1->setColumnHidden(CompanyListModel::FIRMA_NO, true);
    const int charWidth = cxGrid1->fontMetrics().averageCharWidth();
    // Names and aliases are mostly capitals, wider than the average character.
    const int capitalWidth = cxGrid1->fontMetrics().horizontalAdvance(QStringLiteral("MERMAKNOTS")) / 10 + 1;
    cxGrid1->setColumnWidth(CompanyListModel::FIRMA_ADI, 18 * capitalWidth + 12);
    cxGrid1->setColumnWidth(CompanyListModel::YILI, 6 * charWidth + 12);
    cxGrid1->setColumnWidth(CompanyListModel::ALIASADI, 22 * capitalWidth + 12);
    cxGrid1->setColumnWidth(CompanyListModel::UNVANI, 56 * charWidth + 12);
    QPalette gridPalette = cxGrid1->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        gridPalette.setColor(group, QPalette::Highlight, QColor(0x00, 0x00, 0xFF));
        gridPalette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    cxGrid1->setPalette(gridPalette);

    BitBtnYeni = addButton(this, "BitBtnYeni", QStringLiteral("Yeni Kayıt"), QRect(10, 442, 100, 32),
                           QStringLiteral("Insert Tuşu"));
    BitBtnDegistir = addButton(this, "BitBtnDegistir", QStringLiteral("&Değiştir"), QRect(116, 442, 100, 32));
    BitBtnSil = addButton(this, "BitBtnSil", QStringLiteral("Kayıt Sil"), QRect(222, 442, 100, 32),
                          QStringLiteral("Ctrl Delete Tuşu"));
    NavFirst = addNavigatorButton(this, "NavFirst", QStringLiteral("|◀"), QStringLiteral("İlk kayıt"), 360);
    NavPrior = addNavigatorButton(this, "NavPrior", QStringLiteral("◀"), QStringLiteral("Önceki"), 392);
    NavNext = addNavigatorButton(this, "NavNext", QStringLiteral("▶"), QStringLiteral("Sonraki"), 424);
    NavLast = addNavigatorButton(this, "NavLast", QStringLiteral("▶|"), QStringLiteral("SonKayıt"), 456);
    NavRefresh = addNavigatorButton(this, "NavRefresh", QStringLiteral("↻"), QStringLiteral("Tazele"), 488);
    BitBtnKapat = addButton(this, "BitBtnKapat", QStringLiteral("Kapat"), QRect(658, 442, 100, 32),
                            QStringLiteral("Alt-F4 Tuşu"));

    connect(BitBtnYeni, &QPushButton::clicked, this, &TFormFirKytBr::BitBtnYeniClick);
    connect(BitBtnDegistir, &QPushButton::clicked, this, &TFormFirKytBr::BitBtnDegistirClick);
    connect(BitBtnSil, &QPushButton::clicked, this, &TFormFirKytBr::BitBtnSilClick);
    connect(BitBtnSec, &QPushButton::clicked, this, &TFormFirKytBr::BitBtnSecClick);
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(cxGrid1, &QTableView::doubleClicked, this, &TFormFirKytBr::gridDoubleClick);
    connect(NavFirst, &QToolButton::clicked, this, [this] { moveTo(0); });
    connect(NavPrior, &QToolButton::clicked, this, [this] { moveTo(currentRow() - 1); });
    connect(NavNext, &QToolButton::clicked, this, [this] { moveTo(currentRow() + 1); });
    connect(NavLast, &QToolButton::clicked, this, [this] { moveTo(m_model.rowCount() - 1); });
    connect(NavRefresh, &QToolButton::clicked, this, [this] { runAction([this] { reopen(); }); });

    // The window sees every key before the focused control.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    installEventFilter(this);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool TFormFirKytBr::FormOpen(Mode mode)
{
    if (!m_registry.connect())
        return false;
    m_mode = mode;
    BitBtnSec->setVisible(mode == Select);
    reopen();
    return true;
}

void TFormFirKytBr::reopen()
{
    m_model.setRows(m_registry.readRows());
    moveTo(0);
}

int TFormFirKytBr::currentRow() const
{
    return cxGrid1->currentIndex().isValid() ? cxGrid1->currentIndex().row() : -1;
}

void TFormFirKytBr::moveTo(int row)
{
    if (m_model.rowCount() == 0)
        return;
    row = std::clamp(row, 0, m_model.rowCount() - 1);
    cxGrid1->setCurrentIndex(m_model.index(row, CompanyListModel::FIRMA_ADI));
}

void TFormFirKytBr::locateName(const QString &name)
{
    cxGrid1->setFocus();
    reopen();
    const int row = m_model.locate(CompanyListModel::FIRMA_ADI, name);
    if (row >= 0)
        moveTo(row);
}

void TFormFirKytBr::BitBtnYeniClick()
{
    runAction([this] {
        const QString name = OpenCompanyRecord(m_registry, m_update, QString(), QString(), true, this);
        if (!name.isEmpty())
            locateName(name);
    });
}

void TFormFirKytBr::BitBtnDegistirClick()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const CompanyRow company = m_model.row(row);
    runAction([this, company] {
        const QString name = OpenCompanyRecord(m_registry, m_update, company.FIRMA_ADI, company.YILI, false, this);
        if (!name.isEmpty())
            locateName(name);
    });
}

void TFormFirKytBr::BitBtnSilClick()
{
    if (m_prompter.confirm(QStringLiteral("Kayıt Silinsin mi?"), Prompter::Buttons::YesNoCancel)
        != Prompter::Answer::Yes)
        return;
    const int row = currentRow();
    if (row < 0)
        return;
    const CompanyRow company = m_model.row(row);
    runAction([this, company] {
        m_registry.deleteCompany(company.FIRMA_ADI, company.YILI);
        reopen();
    });
}

void TFormFirKytBr::BitBtnSecClick()
{
    const int row = currentRow();
    if (row < 0)
        return;
    m_chosenName = m_model.row(row).FIRMA_ADI;
    accept();
}

void TFormFirKytBr::gridDoubleClick()
{
    if (m_mode == Select)
        BitBtnSecClick();
    else
        BitBtnDegistirClick();
}

void TFormFirKytBr::searchKeyUp(QLineEdit *box, CompanyListModel::Column column, int key)
{
    if (key == Qt::Key_Down) {
        moveTo(currentRow() + 1);
    } else if (key == Qt::Key_Up) {
        moveTo(currentRow() - 1);
    } else {
        const int row = m_model.locate(column, box->text());
        if (row >= 0)
            moveTo(row);
    }
}

bool TFormFirKytBr::eventFilter(QObject *watched, QEvent *event)
{
    const auto column = watched == EditFirma ? CompanyListModel::FIRMA_ADI : CompanyListModel::YILI;
    auto *box = watched == EditFirma || watched == EditYil ? static_cast<QLineEdit *>(watched) : nullptr;
    if (box && event->type() == QEvent::FocusIn)
        searchKeyUp(box, column, 0);
    if (box && event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
        searchKeyUp(box, column, static_cast<QKeyEvent *>(event)->key());
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);

    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Insert && modifiers == Qt::NoModifier) {
        BitBtnYeniClick();
        return true;
    }
    if (key->key() == Qt::Key_Delete && modifiers == Qt::ControlModifier) {
        BitBtnSilClick();
        return true;
    }
    // The hidden pop-up menu entry: shows the rows marked "X" too.
    if (key->key() == Qt::Key_Backspace && modifiers == (Qt::ControlModifier | Qt::AltModifier)) {
        m_model.setFiltered(false);
        moveTo(0);
        return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_mode == Select) {
        BitBtnSec->setFocus();
        BitBtnSecClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormFirKytBr::runAction(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &e) {
        m_prompter.error(QString::fromStdString(e.what()));
    }
}

} // namespace navirko

// Details window: change-notes tree and its save as text.
#include "updater/windows/aciklama_window.h"

#include "foundation/codepage1254.h"
#include "foundation/prompter.h"
#include "updater/windows/window_look.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace navirko::updater {
namespace {

void AppendLines(const QTreeWidgetItem *item, int level, QStringList &lines)
{
    lines.append(QString(level, QLatin1Char('\t')) + item->text(0));
    for (int i = 0; i < item->childCount(); ++i)
        AppendLines(item->child(i), level + 1, lines);
}

} // namespace

TfAciklama::TfAciklama(Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("fAciklama"));
    setWindowTitle(QStringLiteral("Versiyon Detayları"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("trDetay"));
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(19);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setMinimumSize(460, 300);

    auto *close = new QPushButton(QStringLiteral("&Kapat"), this);
    close->setObjectName(QStringLiteral("bbtnKapat"));
    auto *save = new QPushButton(QStringLiteral("&Sakla"), this);
    save->setObjectName(QStringLiteral("bbtnSakla"));
    connect(close, &QPushButton::clicked, this, &TfAciklama::bbtnKapatClick);
    connect(save, &QPushButton::clicked, this, &TfAciklama::bbtnSaklaClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);

    chooseSaveFileName = [this] {
        return QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("Metin Dosyası ( *.txt)"));
    };
    CenterOnScreen(this);
}

QTreeWidgetItem *TfAciklama::addModule(const QString &text)
{
    auto *item = new QTreeWidgetItem(m_tree, {text});
    item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    item->setExpanded(true);
    return item;
}

void TfAciklama::addNote(QTreeWidgetItem *module, const QString &text)
{
    auto *item = new QTreeWidgetItem(module, {text});
    item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    module->setExpanded(true);
}

QStringList TfAciklama::treeLines() const
{
    QStringList lines;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        AppendLines(m_tree->topLevelItem(i), 0, lines);
    return lines;
}

void TfAciklama::bbtnKapatClick()
{
    close();
}

void TfAciklama::bbtnSaklaClick()
{
    const QString chosen = chooseSaveFileName();
    if (chosen.isEmpty())
        return;
    const QString path = chosen + QStringLiteral(".txt"); // always, as the notes were always saved
    QFile file(path);
    QByteArray text;
    for (const QString &line : treeLines())
        text += ToCodePage1254(line) + "\r\n";
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        m_prompter.error(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

} // namespace navirko::updater

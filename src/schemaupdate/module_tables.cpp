// create_selvoratables: the module tables of the active edition that the
// registry database lacks.
#include "dataaccess/statement.h"
#include "foundation/edition.h"
#include "schemaupdate/update_engine.h"

#include <QStringList>

namespace navirko {

void UpdateEngine::create_selvoratables()
{
    // Line 3 holds the table name.
    QStringList lines{
        QStringLiteral("if not exists (select * from dbo.sysobjects where name=:tname)"),
        QStringLiteral("begin "),
        QStringLiteral("CREATE TABLE"),
        QString(),
        QStringLiteral("("),
        QStringLiteral("\t[VERSION] [varchar] (10) NOT NULL ,"),
        QStringLiteral("\t[TARIH] [datetime] NULL ,"),
        QStringLiteral("\t[DATA] [image] NULL"),
        QStringLiteral(") ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]"),
        QStringLiteral("end"),
    };
    const ActiveEditionSettings &edition = ActiveEdition();
    dataaccess::Statement QueryGunFir(DatabaseFirma);
    for (int i = 0; i < edition.ModuleCount; ++i) {
        const QString &module = edition.Modules[size_t(i)];
        lines[3] = module;
        QueryGunFir.setText(lines.join(u'\n'));
        QueryGunFir.parameter(QStringLiteral("tname")).value = module;
        QueryGunFir.execute();
    }
}

} // namespace navirko

#pragma once
// What an update script must leave behind, read from
// scripts/schemaupdate/objects/<Component>.txt. One item a line:
//   RUN runner|batch|query    how the steps run the script
//   BEFORE statement          run first as one batch, to give the copy an older
//                             shape or some rows
//   NEEDS Component           run that script first (the way its own file says;
//                             a name without objects file, e.g. steps/USERCARI,
//                             runs as one batch)
//                             BEFORE and NEEDS lines run in the order written
//   AFTER statement           run as one batch after the first run, before the
//                             checks: work for the script's triggers and procedures
//   U|V|P|FN|TR NAME          user table, view, procedure, function, trigger
//   COL TABLE.COLUMN          column
//   IX TABLE.INDEX            index or key
//   ROWS TABLE N              row count after the run
//   CHECK N FROM-CLAUSE       SELECT COUNT(*) FROM FROM-CLAUSE gives N after the run
//                             (e.g. CHECK 0 DOVIZ WHERE DOVIZ_KODU = 'ECU')
//   MARK n                    GUNCEL row n holds STATU 1
//   COUNT U=n P=n V=n FN=n TR=n   objects of each kind the script text creates
//                             (a kind not named counts 0)
// Blank lines and lines starting with '#' are ignored.
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

struct ObjectsFile {
    QString run;
    std::vector<std::pair<QString, QString>> prepare; // BEFORE or NEEDS, statement or component
    QStringList after;                                 // AFTER statements
    std::vector<std::pair<QString, QString>> objects; // kind, name
    QStringList columns;                               // TABLE.COLUMN
    QStringList indexes;                               // TABLE.INDEX
    std::vector<std::pair<QString, int>> rows;         // table or from clause, count
    QList<int> marks;
    QMap<QString, int> count;                          // kind -> number
    QStringList errors;                                // lines that could not be read
};

ObjectsFile ReadObjectsFile(const QString &text);

// How many distinct objects of each kind (U, P, V, FN, TR) the script text
// creates with CREATE TABLE/PROC/VIEW/FUNCTION/TRIGGER; temporary tables
// and comments do not count.
QMap<QString, int> CountCreatedObjects(const QString &script);

// The creation of a new company database after its registry row is posted:
// the database, its options, tables, view and grants, the identity rows, the
// schema version steps, the chart of accounts and the reference data.
#pragma once

#include "dataaccess/connection.h"

#include <QString>

namespace navirko {

class CompanyRecord;
class CompanyUpdateHost;
class Prompter;

// The texts of the record window the sequence uses besides the row.
struct CompanyCreationInput {
    QString server;    // the server box
    QString nameText;  // the "Firma Adı" box
    QString yearText;  // the "Yılı" box
};

inline constexpr int CreationProgressMaximum = 106;

// Runs the sequence for the record's DATABASE_NAME. Progress goes to
// prompter.progress(position, 106). Errors the sequence ignores go to the
// program's log; any other error ends it and propagates (what was done
// stays done). The database name is quoted wherever it goes into SQL.
// The GUNCEL creation marker is 0 from the table scripts on and 1 at the end.
void CreateCompanyDatabase(CompanyRecord &record, const CompanyCreationInput &input, CompanyUpdateHost &update,
                           Prompter &prompter);

// A posted row whose complete database already exists: sets ALIASADI as
// the creation does and tells that the database is used as it is.
void RegisterCompanyDatabase(CompanyRecord &record, Prompter &prompter);

} // namespace navirko

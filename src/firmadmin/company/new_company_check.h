#pragma once
// The checks of a new company before its registry row is posted: the year,
// the derived database name, the registry rows that already own the
// database or the alias, and what an existing database of that name is.
#include "firmadmin/company/company_creation.h"

namespace navirko {

class CompanyRecord;
class Prompter;

enum class NewDatabase {
    Refused,    // told through the prompter; nothing was written
    Create,     // no database of that name (any half-made one was dropped)
    CreateAnew, // as Create, after the half-made company's own registry row was deleted: open the record again
    Reregister, // a complete database whose registry row was deleted: used as it is
};

// The record holds the values to post (FIRMA_ADI, YILI, DATABASE_NAME).
// Refuses a year (as typed) that is not four digits; a DATABASE_NAME that is empty, a
// system database or the registry database; a database or alias
// (DATABASE_NAME + "MS", cut to 22) that another registry row holds, naming
// that company. A database whose creation never finished (no GUNCEL, or
// its creation marker at 0), or a registry row of this name, year and
// database whose database is missing, is offered for replacing with a Yes/No question: on
// Yes the database is dropped and that row deleted, on No it is refused.
// Database errors propagate.
NewDatabase CheckNewCompanyDatabase(CompanyRecord &record, const CompanyCreationInput &input, Prompter &prompter);

} // namespace navirko

#pragma once
// What the version steps share: edition and year conditions, plain and
// tolerant statements, the steps' own statement files, tables created when
// missing and the error box.
#include <QString>

#include <exception>
#include <initializer_list>

namespace navirko {

class UpdateEngine;

// The active edition's number is one of editions.
bool EditionIn(std::initializer_list<int> editions);

// YILI of the current FirmalarTab row, as text.
QString CompanyYear(UpdateEngine &engine);

// Runs text as one batch on Database1; errors propagate.
void ExecPlain(UpdateEngine &engine, const QString &text);
// Runs text as one batch on Database1; false when it failed (the step ignores
// the error).
bool ExecTolerant(UpdateEngine &engine, const QString &text);

// Runs the update script or step statement `name` (scripts/schemaupdate/
// <name>.sql, e.g. "QAnsi" or "steps/KDVBEY1") as one batch; errors propagate.
void RunBatchScript(UpdateEngine &engine, const QString &name);
// Runs the update script `name` through parsescript; returns the number of
// failed batches (each already reported).
int RunRunnerScript(UpdateEngine &engine, const QString &name);

// Creates table with the statement file `name` unless isExists(table);
// errors propagate. True when it was created.
bool CreateTableWhenMissing(UpdateEngine &engine, const QString &table, const QString &name);

// Shows text as an error box with an OK button and waits for the operator.
void ErrorBox(UpdateEngine &engine, const QString &text);

// The error box text of a failed stock code widening; " Hata:" and the
// error text follow it where the step names the error.
QString SupportBoxText();

// Runs f; an error it raises is ignored (the steps' tolerant statements).
template <class F>
void Tolerant(F f)
{
    try {
        f();
    } catch (const std::exception &) {
        // A tolerant statement's error is ignored.
    }
}

} // namespace navirko

#pragma once
// The update window's work without the window: reaching the registry when
// the window is shown, the run over the companies of FIRMALAR with the
// module-log guard, and the brand and model import.
#include <QString>

namespace navirko {

class UpdateEngine;

// Which run button was pressed.
enum class UpdateSteps {
    Full, // btn552: 552 (with 552_1), 700, 701, then LogTemizle when asked
    V43,  // Btn43
    Otv,  // BtnOtv
    IkiEl // BtnIkiEl
};

class UpdateRun {
public:
    explicit UpdateRun(UpdateEngine &engine) : m_engine(engine) {}

    // Reads Navirko.ini and opens the registry database and FirmalarTab.
    // Without a server name it warns and ends the program at once; when the
    // registry cannot be opened it warns and asks the program to end. False
    // in both cases.
    bool connectRegistry();

    // Prepares the registry (FIRMALAR.FIRMA_NO, module tables; errors
    // propagate), then runs steps on every company from the first row of
    // FirmalarTab, or on its current row only when singleCompany. Reports
    // each company; a company that fails is reported and the next one runs;
    // a company whose creation never finished is reported and skipped.
    // A database already logged by a newer update module stops the run and
    // asks the program to end. Leaves the bar full and Database1 closed.
    void runUpdate(UpdateSteps steps, bool singleCompany);

    // Loads the brand and model list into the company of the current
    // FirmalarTab row after asking; nothing without a chosen company.
    // Returns true when the list was run.
    bool importModels(bool companyChosen);

    // A company could not be updated or reported an error line or box
    // (IsErrorLine), an import batch failed, or a company was skipped
    // because its creation never finished.
    bool failed() const { return m_failed; }

private:
    // False when the run must stop before touching this company.
    bool updateCompany(UpdateSteps steps);
    void runSteps(UpdateSteps steps);

    UpdateEngine &m_engine;
    bool m_failed = false;
};

} // namespace navirko
